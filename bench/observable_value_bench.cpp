/*
 * Times setting an observable value in three situations: a changed value with one listener, an
 * equal value with one listener, and a changed value with no listener. The values and
 * subscriptions are set up before each timed loop, so only the calls to set are measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/observable_value.h"

namespace {

using vornakit::platform::ObservableValue;
using vornakit::platform::Subscription;

struct ContinuousSlotState {
  double positionInSeconds = 0;
  double peak = 0;
  bool operator==(const ContinuousSlotState&) const = default;
};

// One frame of the grid: 128 slots, each watched by its cell, all changed.
void BM_FrameOfChangedSlots(benchmark::State& state) {
  // Created at its full size and never grown, so the slots stay in place once they are listened
  // to.
  std::vector<ObservableValue<ContinuousSlotState>> slots(128);
  std::vector<Subscription> cells;
  int repaints = 0;
  for (auto& slot : slots) cells.push_back(slot.listen([&](const ContinuousSlotState&) { ++repaints; }));
  double t = 0;
  for (auto _ : state) {
    // Both fields follow t, which grows each frame, so no slot is set to the value it already
    // holds.
    t += 0.01;
    for (auto& slot : slots) slot.set(ContinuousSlotState{t, t / 2});
  }
  benchmark::DoNotOptimize(repaints);
  // Counts single sets: 10 iterations are 1280 items.
  state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(BM_FrameOfChangedSlots);

// The same value again: compared, not copied, nobody notified.
void BM_UnchangedSet(benchmark::State& state) {
  ObservableValue<std::vector<int>> value{std::vector<int>(16, 1)};
  auto cell = value.listen([](const std::vector<int>&) {});
  const std::vector<int> same(16, 1);
  for (auto _ : state) value.set(same);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnchangedSet);

void BM_SetWithoutListeners(benchmark::State& state) {
  ObservableValue<int> value;
  int i = 0;
  for (auto _ : state) value.set(++i);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetWithoutListeners);

}  // namespace

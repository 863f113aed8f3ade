// Continuous slot and column updates on a 64-column by 256-row grid with 128 playing slots, one
// batch per frame (1/60 s). Counters: the cost per slot update and per batch, heap allocations per
// update (global operator new is counted in this binary) and listener calls per batch.
// Also a frame's slot reply parsed from its bytes as the stream subscriber parses it, and the
// derivation of a grid from a complete matrix, with the heap bytes that the grid holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_grid.h"
#include "host_api/reply_parsing.h"
#include "host_api/track_state_registry.h"
#include "host_api/update_appliers.h"
#include "platform/state_container.h"

namespace {
std::atomic<std::size_t> allocations{0};
// Bytes of live operator-new blocks (as malloc sized them) and their high-water mark.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void release(void* p) noexcept {
  if (p) liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) {
    const auto live =
        liveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    if (live > peakBytes.load(std::memory_order_relaxed)) peakBytes.store(live, std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}

namespace {

using namespace vornakit;

constexpr int kColumns = 64;
constexpr int kRows = 256;
constexpr int kPlayingSlots = 128;
constexpr int kPeakChannels = 2;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "bench_update_appliers";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

model::Matrix benchMatrix() {
  auto matrix = model::emptyMatrix();
  std::vector<model::Row> rows(kRows);
  for (int j = 0; j < kRows; ++j) rows[static_cast<std::size_t>(j)].id = "r" + std::to_string(j);
  matrix.rows = rows;
  std::vector<model::Column> columns;
  for (int i = 0; i < kColumns; ++i) {
    model::Column column;
    column.id = "c" + std::to_string(i);
    column.clipPlaySettings.track = "t" + std::to_string(i);
    std::vector<model::Slot> slots;
    // Two playing slots per column.
    for (int j : {i % kRows, (i * 7 + 3) % kRows}) {
      model::Slot slot;
      slot.row = j;
      model::Clip clip;
      clip.id = column.id + "-" + std::to_string(j);
      slot.clips = std::vector<model::Clip>{clip};
      slots.push_back(slot);
    }
    column.slots = slots;
    columns.push_back(column);
  }
  matrix.columns = columns;
  return matrix;
}

struct Bench {
  Bench() : container(host_api::updateApplierOverrides()) {
    application();
    auto grid = host_api::deriveMatrixGrid(benchMatrix());
    container.set(host_api::matrixGridProvider, grid);
    handler = std::make_shared<host_api::MatrixUpdateHandler>(container, nullptr, nullptr);
    auto& registry = *container.read(host_api::trackStateRegistryProvider);
    for (auto& column : grid->columns()) {
      for (auto& slot : column.madeSlots()) {
        for (const auto& clip : slot.clips.value()) {
          playing.push_back(slot.address);
          watches.push_back(clip->continuous.listen([this](const auto&) { ++notifications; }));
        }
      }
      auto& track = registry.trackStateFor(*column.settings.value().clipPlaySettings.track);
      watches.push_back(track.peaks.listen([this](const auto&) { ++notifications; }));
      watches.push_back(track.playLookahead.listen([this](const auto&) { ++notifications; }));
    }
    for (const auto& address : playing) {
      auto* update = slots.add_slotupdates();
      update->mutable_slotaddress()->set_columnindex(static_cast<std::uint32_t>(address.columnIndex));
      update->mutable_slotaddress()->set_rowindex(static_cast<std::uint32_t>(address.rowIndex));
      update->mutable_update()->add_clipupdate();
    }
    for (int i = 0; i < kColumns; ++i) {
      auto* update = columns.add_columnupdates();
      for (int c = 0; c < kPeakChannels; ++c) update->add_peaks(0.0);
    }
  }

  // The next frame: every playing slot moves on, every track's peaks change.
  void advance() {
    frame += 1;
    const double t = frame / 60.0;
    for (auto& update : *slots.mutable_slotupdates()) {
      auto* clip = update.mutable_update()->mutable_clipupdate(0);
      clip->set_proportionalposition(t - static_cast<long>(t));
      clip->set_positioninseconds(t);
      clip->set_sourcepositioninframes(frame * 800);
      clip->set_hypotheticalsourcepositioninframes(frame * 800);
      clip->set_peak(0.5 + 0.25 * (frame % 2));
    }
    for (auto& update : *columns.mutable_columnupdates()) {
      for (int c = 0; c < kPeakChannels; ++c) update.set_peaks(c, 0.1 * (frame % 10) + 0.01 * c);
      update.set_playlookahead(0.02);
    }
  }

  platform::ProviderContainer container;
  std::shared_ptr<host_api::MatrixUpdateHandler> handler;
  host_api::AppMatrixUpdateApplier applier;
  std::vector<model::SlotAddress> playing;
  std::vector<platform::Subscription> watches;
  generated::GetContinuousSlotUpdatesReply slots;
  generated::GetContinuousColumnUpdatesReply columns;
  std::int64_t frame = 0;
  std::size_t notifications = 0;
};

// Runs `apply` once per iteration on a fresh frame (prepared outside the timing); returns the heap
// allocations made by `apply`.
template <class F>
std::size_t measureFrames(benchmark::State& state, Bench& bench, F apply) {
  bench.advance();
  apply();  // warm-up: lists reach their sizes
  bench.notifications = 0;
  std::size_t allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.advance();
    const auto before = allocations.load();
    state.ResumeTiming();
    apply();
    allocated += allocations.load() - before;
  }
  return allocated;
}

void BM_ContinuousSlotUpdates(benchmark::State& state) {
  Bench bench;
  const auto allocated =
      measureFrames(state, bench, [&] { bench.applier.continuousSlotUpdates(*bench.handler, bench.slots); });
  const auto updates = static_cast<double>(state.iterations()) * kPlayingSlots;
  state.SetItemsProcessed(static_cast<std::int64_t>(updates));
  state.counters["allocs/update"] = static_cast<double>(allocated) / updates;
  // Shown in seconds with an SI prefix ("29n" is 29 ns).
  state.counters["per slot update"] =
      benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ContinuousSlotUpdates);

// One frame: a continuous slot reply (128 slots) and a continuous column reply (64 columns).
void BM_FrameBatch(benchmark::State& state) {
  Bench bench;
  const auto allocated = measureFrames(state, bench, [&] {
    bench.applier.continuousSlotUpdates(*bench.handler, bench.slots);
    bench.applier.continuousColumnUpdates(*bench.handler, bench.columns);
  });
  const auto batches = static_cast<double>(state.iterations());
  state.counters["allocs/update"] = static_cast<double>(allocated) / (batches * (kPlayingSlots + kColumns));
  state.counters["notifications/batch"] = static_cast<double>(bench.notifications) / batches;
}
BENCHMARK(BM_FrameBatch);

// A slot reply as it arrives: parsed from its bytes, then applied. On the heap, each of its small
// messages is an allocation; the subscriber parses on an arena.
template <bool onArena>
void BM_ParseAndApplySlotReply(benchmark::State& state) {
  Bench bench;
  bench.advance();
  const std::string bytes = bench.slots.SerializeAsString();
  const auto apply = [&](const generated::GetContinuousSlotUpdatesReply& reply) {
    bench.applier.continuousSlotUpdates(*bench.handler, reply);
  };
  const auto parseAndApply = [&] {
    if constexpr (onArena) {
      host_api::useParsedReply<generated::GetContinuousSlotUpdatesReply>(bytes, apply);
    } else {
      generated::GetContinuousSlotUpdatesReply reply;
      reply.ParseFromString(bytes);
      apply(reply);
    }
  };
  parseAndApply();
  const auto before = allocations.load();
  for (auto _ : state) parseAndApply();
  const auto replies = static_cast<double>(state.iterations());
  state.counters["allocs/reply"] = static_cast<double>(allocations.load() - before) / replies;
  state.counters["bytes/reply"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseAndApplySlotReply<false>)->Name("BM_ParseAndApplySlotReply/heap");
BENCHMARK(BM_ParseAndApplySlotReply<true>)->Name("BM_ParseAndApplySlotReply/arena");

// The same frame twice: nothing changed, so nothing notifies.
void BM_UnchangedFrame(benchmark::State& state) {
  Bench bench;
  bench.advance();
  bench.applier.continuousSlotUpdates(*bench.handler, bench.slots);
  bench.applier.continuousColumnUpdates(*bench.handler, bench.columns);
  bench.notifications = 0;
  for (auto _ : state) {
    bench.applier.continuousSlotUpdates(*bench.handler, bench.slots);
    bench.applier.continuousColumnUpdates(*bench.handler, bench.columns);
  }
  state.counters["notifications/batch"] =
      static_cast<double>(bench.notifications) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UnchangedFrame);

// A complete matrix of `columnCount` columns by `rowCount` listed rows, one clip in every
// `rowStride`-th slot of each column (shifted by column).
model::Matrix gridMatrix(int columnCount, int rowCount, int rowStride) {
  auto matrix = model::emptyMatrix();
  std::vector<model::Row> rows(static_cast<std::size_t>(rowCount));
  for (int j = 0; j < rowCount; ++j) rows[static_cast<std::size_t>(j)].id = "r" + std::to_string(j);
  matrix.rows = std::move(rows);
  std::vector<model::Column> columns(static_cast<std::size_t>(columnCount));
  for (int i = 0; i < columnCount; ++i) {
    auto& column = columns[static_cast<std::size_t>(i)];
    column.id = "c" + std::to_string(i);
    std::vector<model::Slot> slots;
    for (int j = i % rowStride; j < rowCount; j += rowStride) {
      model::Slot slot;
      slot.row = j;
      model::Clip clip;
      clip.id = column.id + "-" + std::to_string(j);
      slot.clips = std::vector<model::Clip>{clip};
      slots.push_back(std::move(slot));
    }
    column.slots = std::move(slots);
  }
  matrix.columns = std::move(columns);
  return matrix;
}

// Deriving the grid (the old one is freed outside the timing). Counters: heap bytes that the grid
// holds, the peak during the derivation and the allocations, all on top of the matrix itself.
void BM_DeriveGrid(benchmark::State& state) {
  const auto matrix = gridMatrix(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                 static_cast<int>(state.range(2)));
  std::size_t held = 0;
  std::size_t peak = 0;
  std::size_t allocs = 0;
  for (auto _ : state) {
    const auto liveBefore = liveBytes.load();
    const auto allocsBefore = allocations.load();
    peakBytes.store(liveBefore);
    auto grid = host_api::deriveMatrixGrid(matrix);
    benchmark::DoNotOptimize(grid.get());
    state.PauseTiming();
    held = liveBytes.load() - liveBefore;
    peak = std::max(peak, peakBytes.load() - liveBefore);
    allocs = allocations.load() - allocsBefore;
    grid.reset();
    state.ResumeTiming();
  }
  std::size_t clips = 0;
  for (const auto& column : *matrix.columns) clips += column.slots->size();
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["grid bytes"] = static_cast<double>(held);
  state.counters["peak bytes"] = static_cast<double>(peak);
  state.counters["allocs"] = static_cast<double>(allocs);
  state.counters["bytes/cell"] =
      static_cast<double>(held) / (static_cast<double>(state.range(0)) * state.range(1));
}
// 64 x 256 with 4096 clips (every fourth slot); 3000 x 10000 with one clip in every 1000th slot.
BENCHMARK(BM_DeriveGrid)->Args({64, 256, 4})->Args({3000, 10000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace

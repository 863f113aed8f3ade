// An open clip inspector takes the host's changed clip: only the sections whose values changed are built
// again. Target: under 2 ms for a change of one field (the looped flag of the largest section, or the
// start timing).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {
namespace {

// Creates the one application on the first call and returns that same object afterwards. It is
// never deleted. QApplication keeps references to argc and argv, so both have to outlive it and
// are therefore static.
QApplication& app() {
  static int argc = 1;
  static char name[] = "clip_inspector_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    // Qt picks its platform plugin while the application is constructed, so the variable has to be
    // set before that. The fonts come after, because Qt's font database needs an application
    // object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    ui_kit::registerBundledFonts();
    return a;
  }();
  return *instance;
}

model::Clip audioClip() {
  model::Clip clip;
  clip.id = "a";
  clip.name = "Guitar";
  clip.source = {model::Source::File{{"/loops/guitar.wav"}}};
  clip.timeBase = {model::ClipTimeBase::Beat{{.audioTempo = 90.0}}};
  clip.audioSettings.originalTempo = 90.0;
  return clip;
}

// Builds a one-clip matrix and an inspector on it, then times `change` applied to that clip. The
// first call gets true, the next false, and so on. Copying the clip is part of the measured time.
void applyChangedClip(benchmark::State& state, void (*change)(model::Clip&, bool)) {
  app();
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  model::Matrix matrix = model::emptyMatrix();
  model::Column column;
  column.id = "c";
  column.slots = std::vector<model::Slot>{{.id = "s", .row = 0, .clips = std::vector{audioClip()}}};
  matrix.columns = std::vector{column};
  auto settings = model::defaultMatrixSettings();
  settings.colorPalette.entries.assign(16, model::ColorPaletteEntry{{200, 100, 50}});
  container.set(host_api::matrixSettingsProvider, settings);
  auto grid = host_api::deriveMatrixGrid(matrix);
  container.set(host_api::matrixGridProvider, grid);
  // The container was given this same grid object, so setting the entry's clip below changes the
  // clip in the grid that the container holds.
  auto& entry = *host_api::slotAtAddress(*grid, {0, 0})->clips.value().front();
  ClipInspector view(*env, container, {{0, 0}, 0});
  view.resize(400, 1200);
  view.show();
  // Handles the events of showing the widget now, so that the first timed iteration does not pay
  // for them.
  QCoreApplication::processEvents();
  bool flip = false;
  for (auto _ : state) {
    // Starts from the clip as the previous iteration left it, so only the field touched by
    // `change` can differ.
    model::Clip next = entry.clip.value();
    change(next, flip = !flip);
    entry.clip.set(next);
    view.refresh();
    QCoreApplication::sendPostedEvents();  // the layout requests and deletions of the change
  }
}

void BM_ClipInspectorLoopedChange(benchmark::State& state) {
  applyChangedClip(state, [](model::Clip& c, bool on) { c.looped = on; });
}
void BM_ClipInspectorStartTimingChange(benchmark::State& state) {
  applyChangedClip(state, [](model::Clip& c, bool on) {
    c.startTiming = on ? std::optional(model::ClipPlayStartTiming{model::ClipPlayStartTiming::Immediately{}})
                       : std::nullopt;
  });
}
BENCHMARK(BM_ClipInspectorLoopedChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipInspectorStartTimingChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornakit::inspectors

BENCHMARK_MAIN();

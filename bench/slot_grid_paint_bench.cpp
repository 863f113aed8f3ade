// Frame times of the painted slot grid at 1920x1080 with about 600 visible cells, all filled and
// playing. Targets: a full repaint under 4 ms, a frame of 64 changed cells under 0.5 ms.
#include <benchmark/benchmark.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "host_api/matrix_grid.h"
#include "matrix/slot_grid_view.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

constexpr int kColumns = 19;  // 1920 / 101
constexpr int kRows = 31;     // 1080 / 35

QApplication& app() {
  return bench::offscreenApp();
}

model::Matrix playingMatrix() {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>(kRows);
  std::vector<model::Column> columns(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    columns[c].id = "c" + std::to_string(c);
    std::vector<model::Slot> slots;
    for (int r = 0; r < kRows; ++r) {
      model::Clip clip;
      clip.id = std::to_string(c) + "-" + std::to_string(r);
      clip.name = "Loop " + std::to_string(c * kRows + r) + " with a long name";
      clip.color.variant = model::ClipColor::CustomColor{{{(c * 37) % 256, (r * 53) % 256, 140}}, {}};
      model::Slot slot;
      slot.row = r;
      slot.clips = std::vector{clip};
      slots.push_back(slot);
    }
    columns[c].slots = slots;
  }
  matrix.columns = columns;
  return matrix;
}

struct Fixture {
  Fixture() {
    app();
    env = ui_kit::UiEnvironment::forTests();
    grid = host_api::deriveMatrixGrid(playingMatrix());
    container.set(host_api::matrixGridProvider, grid);
    view = std::make_unique<SlotGridView>(container, *env);
    view->resize(1920, 1080);
    view->setCellSize(100, 34);
    for (int c = 0; c < kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) {
        auto* slot = host_api::slotAtAddress(*grid, {c, r});
        slot->playState.set(generated::SLOT_PLAY_STATE_PLAYING);
        slot->clips.value().front()->continuous.set(
            {.proportionalPosition = (c + r) % 10 / 10.0, .peak = 0.5});
      }
    }
  }
  std::unique_ptr<ui_kit::UiEnvironment> env;
  platform::ProviderContainer container;
  std::shared_ptr<host_api::MatrixGrid> grid;
  std::unique_ptr<SlotGridView> view;
};

void BM_SlotGridFullRepaint(benchmark::State& state) {
  Fixture f;
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    f.view->paintCells(painter, image.rect());
  }
  state.counters["cells"] = kColumns * kRows;
}
BENCHMARK(BM_SlotGridFullRepaint)->Unit(benchmark::kMillisecond);

// 64 cells spread over the grid changed their progress: the paint gets the region of their rectangles.
void BM_SlotGrid64ChangedCells(benchmark::State& state) {
  Fixture f;
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  QRegion changed;
  for (int i = 0; i < 64; ++i)
    changed += f.view->cellRect({(i * 7) % kColumns, (i * 11) % kRows}).toAlignedRect();
  double position = 0;
  for (auto _ : state) {
    position += 0.01;
    for (int i = 0; i < 64; ++i) {
      auto* slot = host_api::slotAtAddress(*f.grid, {(i * 7) % kColumns, (i * 11) % kRows});
      slot->clips.value().front()->continuous.set({.proportionalPosition = position - std::floor(position)});
    }
    QPainter painter(&image);
    f.view->paintCells(painter, changed);
  }
}
BENCHMARK(BM_SlotGrid64ChangedCells)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::matrix

BENCHMARK_MAIN();

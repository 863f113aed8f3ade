// The row list keeps a widget per row: with 256 rows, building it for a new matrix should stay under
// 100 ms and following a selection change (two rows change) under 1 ms.
#include <benchmark/benchmark.h>

#include "offscreen_app.h"

#include <QApplication>
#include <memory>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/grid_scroll_state.h"
#include "matrix/scene_cells.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

constexpr int kRows = 256;

QApplication& app() {
  return bench::offscreenApp();
}

// Ids stay the same over generations while the names shift: row 5 is always "r5", but is called
// "Scene 5" in generation 0 and "Scene 6" in generation 1. Two successive grids therefore differ
// in the name of each row.
std::shared_ptr<host_api::MatrixGrid> gridOfRows(int generation) {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>();
  for (int r = 0; r < kRows; ++r)
    matrix.rows->push_back({"r" + std::to_string(r), "Scene " + std::to_string(r + generation), {}, {}});
  return host_api::deriveMatrixGrid(matrix);
}

// The list gets references to the environment, the container and the scroll state. It is declared
// last so that it is destroyed first, while those still exist. The grid is set before the list is
// built, so the first build already has its rows.
struct Fixture {
  Fixture() {
    app();
    env = ui_kit::UiEnvironment::forTests();
    scroll = std::make_unique<GridScrollState>(env->clock());
    container.set(host_api::matrixGridProvider, gridOfRows(0));
    list = std::make_unique<SceneRowList>(*env, container, *scroll);
    list->resize(200, 1000);
    list->setRowHeight(34);
    list->show();
    QCoreApplication::processEvents();
  }
  platform::ProviderContainer container;
  std::unique_ptr<ui_kit::UiEnvironment> env;
  std::unique_ptr<GridScrollState> scroll;
  std::unique_ptr<SceneRowList> list;
};

// Deriving the new grid is timed along with the rebuild of the list. The row count is checked
// once, after the loop, so the check costs no measured time.
void BM_NewMatrixRebuildsTheRows(benchmark::State& state) {
  Fixture f;
  int generation = 0;
  for (auto _ : state) {
    f.container.set(host_api::matrixGridProvider, gridOfRows(++generation));
    QCoreApplication::processEvents();
  }
  if (f.list->rowCells().size() != kRows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_NewMatrixRebuildsTheRows)->Unit(benchmark::kMillisecond);

void BM_SelectionChangeUpdatesTheRows(benchmark::State& state) {
  Fixture f;
  std::int64_t row = 0;
  for (auto _ : state) {
    // Moves the selection down one row per iteration, from 1 to 255 and then to 0. One row loses
    // the selection and another gains it each time.
    row = (row + 1) % kRows;
    f.container.set(host_api::cellSelectionProvider,
                    host_api::MatrixSelection(host_api::CellSelection{std::nullopt, row}));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SelectionChangeUpdatesTheRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::matrix

BENCHMARK_MAIN();

// Frame times of the painted slot grid at 1920x1080 with about 600 visible cells, all filled and
// playing. Targets: a full repaint under 4 ms, a frame of 64 changed cells under 0.5 ms.
//
// Frames of the whole matrix page at 1920x1080 (header row, slot grid and track row over 64x64 clips).
// Targets: one pixel of linked sideways scrolling under 1 ms a frame, repainting only the strip that
// each of the three rows uncovers; a selection change repainting only the column and row strips whose
// cells changed their look. The counters give the pixels painted per frame in each row beside what
// the target allows (exposed_px: one pixel column of each row; changed_axes_px: the two selections'
// columns and rows); a selection frame that paints more is reported as an error.
#include <benchmark/benchmark.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <memory>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/matrix_page.h"
#include "matrix/slot_grid_view.h"
#include "platform/state_container.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

constexpr int kColumns = 19;  // 1920 / 101
constexpr int kRows = 31;     // 1080 / 35

QApplication& app() {
  return bench::offscreenApp();
}

model::Matrix playingMatrix(int columnCount = kColumns, int rowCount = kRows) {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>(rowCount);
  std::vector<model::Column> columns(columnCount);
  for (int c = 0; c < columnCount; ++c) {
    columns[c].id = "c" + std::to_string(c);
    std::vector<model::Slot> slots;
    for (int r = 0; r < rowCount; ++r) {
      model::Clip clip;
      clip.id = std::to_string(c) + "-" + std::to_string(r);
      clip.name = "Loop " + std::to_string(c * rowCount + r) + " with a long name";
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

// What the page's widgets painted since the last reset, as one region of the window.
class PaintMeter : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && target->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(target);
      const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
      painted += static_cast<QPaintEvent*>(event)->region().translated(origin);
    }
    return false;
  }
  std::int64_t area() const;
  QRegion painted;
};

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct PageFixture {
  PageFixture() {
    app();
    env = ui_kit::UiEnvironment::forTests();
    auto settings = container.read(ui_kit::settingsStateProvider);
    settings.main.globalSizeFactor = 1.0;
    settings.rondelay.cellBaseHeight = 30;
    settings.rondelay.cellAspectRatio = 3;
    container.set(ui_kit::settingsStateProvider, settings);
    container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(playingMatrix(64, 64)));
    page = std::make_unique<ContentColumnView>(*env, container);
    page->resize(1920, 1080);
    page->show();
    for (int i = 0; i < 5; ++i) settle();
    grid = dynamic_cast<SlotGridView*>(page->matrixPage()->body()->gridArea());
    qApp->installEventFilter(&meter);
  }
  ~PageFixture() { qApp->removeEventFilter(&meter); }

  std::unique_ptr<ui_kit::UiEnvironment> env;
  platform::ProviderContainer container;
  std::unique_ptr<ContentColumnView> page;
  SlotGridView* grid = nullptr;
  PaintMeter meter;
};

QRect windowRect(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

std::int64_t areaOf(const QRegion& region) {
  std::int64_t sum = 0;
  for (const QRect& rect : region) sum += static_cast<std::int64_t>(rect.width()) * rect.height();
  return sum;
}

std::int64_t PaintMeter::area() const {
  return areaOf(painted);
}

void BM_LinkedScrollOnePixel(benchmark::State& state) {
  PageFixture p;
  auto& scroll = p.page->scrollState();
  auto* body = p.page->matrixPage()->body();
  if (!p.grid || !body->headerRow() || !body->trackRow()) {
    state.SkipWithError("the page has no grid, header row or track row");
    return;
  }
  scroll.gridHorizontal().jumpTo(400);
  settle();
  const QWidget* rows[] = {body->headerRow()->viewport(), p.grid->viewport(), body->trackRow()->viewport()};
  const char* names[] = {"header_px", "grid_px", "track_px"};
  std::int64_t painted[3] = {}, frames = 0;
  std::int64_t exposed = 0;
  double offset = 400;
  for (auto _ : state) {
    offset += (frames % 2 == 0) ? 1 : -1;
    p.meter.painted = {};
    scroll.gridHorizontal().jumpTo(offset);
    settle();
    for (int i = 0; i < 3; ++i) painted[i] += areaOf(p.meter.painted & windowRect(rows[i]));
    ++frames;
  }
  // Each row uncovers one pixel column of its own height.
  for (int i = 0; i < 3; ++i) {
    state.counters[names[i]] = static_cast<double>(painted[i]) / std::max<std::int64_t>(1, frames);
    exposed += rows[i]->height();
  }
  state.counters["exposed_px"] = static_cast<double>(exposed);
  state.counters["rows_px"] =
      static_cast<double>(areaOf(QRegion(windowRect(rows[0])) + windowRect(rows[1]) + windowRect(rows[2])));
}
BENCHMARK(BM_LinkedScrollOnePixel)->Unit(benchmark::kMicrosecond);

void BM_SelectionChange(benchmark::State& state) {
  PageFixture p;
  if (!p.grid) {
    state.SkipWithError("the page has no grid");
    return;
  }
  const QWidget* viewport = p.grid->viewport();
  std::int64_t painted = 0, worst = 0, frames = 0;
  std::int64_t allowed = 0;
  for (auto _ : state) {
    const model::SlotAddress to = frames % 2 == 0 ? model::SlotAddress{5, 7} : model::SlotAddress{2, 3};
    p.meter.painted = {};
    p.container.set(host_api::cellSelectionProvider,
                    host_api::MatrixSelection{host_api::CellSelection{to.columnIndex, to.rowIndex}});
    settle();
    const std::int64_t frame = p.meter.area();
    painted += frame;
    worst = std::max(worst, frame);
    ++frames;
  }
  // The old and the new selection's column and row, with the pixel of gap on each side.
  const QRectF cell = p.grid->cellRect({2, 3});
  allowed = 2 * (static_cast<std::int64_t>(cell.width() + 3) * viewport->height() +
                 static_cast<std::int64_t>(cell.height() + 3) * viewport->width());
  state.counters["painted_px"] = static_cast<double>(painted) / std::max<std::int64_t>(1, frames);
  state.counters["worst_px"] = static_cast<double>(worst);
  state.counters["changed_axes_px"] = static_cast<double>(allowed);
  state.counters["grid_px"] = static_cast<double>(viewport->width()) * viewport->height();
  if (worst > allowed) state.SkipWithError("a frame painted more than the changed axes");
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::matrix

BENCHMARK_MAIN();

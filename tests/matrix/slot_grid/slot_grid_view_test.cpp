// The painted grid's geometry, what it watches and what it repaints: only visible cells are
// watched, a changed value repaints only its cell, scrolling paints only the uncovered strip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "grid_fixture.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "matrix/slot_colors.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

using test::GridHarness;
using test::Transport;

// Fills every slot, so any cell of the grid has a play state and a clip whose changes can be
// tried.
model::Matrix filledMatrix(int columns, int rows) {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>(static_cast<std::size_t>(rows));
  std::vector<model::Column> list(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    auto& column = list[static_cast<std::size_t>(c)];
    column.id = "c" + std::to_string(c);
    std::vector<model::Slot> slots;
    for (int r = 0; r < rows; ++r) {
      model::Slot slot;
      // The row is set on each slot, since a column's slots are a plain list and would otherwise
      // all share the default row.
      slot.row = r;
      // Column and row go into the id, which keeps it unique across the grid.
      slot.clips =
          std::vector{test::audioClip("clip-" + std::to_string(c) + "-" + std::to_string(r), "Loop")};
      slots.push_back(slot);
    }
    column.slots = slots;
  }
  matrix.columns = list;
  return matrix;
}

using app::testing::PaintRecorder;

// Qt posts and merges repaints, so a change shows in the recorder only after the event loop has
// run. Several rounds are needed because handling one event can post another.
void flushPaints() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(SlotGridGeometry, PitchesRoundColumnLinesOneWayAndLeaveOneEmptyColumnAndRow) {
  GridHarness h(Transport::embedded);
  auto& view = h.view();
  // Fractional sizes on purpose: the pitches become 101.4 and 31.6, so rounding has to be right
  // for the lines to meet.
  view.setCellSize(100.4, 30.6);
  EXPECT_DOUBLE_EQ(view.contentSize().width(), 4 * 101.4);  // 3 columns + 1
  EXPECT_DOUBLE_EQ(view.contentSize().height(), 5 * 31.6);  // 4 rows + 1
  for (std::int64_t c = 0; c < 3; ++c) {
    for (std::int64_t r = 0; r < 4; ++r) {
      // The edges come from rounding column times pitch, so errors do not add up. Columns start at
      // 0, 101, 203 and 304, which makes the cells 100, 101 and 100 pixels wide: widths vary by a
      // pixel so that the gaps never do.
      const QRectF cell = view.cellRect({c, r});
      EXPECT_EQ(cell.left(), std::round(c * 101.4));
      EXPECT_EQ(cell.top(), std::round(r * 31.6));
      // The next cell starts after a gap of exactly one pixel.
      EXPECT_EQ(cell.right() + 1, std::round((c + 1) * 101.4));
      EXPECT_EQ(cell.bottom() + 1, std::round((r + 1) * 31.6));
    }
  }
  // This cell spans x from 101 to 202 and the next one starts at 203, so the gap tested below at
  // right() + 0.5 is x = 202.5.
  const QRectF cell = view.cellRect({1, 2});
  EXPECT_EQ(view.hitTest(cell.center()), (SlotGridView::Hit{{1, 2}, SlotGridView::Zone::content}));
  EXPECT_EQ(view.hitTest(cell.topLeft() + QPointF(2, 2)),
            (SlotGridView::Hit{{1, 2}, SlotGridView::Zone::button}));
  EXPECT_EQ(view.hitTest(QPointF(cell.right() + 0.5, cell.center().y())), std::nullopt);   // column gap
  EXPECT_EQ(view.hitTest(QPointF(cell.center().x(), cell.bottom() + 0.5)), std::nullopt);  // row separator
  // The content size includes this extra column, but there is no slot in it, so a hit there must
  // give nothing.
  EXPECT_EQ(view.hitTest(QPointF(3 * 101.4 + 5, 5)), std::nullopt);                        // the empty column
  EXPECT_EQ(view.hitTest(QPointF(5, 4 * 31.6 + 5)), std::nullopt);                         // the empty row
  EXPECT_EQ(view.verticalScrollBar()->singleStep(), 31);
  EXPECT_EQ(view.horizontalScrollBar()->singleStep(), 30);
}

TEST(SlotGridWatching, OnlyVisibleCellsAreWatchedAndAChangeRepaintsOnlyItsCell) {
  // 30 by 40 slots, 1200 in all, is far more than the viewport shows, so slots out of sight exist
  // in both directions.
  GridHarness h(Transport::embedded, filledMatrix(30, 40));
  auto& view = h.view();
  EXPECT_GT(h.slot(0, 0).playState.listenerCount(), 0u);
  EXPECT_EQ(h.slot(20, 30).playState.listenerCount(), 0u);
  EXPECT_LT(view.watchedCellCount(), 120u);  // of 1200

  PaintRecorder recorder(view.viewport());
  // The first paints after showing cover everything; they are let through and then forgotten, so
  // that only the changes below are measured.
  flushPaints();
  recorder.painted = {};
  h.slot(1, 2).playState.set(generated::SLOT_PLAY_STATE_PLAYING);
  h.slot(1, 2).clips.value().front()->continuous.set({.proportionalPosition = 0.5});
  // Nobody listens to this slot, so its change must not lead to any paint.
  h.slot(25, 35).playState.set(generated::SLOT_PLAY_STATE_PLAYING);  // not visible
  flushPaints();
  // Needed before the next check, which an empty region would also pass.
  ASSERT_FALSE(recorder.painted.isEmpty());
  // Rounded outwards to whole pixels, as paint regions are made of whole pixels.
  const QRect cell = view.cellRect({1, 2}).toAlignedRect();
  // Joining the painted region to the cell leaves the cell unchanged only if nothing was painted
  // outside it.
  EXPECT_TRUE(QRegion(cell).united(recorder.painted) == QRegion(cell)) << "painted beyond the cell";

  // Scrolling moves what is visible and paints only the uncovered strip.
  recorder.painted = {};
  // Ten pixels of scrolling uncover a strip ten pixels high; the limit of 12 leaves two for
  // rounding.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 10);
  flushPaints();
  EXPECT_LE(recorder.painted.boundingRect().height(), 12);

  // Scrolling to both ends brings in the last cell, 29,39, and pushes out the first, so listeners
  // must have moved from one to the other.
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  flushPaints();
  EXPECT_EQ(h.slot(0, 0).playState.listenerCount(), 0u);
  EXPECT_GT(h.slot(29, 39).playState.listenerCount(), 0u);

  // A new grid drops every watch of the old one.
  h.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(filledMatrix(2, 2)));
  flushPaints();
  EXPECT_EQ(h.slot(29, 39).playState.listenerCount(), 0u);
  // The new grid is small enough to be wholly visible: 2 * 2 = 4 cells.
  EXPECT_EQ(view.watchedCellCount(), 4u);
}

TEST(SlotGridWatching, ASelectionChangeRepaintsOnlyTheAxesWhoseLookChanged) {
  GridHarness h(Transport::embedded, filledMatrix(30, 40));
  auto& view = h.view();
  // Small cells keep every row and column used below inside the viewport; an axis out of sight
  // would have an empty region and prove nothing.
  view.setCellSize(60, 20);
  PaintRecorder recorder(view.viewport());
  // Flushes before clearing, so paints still pending from an earlier step are not counted as an
  // effect of this selection, and flushes again before reading the result.
  const auto select = [&](std::optional<std::int64_t> column, std::optional<std::int64_t> row) {
    flushPaints();
    recorder.painted = {};
    h.container().set(host_api::cellSelectionProvider,
                      host_api::MatrixSelection{host_api::CellSelection{column, row}});
    flushPaints();
    return recorder.painted;
  };
  const QRect viewport = view.viewport()->rect();
  // The region of a whole column over the full viewport height, one pixel wider on each side to
  // take in the gaps, and cut to what is visible.
  const auto column = [&](std::int64_t c) {
    const QRect cell = view.cellRect({c, 0}).toAlignedRect();
    return QRegion(QRect(cell.left() - 1, 0, cell.width() + 2, viewport.height())) & viewport;
  };
  const auto row = [&](std::int64_t r) {
    const QRect cell = view.cellRect({0, r}).toAlignedRect();
    return QRegion(QRect(0, cell.top() - 1, viewport.width(), cell.height() + 2)) & viewport;
  };
  // `expected` depends on the selection that the previous case left, so the cases cannot be
  // reordered or removed one by one.
  struct Case {
    std::optional<std::int64_t> column, row;
    QRegion expected;  // given the selection before
  };
  // Going from 2,3 to 5,1 changes both axes, so the old and the new ones repaint. From 6 without a
  // row to row 2 alone nothing repaints, as neither selection tints a slot.
  const Case cases[] = {
      {2, 3, column(2) + row(3)},
      {5, 1, column(2) + row(3) + column(5) + row(1)},
      {5, 4, row(1) + row(4)},  // same column: only the two rows change
      {6, 4, column(5) + column(6)},
      {6, std::nullopt, column(6) + row(4)},  // a column selection tints no slot
      {std::nullopt, 2, QRegion()},
      {99, 99, QRegion()},  // outside the grid
  };
  for (const auto& c : cases) {
    const QRegion painted = select(c.column, c.row);
    SCOPED_TRACE(::testing::Message() << c.column.value_or(-1) << "," << c.row.value_or(-1));
    // The two checks work in both directions: nothing outside the expected axes was painted, and
    // no part of them was left out.
    EXPECT_TRUE(painted.subtracted(c.expected).isEmpty()) << "painted beyond the changed axes";
    EXPECT_TRUE(c.expected.subtracted(painted).isEmpty()) << "left a changed cell unpainted";
  }
}

TEST(SlotGridWatching, MovingPositionsAreDrawnWithTheNextAnimationFrame) {
  GridHarness h(Transport::embedded, filledMatrix(4, 4));
  auto& view = h.view();
  PaintRecorder recorder(view.viewport());
  h.slot(1, 2).playState.set(generated::SLOT_PLAY_STATE_PLAYING);  // its icon moves: the clock runs
  flushPaints();
  // Clears away the paint of the state change, so only the new position can show up next.
  recorder.painted = {};
  const QRect cell = view.cellRect({2, 1}).toAlignedRect();
  // Another cell than the playing one, so a paint there can come only from this position.
  h.slot(2, 1).clips.value().front()->continuous.set({.proportionalPosition = 0.5});
  flushPaints();
  EXPECT_FALSE(recorder.painted.intersects(cell)) << "painted before the frame";
  // Just over one frame at 60 frames per second, which is about 16.7 ms. The clock is moved by
  // hand, so no frame can come before this line.
  h.clock().advance(std::chrono::milliseconds(17));
  flushPaints();
  EXPECT_TRUE(recorder.painted.contains(cell.center()));
  // One paint carries the frame's icons and positions.
  EXPECT_TRUE(recorder.painted.intersects(view.cellRect({1, 2}).toAlignedRect()));

  // Without anything animated, a moving position is drawn at once.
  h.slot(1, 2).playState.set(generated::SLOT_PLAY_STATE_STOPPED);
  flushPaints();
  recorder.painted = {};
  h.slot(2, 1).clips.value().front()->continuous.set({.proportionalPosition = 0.75});
  flushPaints();
  EXPECT_TRUE(recorder.painted.contains(cell.center()));
}

TEST(SlotGridWatching, ATrackColourRepaintsItsColumnInTheNewColour) {
  // The column gets its track before the harness is built; the colour is then set through the
  // registry under the same id, "t1".
  auto matrix = test::sampleMatrix();
  (*matrix.columns)[0].clipPlaySettings.track = "t1";
  GridHarness h(Transport::embedded, matrix);
  PaintRecorder recorder(h.view().viewport());
  flushPaints();
  recorder.painted = {};
  // The value is alpha, red, green, blue: opaque with a green of 0xC0, the same colour the
  // expected tint below is made from.
  h.container().read(host_api::trackStateRegistryProvider)->trackStateFor("t1").color.set(0xFF00C000u);
  flushPaints();
  ASSERT_FALSE(recorder.painted.isEmpty());
  const QRectF column = h.view().cellRect({0, 0});
  // Rounded outwards to whole pixels, so a repaint of exactly the column passes and one that
  // reaches into the next column does not.
  EXPECT_GE(recorder.painted.boundingRect().left(), std::floor(column.left()));
  EXPECT_LE(recorder.painted.boundingRect().right(), std::ceil(column.right()));

  // The region shows only that something was painted; the cells are painted again into an image to
  // check the colour itself.
  QImage image(h.view().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  h.view().paintCells(painter, image.rect());
  painter.end();
  const auto& settings = h.env().uiSettings();
  const QColor expected =
      cellTintColor(QColor(0, 0xC0, 0), settings.colorIntensity, h.env().currentTheme().isDark());
  // Four pixels in from the top right corner, on the opposite side from the trigger button.
  const QPointF inBody(column.right() - 4, column.top() + 4);
  EXPECT_LT(ui_kit::colorDifference(image.pixelColor(inBody.toPoint()), expected), 3);
}

TEST(SlotGridUnits, ACoveredCellShowsItsUnitsFrameWhileTheSettingsShowUnits) {
  GridHarness h(Transport::embedded);
  model::ControlUnit unit;
  // The unit covers a single cell, column 0 row 0, so its right neighbour can serve as the
  // uncovered comparison.
  unit.topLeftCorner = {0, 0};
  unit.columnCount = 1;
  unit.rowCount = 1;
  auto settings = h.container().read(host_api::matrixSettingsProvider);
  // The palette gets red as its one entry, and the unit refers to it by index 0.
  settings.colorPalette.entries = {{{255, 0, 0}}};
  h.container().set(host_api::matrixSettingsProvider, settings);
  unit.paletteColor = 0;
  h.container().set(host_api::controlUnitConfigProvider, model::ControlUnitConfig{{unit}});
  auto paint = [&] {
    QImage image(h.view().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    h.view().paintCells(painter, image.rect());
    return image;
  };
  // The top edge of the covered cell carries the border; the next cell's does not.
  const QRectF covered = h.view().cellRect({0, 0}), next = h.view().cellRect({1, 0});
  // One pixel below the top edge and halfway across, where the frame is expected.
  const QPoint onBorder(static_cast<int>(covered.center().x()), static_cast<int>(covered.top()) + 1);
  const QPoint onNext(static_cast<int>(next.center().x()), static_cast<int>(next.top()) + 1);
  const QImage shown = paint();
  // Red minus green measures how red a pixel is whatever its brightness, so the check does not
  // depend on how the border mixes with the colour below it.
  EXPECT_GT(shown.pixelColor(onBorder).red() - shown.pixelColor(onBorder).green(), 40);
  EXPECT_LT(std::abs(shown.pixelColor(onNext).red() - shown.pixelColor(onNext).green()), 40);

  auto appSettings = h.container().read(ui_kit::settingsStateProvider);
  appSettings.rondelay.showControlUnits = false;
  h.container().set(ui_kit::settingsStateProvider, appSettings);
  // Only the setting has changed since the first picture, so a different pixel at the same point
  // means that the frame is gone.
  const QImage hidden = paint();
  EXPECT_NE(hidden.pixelColor(onBorder), shown.pixelColor(onBorder));
}

// Gives an empty string when no help is published, when the pointer has left, or when the item has
// no key, so tests can compare paths without checking each step.
QString hoveredPath(GridHarness& h) {
  const auto& hovered = h.env().hoveredHelp.value();
  if (!hovered || !hovered->hovered || !hovered->item || !hovered->item->key) return {};
  return hovered->item->key->path;
}

TEST(SlotGridHelp, HoverPublishesTheHelpOfTheZoneUnderThePointer) {
  GridHarness h(Transport::embedded);
  QTest::mouseMove(h.view().viewport(), h.buttonPoint({0, 0}));
  EXPECT_EQ(hoveredPath(h), "slot-cell/trigger");
  QTest::mouseMove(h.view().viewport(), h.contentPoint({0, 0}));
  EXPECT_EQ(hoveredPath(h), "slot-cell/content");
  // An empty slot's strip has no button: its help is the content's.
  QTest::mouseMove(h.view().viewport(), h.buttonPoint({1, 0}));
  EXPECT_EQ(hoveredPath(h), "slot-cell/content");
  // Sent by hand, since moving the pointer within the viewport would never produce it.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(h.view().viewport(), &leave);
  EXPECT_EQ(hoveredPath(h), QString());
}

}  // namespace
}  // namespace vornakit::matrix

// The frame of a control unit over the grid, on a grab of the view: the border lies on the unit's outer
// edges only, the tint covers the cell, and nothing reaches past the cell.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "grid_fixture.h"
#include "host_api/matrix_state.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

using test::GridHarness;
using test::Transport;

QImage grabGrid(GridHarness& h) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  return h.view().viewport()->grab().toImage();
}

struct Probe {
  const char* where;
  QPoint at;
  bool border;
};

TEST(SlotGridUnitFrame, BordersOnlyTheUnitsOuterEdgesAndStaysInsideEachCell) {
  GridHarness h(Transport::embedded);
  const QImage plain = grabGrid(h);
  model::ControlUnit unit;  // 2 x 2 from the top-left cell, without colour: the default frame colour
  unit.topLeftCorner = {0, 0};
  unit.columnCount = 2;
  unit.rowCount = 2;
  h.container().set(host_api::controlUnitConfigProvider, model::ControlUnitConfig{{unit}});
  const QImage framed = grabGrid(h);

  const QRect a = h.view().cellRect({0, 0}).toRect(), d = h.view().cellRect({1, 1}).toRect();
  const int inset = 1;  // inside the 3 x 0.9 wide line
  const Probe probes[] = {
      {"top of the top-left cell", {a.center().x(), a.top() + inset}, true},
      {"left of the top-left cell", {a.left() + inset, a.center().y()}, true},
      {"right of the top-left cell", {a.right() - inset, a.center().y()}, false},
      {"bottom of the top-left cell", {a.center().x(), a.bottom() - inset}, false},
      {"right of the bottom-right cell", {d.right() - inset, d.center().y()}, true},
      {"bottom of the bottom-right cell", {d.center().x(), d.bottom() - inset}, true},
      {"top of the bottom-right cell", {d.center().x(), d.top() + inset}, false},
  };
  auto change = [&](QPoint at) {
    return ui_kit::colorDifference(framed.pixelColor(at), plain.pixelColor(at));
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.where);
    // Compared with the tint alone, a few pixels further into the same cell.
    const QRect cell = p.at.x() < d.left() && p.at.y() < d.top() ? a : d;
    const QPoint inward = p.at + QPoint(p.at.x() < cell.center().x() - 10   ? 6
                                        : p.at.x() > cell.center().x() + 10 ? -6
                                                                            : 0,
                                        p.at.y() < cell.center().y() - 5   ? 6
                                        : p.at.y() > cell.center().y() + 5 ? -6
                                                                           : 0);
    const double tint = change(inward);
    EXPECT_GT(tint, 0.3) << "the tint covers the whole cell";
    if (p.border) {
      EXPECT_GT(change(p.at), tint + 8);
    } else {
      EXPECT_NEAR(change(p.at), tint, 3);
    }
  }
  // The gap right of the unit and the cell beyond it keep their look.
  const QPoint gap(h.view().cellRect({1, 0}).toRect().right() + 1, a.center().y());
  const QPoint beyond = h.view().cellRect({2, 0}).toRect().center();
  EXPECT_EQ(framed.pixelColor(gap), plain.pixelColor(gap));
  EXPECT_EQ(framed.pixelColor(beyond), plain.pixelColor(beyond));
}

TEST(SlotGridUnitFrame, TakesThePaletteColourAndFallsBackForAnIndexOutOfRange) {
  GridHarness h(Transport::embedded);
  auto settings = h.container().read(host_api::matrixSettingsProvider);
  settings.colorPalette.entries = {{{0, 200, 0}}};
  h.container().set(host_api::matrixSettingsProvider, settings);
  const QRect cell = h.view().cellRect({0, 0}).toRect();
  const QPoint onTop(cell.center().x(), cell.top() + 1);
  auto borderWith = [&](std::optional<std::int64_t> paletteColor) {
    model::ControlUnit unit;
    unit.topLeftCorner = {0, 0};
    unit.columnCount = 1;
    unit.rowCount = 1;
    unit.paletteColor = paletteColor;
    h.container().set(host_api::controlUnitConfigProvider, model::ControlUnitConfig{{unit}});
    return grabGrid(h).pixelColor(onTop);
  };
  const QColor green = borderWith(0), none = borderWith(std::nullopt), outOfRange = borderWith(7);
  EXPECT_GT(green.green() - green.red(), 40);
  EXPECT_EQ(outOfRange, none);
  EXPECT_GT(ui_kit::colorDifference(green, none), 10);
}

}  // namespace
}  // namespace vornakit::matrix

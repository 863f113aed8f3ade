/*
 * Checks where the window opens and how large it is, first with made-up displays and then with
 * real windows on the two simulated screens. Usable host bounds decide size and position; without
 * them the window gets three quarters of the display under the cursor and is centred there. The
 * options built from size and command line then go to runShowSequence, which shows the window. The
 * window tests move the cursor first, because the layout is read from it.
 */
#include "app/window/window_geometry.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <limits>

namespace vornakit::app {
namespace {

using platform::Display;

// A primary display with a menu bar at the top, and one to its right that reports no visible size.
const Display kPrimary{"primary", QSizeF(1920, 1080), QPointF(0, 25), QSizeF(1920, 1055), 2.0};
// Without a visible size the full 1280x1024 counts, so this display covers x from 1920 to 3200 and
// y from 0 to 1024.
const Display kSide{"side", QSizeF(1280, 1024), QPointF(1920, 0), std::nullopt, 1.0};

ScreenLayout layoutWithCursor(QPointF cursor) {
  // The side display comes first in the list, so falling back to the primary can't be mistaken for
  // taking the first entry.
  return ScreenLayout{kPrimary, {kSide, kPrimary}, cursor};
}

TEST(WindowGeometryTest, DisplayUnderCursorUsesInclusiveTopLeftAndExclusiveBottomRightEdges) {
  struct Case {
    QPointF cursor;
    QString expected;
  };
  // The primary's area here is its visible position plus its full size, so it ends at y = 25 +
  // 1080 = 1105. A cursor on no display, such as (3200, 10), gives the primary.
  const std::vector<Case> cases = {
      {{0, 25}, "primary"},   {{1919, 1104.9}, "primary"}, {{1920, 500}, "side"},
      {{3199, 1023}, "side"}, {{3200, 10}, "primary"},     {{1920, 1024}, "primary"},
      {{-5, 300}, "primary"}, {{100, 10}, "primary"},  // above the primary's area: no display
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.cursor.x()).arg(c.cursor.y()).toStdString());
    EXPECT_EQ(displayUnderCursor(layoutWithCursor(c.cursor)).id, c.expected);
  }
}

TEST(WindowGeometryTest, InitialSizeIsTheHostsOrThreeQuartersOfTheDisplayUnderTheCursor) {
  // Three quarters of the visible 1920x1055, not of the full height.
  EXPECT_EQ(initialWindowSize(std::nullopt, layoutWithCursor({50, 50})), QSizeF(1440, 791.25));
  // No visible size: the full size counts.
  EXPECT_EQ(initialWindowSize(std::nullopt, layoutWithCursor({2000, 50})), QSizeF(960, 768));
  EXPECT_EQ(initialWindowSize(WindowBounds{5, 6, 700, 500}, layoutWithCursor({2000, 50})), QSizeF(700, 500));
}

TEST(WindowGeometryTest, HostBoundsAreUsedOnlyWhenFinitePositiveAndOnADisplay) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Display> displays{kPrimary, kSide};
  struct Case {
    const char* what;
    WindowBounds bounds;
    bool usable;
  };
  // The top left corner may lie on the display's edge, but the right and bottom ends must stay
  // short of it: 1120 + 800 = 1920 is refused and 1119 + 800 = 1919 is accepted. At the bottom,
  // 505 + 600 = 1105 is refused too. So bounds as large as the display never pass.
  const std::vector<Case> cases = {
      {"inside the primary", {100, 100, 800, 600}, true},
      {"inside the side display", {2000, 100, 800, 600}, true},
      {"exactly the primary's area", {0, 25, 1920, 1080}, false},
      {"touching the right edge", {1120, 100, 800, 600}, false},
      {"one pixel short of the right edge", {1119, 100, 800, 600}, true},
      {"touching the bottom edge", {100, 505, 800, 600}, false},
      {"above the visible position", {100, 0, 800, 600}, false},
      {"across two displays", {1800, 100, 400, 300}, false},
      {"off-screen", {-2000, -2000, 800, 600}, false},
      {"negative width", {500, 500, -100, 100}, false},
      {"zero height", {500, 500, 100, 0}, false},
      {"not a number", {nan, 100, 800, 600}, false},
      {"infinite size", {100, 100, inf, 600}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(areUsableHostBounds(c.bounds, displays), c.usable);
  }
  // With no displays there is nothing the bounds could lie on.
  EXPECT_FALSE(areUsableHostBounds({100, 100, 800, 600}, {}));
}

TEST(WindowGeometryTest, CentresInTheVisibleArea) {
  // x is (1920 - 800) / 2 = 560; y is the 25 of the menu bar plus (1055 - 600) / 2 = 227.5.
  EXPECT_EQ(centredPosition(kPrimary, QSizeF(800, 600)), QPointF(560, 25 + 227.5));
  EXPECT_EQ(centredPosition(kSide, QSizeF(1280, 1024)), QPointF(1920, 0));
}

TEST(WindowGeometryTest, StartupOptionsCentreExactlyWithoutHostBounds) {
  CommandLineResult withBounds{WindowBounds{1, 2, 3, 4}, true};
  const auto a = startupWindowOptions(QSizeF(3, 4), withBounds);
  // Centring would override the position the host gave, so it is off whenever there are host
  // bounds; full screen follows the second value alone.
  EXPECT_FALSE(a.center);
  EXPECT_TRUE(a.fullScreen);
  EXPECT_EQ(a.backgroundColor.alpha(), 0);
  EXPECT_EQ(a.titleBarStyle, platform::TitleBarStyle::hidden);
  EXPECT_FALSE(a.windowButtonVisible);
  const auto b = startupWindowOptions(QSizeF(3, 4), CommandLineResult{});
  EXPECT_TRUE(b.center);
  EXPECT_FALSE(b.fullScreen);
}

// main() simulates a 1920x1080 primary screen and a 1280x1024 screen at (1920, 200).
TEST(WindowShowSequenceTest, OpensCentredOnTheScreenUnderTheCursor) {
  // On the second screen, so that centring on the primary would be noticed.
  QCursor::setPos(2500, 700);
  platform::WindowFacade window;
  const auto size = initialWindowSize(std::nullopt);
  EXPECT_EQ(size, QSizeF(960, 768));
  runShowSequence(window, startupWindowOptions(size, CommandLineResult{}), std::nullopt);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.window()));
  // The margins are (1280 - 960) / 2 = 160 and (1024 - 768) / 2 = 128, added to the screen's
  // corner.
  EXPECT_EQ(window.bounds(), QRectF(1920 + 160, 200 + 128, 960, 768));
  EXPECT_TRUE(window.window()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(window.isFullScreen());
}

TEST(WindowShowSequenceTest, HostBoundsPlaceTheWindowAndFullScreenFollowsTheHost) {
  // The cursor is on the primary screen while the bounds lie on the second, which shows that the
  // bounds win.
  QCursor::setPos(100, 100);
  const WindowBounds host{2000, 300, 700, 500};
  ASSERT_TRUE(areUsableHostBounds(host, platform::allDisplays()));
  platform::WindowFacade window;
  CommandLineResult result{host, false};
  runShowSequence(window, startupWindowOptions(initialWindowSize(host), result), host);
  EXPECT_EQ(window.bounds(), QRectF(2000, 300, 700, 500));

  platform::WindowFacade fullScreen;
  result.hostFullScreen = true;
  runShowSequence(fullScreen, startupWindowOptions(initialWindowSize(host), result), host);
  EXPECT_TRUE(fullScreen.isFullScreen());
  // Leaving full screen has to bring back the host's bounds, so they must have been applied as the
  // window's normal geometry.
  fullScreen.setFullScreen(false);
  EXPECT_EQ(fullScreen.bounds(), QRectF(2000, 300, 700, 500));
}

TEST(WindowShowSequenceTest, ExactlyScreenSizedHostBoundsAreRefused) {
  EXPECT_FALSE(areUsableHostBounds({0, 0, 1920, 1080}, platform::allDisplays()));
  EXPECT_FALSE(areUsableHostBounds({1920, 200, 1280, 1024}, platform::allDisplays()));
  // One pixel less each way is enough: 1920 + 1279 = 3199 and 200 + 1023 = 1223 stay short of the
  // edges at 3200 and 1224.
  EXPECT_TRUE(areUsableHostBounds({1920, 200, 1279, 1023}, platform::allDisplays()));
}

}  // namespace
}  // namespace vornakit::app

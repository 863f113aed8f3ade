/*
 * Drives the display queries and a live WindowFacade on the simulated two-screen desktop and
 * compares geometry, state flags and raised events. The fixture records its facade's events in a
 * vector, and saw() asks whether an event has occurred, not when or how often. The tests at the
 * end cover a content widget, a throwing listener and mouse input that reaches the window through
 * its content.
 */
#include "platform/window_facade.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

namespace vornakit::platform {
namespace {

// main() simulates a 1920x1080 primary screen at the origin and a 1280x1024 screen to its right.

TEST(ScreenInfoTest, ReportsEveryDisplayAndTheCursor) {
  const auto displays = allDisplays();
  // A fatal check, because the lines below index displays[0] and displays[1].
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(primaryDisplay(), displays[0]);
  EXPECT_EQ(displays[1].size, QSizeF(1280, 1024));
  EXPECT_EQ(displays[1].visiblePosition, QPointF(1920, 0));
  EXPECT_EQ(displays[1].visibleSize, QSizeF(1280, 1024));
  EXPECT_EQ(displays[1].scaleFactor, 1.0);

  // Desktop coordinates run across both screens: x = 2000 is 80 pixels into the second one, which
  // starts at 1920.
  QCursor::setPos(2000, 300);
  EXPECT_EQ(cursorPosition(), QPointF(2000, 300));
}

class WindowFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    subscription_ = facade_.listen([this](WindowEvent e) { events_.push_back(e); });
  }
  bool saw(WindowEvent e) const { return std::find(events_.begin(), events_.end(), e) != events_.end(); }

  WindowFacade facade_;
  std::vector<WindowEvent> events_;
  // Declared last and so destroyed first: listening ends while the vector that the callback writes
  // to still exists.
  Subscription subscription_;
};

TEST_F(WindowFacadeTest, BoundsSizeAndCentre) {
  facade_.setTitleBarStyle(TitleBarStyle::hidden, false);
  EXPECT_TRUE(facade_.window()->windowFlags() & Qt::FramelessWindowHint);
  // The left edge at 2000 is past the 1920 pixels of the primary screen, so the window has to land
  // on screen1.
  facade_.setBounds(QRectF(2000, 100, 640, 480));
  facade_.show();
  EXPECT_EQ(facade_.bounds(), QRectF(2000, 100, 640, 480));
  EXPECT_EQ(facade_.window()->screen()->name(), "screen1");
  facade_.center();
  // Centring keeps the window on its current screen: x = 1920 + 320 = 2240 and y = 272, not the
  // middle of the primary screen.
  EXPECT_EQ(facade_.position(), QPointF(1920 + (1280 - 640) / 2, (1024 - 480) / 2));
  facade_.setSize(QSizeF(800, 600));
  EXPECT_EQ(facade_.size(), QSizeF(800, 600));
  facade_.setOpacity(0.5);
  EXPECT_NEAR(facade_.opacity(), 0.5, 0.01);  // kept in 8 bits
}

TEST_F(WindowFacadeTest, StateChangesRaiseTheirEvents) {
  facade_.setSize(QSizeF(400, 300));
  facade_.show();
  // Activation arrives through the event loop, so the loop has to run before focus can be checked.
  EXPECT_TRUE(QTest::qWaitForWindowActive(facade_.window()));
  EXPECT_TRUE(saw(WindowEvent::focus));
  EXPECT_TRUE(facade_.isFocused());

  facade_.setFullScreen(true);
  EXPECT_TRUE(facade_.isFullScreen());
  EXPECT_TRUE(saw(WindowEvent::enterFullScreen));
  facade_.setFullScreen(false);
  EXPECT_FALSE(facade_.isFullScreen());
  EXPECT_TRUE(saw(WindowEvent::leaveFullScreen));

  facade_.maximize();
  EXPECT_TRUE(facade_.isMaximized());
  facade_.unmaximize();
  EXPECT_FALSE(facade_.isMaximized());
  facade_.minimize();
  EXPECT_TRUE(facade_.isMinimized());
  facade_.restore();
  EXPECT_FALSE(facade_.isMinimized());
  for (auto e :
       {WindowEvent::maximize, WindowEvent::unmaximize, WindowEvent::minimize, WindowEvent::restore}) {
    EXPECT_TRUE(saw(e)) << toString(e);
  }
}

TEST_F(WindowFacadeTest, PreventedCloseOnlyRaisesTheCloseEvent) {
  facade_.show();
  facade_.setPreventClose(true);
  facade_.close();
  EXPECT_TRUE(saw(WindowEvent::close));
  EXPECT_TRUE(facade_.isVisible());

  // Without this, the close event of the prevented attempt would satisfy the next saw().
  events_.clear();
  facade_.setPreventClose(false);
  facade_.close();
  EXPECT_TRUE(saw(WindowEvent::close));
  EXPECT_FALSE(facade_.isVisible());
}

TEST_F(WindowFacadeTest, ContentIsReplacedAndAListenerThatThrowsDoesNotEscape) {
  auto* first = new QWidget();
  facade_.setContent(first);
  EXPECT_EQ(first->parentWidget(), facade_.window());
  auto sub = facade_.listen([](WindowEvent) { throw std::runtime_error("listener failed"); });
  facade_.setSize(QSizeF(300, 200));
  facade_.show();
  facade_.setContent(new QWidget());
  // Compares addresses only, so the replaced widget is not dereferenced.
  EXPECT_NE(facade_.content(), first);
}

}  // namespace
}  // namespace vornakit::platform

namespace vornakit::platform {
namespace {

TEST(DragToMoveAreaTest, ADoubleClickMaximisesAndRestores) {
  WindowFacade facade;
  facade.setTitleBarStyle(TitleBarStyle::hidden, false);
  auto* area = new DragToMoveArea(new QWidget());
  facade.setContent(area);
  facade.setSize(QSizeF(400, 300));
  facade.show();
  // The same gesture is sent twice: it maximises a normal window and restores a maximised one.
  QTest::mouseDClick(area, Qt::LeftButton);
  EXPECT_TRUE(facade.isMaximized());
  QTest::mouseDClick(area, Qt::LeftButton);
  EXPECT_FALSE(facade.isMaximized());
}

}  // namespace
}  // namespace vornakit::platform

// The Qt pointer lock against a real X server: the pointer is hidden, warped back after each movement,
// and the warp's own movement is never delivered.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "platform/pointer_lock.h"

namespace vornakit::platform {
namespace {

// Goes through one whole drag on the native side, without the channel: hide, listen, two
// movements, button release, show.
TEST(QtPointerLockXvfb, WarpsBackDeliversDeltasAndEndsOnRelease) {
  // Stops early on any other Qt platform, since the test depends on really moving the X pointer.
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run";
  ASSERT_TRUE(platformCanWarpPointer());
  QWidget window;
  window.resize(400, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  // Gives the window system time to settle; the wait after placing the pointer does the same, so
  // that setup movement is not taken for a delta.
  QTest::qWait(50);
  // The screen position of the window's centre, from which the deltas below are measured.
  const QPoint anchor = window.mapToGlobal(QPoint(200, 200));
  QCursor::setPos(anchor);
  QTRY_COMPARE(QCursor::pos(), anchor);
  QTest::qWait(50);

  auto platform = makeQtPointerLockPlatform();
  bool hideDone = false;
  platform->invoke(QStringLiteral("hidePointer"), [&] { hideDone = true; });
  EXPECT_TRUE(hideDone);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

  std::vector<PointerDelta> deltas;
  bool ended = false;
  platform->listen({.event = [&](const QVariant& e) { deltas.push_back(pointerDeltaFromEvent(e)); },
                    .error = nullptr,
                    .end = [&] { ended = true; }});

  QCursor::setPos(anchor + QPoint(0, 12));
  QTRY_COMPARE(deltas.size(), std::size_t{1});
  EXPECT_EQ(deltas[0], (PointerDelta{0, 12}));
  // Warped back to the anchor; the warp's move is not a delta.
  QTRY_COMPARE(QCursor::pos(), anchor);
  // That nothing more arrives cannot be polled for, so the test waits a while and then checks that
  // the count is still 1.
  QTest::qWait(100);
  EXPECT_EQ(deltas.size(), 1u);

  // Measured from the anchor again. Had the pointer stayed at (0, 12), this move would give (-5,
  // -19) instead of (-5, -7).
  QCursor::setPos(anchor + QPoint(-5, -7));
  QTRY_COMPARE(deltas.size(), std::size_t{2});
  EXPECT_EQ(deltas[1], (PointerDelta{-5, -7}));
  QTRY_COMPARE(QCursor::pos(), anchor);

  // Releasing the mouse button is what ends listening on this side.
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(200, 200));
  QTRY_VERIFY(ended);

  platform->invoke(QStringLiteral("showPointer"), nullptr);
  // Showing the pointer removes the override cursor set by the hide, so none may be left over.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Cancelling is silent, in contrast to the release above: no end callback and no further deltas.
TEST(QtPointerLockXvfb, CancelStopsDeliveringWithoutEnding) {
  QWidget window;
  window.resize(300, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint anchor = window.mapToGlobal(QPoint(150, 150));
  QCursor::setPos(anchor);
  QTRY_COMPARE(QCursor::pos(), anchor);
  auto platform = makeQtPointerLockPlatform();
  int deltas = 0;
  bool ended = false;
  platform->listen(
      {.event = [&](const QVariant&) { ++deltas; }, .error = nullptr, .end = [&] { ended = true; }});
  platform->cancel();
  QCursor::setPos(anchor + QPoint(0, 20));
  // Long enough for a wrongly delivered delta to turn up before the counters are checked.
  QTest::qWait(150);
  EXPECT_EQ(deltas, 0);
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace vornakit::platform

// A mouse drag through the Qt pointer lock on a real X server: the pointer is hidden and held in place,
// the control moves by the deltas (every second one, the first dropped) and commits on release.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include "platform/pointer_lock.h"
#include "ui_kit/drag_value_control.h"

namespace vornakit::ui_kit {
namespace {

TEST(DragValueXvfb, MouseDragThroughThePointerLock) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run";
  std::vector<double> reports;
  DragValueControl control;
  control.setConfig({.value = 0.5,
                     .clamp = [](double v) { return std::clamp(v, 0.0, 1.0); },
                     .onChanged = [&](double v) { reports.push_back(v); },
                     .step = 0.01,
                     .stepScale = 1,
                     .reportWhileDragging = false});
  control.resize(200, 200);
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  const QPoint centre = control.mapToGlobal(QPoint(100, 100));
  QCursor::setPos(centre);
  QTRY_COMPARE(QCursor::pos(), centre);
  QTest::qWait(50);

  QTest::mousePress(control.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(control.windowHandle(), QPoint(100, 97));
  QTRY_VERIFY(platform::PointerLockChannel::instance().sessionActive());
  QTRY_VERIFY(control.isDragging());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
  const QPoint anchor = QCursor::pos();

  // Four real movements of 10 pixels up: two are applied.
  for (int i = 0; i < 4; ++i) {
    QCursor::setPos(anchor + QPoint(0, -10));
    QTRY_COMPARE(QCursor::pos(), anchor);  // warped back
    QTest::qWait(30);
  }
  EXPECT_NEAR(control.shownValue(), 0.7, 1e-9);
  EXPECT_TRUE(reports.empty());

  QTest::mouseRelease(control.windowHandle(), Qt::LeftButton, {}, QPoint(100, 97));
  QTRY_VERIFY(!control.isDragging());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 0.7, 1e-9);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vornakit::ui_kit

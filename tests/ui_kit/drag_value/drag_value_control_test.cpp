/*
 * Drives a drag value control with synthetic touch, mouse, wheel and key events and compares the
 * value it shows with the values it reports. Touch drags follow the move events directly, while
 * mouse drags go through a fake pointer lock whose deltas the tests send by hand. Each test first
 * sets a config from the fixture, whose callbacks write to a shared recorder. Without live mode a
 * value is reported only when a gesture ends, so many tests check that the recorder is still empty
 * before that point.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "platform/pointer_lock/fake_pointer_lock.h"
#include "ui_kit/drag_value_control.h"
#include "ui_kit/support/events.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::ui_kit {
namespace {

using namespace vornakit::testing;

// What the config's callbacks have been told so far: the committed or live values in order, and
// how often the others ran.
struct Recorder {
  std::vector<double> reports;
  int resets = 0;
  int enters = 0;
  int exits = 0;
};

// Members are built in the order declared and destroyed in reverse. The lock and the recorder
// therefore exist before the control and outlive it; keep the control last.
class DragValueControlTest : public ::testing::Test {
 protected:
  DragValueControlTest() {
    control.resize(60, 30);
    control.setEditorBuilder(
        [](QWidget* parent, const DragValueViewState&) { return new QLineEdit(parent); });
  }

  // Range 0 to 1 with a step of 0.01. With `interactive` false only onChanged stays empty, which
  // makes the control read-only; the reset and pointer callbacks are still set.
  DragValueConfig config(double value, bool live, bool interactive = true) {
    DragValueConfig c;
    c.value = value;
    c.step = 0.01;
    c.stepScale = 1;
    c.reportWhileDragging = live;
    c.clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    c.editable = true;
    if (interactive) c.onChanged = [this](double v) { recorder.reports.push_back(v); };
    c.onReset = [this] { ++recorder.resets; };
    c.onPointerEnter = [this] { ++recorder.enters; };
    c.onPointerExit = [this] { ++recorder.exits; };
    return c;
  }

  FakePointerLock lock;
  Recorder recorder;
  DragValueControl control;
};

TEST_F(DragValueControlTest, TouchDragUpRaisesByPointThreeStepsPerPixelAndReportsOnceAtTheEnd) {
  control.setConfig(config(0.5, false));
  drag(&control, {30, 20}, -10, 5, touchScreen());
  ASSERT_EQ(recorder.reports.size(), 1u);
  // Negative y is up and raises the value: 10 pixels × 0.3 × 0.01 = 0.03, so 0.5 becomes 0.53.
  EXPECT_NEAR(recorder.reports[0], 0.53, 1e-9);
  EXPECT_FALSE(control.isDragging());
  // Fingers hide the pointer during the drag and show it after.
  EXPECT_TRUE(lock.log->calls.contains("hidePointer"));
  EXPECT_EQ(lock.log->calls.last(), "showPointer");
  // A touch drag hides the pointer but never listens for locked deltas.
  EXPECT_FALSE(lock.log->calls.contains("listen"));
}

TEST_F(DragValueControlTest, FineKeyDividesTheMovementByTen) {
  control.setConfig(config(0.5, false));
  drag(&control, {30, 20}, -10, 5, touchScreen(), Qt::ControlModifier);
  ASSERT_EQ(recorder.reports.size(), 1u);
  // 10 × 0.3 × 0.01 / 10 = 0.003.
  EXPECT_NEAR(recorder.reports[0], 0.503, 1e-9);
}

TEST_F(DragValueControlTest, ADragBackToTheStartReportsNothing) {
  control.setConfig(config(0.5, false));
  sendMouse(&control, QEvent::MouseButtonPress, {30, 20}, touchScreen());
  sendMouse(&control, QEvent::MouseMove, {30, 10}, touchScreen());
  EXPECT_TRUE(control.isDragging());
  // The value has really moved to 0.53 halfway. On release it equals the starting value again, and
  // that is why nothing is reported.
  EXPECT_NEAR(control.shownValue(), 0.53, 1e-9);
  sendMouse(&control, QEvent::MouseMove, {30, 20}, touchScreen());
  sendMouse(&control, QEvent::MouseButtonRelease, {30, 20}, touchScreen());
  EXPECT_TRUE(recorder.reports.empty());
}

TEST_F(DragValueControlTest, LiveModeReportsEveryStepThatChangesTheQuantizedValue) {
  auto c = config(0.5, true);
  c.quantize = [](double v, bool) { return std::round(v * 10) / 10; };
  control.setConfig(c);
  sendMouse(&control, QEvent::MouseButtonPress, {30, 20}, touchScreen());
  // 0.3 × 0.01 per pixel: 10 pixels give 0.53 → 0.5 (unchanged), 40 pixels 0.62 → 0.6.
  sendMouse(&control, QEvent::MouseMove, {30, 10}, touchScreen());
  EXPECT_TRUE(recorder.reports.empty());
  sendMouse(&control, QEvent::MouseMove, {30, -20}, touchScreen());
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_DOUBLE_EQ(recorder.reports[0], 0.6);
  sendMouse(&control, QEvent::MouseButtonRelease, {30, -20}, touchScreen());
  // The release adds no second report, since 0.6 has already been sent.
  EXPECT_EQ(recorder.reports.size(), 1u);
}

TEST_F(DragValueControlTest, MouseDragLocksThePointerAndAppliesEverySecondDelta) {
  control.setConfig(config(0.5, false));
  sendMouse(&control, QEvent::MouseButtonPress, {30, 20});
  sendMouse(&control, QEvent::MouseMove, {30, 18});
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer", "listen"}));
  EXPECT_TRUE(control.isDragging());
  // Plain mouse moves do nothing while the pointer is locked.
  sendMouse(&control, QEvent::MouseMove, {30, 0});
  EXPECT_DOUBLE_EQ(control.shownValue(), 0.5);
  lock.sendDelta(0, -10);  // the first delta of a session is dropped
  EXPECT_DOUBLE_EQ(control.shownValue(), 0.5);
  lock.sendDelta(0, -10);
  // A locked delta counts a whole step per pixel, without the 0.3 of touch: 10 × 0.01 = 0.1. The 5
  // pixels applied later add 0.05 and give 0.65.
  EXPECT_NEAR(control.shownValue(), 0.6, 1e-9);
  lock.sendDelta(0, -10);  // dropped
  lock.sendDelta(0, -5);
  EXPECT_NEAR(control.shownValue(), 0.65, 1e-9);
  EXPECT_TRUE(recorder.reports.empty());
  sendMouse(&control, QEvent::MouseButtonRelease, {30, 0});
  lock.end();  // the native side ends the lock on the release
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_NEAR(recorder.reports[0], 0.65, 1e-9);
  EXPECT_FALSE(control.isDragging());
  EXPECT_EQ(lock.log->calls.last(), "showPointer");
}

// Only a delta that moves the value makes the next one be dropped. The sideways one is accepted
// without using up the turn, so the following 10 pixels down still count: 0.5 - 10 × 0.01 = 0.4.
// Live mode makes this visible in the reports at once.
TEST_F(DragValueControlTest, ALockedDeltaWithoutVerticalMovementKeepsTheNextOneAccepted) {
  control.setConfig(config(0.5, true));
  sendMouse(&control, QEvent::MouseButtonPress, {30, 20});
  sendMouse(&control, QEvent::MouseMove, {30, 18});
  lock.sendDelta(0, 1);   // dropped
  lock.sendDelta(4, 0);   // accepted but moves nothing
  lock.sendDelta(0, 10);  // applied: down lowers
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_NEAR(recorder.reports[0], 0.4, 1e-9);
  lock.sendDelta(0, 10);  // dropped again
  EXPECT_EQ(recorder.reports.size(), 1u);
  lock.end();
}

TEST_F(DragValueControlTest, ThreeWheelNotchesDownLowerByThreeStepsAndCommitAfterTheBurst) {
  control.setConfig(config(0.5, false));
  wheel(&control, 1);
  wheel(&control, 1);
  wheel(&control, 1);
  EXPECT_NEAR(control.shownValue(), 0.47, 1e-9);
  EXPECT_TRUE(recorder.reports.empty());
  // The wheel has no release, so the commit comes from a delay after the last notch. The further
  // wait of 150 ms shows that the burst makes one report and not one per notch.
  QTRY_COMPARE_WITH_TIMEOUT(recorder.reports.size(), std::size_t{1}, 1000);
  EXPECT_NEAR(recorder.reports[0], 0.47, 1e-9);
  QTest::qWait(150);
  EXPECT_EQ(recorder.reports.size(), 1u);
  // Upwards with the fine key: a tenth of a step per notch.
  control.setValue(0.47);
  wheel(&control, -1, Qt::ControlModifier);
  // A tenth of the step 0.01 is 0.001, added to 0.47.
  EXPECT_NEAR(control.shownValue(), 0.471, 1e-9);
}

TEST_F(DragValueControlTest, DoubleClickResetsAndRightClickEntersTextEntryWhichEscapeLeaves) {
  control.setConfig(config(0.5, false));
  sendMouse(&control, QEvent::MouseButtonDblClick, {30, 15});
  EXPECT_EQ(recorder.resets, 1);
  sendMouse(&control, QEvent::MouseButtonPress, {30, 15}, mouse(), {}, Qt::RightButton);
  ASSERT_TRUE(control.isEditing());
  ASSERT_NE(control.editor(), nullptr);
  // Text entry takes the hover look away.
  EXPECT_FALSE(control.viewState().hovered);
  // The key goes to the editor, not the control. Leaving this way reports no value.
  QTest::keyClick(control.editor(), Qt::Key_Escape);
  EXPECT_FALSE(control.isEditing());
  EXPECT_TRUE(recorder.reports.empty());
  // Return on the focused control enters text entry too.
  QTest::keyClick(&control, Qt::Key_Return);
  EXPECT_TRUE(control.isEditing());
  // The view state carries a callback that ends text entry, so whoever is given the state can
  // close the editor without knowing the control.
  control.viewState().finishEditing();
  EXPECT_FALSE(control.isEditing());
}

// Touch, mouse, wheel and right click are tried in turn on the read-only config. None may start a
// drag, an edit or a lock session, while enter and exit still reach their callbacks.
TEST_F(DragValueControlTest, WithoutOnChangedNothingReactsButHoveringIsReported) {
  control.setConfig(config(0.5, false, false));
  ui_kit::testing::hover(&control);
  EXPECT_TRUE(control.isHovered());
  EXPECT_EQ(recorder.enters, 1);
  drag(&control, {30, 20}, -10, 5, touchScreen());
  drag(&control, {30, 20}, -10, 5, mouse());
  wheel(&control, 1);
  sendMouse(&control, QEvent::MouseButtonPress, {30, 15}, mouse(), {}, Qt::RightButton);
  EXPECT_FALSE(control.isDragging());
  EXPECT_FALSE(control.isEditing());
  EXPECT_DOUBLE_EQ(control.shownValue(), 0.5);
  EXPECT_FALSE(lock.log->calls.contains("listen"));
  ui_kit::testing::unhover(&control);
  EXPECT_FALSE(control.isHovered());
  EXPECT_EQ(recorder.exits, 1);
}

// The control lives on the heap so that it can be deleted in the middle of a session.
TEST_F(DragValueControlTest, ASessionEndingAfterTheControlIsGoneReportsNothing) {
  auto* doomed = new DragValueControl;
  doomed->resize(60, 30);
  doomed->setConfig(config(0.5, false));
  sendMouse(doomed, QEvent::MouseButtonPress, {30, 20});
  sendMouse(doomed, QEvent::MouseMove, {30, 18});
  // The first delta is dropped and the second applied, so a changed value is waiting to be
  // committed when the control goes.
  lock.sendDelta(0, -1);
  lock.sendDelta(0, -10);
  delete doomed;
  // The destructor must give the pointer back itself, before the session ends. The late end must
  // then neither reach the deleted control nor report.
  EXPECT_EQ(lock.log->calls.last(), "showPointer");
  lock.end();
  EXPECT_TRUE(recorder.reports.empty());
}

}  // namespace
}  // namespace vornakit::ui_kit

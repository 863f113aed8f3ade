/*
 * Sends synthetic mouse, touch and wheel events to the rotary knob and the dB fader and compares
 * what their change callbacks receive with the expected values. Both fixtures collect those values
 * in `reports`. A mouse drag on the knob goes on through the fake pointer lock, which supplies the
 * movement and the end of the drag, while touch drags run on plain pointer positions. The fader
 * reads its volume and peaks from observable values, and its callback only records, so the volume
 * stays put until a test sets it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/pointer_lock/fake_pointer_lock.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/number_field.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/support/events.h"
#include "ui_kit/support/widget_test_support.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

using namespace vornakit::testing;

// The environment and the lock are declared before the window and so are destroyed after it, which
// keeps them alive while the window deletes its knobs.
class KnobTest : public ::testing::Test {
 protected:
  KnobTest() { window.resize(200, 100); }

  RotaryKnob* knob(double value, bool live, bool interactive = true) {
    RotaryKnobConfig config;
    config.value = value;
    config.reportWhileDragging = live;
    config.formatLabel = [](double v) { return QString::number(v, 'f', 2); };
    // Without a callback the knob is read-only.
    if (interactive) config.onChanged = [this](double v) { reports.push_back(v); };
    auto* k = new RotaryKnob(*env, config, &window);
    k->setGeometry(10, 10, 35, 30);
    return k;
  }

  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  FakePointerLock lock;
  QWidget window;
  std::vector<double> reports;
};

TEST_F(KnobTest, DoubleClickResetsToTheCentre) {
  auto* k = knob(0.9, true);
  sendMouse(k, QEvent::MouseButtonDblClick, {10, 10});
  EXPECT_EQ(reports, (std::vector<double>{0.5}));
}

TEST_F(KnobTest, TouchDragRaisesByPointZeroThreeAndStaysInRange) {
  auto* k = knob(0.5, false);
  drag(k, {15, 20}, -10, 2, touchScreen());
  // Two moves give a single report, because this knob does not report while dragging. The next two
  // do, so only their last report is checked.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 0.53, 1e-9);
  auto* high = knob(0.99, true);
  drag(high, {15, 20}, -100, 4, touchScreen());
  EXPECT_EQ(reports.back(), 1.0);
  auto* low = knob(0.01, true);
  drag(low, {15, 5}, 100, 4, touchScreen());
  EXPECT_EQ(reports.back(), 0.0);
}

TEST_F(KnobTest, ReleaseModeReportsOnceForAMouseDrag) {
  auto* k = knob(0.5, false);
  sendMouse(k, QEvent::MouseButtonPress, {15, 20});
  sendMouse(k, QEvent::MouseMove, {15, 18});
  // The six deltas make 30 pixels up and raise the value by 0.15, or 0.005 a pixel. The short move
  // before them only starts the drag and adds nothing.
  for (int i = 0; i < 6; ++i) lock.sendDelta(0, -5);
  EXPECT_TRUE(reports.empty());
  // The end of the lock takes the place of the mouse release, and only then does the value go out.
  lock.end();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 0.65, 1e-9);
}

TEST_F(KnobTest, ReadOnlyKnobIgnoresGesturesButShowsItsLabelOnHover) {
  auto* k = knob(0.25, false, false);
  drag(k, {15, 20}, -10, 2, touchScreen());
  wheel(k, -3);
  sendMouse(k, QEvent::MouseButtonDblClick, {10, 10});
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(k->popup(), nullptr);
  window.show();
  ui_kit::testing::hover(k);
  ASSERT_NE(k->popup(), nullptr);
  EXPECT_EQ(k->popupText(), "0.25");
  // Beside the knob: its left edge 6 pixels right of the knob.
  EXPECT_EQ(k->popup()->x(), k->geometry().right() + 1 + 6);
  ui_kit::testing::unhover(k);
  EXPECT_EQ(k->popup(), nullptr);
}

TEST_F(KnobTest, GeometryFollowsTheOfferedHeight) {
  const auto fallback = knobGeometry(std::nullopt);
  EXPECT_DOUBLE_EQ(fallback.height, 30);
  // The width is the diameter plus one stroke: 32 + 2.5 = 34.5. Stroke and diameter grow in step
  // with the height, so 60 doubles both.
  EXPECT_DOUBLE_EQ(fallback.width, 34.5);
  EXPECT_DOUBLE_EQ(fallback.strokeWidth, 2.5);
  EXPECT_DOUBLE_EQ(fallback.diameter, 32);
  const auto big = knobGeometry(60);
  EXPECT_DOUBLE_EQ(big.strokeWidth, 5);
  EXPECT_DOUBLE_EQ(big.diameter, 64);
  const auto painter = knobPainterConfig(big, 0.3, Qt::red, Qt::gray, Qt::white, Qt::black, true, true);
  EXPECT_EQ(painter.indicator, KnobIndicatorStyle::longLine);
  EXPECT_TRUE(painter.bipolar);
  EXPECT_TRUE(painter.centreDisc);
  EXPECT_EQ(painter.valueColor, QColor(Qt::red));
}

class FaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  FakePointerLock lock;
  // The config hands out pointers to these two, so they must outlive the fader, which each test
  // creates as a local.
  platform::ObservableValue<double> volume{0.0};
  platform::ObservableValue<std::vector<double>> peaks{std::vector<double>{-6, -12}};
  std::vector<double> reports;

  DbFaderConfig config(bool gauge) {
    return {[this](double db) { reports.push_back(db); }, &volume, &peaks, gauge, std::nullopt};
  }
};

TEST_F(FaderTest, DragOfFiftyPixelsUpFromZeroDbReportsPositionPointEightOneSix) {
  DbFader fader(*env, config(true));
  fader.resize(60, 300);
  // Away from the handle: a drag of the whole form.
  sendMouse(&fader, QEvent::MouseButtonPress, {5, 150});
  sendMouse(&fader, QEvent::MouseMove, {5, 125});
  sendMouse(&fader, QEvent::MouseMove, {5, 100});
  // Both moves report, and each counts from the press: 50 pixels add 50 / 500 to 0.716, so the
  // pixels that started the drag are not lost.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NEAR(reports[1], faderPositionToDb(0.816), 1e-9);
  EXPECT_NEAR(reports[1], 4.45, 0.01);
  // The dragged position is held only during the gesture. After the release the fader shows the
  // observed volume again.
  ASSERT_TRUE(fader.pendingPosition());
  sendMouse(&fader, QEvent::MouseButtonRelease, {5, 100});
  EXPECT_FALSE(fader.pendingPosition());
}

TEST_F(FaderTest, HandleDragFollowsThePointerAndDoubleClickResets) {
  DbFader fader(*env, config(true));
  fader.resize(60, 300);
  const QRectF handle = fader.handleRect();
  const QRectF gauge = fader.gaugeRect();
  EXPECT_NEAR(gauge.bottom() - handle.center().y(), 0.716 * gauge.height(), 1e-9);
  sendMouse(&fader, QEvent::MouseButtonPress, handle.center());
  sendMouse(&fader, QEvent::MouseMove, {handle.center().x(), gauge.top()});
  ASSERT_EQ(reports.size(), 1u);
  // On the handle the pointer's place in the gauge sets the value, so the gauge's top means 12 dB.
  // The distance is at most 0.284 × 300, about 85 pixels, which as a drag of the whole form would
  // add only 0.17 and end below 1.
  EXPECT_NEAR(reports[0], 12.0, 1e-9);
  sendMouse(&fader, QEvent::MouseButtonRelease, {handle.center().x(), gauge.top()});
  sendMouse(&fader, QEvent::MouseButtonDblClick, {5, 150});
  EXPECT_EQ(reports.back(), 0.0);
}

TEST_F(FaderTest, WheelMovesFromTheConfirmedVolume) {
  DbFader fader(*env, config(true));
  fader.resize(60, 300);
  wheel(&fader, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], faderPositionToDb(0.716 - 50.0 / 5000), 1e-9);
  // The view follows the host: until the volume changes, the next notch starts from 0 dB again.
  wheel(&fader, 1);
  EXPECT_DOUBLE_EQ(reports[1], reports[0]);
}

TEST_F(FaderTest, MarksDependOnTheGaugeHeight) {
  DbFader fader(*env, config(true));
  fader.resize(60, 300);
  // The part of the height that the gauge does not get, taken to be the same at each size used
  // below.
  const double chrome = 300 - fader.gaugeRect().height();
  fader.resize(60, static_cast<int>(std::ceil(200 + chrome)));
  // The gauge's height is at most 200 when the widget is 200 + chrome rounded up, minus a pixel.
  fader.resize(60, static_cast<int>(std::floor(200 + chrome)));
  ASSERT_LE(fader.gaugeRect().height(), 200);
  EXPECT_EQ(fader.shownMarks().size(), 8u);
  // Rounding down loses less than a pixel, so two more pixels pass 200. With a chrome of 24.5, 224
  // leaves a gauge of 199.5 and 226 one of 201.5.
  fader.resize(60, static_cast<int>(std::floor(200 + chrome)) + 2);
  ASSERT_GT(fader.gaugeRect().height(), 200);
  EXPECT_EQ(fader.shownMarks().size(), 11u);
}

TEST_F(FaderTest, CompactFormIsTheDbNumberField) {
  DbFader fader(*env, config(false));
  ASSERT_NE(fader.numberField(), nullptr);
  EXPECT_EQ(fader.numberField()->shownText(), "0.00dB");
  // No gesture is involved: the number field has to follow the observed volume by itself.
  volume.set(-6);
  EXPECT_EQ(fader.numberField()->shownText(), "-6.00dB");
}

}  // namespace
}  // namespace vornakit::ui_kit

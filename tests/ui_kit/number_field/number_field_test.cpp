/*
 * Feeds drags, wheel notches, double clicks and typed text to number fields and compares the shown
 * text and the reported values with hand-computed ones. Functions such as `beatsFieldConfig`
 * supply a field's range, texts and unit conversion, so one field class serves beats, bars, dB,
 * latencies and percentages. Composite fields for time signature and tempo range are tested
 * through their inner number fields. The callbacks only record, so a field is not given its new
 * value back, and the next gesture starts again from the configured one.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/pointer_lock/fake_pointer_lock.h"
#include "ui_kit/number_field.h"
#include "ui_kit/support/events.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/ui_environment.h"
#include "ui_kit/value_fields.h"

namespace vornakit::ui_kit {
namespace {

using namespace vornakit::testing;

class NumberFieldTest : public ::testing::Test {
 protected:
  // Types `text` after the entry gesture and presses Enter.
  static void typeInto(NumberField& field, const QString& text) {
    // A right press opens the editor.
    sendMouse(&field, QEvent::MouseButtonPress, {5, 5}, mouse(), {}, Qt::RightButton);
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(field.isEditing());
    auto* edit = qobject_cast<QLineEdit*>(field.editor());
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(field.isEditing());
  }

  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  FakePointerLock lock;
  std::vector<double> reports;
  std::function<void(double)> record = [this](double v) { reports.push_back(v); };
};

TEST_F(NumberFieldTest, StepOneShowsAndReportsWholeNumbersUnlessFine) {
  auto config = plainDecimalFieldConfig(10, record);
  // With live reports off, the moves below change just the shown text, and the release sends the
  // one report.
  config.reportWhileDragging = false;
  NumberField field(*env, config);
  field.resize(field.sizeHint());
  // 10 pixels of finger up: 10 × 0.3 × 1 = 3 → 13; 15 down: 8.5 → 8.
  sendMouse(&field, QEvent::MouseButtonPress, {5, 20}, touchScreen());
  sendMouse(&field, QEvent::MouseMove, {5, 10}, touchScreen());
  EXPECT_EQ(field.shownText(), "13.00");
  // The drag keeps its unrounded sum, 13 − 15 × 0.3 = 8.5, and only the shown value is cut down to
  // 8. The fine move below goes on from 8.5, not from 8.
  sendMouse(&field, QEvent::MouseMove, {5, 25}, touchScreen());
  EXPECT_EQ(field.shownText(), "8.00");
  // 10 pixels up with the fine key: 8.5 + 0.3 → 8.8, kept with its fraction.
  sendMouse(&field, QEvent::MouseMove, {5, 15}, touchScreen(), Qt::ControlModifier);
  sendMouse(&field, QEvent::MouseButtonRelease, {5, 15}, touchScreen(), Qt::ControlModifier);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 8.8, 1e-9);
}

TEST_F(NumberFieldTest, SummedDragStepsDoNotFallShortOfAWholeNumber) {
  // Ten one-pixel moves from 1 add 0.3 ten times: 3.9999999999999996 in floating point, shown as 4.
  NumberField field(*env, plainDecimalFieldConfig(1, record));
  field.resize(field.sizeHint());
  sendMouse(&field, QEvent::MouseButtonPress, {5, 20}, touchScreen());
  for (int y = 19; y >= 10; --y) sendMouse(&field, QEvent::MouseMove, {5, double(y)}, touchScreen());
  // A plain cut to the whole number would show 3 here, so the field has to allow for a tiny
  // shortfall before it cuts.
  EXPECT_EQ(field.shownText(), "4.00");
  sendMouse(&field, QEvent::MouseButtonRelease, {5, 10}, touchScreen());
  // Reported live, against the configured 1 that the test leaves in place.
  EXPECT_EQ(reports, (std::vector<double>{2, 2, 2, 3, 3, 3, 4}));
}

TEST_F(NumberFieldTest, TypedValuesAreParsedAndLimited) {
  NumberField field(*env, beatsFieldConfig(1, record));
  field.resize(field.sizeHint());
  typeInto(field, "not a number");
  EXPECT_TRUE(reports.empty());
  typeInto(field, "5");
  typeInto(field, "2.5");
  // Text that is no number is dropped without a report, 5 is limited to the range's top of 4, and
  // 2.5 keeps its fraction, as typed values are not cut to the step.
  EXPECT_EQ(reports, (std::vector<double>{4, 2.5}));
}

TEST_F(NumberFieldTest, TheEditorStartsWithTheEditingTextAndEscapeChangesNothing) {
  NumberField field(*env, beatsFieldConfig(1.5, record));
  field.resize(field.sizeHint());
  EXPECT_EQ(field.shownText(), "1.50 beats");
  sendMouse(&field, QEvent::MouseButtonPress, {5, 5}, mouse(), {}, Qt::RightButton);
  auto* edit = qobject_cast<QLineEdit*>(field.editor());
  ASSERT_NE(edit, nullptr);
  // The editor leaves out the unit that the field shows, so only the number is edited.
  EXPECT_EQ(edit->text(), "1.50");
  edit->setText("3");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(field.isEditing());
  EXPECT_TRUE(reports.empty());
}

TEST_F(NumberFieldTest, ReadOnlyFieldNeitherDragsNorEdits) {
  // A null callback makes the field read-only.
  NumberField field(*env, beatsFieldConfig(1, nullptr));
  field.resize(field.sizeHint());
  drag(&field, {5, 20}, -20, 4, touchScreen());
  sendMouse(&field, QEvent::MouseButtonPress, {5, 5}, mouse(), {}, Qt::RightButton);
  EXPECT_FALSE(field.isEditing());
  EXPECT_FALSE(field.isDragging());
  // Drawn in the disabled colour: the field's pixels contain it.
  const QImage image = field.grab().toImage();
  const QColor disabled = env->currentTheme().disabled;
  // Smoothed text edges blend with the background, so a pixel counts when each channel is within 8
  // of the disabled colour. The search stops at the first match.
  bool found = false;
  for (int y = 0; y < image.height() && !found; ++y) {
    for (int x = 0; x < image.width() && !found; ++x) {
      const QColor c = image.pixelColor(x, y);
      found = std::abs(c.red() - disabled.red()) < 8 && std::abs(c.green() - disabled.green()) < 8 &&
              std::abs(c.blue() - disabled.blue()) < 8;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(NumberFieldTest, DoubleClickReportsTheDefault) {
  NumberField field(*env, plainDecimalFieldConfig(7, record));
  field.resize(field.sizeHint());
  sendMouse(&field, QEvent::MouseButtonDblClick, {5, 5});
  EXPECT_EQ(reports, (std::vector<double>{0}));
}

TEST_F(NumberFieldTest, WidthComesFromTheSampleOrTheRangeTexts) {
  NumberField sampled(*env, plainDecimalFieldConfig(0, record));
  const QFontMetricsF metrics(env->font(env->currentTheme().text.body));
  // The sample text sets the width, whatever the value: its advance plus 8 pixels, rounded up.
  // Without a sample, as for beats below, the widest text of the range does.
  EXPECT_EQ(sampled.fieldWidth(), static_cast<int>(std::ceil(metrics.horizontalAdvance("999.00") + 8)));
  NumberField beats(*env, beatsFieldConfig(0, record));
  EXPECT_EQ(beats.fieldWidth(), static_cast<int>(std::ceil(metrics.horizontalAdvance("4.00 beats") + 8)));
  // Unbounded without a sample: the largest finite number decides.
  auto unbounded = plainDecimalFieldConfig(0, record);
  unbounded.widthSample.reset();
  NumberField huge(*env, unbounded);
  // The largest finite double has 309 digits before the point, so even at 4 pixels a digit it is
  // wider than 1000.
  EXPECT_GT(huge.fieldWidth(), 1000);
}

TEST_F(NumberFieldTest, LengthFieldShowsOriginalAndReportsAbsentForZero) {
  std::vector<std::optional<double>> lengths;
  // The second argument is the tempo. Without one the field works in seconds, with one in beats,
  // but the callback receives seconds either way.
  NumberField seconds(*env, lengthFieldConfig(std::nullopt, std::nullopt,
                                              [&](std::optional<double> s) { lengths.push_back(s); }));
  seconds.resize(seconds.sizeHint());
  EXPECT_EQ(seconds.shownText(), "Original");
  typeInto(seconds, "2");
  typeInto(seconds, "0");
  NumberField beats(*env,
                    lengthFieldConfig(1.0, 120.0, [&](std::optional<double> s) { lengths.push_back(s); }));
  beats.resize(beats.sizeHint());
  EXPECT_EQ(beats.shownText(), "2.00 beats");
  typeInto(beats, "8");
  // At 120 beats a minute a beat lasts half a second, so 1 second shows as 2 beats and 8 typed
  // beats report 4 seconds. A typed 0 means no length of its own and reports an absent value.
  EXPECT_EQ(lengths, (std::vector<std::optional<double>>{2.0, std::nullopt, 4.0}));
}

TEST_F(NumberFieldTest, BarsFieldReportsWholeBars) {
  NumberField field(*env, barsFieldConfig(2, record));
  field.resize(field.sizeHint());
  EXPECT_EQ(field.shownText(), "2 bars");
  typeInto(field, "3.7");
  // Bars are cut down, not rounded, or 3.7 would report 4.
  EXPECT_EQ(reports, (std::vector<double>{3}));
}

TEST_F(NumberFieldTest, DbNumberWorksOnFaderPositions) {
  std::vector<double> dbs;
  NumberField field(*env, dbNumberFieldConfig(
                              -6, [&](double db) { dbs.push_back(db); }, true));
  field.resize(field.sizeHint());
  EXPECT_EQ(field.shownText(), "-6.00dB");
  typeInto(field, "-12");
  ASSERT_EQ(dbs.size(), 1u);
  // The typed dB value passes through a fader position and back, so it returns only to within
  // rounding error.
  EXPECT_NEAR(dbs[0], -12, 1e-9);
  sendMouse(&field, QEvent::MouseButtonDblClick, {5, 5});
  // Exact, because the zero position converts to precisely 0 dB.
  EXPECT_EQ(dbs.back(), 0.0);
}

TEST_F(NumberFieldTest, TimeSignatureRoundsTypedPartsAndResetsToFour) {
  std::vector<TimeSignatureValue> changes;
  TimeSignatureField field(*env, {{3, 8}, [&](TimeSignatureValue v) { changes.push_back(v); }, true});
  field.numeratorField()->resize(field.numeratorField()->sizeHint());
  typeInto(*field.numeratorField(), "3.6");
  sendMouse(field.denominatorField(), QEvent::MouseButtonDblClick, {5, 5});
  // 3.6 rounds to 4. The second change still has the numerator 3, because the field was never
  // given the first change back: each report joins one new part to the configured other.
  EXPECT_EQ(changes, (std::vector<TimeSignatureValue>{{4, 8}, {3, 4}}));
  EXPECT_EQ(field.numeratorField()->fieldConfig().help->title, "Numerator");
  TimeSignatureField readOnly(*env, {{3, 8}, nullptr, false});
  EXPECT_FALSE(readOnly.numeratorField()->fieldConfig().onChanged);
  EXPECT_FALSE(readOnly.numeratorField()->fieldConfig().help);
}

TEST_F(NumberFieldTest, HalveAndDoubleReportLengthsInSeconds) {
  std::vector<std::optional<double>> lengths;
  auto* halving = makeLengthHalveDoublePair(*env, 3.0, std::nullopt,
                                            [&](std::optional<double> s) { lengths.push_back(s); });
  halving->halveButton()->click();
  auto* doubling =
      makeLengthHalveDoublePair(*env, 1.0, 120.0, [&](std::optional<double> s) { lengths.push_back(s); });
  doubling->doubleButton()->click();
  // Both results are in seconds: 3 / 2 = 1.5 and 1 × 2 = 2. The tempo of the second pair does not
  // alter the reported unit.
  EXPECT_EQ(lengths, (std::vector<std::optional<double>>{1.5, 2.0}));
  auto* unset = makeLengthHalveDoublePair(*env, std::nullopt, std::nullopt,
                                          [&](std::optional<double> s) { lengths.push_back(s); });
  // An absent length leaves nothing to halve or double.
  EXPECT_FALSE(unset->halveButton()->isEnabled());
  EXPECT_FALSE(unset->doubleButton()->isEnabled());
  // The pairs were created without a parent, so the test has to delete them.
  delete halving;
  delete doubling;
  delete unset;
}

TEST_F(NumberFieldTest, ValueFieldsConvertTheirValues) {
  std::vector<model::TempoLatency> latencies;
  NumberField latency(
      *env, tempoLatencyFieldConfig(std::nullopt, [&](model::TempoLatency l) { latencies.push_back(l); }));
  latency.resize(latency.sizeHint());
  EXPECT_EQ(latency.shownText(), "Automatic");
  typeInto(latency, "12.6");
  typeInto(latency, "0");
  ASSERT_EQ(latencies.size(), 2u);
  // Asserted first, since `std::get` throws when the variant holds the other type.
  ASSERT_TRUE(std::holds_alternative<model::TempoLatency::Manual>(latencies[0].variant));
  // Milliseconds are rounded to whole ones, 12.6 to 13, and a typed 0 selects the automatic
  // latency.
  EXPECT_EQ(std::get<model::TempoLatency::Manual>(latencies[0].variant).value.millis, 13);
  EXPECT_TRUE(std::holds_alternative<model::TempoLatency::Auto>(latencies[1].variant));

  std::vector<double> seconds;
  NumberField duration(*env, durationFieldConfig(2, 120.0, [&](double s) { seconds.push_back(s); }));
  duration.resize(duration.sizeHint());
  EXPECT_EQ(duration.shownText(), "4.00 beats");
  typeInto(duration, "8");
  // 8 beats × 60 / 120 = 4 seconds.
  EXPECT_EQ(seconds, (std::vector<double>{4}));

  std::vector<std::optional<double>> fractions;
  NumberField percent(*env, percentageFieldConfig(std::nullopt, true,
                                                  [&](std::optional<double> f) { fractions.push_back(f); }));
  percent.resize(percent.sizeHint());
  EXPECT_EQ(percent.shownText(), "Inherit");
  // One wheel notch up from Inherit (−0.01) reaches 0.0, which is a value, not Inherit.
  percent.setFieldConfig([&] {
    auto c =
        percentageFieldConfig(std::nullopt, true, [&](std::optional<double> f) { fractions.push_back(f); });
    c.reportWhileDragging = true;
    return c;
  }());
  // A negative notch is upward. Zero must come back as a present value, because an absent one
  // would mean Inherit.
  wheel(&percent, -1);
  ASSERT_EQ(fractions.size(), 1u);
  ASSERT_TRUE(fractions[0].has_value());
  EXPECT_NEAR(*fractions[0], 0.0, 1e-12);
  typeInto(percent, "150");
  // Typed numbers are percentages and reports are fractions: 150 becomes 1.5 and is limited to 1.
  EXPECT_EQ(fractions.back(), 1.0);
}

TEST_F(NumberFieldTest, TempoRangeKeepsMinimumBelowMaximum) {
  std::vector<model::TempoRange> ranges;
  TempoRangeField field(*env, {100, 140}, [&](model::TempoRange r) { ranges.push_back(r); });
  field.minField()->resize(field.minField()->sizeHint());
  field.maxField()->resize(field.maxField()->sizeHint());
  // The typed side wins and takes the other with it. A minimum of 150 is above the maximum of 140,
  // so both become 150, and a maximum of 80 likewise pulls the minimum down to 80.
  typeInto(*field.minField(), "150");
  typeInto(*field.maxField(), "80");
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].min, 150);
  EXPECT_EQ(ranges[0].max, 150);
  EXPECT_EQ(ranges[1].min, 80);
  EXPECT_EQ(ranges[1].max, 80);
}

}  // namespace
}  // namespace vornakit::ui_kit

/*
 * Checks the arithmetic behind faders and number fields: the curve between decibels and fader
 * positions, the value texts, and the dragging, clamping and rounding of values. The curve is
 * pinned against a table in one direction, then checked at its special points in the other, and
 * finally run both ways. Dragged values also feed the rounding, because summed steps bring the
 * errors it must tolerate. The functions are called directly, and no state passes between the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui_kit/db_curve.h"
#include "ui_kit/drag_value_math.h"

namespace vornakit::ui_kit {
namespace {

TEST(DbCurve, PositionsOfTheReferenceValues) {
  const std::pair<double, double> table[] = {{12, 1.0},     {6, 0.8523},   {0, 0.716},    {-6, 0.5928},
                                             {-12, 0.4840}, {-18, 0.3908}, {-24, 0.3133}, {-30, 0.2501},
                                             {-36, 0.1992}, {-42, 0.1584}, {-60, 0.0795}};
  for (auto [db, position] : table)  // The reference positions are rounded to four places.
    EXPECT_NEAR(dbToFaderPosition(db), position, 5.1e-5) << db;
  EXPECT_EQ(dbToFaderPosition(0), 0.716);
  EXPECT_EQ(zeroDbFaderPosition(), 0.716);
  EXPECT_LT(dbToFaderPosition(kSilenceDb), 1e-6);
  EXPECT_GE(dbToFaderPosition(kSilenceDb), 0);
}

TEST(DbCurve, DbOfPositionsSnapsToZeroAndFloorsAtSilence) {
  EXPECT_EQ(faderPositionToDb(0.716), 0.0);
  // The snap covers the whole thousandth around the zero position.
  EXPECT_EQ(faderPositionToDb(0.7155), 0.0);
  EXPECT_EQ(faderPositionToDb(0.71649), 0.0);
  EXPECT_NE(faderPositionToDb(0.7154), 0.0);
  EXPECT_NE(faderPositionToDb(0.7165), 0.0);
  EXPECT_NEAR(faderPositionToDb(1.0), 12.0, 1e-9);
  EXPECT_EQ(faderPositionToDb(0), kSilenceDb);
  // Just above the floor of −144 dB and just below it.
  const double floorPosition = dbToFaderPosition(-144);
  EXPECT_EQ(faderPositionToDb(floorPosition * 0.999), kSilenceDb);
  EXPECT_GT(faderPositionToDb(floorPosition * 1.01), -144);
  EXPECT_NEAR(faderPositionToDb(0.816), 4.45, 0.01);
}

TEST(DbCurve, RoundTripsAwayFromTheSnap) {
  // The values stay clear of 0 dB, where the snap loses the exact input, and above the floor of
  // -144 dB.
  for (double db : {11.0, 3.0, -3.0, -20.0, -50.0, -100.0, -140.0}) {
    EXPECT_NEAR(faderPositionToDb(dbToFaderPosition(db)), db, 1e-6) << db;
  }
}

TEST(FormatDb, TextsOfTheFader) {
  EXPECT_EQ(formatDb(kSilenceDb), "-inf dB");
  EXPECT_EQ(formatDb(kSilenceDb, false), "-inf");
  EXPECT_EQ(formatDb(-6), "-6.00dB");
  EXPECT_EQ(formatDb(0), "0.00dB");
  EXPECT_EQ(formatDb(12, false, 0), "12");
  EXPECT_EQ(formatDb(-6, false, 0), "-6");
  // Rounding leaves a negative zero here, whose minus sign must not reach the text.
  EXPECT_EQ(formatDb(-0.001), "0.00dB");
}

TEST(DragValueMath, DragsWheelNotchesAndFineAdjust) {
  // A touch drag of 10 pixels upwards, step 0.01, stepScale 1: 10 × 0.3 × 0.01.
  EXPECT_NEAR(draggedValue(0.5, -10, 1 * kPlainDragFactor * 0.01, false), 0.53, 1e-12);
  // Fine adjust makes the same drag ten times smaller, 0.003 instead of 0.03.
  EXPECT_NEAR(draggedValue(0.5, -10, 1 * kPlainDragFactor * 0.01, true), 0.503, 1e-12);
  EXPECT_EQ(wheelNotch(120), 1);
  EXPECT_EQ(wheelNotch(-0.5), -1);
  EXPECT_EQ(wheelNotch(0), 0);
  // Only the sign of a wheel movement counts: 3 becomes one notch, and a positive notch lowers the
  // value by one step.
  EXPECT_NEAR(draggedValue(1.0, wheelNotch(3), 0.01, false), 0.99, 1e-12);
}

TEST(DragValueMath, ClampAndQuantizeOfNumberFields) {
  EXPECT_EQ(clampToRange(5, 0.0, 4.0), 4);
  EXPECT_EQ(clampToRange(-5, 0.0, std::nullopt), 0);
  EXPECT_EQ(clampToRange(1e300, std::nullopt, std::nullopt), 1e300);
  EXPECT_EQ(quantizeForStep(2.7, false, 1), 2);
  // Whole numbers are found by flooring, not by cutting off the fraction, so -0.5 goes to -1.
  EXPECT_EQ(quantizeForStep(-0.5, false, 1), -1);
  EXPECT_EQ(quantizeForStep(2.7, true, 1), 2.7);
  EXPECT_EQ(quantizeForStep(2.7, false, 0.01), 2.7);
  // Rounding errors of summed steps do not cross a whole number; real fractions still floor.
  double summed = 1;
  for (int i = 0; i < 10; ++i) summed = draggedValue(summed, -1, kPlainDragFactor, false);
  EXPECT_NE(summed, 4);
  EXPECT_EQ(quantizeForStep(summed, false, 1), 4);
  EXPECT_EQ(quantizeForStep(-2.0000000000000004, false, 1), -2);
  EXPECT_EQ(quantizeForStep(3.999999, false, 1), 3);
  // Neighbouring doubles are 0.125 apart at this size, so the half is a real fraction. A tolerance
  // that grew freely with the value would swallow it and give 1e15.
  EXPECT_EQ(quantizeForStep(1e15 - 0.5, false, 1), 1e15 - 1);
}

TEST(NumberTexts, FormatFixed2AndParseNumber) {
  EXPECT_EQ(formatFixed2(3), "3.00");
  EXPECT_EQ(formatFixed2(2.5), "2.50");
  EXPECT_EQ(parseNumber("3.6"), 3.6);
  EXPECT_EQ(parseNumber(" -2 "), -2);
  EXPECT_EQ(parseNumber("+1e2"), 100);
  EXPECT_EQ(parseNumber("abc"), std::nullopt);
  EXPECT_EQ(parseNumber("3.5x"), std::nullopt);
  EXPECT_EQ(parseNumber(""), std::nullopt);
  // Many number parsers accept "nan", but it would pass through later range comparisons unnoticed,
  // so it counts as no number.
  EXPECT_EQ(parseNumber("nan"), std::nullopt);
  EXPECT_EQ(parseNumber("1,5"), std::nullopt);
}

}  // namespace
}  // namespace vornakit::ui_kit

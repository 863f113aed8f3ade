// The fader's dB curve, its texts and marks.
#include <gtest/gtest.h>

#include "ui_kit/db_curve.h"
#include "ui_kit/db_fader.h"

namespace vornakit::ui_kit {
namespace {

TEST(DbCurve, PositionsOfTheReferenceValues) {
  const std::pair<double, double> table[] = {{12, 1.0},     {6, 0.8523},   {0, 0.716},    {-6, 0.5928},
                                             {-12, 0.4840}, {-18, 0.3908}, {-24, 0.3133}, {-30, 0.2501},
                                             {-36, 0.1992}, {-42, 0.1584}, {-60, 0.0795}};
  // Half a unit in the fourth place is 5e-5, so 5.1e-5 accepts the rounding of the table and
  // little more.
  for (auto [db, position] : table)  // The reference positions are rounded to four places.
    EXPECT_NEAR(dbToFaderPosition(db), position, 5.1e-5) << db;
  // Exact, unlike the table, because the reverse conversion snaps to this very position and later
  // tests compare with it by equality.
  EXPECT_EQ(dbToFaderPosition(0), 0.716);
  EXPECT_EQ(zeroDbFaderPosition(), 0.716);
  EXPECT_LT(dbToFaderPosition(kSilenceDb), 1e-6);
  EXPECT_GE(dbToFaderPosition(kSilenceDb), 0);
}

TEST(DbCurve, DbOfPositionsSnapsToZeroAndFloorsAtSilence) {
  EXPECT_EQ(faderPositionToDb(0.716), 0.0);
  // The snap covers the whole thousandth around the zero position.
  EXPECT_EQ(faderPositionToDb(0.7155), 0.0);
  // The upper edge is open: 0.71649 still rounds to 0.716, while 0.7165 goes on to 0.717.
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
  // The list avoids values near 0, which cannot round-trip: 0.01 dB moves the position by only
  // about 0.0002, inside the snap. It also stays above the −144 dB floor.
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
  // Rounding to two places must not leave a minus sign, as in "-0.00dB".
  EXPECT_EQ(formatDb(-0.001), "0.00dB");
}

TEST(FaderViewFormulas, MarksBarsAndCompactOpacity) {
  const auto few = faderScaleMarks(200);
  ASSERT_EQ(few.size(), 8u);
  EXPECT_EQ(few[0], (FaderMark{"-inf", 0.0}));
  QStringList labels;
  for (const auto& m : few) labels << m.label;
  EXPECT_EQ(labels, (QStringList{"-inf", "12", "6", "0", "-6", "-12", "-24", "-36"}));
  EXPECT_EQ(faderScaleMarks(201).size(), 11u);
  EXPECT_EQ(faderScaleMarks(201)[3].position, 0.716);

  EXPECT_TRUE(peakBarPositions({}).empty());
  EXPECT_EQ(peakBarPositions({-6}).size(), 1u);
  // At most two bars are drawn, so the third peak is dropped.
  const auto bars = peakBarPositions({0, 20, -3});
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0], 0.716);
  EXPECT_EQ(bars[1], 1.0);  // +20 dB is past the top

  EXPECT_EQ(compactPeakOpacity({}), 0.5);  // no peaks count as 0 dB
  EXPECT_EQ(compactPeakOpacity({kSilenceDb, kSilenceDb}), dbToFaderPosition(kSilenceDb));
  // The peaks are averaged in dB before the conversion: (−30 − 42) / 2 = −36, at 0.1992. Averaging
  // the two positions would give about 0.2043.
  EXPECT_NEAR(compactPeakOpacity({-30, -42}), dbToFaderPosition(-36), 1e-12);
  // Up is negative, and 500 pixels span the whole range: 0.716 + 50 / 500 = 0.816. The next line
  // would reach 1.1 and is held at 1.
  EXPECT_EQ(faderDragPosition(0.716, -50), 0.816);
  EXPECT_EQ(faderDragPosition(0.9, -100), 1.0);
  EXPECT_EQ(faderWheelPosition(0, 5000), 0.0);
}

}  // namespace
}  // namespace vornakit::ui_kit

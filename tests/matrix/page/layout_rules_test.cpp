// The arithmetic of the matrix page: fitted cells, the reorderable rows' entries and drops, the control
// units over a cell, and the small decisions of the content column.
#include <gtest/gtest.h>

#include <cmath>

#include "matrix/page_layout_rules.h"

namespace vornakit::matrix {
namespace {

TEST(PageLayoutRules, FittedCellsFillTheSpaceWithGapsOfOne) {
  struct Case {
    double available, nominal, expected;
    int cells;  // n, 0 when none fits
  };
  const Case cases[] = {
      {1000, 120, 124.125, 8},                  // round(8.33) = 8: 125 - 7/8
      {1000, 250, 249.25, 4},                   // exactly 4
      {100, 40, 98.0 / 3, 3},                   // 2.5 rounds away from zero
      {59, 120, 0, 0},                          // below half the nominal: nothing fits
      {60, 120, 60, 1},                         // half rounds up to one cell with no gap
      {0, 120, 0, 0},          {500, 0, 0, 0},  // a nominal size of 0 fits nothing instead of dividing by it
      {500, -30, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available << " / " << c.nominal);
    const double width = fittedCellExtent(c.available, c.nominal);
    if (c.cells == 0) {
      EXPECT_EQ(width, 0);
      continue;
    }
    const double n = std::round(c.available / c.nominal);
    EXPECT_DOUBLE_EQ(n * width + (n - 1), c.available);
    EXPECT_DOUBLE_EQ(width, c.expected);
  }
  // Width from the settings: aspect 4 x base 30 x factor 1 is the nominal 120.
  EXPECT_DOUBLE_EQ(cellWidthFor(1000, 4, 30, 1.0), 124.125);
  EXPECT_DOUBLE_EQ(rowHeightFor(1000, 30, 0.9), 1000.0 / 37 - 36.0 / 37);
}

TEST(PageLayoutRules, ReorderableRowsHoldItemsSeparatorsAndTheAddControl) {
  EXPECT_EQ(reorderableEntryCount(0), 1);
  EXPECT_EQ(reorderableEntryCount(3), 7);
  EXPECT_EQ(reorderableEntryCount(5), 11);
  EXPECT_EQ(reorderableSeparatorKey(3), "ReorderableSeparator3Key");
}

TEST(PageLayoutRules, ADropMovesTheColumnOnlyWhenItLandsElsewhere) {
  struct Case {
    std::int64_t from, to;
    std::optional<ColumnMove> move;
  };
  const Case cases[] = {
      {0, 4, ColumnMove{0, 1}},  // to the right: the target shifts left by one first
      {4, 0, ColumnMove{2, 0}},  // to the left
      {2, 4, std::nullopt},      // next to itself
      {2, 3, ColumnMove{1, 1}},  // onto its own separator
      {3, 0, std::nullopt},      // a separator does not move
      {4, 1, ColumnMove{2, 1}},  // onto a separator at the left: the item after it
      {0, 6, ColumnMove{0, 2}},  // onto the add-column control of three columns
      {2, 1, std::nullopt},      // onto the separator just before it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_EQ(columnMoveForDrop(c.from, c.to), c.move);
  }
}

TEST(PageLayoutRules, AControlUnitCoversOnlyTheCellsOfItsRectangle) {
  model::ControlUnit unit;
  unit.topLeftCorner = {1, 1};
  unit.columnCount = 2;
  unit.rowCount = 2;
  model::ControlUnit other;
  other.topLeftCorner = {0, 0};
  other.columnCount = 2;
  other.rowCount = 1;
  const std::vector<model::ControlUnit> units{unit, other};
  std::vector<std::pair<int, int>> coveredByFirst;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      const auto covering = unitsCoveringCell(units, c, r);
      if (std::find(covering.begin(), covering.end(), 0u) != covering.end())
        coveredByFirst.emplace_back(c, r);
    }
  }
  EXPECT_EQ(coveredByFirst, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_EQ(unitsCoveringCell(units, 1, 0), std::vector<std::size_t>{1});
  EXPECT_TRUE(unitsCoveringCell(units, -1, -1).empty());
}

TEST(PageLayoutRules, AUnitFrameHasItsBorderOnTheEdgesOfItsRectangle) {
  model::ControlUnit square;
  square.topLeftCorner = {1, 1};
  square.columnCount = 2;
  square.rowCount = 2;
  model::ControlUnit single;
  single.topLeftCorner = {0, 5};
  single.columnCount = 1;
  single.rowCount = 1;
  struct Case {
    const model::ControlUnit& unit;
    int column, row;
    UnitFrameSides sides;
  };
  const Case cases[] = {
      {square, 1, 1, {.top = true, .left = true}},
      {square, 2, 1, {.top = true, .right = true}},
      {square, 1, 2, {.bottom = true, .left = true}},
      {square, 2, 2, {.right = true, .bottom = true}},
      {square, 3, 3, {}},  // not covered
      {single, 0, 5, {.top = true, .right = true, .bottom = true, .left = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.column << "," << c.row);
    EXPECT_EQ(unitFrameSides(c.unit, c.column, c.row), c.sides);
  }
}

TEST(PageLayoutRules, HeaderBoxAndPositionStrip) {
  EXPECT_DOUBLE_EQ(headerBoxHeight(true, 1.5), 90);
  EXPECT_DOUBLE_EQ(headerBoxHeight(false, 1.5), 75);
  EXPECT_TRUE(showsPositionStrip(false, 1600));
  EXPECT_TRUE(showsPositionStrip(true, 1000));  // exactly 1000 still shows it
  EXPECT_FALSE(showsPositionStrip(true, 1001));
}

TEST(PageLayoutRules, QuantizationBarsOnlyForWholeBarsAboveOne) {
  struct Case {
    std::optional<model::EvenQuantization> quantized;
    std::optional<int> bars;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {model::EvenQuantization{1, 1}, std::nullopt},
      {model::EvenQuantization{4, 1}, 4},
      {model::EvenQuantization{2, 4}, std::nullopt},
  };
  for (const auto& c : cases) {
    model::MatrixSettings settings;
    if (c.quantized) {
      settings.clipPlaySettings.startTiming.variant = model::ClipPlayStartTiming::Quantized{*c.quantized, {}};
    } else {
      settings.clipPlaySettings.startTiming.variant = model::ClipPlayStartTiming::Immediately{};
    }
    EXPECT_EQ(quantizationBars(settings), c.bars);
  }
}

TEST(PageLayoutRules, OverridesAreAnyPlaySettingButTheTrack) {
  model::ColumnClipPlaySettings plain;
  plain.track = "t1";
  plain.exclusive = true;
  plain.followsScene = true;
  EXPECT_FALSE(hasOverrides(plain));
  std::vector<std::function<void(model::ColumnClipPlaySettings&)>> overrides{
      [](auto& s) { s.velocitySensitivity = 0.5; },
      [](auto& s) { s.triggerBehavior = model::TriggerSlotBehavior{}; },
      [](auto& s) { s.startTiming = model::ClipPlayStartTiming{}; },
      [](auto& s) { s.stopTiming = model::ClipPlayStopTiming{}; },
      [](auto& s) { s.audioSettings.resampleMode = model::VirtualResampleMode{}; },
      [](auto& s) { s.audioSettings.timeStretchMode = model::AudioTimeStretchMode{}; },
      [](auto& s) { s.audioSettings.cacheBehavior = model::AudioCacheBehavior{}; },
  };
  for (std::size_t i = 0; i < overrides.size(); ++i) {
    auto s = plain;
    overrides[i](s);
    EXPECT_TRUE(hasOverrides(s)) << i;
  }
}

TEST(PageLayoutRules, ToggledSettingsChangeOneTruthValue) {
  model::ColumnSettings settings;
  settings.name = "Bass";
  settings.clipPlaySettings.track = "t1";
  settings.clipRecordSettings.track = "t2";
  auto exclusive = withToggled(settings, ColumnToggle::exclusive);
  EXPECT_TRUE(exclusive.clipPlaySettings.exclusive);
  exclusive.clipPlaySettings.exclusive = false;
  EXPECT_EQ(exclusive, settings);
  auto follows = withToggled(settings, ColumnToggle::followsScene);
  EXPECT_TRUE(follows.clipPlaySettings.followsScene);
  EXPECT_FALSE(follows.clipPlaySettings.exclusive);
}

}  // namespace
}  // namespace vornakit::matrix

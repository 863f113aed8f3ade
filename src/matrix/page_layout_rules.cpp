/*
 * Computes each result from its arguments alone, so the functions can be called in any order. The
 * width and height of a cell share one fitting formula. The drop rules count entries, not columns:
 * even entries are columns, with the add-column control as the last one, and odd entries are the
 * separators between them.
 */
#include "matrix/page_layout_rules.h"

#include <cmath>
#include <variant>

namespace vornakit::matrix {

double fittedCellExtent(double available, double nominal) {
  // NaN fails every comparison, so the negated tests reject it too, where `nominal <= 0` would let
  // it through.
  if (!(nominal > 0) || !(available > 0) || !std::isfinite(available)) return 0;
  // Rounding to the nearest count lets cells come out larger or smaller than nominal: 1000 over
  // 120 is 8.33, so n = 8 and each cell is 125 - 7/8 = 124.125; eight of them and 7 gaps make 1000
  // again.
  const double n = std::round(available / nominal);
  if (n < 1) return 0;
  return available / n - (n - 1) / n;
}

double cellWidthFor(double availableWidth, double cellAspectRatio, double cellBaseHeight, double sizeFactor) {
  return fittedCellExtent(availableWidth, cellAspectRatio * (cellBaseHeight * sizeFactor));
}

double rowHeightFor(double availableHeight, double cellBaseHeight, double sizeFactor) {
  return fittedCellExtent(availableHeight, cellBaseHeight * sizeFactor);
}

double headerBoxHeight(bool showColumnNumbers, double sizeFactor) {
  return (showColumnNumbers ? 60 : 50) * sizeFactor;
}

bool showsPositionStrip(bool showToolbar, double windowWidth) {
  // At a width of exactly 1000 the strip still shows.
  return !(showToolbar && windowWidth > 1000);
}

std::optional<int> quantizationBars(const model::MatrixSettings& settings) {
  const auto* quantized =
      std::get_if<model::ClipPlayStartTiming::Quantized>(&settings.clipPlaySettings.startTiming.variant);
  if (!quantized) return std::nullopt;
  const auto& q = quantized->value;
  // The host's number: keep it within what a strip can show.
  if (q.denominator != 1 || q.numerator <= 1 || q.numerator > 100000) return std::nullopt;
  return static_cast<int>(q.numerator);
}

std::int64_t reorderableEntryCount(std::int64_t columnCount) {
  // Three columns and the add control are 4 items with 3 separators, so 7 entries; a negative
  // count is taken as 0 and gives 1.
  return 2 * (std::max<std::int64_t>(columnCount, 0) + 1) - 1;
}

std::string reorderableSeparatorKey(std::int64_t entry) {
  return "ReorderableSeparator" + std::to_string(entry) + "Key";
}

std::optional<ColumnMove> columnMoveForDrop(std::int64_t from, std::int64_t to) {
  // Taking the entry out moves those behind it forward by one: from 0 to 5 becomes 0 to 4, which
  // moves column 0 to 2.
  if (from < to) to -= 1;
  if (from % 2 != 0) return std::nullopt;
  if (std::abs(from - to) == 1) return std::nullopt;
  // In a backward move a separator stands for the column after it: from 6 to 1 becomes 6 to 2,
  // which moves column 3 to 1.
  if (to < from && to % 2 != 0) to += 1;
  return ColumnMove{from / 2, to / 2};
}

UnitFrameSides unitFrameSides(const model::ControlUnit& unit, std::int64_t column, std::int64_t row) {
  if (!model::covers(unit, column, row)) return {};
  // Covered: the differences below lie in [0, count), so nothing overflows.
  const std::int64_t dc = column - unit.topLeftCorner.columnIndex, dr = row - unit.topLeftCorner.rowIndex;
  // A unit one column wide has both its left and its right side in the same cell.
  return {.top = dr == 0, .right = dc == unit.columnCount - 1, .bottom = dr == unit.rowCount - 1, .left = dc == 0};
}

std::vector<std::size_t> unitsCoveringCell(const std::vector<model::ControlUnit>& units, std::int64_t column,
                                           std::int64_t row) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (model::covers(units[i], column, row)) out.push_back(i);
  }
  return out;
}

// Exclusive mode and scene following are left out as well, so toggling them does not light the
// overrides light.
bool hasOverrides(const model::ColumnClipPlaySettings& s) {
  return s.startTiming || s.stopTiming || s.triggerBehavior || s.velocitySensitivity ||
         s.audioSettings.resampleMode || s.audioSettings.timeStretchMode || s.audioSettings.cacheBehavior;
}

model::ColumnSettings withToggled(model::ColumnSettings settings, ColumnToggle toggle) {
  // `settings` is a copy, so the edit through this reference leaves the caller's value as it was.
  auto& play = settings.clipPlaySettings;
  switch (toggle) {
    case ColumnToggle::exclusive:
      play.exclusive = !play.exclusive;
      break;
    case ColumnToggle::followsScene:
      play.followsScene = !play.followsScene;
      break;
  }
  return settings;
}

}  // namespace vornakit::matrix

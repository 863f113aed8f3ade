#pragma once
// The arithmetic of the matrix page, kept apart from its widgets: fitting cells into the space there
// is, the entries of the reorderable rows and what a drop among them moves, which control units
// cover a cell, and the small decisions of the content column.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/control_units.h"
#include "model/matrix_settings.h"

namespace vornakit::matrix {

// n = round(available / nominal) cells with n - 1 gaps of 1 fill `available` exactly: each is
// available / n - (n - 1) / n. 0 when no cell fits (n = 0, also for a nominal extent of 0 or less).
double fittedCellExtent(double available, double nominal);

// The cell width for the body's width: nominal cellAspectRatio x cellBaseHeight x globalSizeFactor.
double cellWidthFor(double availableWidth, double cellAspectRatio, double cellBaseHeight, double sizeFactor);
// The row height for the height of the middle area: nominal cellBaseHeight x globalSizeFactor.
double rowHeightFor(double availableHeight, double cellBaseHeight, double sizeFactor);

// The box above the middle area of a column layout.
double headerBoxHeight(bool showColumnNumbers, double sizeFactor);

// The position strip shows unless the toolbar is on and the window is wider than 1000.
bool showsPositionStrip(bool showToolbar, double windowWidth);

// The bars the position strip spans: the numerator of a quantized start timing of n/1 with n > 1.
std::optional<int> quantizationBars(const model::MatrixSettings& settings);

// Entries of a reorderable row of `columnCount` columns: the columns, the add-column control and
// the separators between them.
std::int64_t reorderableEntryCount(std::int64_t columnCount);
// The key of a separator that was built without one: "ReorderableSeparator<entry>Key".
std::string reorderableSeparatorKey(std::int64_t entry);

struct ColumnMove {
  std::int64_t from = 0;
  std::int64_t to = 0;
  friend bool operator==(const ColumnMove&, const ColumnMove&) = default;
};

// What dropping entry `from` at entry `to` moves: none for a separator or an adjacent drop.
std::optional<ColumnMove> columnMoveForDrop(std::int64_t from, std::int64_t to);

// The sides of a covered cell that lie on the edge of the unit's rectangle.
struct UnitFrameSides {
  bool top = false, right = false, bottom = false, left = false;
  friend bool operator==(const UnitFrameSides&, const UnitFrameSides&) = default;
};
UnitFrameSides unitFrameSides(const model::ControlUnit& unit, std::int64_t column, std::int64_t row);

// Indexes (into `units`) of the control units whose rectangle covers the cell, in list order.
std::vector<std::size_t> unitsCoveringCell(const std::vector<model::ControlUnit>& units, std::int64_t column,
                                           std::int64_t row);

// A column overrides the matrix when any of its timing, trigger, velocity or audio settings is set
// (its track does not count).
bool hasOverrides(const model::ColumnClipPlaySettings& settings);

enum class ColumnToggle { exclusive, followsScene };
// The column's settings with one truth value of its play settings inverted, the rest unchanged.
model::ColumnSettings withToggled(model::ColumnSettings settings, ColumnToggle toggle);

}  // namespace vornakit::matrix

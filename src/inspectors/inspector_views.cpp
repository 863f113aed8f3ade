/*
 * Maps a selection to the list of views to show, using the grid only to check that the selected
 * cell, row or column exists. A selection with neither index means the whole matrix and needs no
 * lookup. An empty list means the target is not in the grid.
 */
#include "inspectors/inspector_views.h"

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"

namespace vornakit::inspectors {

std::vector<InspectorViewEntry> inspectorViewsFor(const host_api::CellSelection& selection,
                                                  const host_api::MatrixGrid& grid) {
  const auto& column = selection.columnIndex;
  const auto& row = selection.rowIndex;
  if (!column && !row) {
    return {{InspectorViewKind::matrix}, {InspectorViewKind::matrixSettings}};
  }
  // The tests ask whether an index is present, not whether it is nonzero: column 0 with row 0
  // selects the first slot.
  if (column && row) {
    if (!host_api::slotAtAddress(grid, {.columnIndex = *column, .rowIndex = *row})) return {};
    return {{InspectorViewKind::slot, {}, *column, *row}};
  }
  // The unused column stays 0, its default, so entries for the same row compare equal.
  if (row) {
    if (!host_api::rowAt(grid, *row)) return {};
    return {{InspectorViewKind::row, {}, 0, *row}};
  }
  if (!host_api::columnAt(grid, *column)) return {};
  return {{InspectorViewKind::column, {}, *column, 0}, {InspectorViewKind::columnTrack, {}, *column, 0}};
}

std::vector<InspectorViewEntry> inspectorViewsFor(const host_api::TrackSelection& selection) {
  return {{InspectorViewKind::track, selection.trackId}};
}

QString inspectorViewName(InspectorViewKind kind) {
  switch (kind) {
    case InspectorViewKind::track:
      return QStringLiteral("Track inspector");
    case InspectorViewKind::row:
      return QStringLiteral("Row inspector");
    case InspectorViewKind::column:
      return QStringLiteral("Column inspector");
    case InspectorViewKind::columnTrack:
      return QStringLiteral("Column track inspector");
    case InspectorViewKind::slot:
      return QStringLiteral("Slot inspector");
    case InspectorViewKind::matrix:
      return QStringLiteral("Matrix inspector");
    case InspectorViewKind::matrixSettings:
      return QStringLiteral("Matrix settings inspector");
  }
  // Reached only by a value outside the enumerators; the name is then a null string.
  return {};
}

}  // namespace vornakit::inspectors

#pragma once
// Which inspector views a selection shows: the matrix, a row, a column with its track, a slot or a track.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

namespace vornakit::host_api {
class MatrixGrid;
struct CellSelection;
struct TrackSelection;
}  // namespace vornakit::host_api

namespace vornakit::inspectors {

enum class InspectorViewKind { track, row, column, columnTrack, slot, matrix, matrixSettings };

// One view of the inspector area, with what it inspects.
struct InspectorViewEntry {
  InspectorViewKind kind;
  std::string trackId;           // track
  std::int64_t columnIndex = 0;  // column, columnTrack, slot
  std::int64_t rowIndex = 0;     // row, slot
  friend bool operator==(const InspectorViewEntry&, const InspectorViewEntry&) = default;
};

// The inspector views for a selection, looked up in the grid: nothing for a row, column or slot that
// the grid does not hold.
std::vector<InspectorViewEntry> inspectorViewsFor(const host_api::CellSelection& selection,
                                                  const host_api::MatrixGrid& grid);
std::vector<InspectorViewEntry> inspectorViewsFor(const host_api::TrackSelection& selection);
// The view's name (its stand-in says that it is not available yet).
QString inspectorViewName(InspectorViewKind kind);

// Builds an inspector view.
using InspectorViewBuilder = std::function<QWidget*(const InspectorViewEntry&)>;

}  // namespace vornakit::inspectors

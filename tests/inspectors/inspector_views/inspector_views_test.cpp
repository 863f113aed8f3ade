// Which inspector views a selection shows, looked up in the grid.
#include "inspectors/inspector_views.h"

#include <gtest/gtest.h>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "model/matrix.h"

namespace vornakit::inspectors {
namespace {

// Both containers are optional in the model, so emplace(2) first creates two default elements that
// the loop can then give ids. The grid made from this matrix has columns 0 and 1 and rows 0 and 1,
// which the cases below use as the border between a target that exists and one that does not.
model::Matrix twoColumnsTwoRows() {
  model::Matrix matrix;
  matrix.columns.emplace(2);
  matrix.rows.emplace(2);
  for (int i = 0; i < 2; ++i) {
    (*matrix.columns)[i].id = "c" + std::to_string(i);
    (*matrix.rows)[i].id = "r" + std::to_string(i);
  }
  return matrix;
}

TEST(InspectorViews, ForEachKindOfSelectionWhenItsTargetExists) {
  const auto grid = host_api::deriveMatrixGrid(twoColumnsTwoRows());
  using K = InspectorViewKind;
  using E = InspectorViewEntry;
  using C = host_api::CellSelection;
  EXPECT_EQ(inspectorViewsFor(C{}, *grid), (std::vector<E>{{K::matrix}, {K::matrixSettings}}));
  EXPECT_EQ(inspectorViewsFor(C{std::nullopt, 1}, *grid), (std::vector<E>{{K::row, {}, 0, 1}}));
  // Index 2 is the first one past the two rows, so the selection yields an empty list.
  EXPECT_EQ(inspectorViewsFor(C{std::nullopt, 2}, *grid), std::vector<E>{});
  EXPECT_EQ(inspectorViewsFor(C{1, std::nullopt}, *grid),
            (std::vector<E>{{K::column, {}, 1, 0}, {K::columnTrack, {}, 1, 0}}));
  EXPECT_EQ(inspectorViewsFor(C{-1, std::nullopt}, *grid), std::vector<E>{});
  EXPECT_EQ(inspectorViewsFor(C{1, 1}, *grid), (std::vector<E>{{K::slot, {}, 1, 1}}));
  // Column 1 exists but row 5 does not. The result is empty and does not fall back to the views of
  // the column.
  EXPECT_EQ(inspectorViewsFor(C{1, 5}, *grid), std::vector<E>{});
  // A track selection is looked up without a grid, and its id goes into the entry as given.
  EXPECT_EQ(inspectorViewsFor(host_api::TrackSelection{"t9"}), (std::vector<E>{{K::track, "t9"}}));
}

}  // namespace
}  // namespace vornakit::inspectors

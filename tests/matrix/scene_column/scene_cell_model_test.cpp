// The rules of the scene column's cells without widgets: selection status, learning flags, and where a
// row let go in the list moves to.
#include <gtest/gtest.h>

#include "matrix/scene_cell_model.h"

namespace vornakit::matrix {
namespace {

using host_api::CellSelection;
using host_api::MatrixSelection;
using host_api::TrackSelection;
using ui_kit::SelectionStatus;

MatrixSelection cell(std::optional<std::int64_t> column, std::optional<std::int64_t> row) {
  return CellSelection{column, row};
}

TEST(SceneCellSelection, RowAndMatrixCellsFollowTheSelectedCell) {
  constexpr auto none = std::nullopt;
  struct Case {
    const char* what;
    MatrixSelection selection;
    SelectionStatus row2;
    SelectionStatus matrix;
  };
  const std::vector<Case> cases = {
      {"row 2 itself", cell(none, 2), SelectionStatus::selected, SelectionStatus::axisSelected},
      {"another row", cell(none, 5), SelectionStatus::axisSelected, SelectionStatus::axisSelected},
      {"the matrix", cell(none, none), SelectionStatus::axisSelected, SelectionStatus::selected},
      {"a slot of row 2", cell(3, 2), SelectionStatus::axisSelected, SelectionStatus::unselected},
      {"a slot of another row", cell(3, 1), SelectionStatus::unselected, SelectionStatus::unselected},
      {"a column", cell(2, none), SelectionStatus::unselected, SelectionStatus::axisSelected},
      {"a track", TrackSelection{"t1"}, SelectionStatus::unselected, SelectionStatus::unselected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rowSelectionStatus(c.selection, 2), c.row2);
    EXPECT_EQ(matrixSelectionStatus(c.selection), c.matrix);
  }
}

TEST(SceneCellLearning, OnlyTheTargetOfTheCellLightsItsFlag) {
  const std::optional<model::SimpleMappingTarget> row3 = rowTriggerTarget(3);
  const std::optional<model::SimpleMappingTarget> column3{
      model::SimpleMappingTarget{model::SimpleMappingTarget::TriggerColumn{{.index = 3}, {}}}};
  const std::optional<model::SimpleMappingTarget> matrix = matrixTriggerTarget();
  EXPECT_TRUE(isLearningRow(row3, 3));
  EXPECT_FALSE(isLearningRow(row3, 2));
  EXPECT_FALSE(isLearningRow(column3, 3));
  EXPECT_FALSE(isLearningRow(matrix, 0));
  EXPECT_FALSE(isLearningRow(std::nullopt, 3));
  EXPECT_TRUE(isLearningMatrix(matrix));
  EXPECT_FALSE(isLearningMatrix(row3));
  EXPECT_FALSE(isLearningMatrix(std::nullopt));
}

TEST(RowDropDestination, IsTheRowsIndexAfterTheMove) {
  struct Case {
    std::int64_t source, gap, rowCount;
    std::optional<std::int64_t> destination;
  };
  const std::vector<Case> cases = {
      {0, 4, 5, 3},             // row 0 below row 3
      {0, 5, 5, 4},             // to the end
      {4, 0, 5, 0},             // to the top
      {3, 1, 5, 1},             // up between rows 0 and 1
      {2, 2, 5, std::nullopt},  // its own place, above
      {2, 3, 5, std::nullopt},  // and below it
      {1, 99, 5, 4},            // a gap past the end is the end
      {1, -3, 5, 0},
      {5, 0, 5, std::nullopt},  // no such row
      {-1, 0, 5, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " to gap " + std::to_string(c.gap));
    EXPECT_EQ(rowDropDestination(c.source, c.gap, c.rowCount), c.destination);
  }
}

}  // namespace
}  // namespace vornakit::matrix

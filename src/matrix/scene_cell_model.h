#pragma once
// What the cells of the scene column show and do, as plain functions: the row cells' and the matrix
// cell's selection status and learning flag, their help items, the row and matrix menus, and where a
// row let go in the row list moves to. The widgets of scene_cells.h read these.
#include <cstdint>
#include <optional>
#include <vector>

#include "host_api/matrix_state.h"
#include "matrix/midi_trigger.h"
#include "matrix/small_dialogs.h"
#include "model/control_units.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {

// Selected when the selection is this row itself; axis-selected when it is a slot of this row, another
// row or the matrix; unselected otherwise (a column, a slot of another row, a track, nothing).
ui_kit::SelectionStatus rowSelectionStatus(const host_api::MatrixSelection& selection, std::int64_t rowIndex);
// Selected when neither index is given; axis-selected when one is (a row or a column).
ui_kit::SelectionStatus matrixSelectionStatus(const host_api::MatrixSelection& selection);

model::SimpleMappingTarget rowTriggerTarget(std::int64_t rowIndex);
model::SimpleMappingTarget matrixTriggerTarget();
bool isLearningRow(const std::optional<model::SimpleMappingTarget>& learnTarget, std::int64_t rowIndex);
bool isLearningMatrix(const std::optional<model::SimpleMappingTarget>& learnTarget);

MidiTriggerActions matrixMidiTriggerActions(platform::ProviderContainer& container);

ui_kit::HelpItem playSceneHelp();
ui_kit::HelpItem rowLabelHelp();
ui_kit::HelpItem rowCellHelp();
ui_kit::HelpItem addRowHelp();
ui_kit::HelpItem stopMatrixHelp();
ui_kit::HelpItem matrixSettingsLabelHelp();
ui_kit::HelpItem matrixCellHelp();

inline constexpr const char* kMatrixSettingsLabel = "Matrix settings";

// The eleven entries for the row at `rowIndex`; each reads the command context when it runs, the
// rename dialog opens over the context's view.
std::vector<ui_kit::MenuEntry> rowMenuEntries(const SmallDialogContext& context, std::int64_t rowIndex);
// The five entries of the matrix cell.
std::vector<ui_kit::MenuEntry> matrixMenuEntries(platform::ProviderContainer& container);

// Where the row `source` goes when let go in gap `gap` (0 above the first row, row count below the last):
// its index after the move. None when it stays where it is.
std::optional<std::int64_t> rowDropDestination(std::int64_t source, std::int64_t gap, std::int64_t rowCount);

}  // namespace vornakit::matrix

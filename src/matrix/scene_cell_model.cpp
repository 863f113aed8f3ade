/*
 * Supplies the row cells and the matrix cell with their logic, free of any widget: selection and
 * learn states, help items, menus and the arithmetic of a row drop. The state functions compute
 * their answer from their arguments alone. The menu and MIDI actions are closures that fetch the
 * command context from the container when they run and then send one command to the host. That
 * container therefore has to outlive every menu or action set made from it.
 */
#include "matrix/scene_cell_model.h"

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/rondelay_help.h"

namespace vornakit::matrix {

namespace {

// Shared by the controls inside the cells, which all sit at help level 3. The items for the cells
// themselves are built without it and set no level.
ui_kit::HelpItem cellControlHelp(const char* topic, const char* title, const char* description) {
  return rondelayHelp(topic, title, description).withLevel(3);
}

// A help item for a menu entry: the label is its title.
ui_kit::HelpItem entryHelp(const char* topic, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .described(QString::fromUtf8(description));
}

}  // namespace

// Tells how strongly one row cell is highlighted. With row 2 selected as a whole, row 2 is
// selected. With the slot in column 1 of row 2 selected, row 2 is axisSelected and row 3 is
// unselected. With the whole matrix selected, every row is axisSelected.
ui_kit::SelectionStatus rowSelectionStatus(const host_api::MatrixSelection& selection,
                                           std::int64_t rowIndex) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  // Other kinds of selection do not concern a row cell.
  if (!cell) return ui_kit::SelectionStatus::unselected;
  const bool wholeRow = !cell->columnIndex;
  // An absent row index compares unequal to every number, so a selection of the whole matrix never
  // counts as this particular row.
  const bool thisRow = cell->rowIndex == rowIndex;
  if (wholeRow && thisRow) return ui_kit::SelectionStatus::selected;
  if (wholeRow != thisRow) return ui_kit::SelectionStatus::axisSelected;
  return ui_kit::SelectionStatus::unselected;
}

ui_kit::SelectionStatus matrixSelectionStatus(const host_api::MatrixSelection& selection) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  if (!cell) return ui_kit::SelectionStatus::unselected;
  // Each missing index widens the selection along one axis. Neither index present means the whole
  // matrix, hence selected; only a row or only a column gives 1, hence axisSelected; a single slot
  // has both and gives 0.
  const int absent = int(!cell->columnIndex) + int(!cell->rowIndex);
  if (absent == 2) return ui_kit::SelectionStatus::selected;
  if (absent == 1) return ui_kit::SelectionStatus::axisSelected;
  return ui_kit::SelectionStatus::unselected;
}

// Counterpart of isLearningRow, which recognises the target by the index stored here. The second
// member stays value-initialised and plays no part in that comparison.
model::SimpleMappingTarget rowTriggerTarget(std::int64_t rowIndex) {
  return {model::SimpleMappingTarget::TriggerRow{{.index = rowIndex}, {}}};
}

model::SimpleMappingTarget matrixTriggerTarget() {
  return {model::SimpleMappingTarget::TriggerMatrix{}};
}

bool isLearningRow(const std::optional<model::SimpleMappingTarget>& learnTarget, std::int64_t rowIndex) {
  if (!learnTarget) return false;
  // Yields null for any other kind of target, so learning the matrix trigger does not mark a row.
  const auto* row = std::get_if<model::SimpleMappingTarget::TriggerRow>(&learnTarget->variant);
  return row && row->value.index == rowIndex;
}

bool isLearningMatrix(const std::optional<model::SimpleMappingTarget>& learnTarget) {
  // The emptiness test has to come first, because the variant can only be reached through a filled
  // optional.
  return learnTarget &&
         std::holds_alternative<model::SimpleMappingTarget::TriggerMatrix>(learnTarget->variant);
}

MidiTriggerActions matrixMidiTriggerActions(platform::ProviderContainer& container) {
  // Holds the container by reference, and each returned action carries its own copy of this
  // closure. The actions thus stay valid after this function returns, as long as the container
  // does.
  auto send = [&container](generated::TriggerMatrixAction action) {
    host_api::triggerMatrix(host_api::matrixCommandContext(container), action);
  };
  return {[send] { send(generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_TRIGGER); },
          [send] { send(generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_TRIGGER); }};
}

ui_kit::HelpItem playSceneHelp() {
  return cellControlHelp("row-cell/play-scene", "Play scene",
                         "Plays all clips in this row whose column follows scenes.");
}

ui_kit::HelpItem rowLabelHelp() {
  return cellControlHelp(
      "row-cell/label", "Row label",
      "Selects this row cell. This makes the inspector show settings related to this row.");
}

ui_kit::HelpItem rowCellHelp() {
  // This help covers the cell as a whole, unlike the items for its play control and label. The
  // tooltip flag is cleared by hand because rondelayHelp takes no argument for it.
  auto help = rondelayHelp("row-cell", "Row cell",
                           "This cell represents the complete row, including all of its slots.");
  help.tooltip = false;
  return help;
}

ui_kit::HelpItem addRowHelp() {
  return cellControlHelp("matrix/add-row", "Add row", "Adds a new row to the matrix");
}

ui_kit::HelpItem stopMatrixHelp() {
  return cellControlHelp("matrix-cell/stop", "Stop matrix",
                         "A single click stops all playing clips according to their stop timing.\n\n"
                         "A double click stops all playing clips instantly.");
}

ui_kit::HelpItem matrixSettingsLabelHelp() {
  return cellControlHelp(
      "matrix-cell/settings", "Matrix settings",
      "Selects the matrix settings cell. This makes the inspector show settings related to "
      "the complete matrix.");
}

ui_kit::HelpItem matrixCellHelp() {
  auto help = rondelayHelp("matrix-cell", "Matrix cell",
                           "This cell represents the complete matrix including all of its columns, rows and "
                           "slots.");
  help.tooltip = false;
  return help;
}

// The row index is fixed when the menu is built. A menu kept while rows are inserted or removed
// would act on whatever row now has that index, so build a new one for each opening.
std::vector<ui_kit::MenuEntry> rowMenuEntries(const SmallDialogContext& context, std::int64_t rowIndex) {
  // A pointer is captured because the actions run after this function has returned, when its
  // reference parameter can no longer be relied on. The rename entry copies the whole context for
  // the same reason.
  auto* container = &context.container;
  // A factory: calling it while the list is assembled only binds row and action, and the command
  // goes out when the returned closure runs. The row is a parameter because "Insert row below"
  // needs the next index: on row 4 the insert above sends 4 and the insert below sends 5.
  const auto trigger = [container](std::int64_t row, generated::TriggerRowAction action) {
    return [container, row, action] {
      host_api::triggerRow(host_api::matrixCommandContext(*container), row, action);
    };
  };
  // The label doubles as the help title, so the help item gets only topic and description. The
  // last member, left empty, is the same for all entries here.
  const auto entry = [](const char* label, const char* topic, const char* description,
                        std::function<void()> action) {
    return ui_kit::MenuEntry{QString::fromUtf8(label), entryHelp(topic, description), std::move(action), {}};
  };
  using namespace generated;
  return {
      entry("Rename row...", "row/rename", "Renames this row.",
            [context, rowIndex] { renameRow(context, rowIndex); }),
      entry("Build scene from currently playing clips", "row/build-scene-from-currently-playing-clips",
            "Takes all clips that are currently playing in scene-following columns and copies them to this "
            "row. "
            "In other words, it takes a snapshot of what is currently playing and pastes it into this row.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_BUILD_SCENE_FROM_PLAYING_SLOTS)),
      entry("Copy row", "row/copy", "Copies the contents of this row for later pasting.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_COPY)),
      entry("Cut row", "row/cut", "Cuts the contents of this row for later pasting.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_CUT)),
      entry("Paste row", "row/paste", "Pastes previously copied or cut row contents into this row.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_PASTE)),
      entry("Clear row", "row/clear", "Clears all slots in this row.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_CLEAR)),
      entry("Duplicate row", "row/duplicate", "Creates a copy of this row and inserts it below.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_DUPLICATE)),
      // An insert names the index at which the new row appears.
      entry("Insert row above", "row/insert-row-above", "Inserts a new empty row above.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_INSERT)),
      entry("Insert row below", "row/insert-row-below", "Inserts a new empty row below.",
            trigger(rowIndex + 1, TRIGGER_ROW_ACTION_INSERT)),
      entry("Remove row", "row/remove", "Removes this row.", trigger(rowIndex, TRIGGER_ROW_ACTION_REMOVE)),
      entry("Export row to arrangement", "row/export-to-arrangement",
            "Exports all clips in this row to the REAPER arrangement.",
            trigger(rowIndex, TRIGGER_ROW_ACTION_EXPORT_TO_ARRANGEMENT)),
  };
}

// Unlike the row menu, this one needs no dialog context, since every entry sends its command
// straight away without asking for input.
std::vector<ui_kit::MenuEntry> matrixMenuEntries(platform::ProviderContainer& container) {
  auto* c = &container;
  const auto entry = [](const char* label, const char* topic, const char* description,
                        std::function<void()> action) {
    return ui_kit::MenuEntry{QString::fromUtf8(label), entryHelp(topic, description), std::move(action), {}};
  };
  // Binds the action now and sends it later, like the trigger factory of the row menu, but with no
  // index because the command addresses the whole matrix.
  const auto matrix = [c](generated::TriggerMatrixAction action) {
    return [c, action] { host_api::triggerMatrix(host_api::matrixCommandContext(*c), action); };
  };
  using namespace generated;
  return {
      entry("Insert column for each selected track", "matrix/insert-column-for-each-selected-track",
            "Inserts new columns to the right, one for each selected REAPER track.",
            [c] {
              host_api::triggerColumn(host_api::matrixCommandContext(*c), 0,
                                      TRIGGER_COLUMN_ACTION_INSERT_FOR_EACH_SELECTED_TRACK);
            }),
      entry("Insert column right", "matrix/insert-column-right",
            "Inserts a new column to the right and associates it with a newly created REAPER track.",
            [c] {
              // Index 0 asks for the front position, ahead of the existing columns. The add-column
              // control of the reorderable row passes the column count instead and so appends.
              host_api::triggerColumn(host_api::matrixCommandContext(*c), 0, TRIGGER_COLUMN_ACTION_INSERT);
            }),
      entry("Insert row below", "matrix/insert-row-below", "Inserts a new row below.",
            [c] { host_api::triggerRow(host_api::matrixCommandContext(*c), 0, TRIGGER_ROW_ACTION_INSERT); }),
      entry("Export matrix to arrangement", "matrix/export-to-arrangement",
            "Exports all clips in this matrix to the REAPER arrangement.",
            matrix(TRIGGER_MATRIX_ACTION_EXPORT_TO_ARRANGEMENT)),
      entry("Export matrix to clipboard as Lua", "matrix/export-to-clipboard-as-lua",
            "Exports the complete matrix to the clipboard as Lua code.",
            matrix(TRIGGER_MATRIX_ACTION_EXPORT_TO_CLIPBOARD)),
  };
}

// Turns a drop between rows into the index the row has after the move. Gap g lies above row g, and
// gap rowCount lies below the last row. With 5 rows and source 1, gap 4 gives 3 and gap 0 gives 0,
// while gaps 1 and 2 both border the row itself and give nothing.
std::optional<std::int64_t> rowDropDestination(std::int64_t source, std::int64_t gap, std::int64_t rowCount) {
  // Also rejects every source when there are no rows, so the clamp below always gets a valid
  // range.
  if (source < 0 || source >= rowCount) return std::nullopt;
  // A drop far outside the list counts as one at its nearest end: with 5 rows, gap 9 becomes 5,
  // and source 1 then ends up at index 4.
  gap = std::clamp<std::int64_t>(gap, 0, rowCount);
  // Taking the row out first shifts the gaps below it up by one.
  const std::int64_t destination = gap > source ? gap - 1 : gap;
  // An empty result tells the caller that the order would not change, so there is nothing to send.
  if (destination == source) return std::nullopt;
  return destination;
}

}  // namespace vornakit::matrix

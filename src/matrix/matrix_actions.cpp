/*
 * Turns key presses on the matrix page into host commands or dialogs for whatever is selected.
 * Each installed shortcut carries an intent; when it fires, the selection is read and, unless it
 * is a track, reduced to a slot, column, row or the whole matrix, checked against the current grid
 * and passed to the handler for that kind of target. The same intent can mean different things
 * there: activate plays a row but stops a column.
 */
#include "matrix/matrix_actions.h"

#include <memory>

#include <QShortcut>
#include <QWidget>

#include "generated/commands.pb.h"
#include "host_api/addresses.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "host_api/requests.h"
#include "matrix/edit_clip.h"
#include "ui_kit/shortcut_keys.h"

namespace vornakit::matrix {

namespace {

using host_api::CellSelection;
using host_api::HostCommandContext;
using model::SlotAddress;
using Intent = MatrixPageIntent;

// A missing grid counts as 0 rows and 0 columns, so a row, column or slot target fails; the caller
// relies on this when it dereferences the grid afterwards. The matrix target needs no grid and
// passes. With 8 rows, indexes 0 to 7 pass, while 8 and -1 do not.
bool inGrid(const CellTarget& target, const host_api::MatrixGrid* grid) {
  const auto rows = grid ? grid->rowCount() : 0;
  const auto columns = grid ? grid->columnCount() : 0;
  const auto within = [](std::int64_t index, std::int64_t count) { return index >= 0 && index < count; };
  if (const auto* row = std::get_if<RowTarget>(&target)) return within(row->rowIndex, rows);
  if (const auto* column = std::get_if<ColumnTarget>(&target)) return within(column->columnIndex, columns);
  if (const auto* slot = std::get_if<SlotAddress>(&target)) {
    return within(slot->columnIndex, columns) && within(slot->rowIndex, rows);
  }
  return true;
}

host_api::ClipAddress primaryClipOf(SlotAddress slot) {
  return {.slot = slot, .clipIndex = 0};
}

// The remove, and the activate of the same index when something moves up into its place; the
// activate waits for the remove.
template <typename Request>
void removeThenActivate(const HostCommandContext& context, Request remove, std::optional<Request> activate) {
  if (!activate) {
    context.send(remove);
    return;
  }
  // Both requests name the same index. In the other order, the activate would hit the item about
  // to be removed rather than the one that takes its place.
  context.sendInOrder({std::make_shared<Request>(std::move(remove)), std::make_shared<Request>(*activate)});
}

void runOnRow(const SmallDialogContext& c, Intent intent, std::int64_t row, std::int64_t rowCount) {
  const auto context = host_api::matrixCommandContext(c.container);
  const auto send = [&](generated::TriggerRowAction action) { host_api::triggerRow(context, row, action); };
  switch (intent) {
    case Intent::exportSelected:
      return send(generated::TRIGGER_ROW_ACTION_EXPORT_TO_ARRANGEMENT);
    case Intent::renameSelected:
      return renameRow(c, row);
    case Intent::activate:
      return send(generated::TRIGGER_ROW_ACTION_PLAY);
    case Intent::deleteSelected:
    case Intent::deleteAndSelectNext: {
      const auto address = host_api::fullRowAddress(context.matrixId, row);
      std::optional<generated::TriggerRowRequest> activate;
      // rowCount is the count before the removal. Of 4 rows, deleting row 2 activates index 2,
      // where the old row 3 arrives; deleting row 3 is a plain remove, since 4 < 4 fails.
      if (intent == Intent::deleteAndSelectNext && row + 1 < rowCount) {
        activate = host_api::triggerRowRequest(address, generated::TRIGGER_ROW_ACTION_ACTIVATE);
      }
      return removeThenActivate(
          context, host_api::triggerRowRequest(address, generated::TRIGGER_ROW_ACTION_REMOVE), activate);
    }
    case Intent::copy:
      return send(generated::TRIGGER_ROW_ACTION_COPY);
    case Intent::cut:
      return send(generated::TRIGGER_ROW_ACTION_CUT);
    case Intent::paste:
      return send(generated::TRIGGER_ROW_ACTION_PASTE);
    // These intents act on a clip, and a row target names none, so their keys do nothing here.
    case Intent::editSelectedClip:
    case Intent::toggleOverdubSelected:
    case Intent::quantizeSelected:
      return;
  }
}

void runOnColumn(const SmallDialogContext& c, Intent intent, std::int64_t column, std::int64_t columnCount) {
  const auto context = host_api::matrixCommandContext(c.container);
  switch (intent) {
    case Intent::exportSelected:
      return host_api::triggerColumn(context, column, generated::TRIGGER_COLUMN_ACTION_EXPORT_TO_ARRANGEMENT);
    case Intent::renameSelected:
      return renameColumn(c, column);
    case Intent::activate:
      return host_api::triggerColumn(context, column, generated::TRIGGER_COLUMN_ACTION_STOP);
    case Intent::deleteSelected:
    case Intent::deleteAndSelectNext: {
      const auto address = host_api::fullColumnAddress(context.matrixId, column);
      std::optional<generated::TriggerColumnRequest> activate;
      // As with rows, the last column has no successor: of 3 columns, deleting column 1 activates
      // index 1 again, deleting column 2 activates nothing.
      if (intent == Intent::deleteAndSelectNext && column + 1 < columnCount) {
        activate = host_api::triggerColumnRequest(address, generated::TRIGGER_COLUMN_ACTION_ACTIVATE);
      }
      return removeThenActivate(
          context, host_api::triggerColumnRequest(address, generated::TRIGGER_COLUMN_ACTION_REMOVE),
          activate);
    }
    case Intent::editSelectedClip:
    case Intent::toggleOverdubSelected:
    case Intent::quantizeSelected:
    // Copy, cut and paste have an effect on rows and slots, but not on columns.
    case Intent::copy:
    case Intent::cut:
    case Intent::paste:
      return;
  }
}

void runOnSlot(const SmallDialogContext& c, Intent intent, SlotAddress slot,
               const host_api::MatrixGrid& grid) {
  const auto context = host_api::matrixCommandContext(c.container);
  const auto sendSlot = [&](generated::TriggerSlotAction action) {
    host_api::triggerSlot(context, slot, action);
  };
  const auto sendClip = [&](generated::TriggerClipAction action) {
    host_api::triggerClip(context, primaryClipOf(slot), action);
  };
  switch (intent) {
    case Intent::exportSelected:
      return sendClip(generated::TRIGGER_CLIP_ACTION_EXPORT_TO_ARRANGEMENT);
    case Intent::editSelectedClip: {
      const auto* entry = host_api::slotAtAddress(grid, slot);
      // An address without a slot entry, or an entry without a first clip, leaves clip null and
      // the key does nothing. This is the one intent here that needs the grid; the others work
      // from the slot's address.
      const auto clip = entry ? host_api::clipAt(*entry, 0) : nullptr;
      if (clip) editClip(c.container, clip->address, clip->clip.value());
      return;
    }
    case Intent::toggleOverdubSelected:
      return sendClip(generated::TRIGGER_CLIP_ACTION_TOGGLE_MIDI_OVERDUB);
    // Always quantize: the key never unquantizes.
    case Intent::quantizeSelected:
      return sendClip(generated::TRIGGER_CLIP_ACTION_QUANTIZE);
    case Intent::renameSelected:
      return renamePrimaryClip(c, slot);
    case Intent::activate:
      return sendSlot(generated::TRIGGER_SLOT_ACTION_TRIGGER_ON);
    case Intent::deleteSelected:
    // Both delete intents send the same clear; no activate follows, unlike for rows and columns.
    case Intent::deleteAndSelectNext:
      return sendSlot(generated::TRIGGER_SLOT_ACTION_CLEAR);
    case Intent::copy:
      return sendSlot(generated::TRIGGER_SLOT_ACTION_COPY);
    case Intent::cut:
      return sendSlot(generated::TRIGGER_SLOT_ACTION_CUT);
    case Intent::paste:
      return sendSlot(generated::TRIGGER_SLOT_ACTION_PASTE);
  }
}

// Runs when neither a row nor a column is selected. Intents other than these two are ignored, so
// Delete without a selected cell sends nothing.
void runOnMatrix(const SmallDialogContext& c, Intent intent) {
  const auto context = host_api::matrixCommandContext(c.container);
  switch (intent) {
    case Intent::exportSelected:
      return host_api::triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_EXPORT_TO_ARRANGEMENT);
    case Intent::activate:
      return host_api::triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS);
    default:
      return;
  }
}

}  // namespace

CellTarget cellAddressFromIndices(const CellSelection& selection) {
  // Both indexes must be tested first, or a slot would be taken for its column. Column 2 with row
  // 5 gives a slot, column 2 alone a column, row 5 alone a row, and neither gives the whole
  // matrix.
  if (selection.columnIndex && selection.rowIndex)
    return SlotAddress{*selection.columnIndex, *selection.rowIndex};
  if (selection.columnIndex) return ColumnTarget{*selection.columnIndex};
  if (selection.rowIndex) return RowTarget{*selection.rowIndex};
  return MatrixTarget{};
}

const std::vector<MatrixPageKeyBinding>& matrixPageKeyBindings() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<MatrixPageKeyBinding> bindings = [] {
    std::vector<MatrixPageKeyBinding> out;
    // The keys of the shared table that the page handles; Space, M and T stay with the main window.
    for (const auto& [activator, intent] : ui_kit::matrixShortcuts()) {
      std::optional<Intent> page;
      switch (intent) {
        case ui_kit::ShortcutIntent::exportSelected:
          page = Intent::exportSelected;
          break;
        case ui_kit::ShortcutIntent::editSelectedClip:
          page = Intent::editSelectedClip;
          break;
        case ui_kit::ShortcutIntent::toggleOverdubSelected:
          page = Intent::toggleOverdubSelected;
          break;
        case ui_kit::ShortcutIntent::quantizeSelected:
          page = Intent::quantizeSelected;
          break;
        case ui_kit::ShortcutIntent::renameSelected:
          page = Intent::renameSelected;
          break;
        default:
          break;
      }
      if (page) out.push_back({{QKeySequence(activator.key)}, *page});
    }
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are listed.
    out.push_back({{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, Intent::activate});
    // Delete and Backspace differ on rows and columns alone, where Delete also activates the item
    // that moves up.
    out.push_back({{QKeySequence(Qt::Key_Delete)}, Intent::deleteAndSelectNext});
    out.push_back({{QKeySequence(Qt::Key_Backspace)}, Intent::deleteSelected});
    // keyBindings gives the platform's keys, which can be several for one action, such as Ctrl+C
    // and Ctrl+Insert on Windows.
    out.push_back({QKeySequence::keyBindings(QKeySequence::Copy), Intent::copy});
    out.push_back({QKeySequence::keyBindings(QKeySequence::Cut), Intent::cut});
    out.push_back({QKeySequence::keyBindings(QKeySequence::Paste), Intent::paste});
    return out;
  }();
  return bindings;
}

void runMatrixPageIntent(const SmallDialogContext& context, MatrixPageIntent intent) {
  const auto selection = context.container.read(host_api::cellSelectionProvider);
  if (const auto* track = std::get_if<host_api::TrackSelection>(&selection)) {
    // A selected track has no cell address, so intents other than rename end here without effect.
    if (intent == Intent::renameSelected) renameTrack(context, track->trackId);
    return;
  }
  const auto grid = context.container.read(host_api::matrixGridProvider);
  const CellTarget target = cellAddressFromIndices(std::get<CellSelection>(selection));
  // The selection may name a row or column that the host has just removed.
  if (!inGrid(target, grid.get())) return;
  if (const auto* row = std::get_if<RowTarget>(&target))
    return runOnRow(context, intent, row->rowIndex, grid->rowCount());
  if (const auto* column = std::get_if<ColumnTarget>(&target)) {
    return runOnColumn(context, intent, column->columnIndex, grid->columnCount());
  }
  if (const auto* slot = std::get_if<SlotAddress>(&target)) return runOnSlot(context, intent, *slot, *grid);
  runOnMatrix(context, intent);
}

void installMatrixPageActions(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              QWidget* page) {
  // Qt gives a press's focus to the pressed control or, when it takes none, to its nearest ancestor
  // that takes a click's: the page, so that the keys work after any click in it.
  page->setFocusPolicy(Qt::ClickFocus);
  for (const auto& binding : matrixPageKeyBindings()) {
    for (const auto& keys : binding.keys) {
      // The page owns the shortcuts, so they go with it. Two enabled shortcuts on the same keys
      // make Qt emit activatedAmbiguously instead of activated, so a key bound twice here would
      // stop working.
      auto* shortcut = new QShortcut(keys, page);
      // Fires while the focus is on the page or inside it; a window-wide context would also take
      // Delete or Return from other parts of the window.
      shortcut->setContext(Qt::WidgetWithChildrenShortcut);
      // Otherwise holding Delete down could remove one row after another.
      shortcut->setAutoRepeat(false);
      // env and container are captured by reference, so they must outlive the page.
      QObject::connect(shortcut, &QShortcut::activated, page,
                       [&env, &container, page, intent = binding.intent] {
                         runMatrixPageIntent({env, container, page}, intent);
                       });
    }
  }
}

}  // namespace vornakit::matrix

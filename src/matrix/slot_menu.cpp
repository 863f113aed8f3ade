/*
 * Builds the context menu entries for one slot from a fixed table. Each table row pairs its texts
 * with an action whose type decides the route taken on a click: open a dialog, send a slot trigger
 * or send a clip trigger. Building the entries runs none of this; each entry carries a closure
 * that does its work when invoked, using the slot address captured at build time.
 */
#include "matrix/slot_menu.h"

#include <variant>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"

namespace vornakit::matrix {
namespace {

enum class Dialog { renamePrimaryClip, importFiles };
using SlotMenuAction = std::variant<Dialog, generated::TriggerSlotAction, generated::TriggerClipAction>;

struct SlotMenuItem {
  const char* label;
  const char* topic;
  const char* description;
  SlotMenuAction action;
};

// Row order is menu order. A further slot or clip trigger needs just a row here, while a new
// Dialog value also needs a branch in the closure below, where anything but renamePrimaryClip
// opens the file import.
const SlotMenuItem kSlotMenu[] = {
    {"Rename primary clip...", "slot/rename-primary-clip", "Renames the primary clip in this slot.",
     Dialog::renamePrimaryClip},
    {"Copy slot", "slot/copy", "Copies the contents of this slot for later pasting.",
     generated::TRIGGER_SLOT_ACTION_COPY},
    {"Cut slot", "slot/cut", "Cuts the contents of this slot for later pasting.",
     generated::TRIGGER_SLOT_ACTION_CUT},
    {"Paste slot", "slot/paste",
     "Pastes previously copied or cut slot contents into this slot, replacing what is already there.",
     generated::TRIGGER_SLOT_ACTION_PASTE},
    {"Clear slot", "slot/clear", "Removes all clips from this slot.", generated::TRIGGER_SLOT_ACTION_CLEAR},
    {"Import selected item(s) into slot", "slot/import-selected-item",
     "Creates a clip that resembles the currently selected REAPER item and adds it to this slot. If you "
     "selected more than one item, the corresponding clips will end up in the slots below.",
     generated::TRIGGER_SLOT_ACTION_IMPORT_SELECTED_ITEMS},
    {"Import file(s)...", "slot/import-files",
     "Lets you pick a file and adds it to this slot as a clip. If you pick more than one file, they will end "
     "up in the slots below.",
     Dialog::importFiles},
    {"Export primary clip to arrangement", "slot/export-primary-clip-to-arrangement",
     "Exports the primary clip of this slot to the REAPER arrangement.",
     generated::TRIGGER_CLIP_ACTION_EXPORT_TO_ARRANGEMENT},
    {"Export primary clip to clipboard as Lua", "slot/export-primary-clip-to-clipboard-as-lua",
     "Exports the primary clip of this slot to the clipboard as Lua code.",
     generated::TRIGGER_CLIP_ACTION_EXPORT_TO_CLIPBOARD},
};

}  // namespace

// Applies no filter by slot content: an empty slot gets the same entries as a filled one.
std::vector<ui_kit::MenuEntry> slotMenuEntries(const SmallDialogContext& context, model::SlotAddress slot) {
  auto& env = context.env;
  auto& container = context.container;
  // Held weakly: the menu may outlive the cell that built it.
  const QPointer<QWidget> view = context.view;
  std::vector<ui_kit::MenuEntry> entries;
  for (const auto& item : kSlotMenu) {
    ui_kit::MenuEntry entry;
    entry.label = QString::fromUtf8(item.label);
    entry.helpItem = ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(item.topic))
                         .described(QString::fromUtf8(item.description));
    // env and container are captured by reference, so both must outlive the returned entries; slot
    // and action are copies.
    entry.action = [&env, &container, view, slot, action = item.action] {
      const SmallDialogContext dialogs{env, container, view};
      if (const auto* dialog = std::get_if<Dialog>(&action)) {
        if (*dialog == Dialog::renamePrimaryClip) return renamePrimaryClip(dialogs, slot);
        return importFilesIntoSlot(dialogs, slot);
      }
      // Reached by the trigger rows only. "Clear slot" holds a TriggerSlotAction and returns from
      // triggerSlot; "Export primary clip to arrangement" falls through to triggerClip with clip
      // index 0.
      const auto commands = host_api::matrixCommandContext(container);
      if (const auto* slotAction = std::get_if<generated::TriggerSlotAction>(&action))
        return host_api::triggerSlot(commands, slot, *slotAction);
      // The export entries address the primary clip, whatever clip the inspector shows.
      host_api::triggerClip(commands, {.slot = slot, .clipIndex = 0},
                            std::get<generated::TriggerClipAction>(action));
    };
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace vornakit::matrix

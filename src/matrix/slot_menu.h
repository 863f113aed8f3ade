#pragma once
// The context menu of a slot cell: renaming the primary clip, the slot clipboard, clearing, importing
// REAPER items or files and exporting the primary clip. Every entry is there and enabled whether the
// slot holds clips or not: the host decides what an action does on an empty slot.
//
//   for (auto& entry : slotMenuEntries({env, container, grid}, slot)) menu.add(entry);
#include <vector>

#include "matrix/small_dialogs.h"
#include "model/matrix.h"
#include "ui_kit/icon_text_button.h"

namespace vornakit::matrix {

// The nine entries for the slot at `slot`. Each action reads the command context when it runs; the
// dialogs (rename, file chooser) open over the context's view.
std::vector<ui_kit::MenuEntry> slotMenuEntries(const SmallDialogContext& context, model::SlotAddress slot);

}  // namespace vornakit::matrix

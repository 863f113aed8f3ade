#pragma once
// The quick actions that the clip inspector offers for a MIDI clip: quantize or unquantize its notes,
// and start or stop a MIDI overdub. Each exists only for a clip whose content info says it is MIDI;
// its action reads the command context when it runs (the container must outlive it).
#include <functional>
#include <optional>

#include <QString>

#include "host_api/matrix_grid.h"
#include "platform/state_container.h"
#include "ui_kit/help_item.h"

namespace vornakit::matrix {

struct ClipQuickAction {
  QString label;
  ui_kit::HelpItem helpItem;
  std::function<void()> action;
};

// "Quantize" or, for a quantized clip, "Unquantize".
std::optional<ClipQuickAction> quantizeQuickAction(platform::ProviderContainer& container,
                                                   const host_api::ClipAddress& clip,
                                                   const generated::ClipContentInfo& contentInfo);
// "Overdub", or "Stop overdubbing" (a stop of the clip's slot) while the slot records or is about to
// start or stop recording.
std::optional<ClipQuickAction> overdubQuickAction(platform::ProviderContainer& container,
                                                  const host_api::ClipAddress& clip,
                                                  const generated::ClipContentInfo& contentInfo,
                                                  generated::SlotPlayState slotPlayState);

}  // namespace vornakit::matrix

/*
 * Turns a clip's content info, and for overdub its slot's play state, into a label, a help item
 * and a command to run later. Label and command are fixed when the action is built, so the caller
 * must ask for a new one after the clip or the slot changes. Building an action sends nothing.
 */
#include "matrix/clip_quick_actions.h"

#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_commands.h"

namespace vornakit::matrix {

namespace {

// The scheduled states count as well, so the action already offers a stop between the request to
// record and the actual start, and still does while a stop is pending.
bool isRecording(generated::SlotPlayState state) {
  return state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START ||
         state == generated::SLOT_PLAY_STATE_RECORDING ||
         state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP;
}

}  // namespace

std::optional<ClipQuickAction> quantizeQuickAction(platform::ProviderContainer& container,
                                                   const host_api::ClipAddress& clip,
                                                   const generated::ClipContentInfo& contentInfo) {
  if (!contentInfo.has_midi()) return std::nullopt;
  const bool quantized = contentInfo.midi().quantized();
  // Chosen from the same flag as the label, so the two can't disagree: a quantized clip gets
  // "Unquantize" and the matching trigger.
  const auto action =
      quantized ? generated::TRIGGER_CLIP_ACTION_UNQUANTIZE : generated::TRIGGER_CLIP_ACTION_QUANTIZE;
  return ClipQuickAction{
      quantized ? QStringLiteral("Unquantize") : QStringLiteral("Quantize"),
      ui_kit::HelpItem::of("rondelay", "inspector/clip/quantize")
          .described("Pressing this will quantize or unquantize the MIDI notes of this clip according to the "
                     "matrix-wide MIDI quantization grid setting."),
      [&container, clip, action] {
        // The address and the trigger are captured by value because the caller's arguments may be
        // gone by the time this runs; only the container is held by reference.
        host_api::triggerClip(host_api::matrixCommandContext(container), clip, action);
      }};
}

std::optional<ClipQuickAction> overdubQuickAction(platform::ProviderContainer& container,
                                                  const host_api::ClipAddress& clip,
                                                  const generated::ClipContentInfo& contentInfo,
                                                  generated::SlotPlayState slotPlayState) {
  // Checked before the play state, so a clip without MIDI content gets no action even while its
  // slot is recording.
  if (!contentInfo.has_midi()) return std::nullopt;
  const auto help = ui_kit::HelpItem::of("rondelay", "inspector/clip/overdub")
                        .described("Starts/stops a MIDI overdub session on this clip.");
  // Recording is a state of the slot, so stopping it is the slot's stop, not a clip action.
  if (isRecording(slotPlayState)) {
    return ClipQuickAction{QStringLiteral("Stop overdubbing"), help, [&container, clip] {
                             host_api::triggerSlot(host_api::matrixCommandContext(container), clip.slot,
                                                   generated::TRIGGER_SLOT_ACTION_STOP);
                           }};
  }
  return ClipQuickAction{QStringLiteral("Overdub"), help, [&container, clip] {
                           host_api::triggerClip(host_api::matrixCommandContext(container), clip,
                                                 generated::TRIGGER_CLIP_ACTION_MIDI_OVERDUB);
                         }};
}

}  // namespace vornakit::matrix

/*
 * Turns a slot's play state, settings and clips into plain values for drawing a cell and for the
 * commands its button sends; nothing here keeps state. The trigger button takes two steps:
 * triggerButtonModel maps the play state to a look and a click, then triggerButtonActions turns
 * that click into commands. Both need the same behaviour, such as the one effectiveTriggerBehavior
 * picks, or look and commands disagree. Progress runs from slotProgressSource through
 * slotContinuousValue to cellProgressOf, and a value missing on the way means no progress.
 */
#include "matrix/slot_cell_model.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "generated/commands.pb.h"
#include "matrix/slot_colors.h"

namespace vornakit::matrix {

using generated::SlotPlayState;

// Tests for two of the variant's alternatives; whatever else it holds counts as toggle, so a new
// alternative would act as toggle until it gets its own test here.
TriggerBehavior triggerBehaviorOf(const model::TriggerSlotBehavior& behavior) {
  using B = model::TriggerSlotBehavior;
  if (std::holds_alternative<B::MomentaryPlayStop>(behavior.variant))
    return TriggerBehavior::momentaryPlayStop;
  if (std::holds_alternative<B::Retrigger>(behavior.variant)) return TriggerBehavior::retrigger;
  return TriggerBehavior::togglePlayStop;
}

TriggerBehavior effectiveTriggerBehavior(const model::ColumnSettings& column,
                                         const model::MatrixSettings& matrix) {
  const auto& own = column.clipPlaySettings.triggerBehavior;
  return triggerBehaviorOf(own ? *own : matrix.clipPlaySettings.triggerBehavior);
}

// The braces below fill TriggerButtonModel by position: stop shape, click, icon, recording,
// counting in, state. Three of those are bools, so reordering the struct's fields could still
// compile and swap their meaning.
TriggerButtonModel triggerButtonModel(SlotPlayState playState, TriggerBehavior behavior) {
  using S = CellTriggerState;
  using C = TriggerClickAction;
  using I = TriggerIcon;
  // Playing and scheduled to play: a stop button, except where a click retriggers.
  const bool retrigger = behavior == TriggerBehavior::retrigger;
  // With retrigger, a click during play asks for play again and the button keeps its play look;
  // with the other two behaviours it asks for stop.
  auto playing = [&](bool countingIn, S state) {
    return TriggerButtonModel{
        !retrigger, retrigger ? C::play : C::stop, retrigger ? I::play : I::stop, false, countingIn, state};
  };
  switch (playState) {
    case generated::SLOT_PLAY_STATE_STOPPED:
    case generated::SLOT_PLAY_STATE_PAUSED:
      return {false, C::play, I::play, false, false, S::inactive};
    case generated::SLOT_PLAY_STATE_IGNITED:
      return {false, C::play, I::autoPlay, false, false, S::inactive};
    case generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START:
      return playing(true, S::active);
    case generated::SLOT_PLAY_STATE_PLAYING:
      return playing(false, S::active);
    case generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_RESTART:
      return playing(false, S::scheduled);
    // The stop is still pending here, so a click asks for play although the button keeps its stop
    // look.
    case generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP:
      return {true, C::play, I::stop, false, false, S::scheduled};
    case generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START:
      return {false, C::stop, I::record, true, true, S::active};
    case generated::SLOT_PLAY_STATE_RECORDING:
      return {false, C::stop, I::record, true, false, S::active};
    // Mirrors the pending play stop: while the end of the recording is only scheduled, a click
    // asks for record, not for a second stop.
    case generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP:
      return {false, C::record, I::record, true, false, S::scheduled};
    default:
      break;
  }
  // Reached through the default case alone, for a play state without a case above; stop is the
  // click it offers.
  return {true, C::stop, I::stop, false, false, S::inactive};
}

// Example for momentary mode: a stopped slot has the click action play, so the press sends PLAY
// and the release sends STOP. The same stopped slot in toggle mode sends PLAY on a click and has
// neither release nor double click.
TriggerButtonActions triggerButtonActions(const TriggerButtonModel& model, TriggerBehavior behavior) {
  TriggerButtonActions actions{};
  switch (model.clickAction) {
    case TriggerClickAction::play:
      actions.click = generated::TRIGGER_SLOT_ACTION_PLAY;
      break;
    case TriggerClickAction::stop:
      actions.click = generated::TRIGGER_SLOT_ACTION_STOP;
      break;
    case TriggerClickAction::record:
      actions.click = generated::TRIGGER_SLOT_ACTION_RECORD;
      break;
  }
  // Stop-shaped is true while playing in toggle mode but false for the recording states, so a
  // double click never sends PANIC during a recording.
  if (model.stopShaped && behavior == TriggerBehavior::togglePlayStop)
    actions.doubleClick = generated::TRIGGER_SLOT_ACTION_PANIC;
  // The release is set whatever the click action is. The click has to go out on press, since
  // otherwise the STOP of the release would have no PLAY before it to end.
  if (behavior == TriggerBehavior::momentaryPlayStop) {
    actions.release = generated::TRIGGER_SLOT_ACTION_STOP;
    actions.clickOnPress = true;
  }
  return actions;
}

std::optional<QColor> slotCellColor(const model::Clip* primaryClip, const model::ColorPalette& palette,
                                    std::optional<QColor> columnColor, model::ColorIntensity intensity,
                                    bool darkTheme) {
  if (!primaryClip) return std::nullopt;
  // No colour can also come from the column: a clip that uses the column's colour stays uncoloured
  // when columnColor is empty.
  const auto color = resolveClipColor(primaryClip->color, palette, columnColor);
  if (!color) return std::nullopt;
  return cellTintColor(*color, intensity, darkTheme);
}

// With column 2, row 3 selected, the slot at 2/3 is selected, 2/5 and 4/3 are axis-selected, and
// 4/5 is unselected.
ui_kit::SelectionStatus slotSelectionStatus(const host_api::MatrixSelection& selection,
                                            model::SlotAddress address) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  // A selection of another kind, or one lacking an index, must leave before the indexes are
  // dereferenced below.
  if (!cell || !cell->columnIndex || !cell->rowIndex) return ui_kit::SelectionStatus::unselected;
  const bool sameColumn = *cell->columnIndex == address.columnIndex;
  const bool sameRow = *cell->rowIndex == address.rowIndex;
  if (sameColumn && sameRow) return ui_kit::SelectionStatus::selected;
  if (sameColumn || sameRow) return ui_kit::SelectionStatus::axisSelected;
  return ui_kit::SelectionStatus::unselected;
}

std::optional<ui_kit::CellBadge> slotBadge(std::size_t clipCount, bool anyClipOffline,
                                           const ui_kit::Theme& theme) {
  // Checked before the count, so a slot with three clips, one of them offline, shows "!" and not
  // "3".
  if (anyClipOffline) {
    return ui_kit::CellBadge{
        QStringLiteral("!"), theme.colors.error,
        ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell/offline"))
            .titled(QStringLiteral("Clip is offline"))
            .described(
                QStringLiteral("This is an audio clip and the audio file is not loaded, probably because "
                               "it has not been found."))};
  }
  if (clipCount >= 2) {
    return ui_kit::CellBadge{
        QString::number(clipCount), std::nullopt,
        ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell/clip-count"))
            .withLevel(3)
            .titled(QStringLiteral("Number of clips"))
            .described(QStringLiteral(
                "Shows the number of clips contained in this slot if there's more than one."))};
  }
  return std::nullopt;
}

// Seconds times beats per second gives quarter notes, and denominator / 4 turns those into the
// signature's notes. At -1.2 s, tempo 120 and denominator 4 that is -2.4, floored to -3, shown as
// 3; with denominator 8 it is -4.8, shown as 5. Rounding down a negative number counts a note
// already begun as still to go.
std::optional<std::int64_t> countInNumber(double positionInSeconds, double tempo, std::int64_t denominator) {
  // NaN needs its own test: it compares false with 0 and would otherwise pass as a position before
  // the start.
  if (std::isnan(positionInSeconds) || positionInSeconds >= 0) return std::nullopt;
  const double notes =
      std::floor(positionInSeconds * (tempo / 60.0) * (static_cast<double>(denominator) / 4.0));
  // A tempo or denominator the host got wrong must not give a number that means nothing.
  if (!std::isfinite(notes) || std::abs(notes) > 1e15) return std::nullopt;
  // The bound above keeps this cast defined, as converting a double beyond the range of int64 is
  // undefined behaviour.
  return static_cast<std::int64_t>(std::abs(notes));
}

// The order matters: a stopped or ignited slot has no progress even if it holds clips, and a
// recording wins over a primary clip in the same slot.
ProgressSource slotProgressSource(SlotPlayState playState, bool recording, bool hasPrimaryClip) {
  if (playState == generated::SLOT_PLAY_STATE_STOPPED || playState == generated::SLOT_PLAY_STATE_IGNITED)
    return ProgressSource::none;
  if (recording) return ProgressSource::recording;
  if (hasPrimaryClip) return ProgressSource::primaryClip;
  return ProgressSource::none;
}

// Follows the given source without falling back: if it says recording but the slot has none, the
// result is empty even when a primary clip exists.
std::optional<host_api::ContinuousClipValue> slotContinuousValue(const host_api::SlotEntry& slot,
                                                                 ProgressSource source) {
  switch (source) {
    case ProgressSource::recording:
      if (const auto& recording = slot.recording.value()) return recording->continuous.value();
      break;
    case ProgressSource::primaryClip:
      // The list can hold a null first entry, so having clips is not enough to read from the front
      // one.
      if (!slot.clips.value().empty() && slot.clips.value().front())
        return slot.clips.value().front()->continuous.value();
      break;
    case ProgressSource::none:
      break;
  }
  return std::nullopt;
}

std::optional<ui_kit::CellProgress> slotProgress(const host_api::SlotEntry& slot, SlotPlayState playState) {
  const auto source = slotProgressSource(playState, slot.isRecording(), !slot.clips.value().empty());
  const auto value = slotContinuousValue(slot, source);
  if (!value) return std::nullopt;
  return cellProgressOf(*value);
}

ui_kit::CellProgress cellProgressOf(const host_api::ContinuousClipValue& value) {
  // Host values: clamped, and one that is no finite number counts as the start.
  const auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
  return {unit(value.proportionalPosition), unit(value.peak)};
}

// Both indexes must match, and a learn target that is not a slot trigger never marks a cell.
bool isLearningSlot(const std::optional<model::SimpleMappingTarget>& learnTarget,
                    model::SlotAddress address) {
  if (!learnTarget) return false;
  const auto* slot = std::get_if<model::SimpleMappingTarget::TriggerSlot>(&learnTarget->variant);
  return slot && slot->value.columnIndex == address.columnIndex && slot->value.rowIndex == address.rowIndex;
}

// Existing content wins: an armed column offers the record button just in slots without a
// continuous state. An absent arm state counts as not armed.
SlotButton slotButtonChoice(bool hasContinuousState, std::optional<bool> recordArmed) {
  if (hasContinuousState) return SlotButton::trigger;
  if (recordArmed.value_or(false)) return SlotButton::record;
  return SlotButton::none;
}

// MIDI stored as a chunk is edited in the host, and a clip with any other source goes to the clip
// editor. slotContentHelp describes these outcomes to the user, so change both together.
SlotDoubleTap slotDoubleTap(const model::Clip* primaryClip) {
  if (!primaryClip) return SlotDoubleTap::createEmptyMidiClip;
  if (std::holds_alternative<model::Source::MidiChunk>(primaryClip->source.variant))
    return SlotDoubleTap::editInHost;
  return SlotDoubleTap::openClipEditor;
}

QString slotContentText(const model::Clip* primaryClip) {
  if (!primaryClip || !primaryClip->name) return {};
  return QString::fromStdString(*primaryClip->name);
}

// Help for the cell as a whole, with its tooltip switched off; the other help items here leave
// that flag as HelpItem::of sets it.
ui_kit::HelpItem slotCellHelp() {
  auto item = ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell"))
                  .titled(QStringLiteral("Slot cell"))
                  .described(QStringLiteral("This cell represents a slot in the matrix."));
  item.tooltip = false;
  return item;
}

ui_kit::HelpItem slotContentHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell/content"))
      .withLevel(3)
      .titled(QStringLiteral("Slot content"))
      .described(QStringLiteral(
          "Selects this slot cell. This makes the inspector show settings for each clip in this slot.\n\n"
          "A double click on a filled slot cell opens the waveform view or the MIDI editor of the primary "
          "clip "
          "in this slot. A double click on an empty slot cell creates an empty MIDI clip."));
}

// The instant stop on a double click described here is the PANIC command that triggerButtonActions
// assigns, so the text has to follow changes there.
ui_kit::HelpItem slotTriggerHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell/trigger"))
      .withLevel(3)
      .titled(QStringLiteral("Trigger slot"))
      .described(QStringLiteral("Plays, retriggers or stops all clips in this slot depending on the trigger "
                                "behavior configured for "
                                "the matrix.\n\n**Stop:** A single click stops all contained clips according "
                                "to their stop timing. A "
                                "double click stops all contained clips instantly."));
}

ui_kit::HelpItem slotRecordHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("slot-cell/record"))
      .withLevel(3)
      .titled(QStringLiteral("Record clip"))
      .described(QStringLiteral("Starts recording a new clip into this slot."));
}

}  // namespace vornakit::matrix

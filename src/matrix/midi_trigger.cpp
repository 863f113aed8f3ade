/*
 * Turns the host's simple mappings into a lookup by target, and into the texts and commands that a
 * MIDI-trigger label needs. The provider rebuilds the whole map from the watched container; a
 * caller finds its target with mappingOf and hands the resulting pointer to the text and help
 * functions, which take null as "not assigned". The learn and remove actions run the other way:
 * they send a command and leave the map alone, so their effect shows here only through a rebuilt
 * map.
 */
#include "matrix/midi_trigger.h"

#include <array>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"

namespace vornakit::matrix {

namespace {

// Indexed by the key number modulo 12, starting at C; the black keys have sharp names only.
const std::array<const char*, 12> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                "F#", "G",  "G#", "A",  "A#", "B"};

// Floor division, so that a key number outside 0..127 from the host still names a note.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // Integer division in C++ truncates toward zero, so a negative dividend with a remainder needs
  // one less: for -1 and 12, q is 0 and the result -1. This holds for a positive divisor, such as
  // the 12 used below.
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

MidiTriggerText describeMidiSource(const model::SimpleSource& source) {
  const auto* note = std::get_if<model::SimpleSource::Note>(&source.variant);
  if (!note) {
    return {QStringLiteral("*"),
            QStringLiteral("something more complicated than a key (see Knobwire for details)")};
  }
  const std::int64_t key = note->value.number;
  // A negative key leaves a negative remainder, hence the second round: -1 gives -1, then 11,
  // which is "B". Key 61 gives index 1 and octave 5 - 1, so "C#4".
  const std::int64_t index = (key % 12 + 12) % 12;
  const QString shortText = QString::fromLatin1(kNoteNames[static_cast<std::size_t>(index)]) +
                            QString::number(floorDiv(key, 12) - 1);
  // Shown from 1; computed in floating point so that no channel the host sends can overflow.
  const QString channel = QString::number(static_cast<double>(note->value.channel) + 1, 'f', 0);
  return {shortText, QStringLiteral("key ") + shortText + QStringLiteral(" on channel ") + channel};
}

MappingsByTarget mappingsByTarget(const model::SimpleMappingContainer& container) {
  MappingsByTarget map;
  // A plain insert would keep the first of two mappings with the same target instead of the last.
  for (const auto& mapping : container.mappings) map.insert_or_assign(mapping.target, mapping);
  return map;
}

const platform::Provider<MappingsByTarget> mappingsByTargetProvider{
    "mappingsByTargetProvider",
    [](platform::Ref& ref) { return mappingsByTarget(ref.watch(host_api::simpleMappingContainerProvider)); }};

// The pointer leads into `mappings` and is valid only while that map and its entry exist; a caller
// that keeps the mapping must copy it.
const model::SimpleMapping* mappingOf(const MappingsByTarget& mappings,
                                      const model::SimpleMappingTarget& target) {
  const auto found = mappings.find(target);
  return found == mappings.end() ? nullptr : &found->second;
}

QString midiTriggerLabelText(const model::SimpleMapping* mapping) {
  return mapping ? describeMidiSource(mapping->source).shortText : QStringLiteral("-");
}

ui_kit::HelpItem midiTriggerHelpItem(const model::SimpleMapping* mapping) {
  const QString text =
      mapping
          ? QStringLiteral("This target can be triggered using ") +
                describeMidiSource(mapping->source).longText +
                QStringLiteral(". Press the button while holding Cmd/Ctrl in order to remove the assignment.")
          : QStringLiteral(
                "This target isn't assigned to any MIDI key so far. Press the button to learn a key.");
  return ui_kit::HelpItem::of("rondelay", "cell/midi-trigger")
      .titled(QStringLiteral("MIDI trigger"))
      .described(QStringLiteral("\n\n") + text);
}

MidiTriggerActions slotMidiTriggerActions(platform::ProviderContainer& container, model::SlotAddress slot) {
  // Both actions hold their own copy of `send`, and with it the slot address, so nothing refers to
  // this function's locals after it returns.
  auto send = [&container, slot](generated::TriggerSlotAction action) {
    host_api::triggerSlot(host_api::matrixCommandContext(container), slot, action);
  };
  return {[send] { send(generated::TRIGGER_SLOT_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING); },
          [send] { send(generated::TRIGGER_SLOT_ACTION_REMOVE_SIMPLE_MAPPING); }};
}

MidiTriggerActions columnMidiTriggerActions(platform::ProviderContainer& container,
                                            std::int64_t columnIndex) {
  // The index is copied: the actions go on addressing this position, even if another column has
  // moved there since.
  auto send = [&container, columnIndex](generated::TriggerColumnAction action) {
    host_api::triggerColumn(host_api::matrixCommandContext(container), columnIndex, action);
  };
  return {[send] { send(generated::TRIGGER_COLUMN_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING); },
          [send] { send(generated::TRIGGER_COLUMN_ACTION_REMOVE_SIMPLE_MAPPING); }};
}

MidiTriggerActions rowMidiTriggerActions(platform::ProviderContainer& container, std::int64_t rowIndex) {
  auto send = [&container, rowIndex](generated::TriggerRowAction action) {
    host_api::triggerRow(host_api::matrixCommandContext(container), rowIndex, action);
  };
  return {[send] { send(generated::TRIGGER_ROW_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING); },
          [send] { send(generated::TRIGGER_ROW_ACTION_REMOVE_SIMPLE_MAPPING); }};
}

}  // namespace vornakit::matrix

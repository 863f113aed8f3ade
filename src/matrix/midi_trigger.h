#pragma once
// Which MIDI key triggers a cell or a toolbar target: the host's simple mappings by target, the text
// that describes a mapping's source, the help of the MIDI-trigger label, and the learn and remove
// commands of the matrix's targets.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include <QString>

#include "model/control_units.h"
#include "platform/providers.h"
#include "platform/state_container.h"
#include "ui_kit/help_item.h"

namespace vornakit::matrix {

struct MidiTriggerText {
  QString shortText;  // "C#4"
  QString longText;   // "key C#4 on channel 10"
  friend bool operator==(const MidiTriggerText&, const MidiTriggerText&) = default;
};

// A note source by its note name and octave (C4 is key 60); any other source as "*".
MidiTriggerText describeMidiSource(const model::SimpleSource& source);

// Targets compare by value; of two mappings with the same target the later one counts.
using MappingsByTarget = std::unordered_map<model::SimpleMappingTarget, model::SimpleMapping>;
MappingsByTarget mappingsByTarget(const model::SimpleMappingContainer& container);
// Rebuilt whenever the host's simple mappings change.
extern const platform::Provider<MappingsByTarget> mappingsByTargetProvider;

// The mapping of a target, none when it has none.
const model::SimpleMapping* mappingOf(const MappingsByTarget& mappings,
                                      const model::SimpleMappingTarget& target);

// The label's text: the key's short text, "-" without a mapping.
QString midiTriggerLabelText(const model::SimpleMapping* mapping);
// The label's help: how to learn a key, or which key triggers the target and how to remove it.
ui_kit::HelpItem midiTriggerHelpItem(const model::SimpleMapping* mapping);

// What the label does for its target; each reads the command context when it runs (the container must
// outlive the actions).
struct MidiTriggerActions {
  std::function<void()> toggleLearn;
  std::function<void()> remove;
};
MidiTriggerActions slotMidiTriggerActions(platform::ProviderContainer& container, model::SlotAddress slot);
MidiTriggerActions columnMidiTriggerActions(platform::ProviderContainer& container, std::int64_t columnIndex);
MidiTriggerActions rowMidiTriggerActions(platform::ProviderContainer& container, std::int64_t rowIndex);

}  // namespace vornakit::matrix

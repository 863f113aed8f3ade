#pragma once
// The status chips of a controller: a short row that tells at a glance whether it can work (enabled,
// connected, a port found and enabled in REAPER, a main preset chosen). Pure rules, no widgets.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "model/controller_config.h"
#include "ui_kit/help_item.h"

namespace vornakit::controllers {

// Ranked: an earlier value is the worse one.
enum class MidiPortStatus { unknown, notFound, disconnected, connectedButDisabled, connected };

// A MIDI device as the host lists it; `status` is the host's MidiDeviceStatus value, unchecked.
struct MidiDeviceState {
  std::int64_t id = 0;
  int status = 0;
  friend bool operator==(const MidiDeviceState&, const MidiDeviceState&) = default;
};

struct StatusChipData {
  QString text;
  bool problem = false;
  std::optional<ui_kit::HelpItem> helpItem;
  friend bool operator==(const StatusChipData&, const StatusChipData&) = default;
};

// Absent without a port; notFound when no device has that id.
std::optional<MidiPortStatus> midiPortStatus(const std::optional<std::int64_t>& port,
                                             const std::vector<MidiDeviceState>& devices);
// The worse of the two (the output's on equal rank); one alone when the other is absent.
std::optional<MidiPortStatus> combinedPortStatus(const std::optional<MidiPortStatus>& input,
                                                 const std::optional<MidiPortStatus>& output);

// The Markdown that explains how to enable a device in REAPER.
QString enableDeviceInReaperHelp();

std::vector<StatusChipData> controllerStatusChips(const model::Controller& controller,
                                                  const std::vector<MidiDeviceState>& inputs,
                                                  const std::vector<MidiDeviceState>& outputs);

}  // namespace vornakit::controllers

/*
 * Works in stages: a chosen port id is looked up in the device list for its direction, the two
 * results are merged into one rank, and that rank becomes a single chip. A missing value travels
 * through the stages as an empty optional and turns into a problem chip only at the end. No state
 * is kept between calls, so the row depends on the arguments alone.
 */
#include "controllers/controller_status.h"

#include <algorithm>

namespace vornakit::controllers {
namespace {

// The host's MidiDeviceStatus values.
constexpr int kDisconnected = 0;
constexpr int kConnectedButDisabled = 1;
constexpr int kConnected = 2;

StatusChipData problem(const char* text) {
  return {QString::fromUtf8(text), true, std::nullopt};
}

StatusChipData connectionChip(const std::optional<MidiPortStatus>& status) {
  if (!status) return problem("connection info missing");
  switch (*status) {
    case MidiPortStatus::unknown:
      return problem("unknown status");
    case MidiPortStatus::notFound:
      return problem("device not found");
    case MidiPortStatus::disconnected:
      return problem("disconnected");
    case MidiPortStatus::connectedButDisabled:
      return {QStringLiteral("connected but disabled"), true,
              ui_kit::HelpItem{}.described(enableDeviceInReaperHelp())};
    case MidiPortStatus::connected:
      return {QStringLiteral("connected"), false, std::nullopt};
  }
  // The switch has no default, so a compiler can warn about an enumerator without a case; this
  // return covers a value outside the enumeration.
  return problem("unknown status");
}

}  // namespace

std::optional<MidiPortStatus> midiPortStatus(const std::optional<std::int64_t>& port,
                                             const std::vector<MidiDeviceState>& devices) {
  if (!port) return std::nullopt;
  const auto device =
      std::find_if(devices.begin(), devices.end(), [&](const MidiDeviceState& d) { return d.id == *port; });
  if (device == devices.end()) return MidiPortStatus::notFound;
  // Mapped case by case, not cast, because the two numberings differ: the host's 0 is
  // disconnected, while 0 in MidiPortStatus is unknown.
  switch (device->status) {
    case kConnected:
      return MidiPortStatus::connected;
    case kConnectedButDisabled:
      return MidiPortStatus::connectedButDisabled;
    case kDisconnected:
      return MidiPortStatus::disconnected;
    default:
      return MidiPortStatus::unknown;
  }
}

std::optional<MidiPortStatus> combinedPortStatus(const std::optional<MidiPortStatus>& input,
                                                 const std::optional<MidiPortStatus>& output) {
  // With both absent this returns the empty output, which connectionChip reports as missing
  // connection info.
  if (!input) return output;
  if (!output) return input;
  // Relies on the declaration order of MidiPortStatus: input connected (4) and output notFound (1)
  // give notFound.
  return *input < *output ? input : output;
}

QString enableDeviceInReaperHelp() {
  return QString::fromUtf8(
      "You need to enable the device in the REAPER preferences:\n\n"
      "1. REAPER → Settings → Audio → MIDI Devices\n"
      "2. Choose the corresponding device\n"
      "3. Enable input/output from this device (**no need** to enable \"Enable input for control "
      "messages\"!)\n"
      "4. Unplug device, wait a second and plug it in again");
}

std::vector<StatusChipData> controllerStatusChips(const model::Controller& controller,
                                                  const std::vector<MidiDeviceState>& inputs,
                                                  const std::vector<MidiDeviceState>& outputs) {
  // The two early returns make their problem the only chip, so a disabled controller shows nothing
  // about its ports or preset.
  if (!controller.enabled) return {problem("disabled")};
  if (!controller.connection) return {problem("connection info missing")};
  std::vector<StatusChipData> chips;
  if (const auto* midi = std::get_if<model::ControllerConnection::Midi>(&controller.connection->variant)) {
    chips.push_back({QStringLiteral("MIDI"), false, std::nullopt});
    chips.push_back(connectionChip(combinedPortStatus(midiPortStatus(midi->value.inputPort, inputs),
                                                      midiPortStatus(midi->value.outputPort, outputs))));
  } else {
    chips.push_back({QStringLiteral("OSC"), false, std::nullopt});
  }
  // Independent of the connection kind, so an OSC controller without a main preset gets this chip
  // too.
  if (!controller.defaultMainPreset) chips.push_back(problem("usage info missing"));
  return chips;
}

}  // namespace vornakit::controllers

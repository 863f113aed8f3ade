// The status chips of a controller, by table: the disabled and unconnected short cuts, OSC, each port
// status alone and combined (the worse wins), and the missing main preset.
#include <gtest/gtest.h>

#include "controllers/controller_status.h"

namespace vornakit::controllers {
namespace {

using model::Controller;
using model::ControllerConnection;

Controller midi(std::optional<std::int64_t> in, std::optional<std::int64_t> out, bool preset = true) {
  Controller c;
  c.id = "c";
  c.name = "Pad";
  c.enabled = true;
  c.connection = ControllerConnection{ControllerConnection::Midi{{.inputPort = in, .outputPort = out}}};
  if (preset) c.defaultMainPreset = "factory/main";
  return c;
}

// Device 1 connected, 2 connected but disabled, 3 disconnected, 4 of a status the host may add later.
const std::vector<MidiDeviceState> kInputs{{1, 2}, {2, 1}, {3, 0}, {4, 7}};
const std::vector<MidiDeviceState> kOutputs{{1, 2}, {2, 1}, {3, 0}, {4, 7}};

std::string shown(const std::vector<StatusChipData>& chips) {
  std::string out;
  for (const auto& chip : chips) {
    if (!out.empty()) out += ", ";
    out += chip.text.toStdString() + (chip.problem ? "!" : "");
  }
  return out;
}

TEST(ControllerStatusChips, Table) {
  Controller disabled = midi(std::nullopt, std::nullopt);
  disabled.enabled = false;
  disabled.connection.reset();
  Controller unconnected = midi(1, 1);
  unconnected.connection.reset();
  Controller osc = midi(1, 1, false);
  osc.connection = ControllerConnection{ControllerConnection::Osc{}};
  struct Case {
    const char* name;
    Controller controller;
    const char* chips;
  };
  const Case cases[] = {
      {"disabled, even without connection", disabled, "disabled!"},
      {"no connection", unconnected, "connection info missing!"},
      {"OSC without main preset", osc, "OSC, usage info missing!"},
      {"both ports absent, no preset", midi(std::nullopt, std::nullopt, false),
       "MIDI, connection info missing!, usage info missing!"},
      {"input connected, output missing", midi(1, 99), "MIDI, device not found!"},
      {"input alone connected", midi(1, std::nullopt), "MIDI, connected"},
      {"output alone disabled", midi(std::nullopt, 2), "MIDI, connected but disabled!"},
      {"input disconnected", midi(3, std::nullopt), "MIDI, disconnected!"},
      {"unknown status", midi(4, 1), "MIDI, unknown status!"},
      {"unknown is worse than not found", midi(99, 4), "MIDI, unknown status!"},
      {"disconnected is worse than disabled", midi(2, 3), "MIDI, disconnected!"},
      {"both connected", midi(1, 1), "MIDI, connected"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shown(controllerStatusChips(c.controller, kInputs, kOutputs)), c.chips) << c.name;
}

TEST(ControllerStatusChips, OnlyTheDisabledDeviceChipExplainsItself) {
  const auto chips = controllerStatusChips(midi(2, 2), kInputs, kOutputs);
  ASSERT_EQ(chips.size(), 2u);
  ASSERT_TRUE(chips[1].helpItem && chips[1].helpItem->description);
  EXPECT_TRUE(chips[1].helpItem->description->startsWith(
      QStringLiteral("You need to enable the device in the REAPER preferences:\n\n1. REAPER → Settings")));
  EXPECT_TRUE(chips[1].helpItem->description->endsWith(
      QStringLiteral("4. Unplug device, wait a second and plug it in again")));
  for (const auto& chip : controllerStatusChips(midi(1, 99), kInputs, kOutputs)) EXPECT_FALSE(chip.helpItem);
}

}  // namespace
}  // namespace vornakit::controllers

#pragma once
// The hardware controllers that the controller-mapping product knows.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

struct MidiControllerConnection {
  std::optional<std::string> identityResponse;  // the device's MIDI identity reply, as the host stores it
  std::optional<std::int64_t> inputPort;
  std::optional<std::int64_t> outputPort;
};
VORNAKIT_RECORD(MidiControllerConnection, identityResponse, inputPort, outputPort)

struct OscControllerConnection {
  std::optional<std::string> oscDeviceId;
};
VORNAKIT_RECORD(OscControllerConnection, oscDeviceId)

struct ControllerConnection {
  struct Midi {
    MidiControllerConnection value;
    KindText kind;
  };
  struct Osc {
    OscControllerConnection value;
    KindText kind;
  };
  std::variant<Midi, Osc> variant;
};
VORNAKIT_UNION(ControllerConnection, Midi, Osc)

// The kind of a connection, as the connection editor offers it.
enum class ControllerConnectionPrimitive { midi, osc };
VORNAKIT_ENUM_NAMED(ControllerConnectionPrimitive, midi, osc)

// `osc` for an OSC connection, `midi` for anything else (no connection included).
ControllerConnectionPrimitive connectionPrimitiveOf(const std::optional<ControllerConnection>& connection);

// A freshly chosen connection kind: its variant with every payload field absent.
ControllerConnection newConnection(ControllerConnectionPrimitive primitive);

struct Controller {
  std::string id;
  std::string name;
  bool enabled = false;
  std::optional<std::int64_t> paletteColor;  // index into the matrix colour palette
  std::optional<ControllerConnection> connection;
  std::optional<std::string> defaultControllerPreset;  // id of a controller preset
  std::optional<std::string> defaultMainPreset;        // id of a main preset
};
VORNAKIT_RECORD(Controller, id, name, enabled, paletteColor, connection, defaultControllerPreset,
                defaultMainPreset)

// The configuration state starts as the default value: no controllers.
struct ControllerConfig {
  std::vector<Controller> controllers;
};
VORNAKIT_RECORD(ControllerConfig, controllers)

}  // namespace vornakit::model

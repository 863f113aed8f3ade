#pragma once
// State that is not tied to one clip matrix: controllers, presets, devices, host colours, instances,
// update information, the clip engine, the instance and its units. The global, engine, instance and
// unit update appliers write it.
#include <cstdint>
#include <optional>
#include <vector>

#include "generated/global_updates.pb.h"
#include "host_api/proto_value.h"
#include "model/control_units.h"
#include "model/controller_config.h"
#include "model/engine_settings.h"
#include "model/host_colors.h"
#include "model/instance_settings.h"
#include "model/presets.h"
#include "platform/providers.h"
#include "platform/semantic_version.h"

namespace vornakit::host_api {

// What the host knows of newer versions.
struct UpdateInformation {
  platform::SemanticVersion latestHostVersion;
  friend bool operator==(const UpdateInformation&, const UpdateInformation&) = default;
};

// Global updates. Lists start empty.
extern const platform::StateProvider<model::ControllerConfig> controllerConfigNotifier;  // no controllers
extern const platform::StateProvider<ProtoList<generated::MidiInputDevice>> midiInputDevicesProvider;
extern const platform::StateProvider<ProtoList<generated::MidiOutputDevice>> midiOutputDevicesProvider;
extern const platform::StateProvider<std::vector<model::ControllerPreset>> controllerPresetsProvider;
extern const platform::StateProvider<std::vector<model::MainPreset>> mainPresetsProvider;
extern const platform::StateProvider<ProtoList<generated::AudioInputChannel>> audioInputChannelsProvider;
extern const platform::StateProvider<generated::ArrangementPlayState>
    arrangementPlayStateProvider;  // stopped
extern const platform::StateProvider<model::HostColorMap> hostColorSchemeProvider;
extern const platform::StateProvider<ProtoList<generated::ResampleMode>> resampleModesProvider;
extern const platform::StateProvider<ProtoList<generated::PitchShiftMode>> pitchShiftModesProvider;
// The host's plug-in instances as the latest global update lists them (knownInstancesProvider of
// connection_providers.h holds their ids and keys).
extern const platform::StateProvider<ProtoList<generated::VornakitInstance>> instancesProvider;
extern const platform::StateProvider<std::optional<UpdateInformation>> updateInfoProvider;

// Engine updates.
extern const platform::StateProvider<model::RondelaySettings> engineSettingsProvider;  // no tempo latency
extern const platform::StateProvider<ProtoValue<generated::RondelayEngineStats>> engineStatsProvider;

// Instance updates (the units are in unitsProvider of unit_state.h).
extern const platform::StateProvider<model::InstanceSettings> instanceSettingsNotifier;  // global control off
extern const platform::StateProvider<ProtoList<generated::Warning>> instanceWarningsProvider;

// Unit updates: one routing per unit id, empty at first.
extern const platform::StateProviderFamily<model::ControllerRouting, std::uint32_t> controllerRoutingProvider;
// Counts the times the host reported everything changed for the projected unit; the Projection page's
// compartment data watches it and asks again when it moves.
extern const platform::StateProvider<std::uint64_t> projectionDataRevisionProvider;

}  // namespace vornakit::host_api

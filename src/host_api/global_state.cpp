/*
 * Defines the holders that the update appliers write and the rest of the app reads. Each
 * definition pairs a name, equal to the variable's own, with a function that makes the value held
 * before the first update arrives. The header must stay included: its extern declarations give
 * these const objects external linkage, without which other sources could not link to them.
 */
#include "host_api/global_state.h"

namespace vornakit::host_api {

namespace p = platform;

const p::StateProvider<model::ControllerConfig> controllerConfigNotifier{
    "controllerConfigNotifier", [] { return model::ControllerConfig{}; }};
const p::StateProvider<ProtoList<generated::MidiInputDevice>> midiInputDevicesProvider{
    "midiInputDevicesProvider", [] { return ProtoList<generated::MidiInputDevice>{}; }};
const p::StateProvider<ProtoList<generated::MidiOutputDevice>> midiOutputDevicesProvider{
    "midiOutputDevicesProvider", [] { return ProtoList<generated::MidiOutputDevice>{}; }};
const p::StateProvider<std::vector<model::ControllerPreset>> controllerPresetsProvider{
    "controllerPresetsProvider", [] { return std::vector<model::ControllerPreset>{}; }};
const p::StateProvider<std::vector<model::MainPreset>> mainPresetsProvider{
    "mainPresetsProvider", [] { return std::vector<model::MainPreset>{}; }};
const p::StateProvider<ProtoList<generated::AudioInputChannel>> audioInputChannelsProvider{
    "audioInputChannelsProvider", [] { return ProtoList<generated::AudioInputChannel>{}; }};
// The start value is named outright, since value-initialising the enum would give whatever
// enumerator is numbered zero.
const p::StateProvider<generated::ArrangementPlayState> arrangementPlayStateProvider{
    "arrangementPlayStateProvider", [] { return generated::ARRANGEMENT_PLAY_STATE_STOPPED; }};
const p::StateProvider<model::HostColorMap> hostColorSchemeProvider{"hostColorSchemeProvider",
                                                                    [] { return model::HostColorMap{}; }};
const p::StateProvider<ProtoList<generated::ResampleMode>> resampleModesProvider{
    "resampleModesProvider", [] { return ProtoList<generated::ResampleMode>{}; }};
const p::StateProvider<ProtoList<generated::PitchShiftMode>> pitchShiftModesProvider{
    "pitchShiftModesProvider", [] { return ProtoList<generated::PitchShiftMode>{}; }};
const p::StateProvider<ProtoList<generated::VornakitInstance>> instancesProvider{
    "instancesProvider", [] { return ProtoList<generated::VornakitInstance>{}; }};
// Empty until an update with two readable versions has arrived, so empty does not mean that the
// host is up to date.
const p::StateProvider<std::optional<UpdateInformation>> updateInfoProvider{
    "updateInfoProvider", [] { return std::optional<UpdateInformation>{}; }};

const p::StateProvider<model::RondelaySettings> engineSettingsProvider{
    "engineSettingsProvider", [] { return model::RondelaySettings{}; }};
const p::StateProvider<ProtoValue<generated::RondelayEngineStats>> engineStatsProvider{
    "engineStatsProvider", [] { return ProtoValue<generated::RondelayEngineStats>{}; }};

const p::StateProvider<model::InstanceSettings> instanceSettingsNotifier{
    "instanceSettingsNotifier", [] { return model::InstanceSettings{}; }};
const p::StateProvider<ProtoList<generated::Warning>> instanceWarningsProvider{
    "instanceWarningsProvider", [] { return ProtoList<generated::Warning>{}; }};

// The initial value ignores the unit id: a unit that has had no routing update reads as an empty
// routing, not as an error.
const p::StateProviderFamily<model::ControllerRouting, std::uint32_t> controllerRoutingProvider{
    "controllerRoutingProvider", [](p::Ref&, const std::uint32_t&) { return model::ControllerRouting{}; }};
// Only a change of this number carries meaning. Writers must raise it from the current value,
// because setting an equal one would give watchers nothing to compare.
const p::StateProvider<std::uint64_t> projectionDataRevisionProvider{"projectionDataRevisionProvider",
                                                                     [] { return std::uint64_t{0}; }};

}  // namespace vornakit::host_api

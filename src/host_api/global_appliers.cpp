/*
 * Turns each update from the host into a write to the state container, a notification, a
 * navigation or a new subscription. A reply is walked front to back and the set oneof case picks
 * the target; texts are parsed and protobuf lists wrapped before the holder is replaced as a
 * whole. The global and engine appliers need just the container, while the instance and unit
 * appliers take the handler, because a report that everything changed must reopen subscriptions.
 * An update with no case set is skipped.
 */
#include "host_api/global_appliers.h"

#include <QString>

#include "host_api/app_state_defaults.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/notifications.h"
#include "host_api/subscribers.h"
#include "host_api/unit_state.h"
#include "host_api/update_handlers.h"
#include "platform/logger.h"
#include "platform/path_navigator.h"

namespace vornakit::host_api {

namespace {

// Reduces the full instance messages to id and key, in the host's order and with duplicates kept.
// An empty message gives an empty list, which clears what was known before.
std::vector<KnownInstance> knownInstancesOf(const generated::VornakitInstances& instances) {
  std::vector<KnownInstance> known;
  known.reserve(static_cast<std::size_t>(instances.instances_size()));
  for (const auto& instance : instances.instances())
    known.push_back({instance.data().id(), instance.data().key()});
  return known;
}

std::vector<KnownUnit> knownUnitsOf(const generated::Units& units) {
  std::vector<KnownUnit> known;
  // The size is known up front, so the loop fills the vector without reallocating; protobuf counts
  // are signed, hence the cast.
  known.reserve(static_cast<std::size_t>(units.units_size()));
  for (const auto& unit : units.units()) known.push_back({unit.id(), unit.key(), unit.name()});
  return known;
}

}  // namespace

void applyUpdateInfo(platform::ProviderContainer& container, const generated::UpdateInfo& info) {
  try {
    // Both texts are parsed before the holder is written, so a bad app version also stops a good
    // host version from being stored. The app version is parsed as a check and its value dropped.
    auto host = platform::SemanticVersion::parse(info.latesthostversion());
    (void)platform::SemanticVersion::parse(info.latestappversion());
    container.set(updateInfoProvider, std::optional<UpdateInformation>(UpdateInformation{std::move(host)}));
  } catch (const platform::InvalidSemanticVersion&) {
    platform::Logger::root().warning("Failed to parse update info from host: " + info.ShortDebugString());
  }
}

void applyGlobalUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalGlobalUpdatesReply& reply) {
  // The single-update function returns from its switch, so the loop has to live here.
  for (const auto& update : reply.globalupdates()) applyGlobalUpdate(container, update);
}

void applyGlobalUpdate(platform::ProviderContainer& container,
                       const generated::OccasionalGlobalUpdate& update) {
  using U = generated::OccasionalGlobalUpdate;
  // Protobuf reports a oneof field that this build does not know as not set, so an update kind
  // added by a newer host ends in the last case and is ignored. The switch has no default, which
  // lets the compiler point out a newly generated case that is not handled.
  switch (update.update_case()) {
    case U::kControllerConfig:
      return container.set(controllerConfigNotifier,
                           model::readJsonText<model::ControllerConfig>(update.controllerconfig()));
    case U::kMidiInputDevices:
      return container.set(midiInputDevicesProvider,
                           ProtoList<generated::MidiInputDevice>::of(update.midiinputdevices().devices()));
    case U::kMidiOutputDevices:
      return container.set(midiOutputDevicesProvider,
                           ProtoList<generated::MidiOutputDevice>::of(update.midioutputdevices().devices()));
    case U::kControllerPresets:
      return container.set(controllerPresetsProvider,
                           model::readControllerPresetsText(update.controllerpresets()));
    case U::kMainPresets:
      return container.set(mainPresetsProvider,
                           model::readMainPresetsText(update.mainpresets()));
    case U::kAudioInputChannels:
      return container.set(audioInputChannelsProvider, ProtoList<generated::AudioInputChannel>::of(
                                                           update.audioinputchannels().channels()));
    // Events are shown and not stored: the JSON text becomes an event, then a notification.
    case U::kInfoEvent:
      return showNotification(container,
                              model::globalInfoEventToNotification(
                                  model::readJsonText<model::GlobalInfoEvent>(update.infoevent())));
    case U::kArrangementPlayState:
      return container.set(arrangementPlayStateProvider, update.arrangementplaystate());
    // Acts at once instead of storing a value, so updates earlier in the same reply are already
    // applied when the page changes, and later ones are not.
    case U::kGoToLocation:
      return platform::navigateToPath(container, QString::fromStdString(update.gotolocation()));
    case U::kHostColorScheme:
      return container.set(hostColorSchemeProvider, hostColorMapFrom(update.hostcolorscheme()));
    case U::kResampleModes:
      return container.set(resampleModesProvider,
                           ProtoList<generated::ResampleMode>::of(update.resamplemodes().modes()));
    case U::kPitchShiftModes:
      return container.set(pitchShiftModesProvider,
                           ProtoList<generated::PitchShiftMode>::of(update.pitchshiftmodes().modes()));
    case U::kInstances:
      // One update feeds two holders. The full messages go first, so whatever reacts to the known
      // instances already finds the matching details.
      container.set(instancesProvider,
                    ProtoList<generated::VornakitInstance>::of(update.instances().instances()));
      return container.set(knownInstancesProvider, knownInstancesOf(update.instances()));
    case U::kUpdateInfo:
      return applyUpdateInfo(container, update.updateinfo());
    case U::UPDATE_NOT_SET:
      return;
  }
}

void applyEngineUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalRondelayEngineUpdatesReply& reply) {
  using U = generated::OccasionalRondelayEngineUpdate;
  // Cases leave the switch with break, not return, so the remaining updates of the reply are still
  // applied.
  for (const auto& update : reply.updates()) {
    switch (update.update_case()) {
      case U::kEngineSettings:
        container.set(engineSettingsProvider,
                      model::readJsonText<model::RondelaySettings>(update.enginesettings()));
        break;
      case U::kEngineStats:
        container.set(engineStatsProvider, ProtoValue(update.enginestats()));
        break;
      case U::UPDATE_NOT_SET:
        break;
    }
  }
}

void applyInstanceUpdates(BackboneUpdateHandler& handler,
                          const generated::GetOccasionalInstanceUpdatesReply& reply) {
  auto& container = handler.container();
  using U = generated::OccasionalInstanceUpdate;
  for (const auto& update : reply.instanceupdates()) {
    switch (update.update_case()) {
      case U::kSettings:
        container.set(instanceSettingsNotifier,
                      model::readJsonText<model::InstanceSettings>(update.settings()));
        break;
      case U::kUnits:
        // The whole unit list is replaced; a unit missing from the update is gone from the holder.
        container.set(unitsProvider, knownUnitsOf(update.units()));
        break;
      case U::kEverythingHasChanged:
        // The subscriber is given shared ownership of the handler, so the handler must already be
        // held by a shared_ptr when this runs; otherwise shared_from_this throws. Later updates in
        // this reply are still applied.
        handler.subscriber().resubscribeToInstanceUpdates(handler.shared_from_this());
        break;
      case U::kInfoEvent:
        showNotification(container, model::instanceInfoEventToNotification(
                                        model::readJsonText<model::InstanceInfoEvent>(update.infoevent())));
        break;
      case U::kWarnings:
        container.set(instanceWarningsProvider,
                      ProtoList<generated::Warning>::of(update.warnings().warnings()));
        break;
      case U::UPDATE_NOT_SET:
        break;
    }
  }
}

void applyUnitUpdates(BackboneUpdateHandler& handler, const generated::GetOccasionalUnitUpdatesReply& reply) {
  auto& container = handler.container();
  using U = generated::QualifiedOccasionalUnitUpdate;
  for (const auto& update : reply.unitupdates()) {
    switch (update.update_case()) {
      case U::kEverythingHasChanged: {
        // Runs for whichever unit the update names, even one that is not on the page.
        handler.resubscribeToUnitUpdates();
        // By the unit the page shows, which is the first unit when the route's unit is gone.
        const auto projected = container.read(projectedUnitIdProvider);
        // Only the projected unit moves the revision, and an absent projected unit matches
        // nothing. With unit 3 projected and the revision at 7, updates for units 5 and 3
        // resubscribe twice but raise the revision once, to 8.
        if (projected && *projected == update.unitid()) {
          container.update(projectionDataRevisionProvider,
                           [](std::uint64_t revision) { return revision + 1; });
        }
        break;
      }
      case U::kControllerRouting:
        // The unit id selects the holder, so routings of other units stay as they are.
        container.set(controllerRoutingProvider(update.unitid()),
                      model::readControllerRoutingText(update.controllerrouting()));
        break;
      case U::UPDATE_NOT_SET:
        break;
    }
  }
}

}  // namespace vornakit::host_api

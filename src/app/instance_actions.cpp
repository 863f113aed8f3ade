/*
 * Sends commands to the host and holds no state of its own: each call works from what the given
 * container provides at that moment. The named instance actions funnel into triggerInstance, which
 * gets its transport and instance id from instanceContext. midiPanic uses the same transport but a
 * global request without an id, toggleGlobalControl sends settings, refresh renews subscriptions
 * and selectInstance navigates.
 */
#include "app/instance_actions.h"

#include "app/routes.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/service_providers.h"
#include "host_api/services.h"
#include "model/instance_settings.h"
#include "platform/router.h"

namespace vornakit::app {

namespace {

// The instance's commands go through the transport of the instance service, for its instance id; a
// service is not built just to send one.
host_api::HostCommandContext instanceContext(platform::ProviderContainer& container) {
  return {container.read(host_api::instanceCommandTransportProvider),
          container.read(host_api::instanceIdProvider)};
}

}  // namespace

void triggerInstance(platform::ProviderContainer& container, generated::TriggerInstanceAction action) {
  const auto context = instanceContext(container);
  generated::TriggerInstanceRequest request;
  request.set_instanceid(context.matrixId);
  request.set_action(action);
  context.send(request);
}

void showVornakitPlugin(platform::ProviderContainer& container) {
  triggerInstance(container, generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN);
}
void playArrangement(platform::ProviderContainer& container) {
  triggerInstance(container, generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY);
}
void stopArrangement(platform::ProviderContainer& container) {
  triggerInstance(container, generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_STOP);
}
void pauseArrangement(platform::ProviderContainer& container) {
  // Pause works as a toggle: PLAYING_PAUSED or RECORDING_PAUSED sends PLAY, while every other
  // state, STOPPED and UNKNOWN included, sends PAUSE.
  const bool paused = isArrangementPaused(container.read(host_api::arrangementPlayStateProvider));
  triggerInstance(container, paused ? generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY
                                    : generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PAUSE);
}
void hideApp(platform::ProviderContainer& container) {
  triggerInstance(container, generated::TRIGGER_INSTANCE_ACTION_HIDE_APP);
}
void saveProject(platform::ProviderContainer& container) {
  triggerInstance(container, generated::TRIGGER_INSTANCE_ACTION_SAVE_PROJECT);
}

void midiPanic(platform::ProviderContainer& container) {
  generated::TriggerGlobalRequest request;
  request.set_action(generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC);
  container.read(host_api::instanceCommandTransportProvider)->send(request);
}

void toggleGlobalControl(platform::ProviderContainer& container) {
  const auto& current = container.read(host_api::instanceSettingsNotifier);
  // The toggled settings go out as JSON text; the notifier is not written here, so what it holds
  // changes only by other means.
  const auto next = model::withGlobalControlToggled(current, current.control.globalControlEnabled);
  const auto context = instanceContext(container);
  generated::SetInstanceSettingsRequest request;
  request.set_instanceid(context.matrixId);
  request.set_settings(model::toJsonText(next));
  context.send(request);
}

void refresh(platform::ProviderContainer& container) {
  // Read without an exists check, unlike the two services below, so this one is subscribed on
  // every refresh.
  container.read(host_api::backboneServiceProvider)->subscribe();
  // A service that does not exist has nothing on screen to bring up to date.
  if (container.exists(host_api::instanceServiceProvider))
    container.read(host_api::instanceServiceProvider)->subscribe();
  if (container.exists(host_api::matrixServiceProvider))
    container.read(host_api::matrixServiceProvider)->subscribe();
}

bool isArrangementPaused(generated::ArrangementPlayState state) {
  return state == generated::ARRANGEMENT_PLAY_STATE_PLAYING_PAUSED ||
         state == generated::ARRANGEMENT_PLAY_STATE_RECORDING_PAUSED;
}

// Not the opposite of isArrangementPaused: PLAYING_PAUSED makes both true, while RECORDING_PAUSED
// is paused but not playing.
bool isArrangementPlaying(generated::ArrangementPlayState state) {
  switch (state) {
    case generated::ARRANGEMENT_PLAY_STATE_UNKNOWN:
    case generated::ARRANGEMENT_PLAY_STATE_STOPPED:
    case generated::ARRANGEMENT_PLAY_STATE_RECORDING:
    case generated::ARRANGEMENT_PLAY_STATE_RECORDING_PAUSED:
      return false;
    // States not listed above count as playing, and so would a value later added to the enum; one
    // that must not needs its own case.
    default:
      return true;
  }
}

void selectInstance(platform::ProviderContainer& container, const std::string& key) {
  // The new location is derived from the current page and applied through its path, so the switch
  // takes the router's way instead of setting the page provider directly.
  const PageLocation next = withInstanceKey(container.read(currentPageProvider), key);
  platform::navigateToPath(container, pathOf(next));
}

}  // namespace vornakit::app

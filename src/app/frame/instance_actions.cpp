/*
 * Thin functions that turn user actions into host commands. The instance actions go through
 * triggerInstance, which makes a command context from the container for each call, while MIDI
 * panic uses the global context. Play state and settings are read from the container at the moment
 * of the call, so callers pass no state. Refreshing and choosing an instance work on the
 * container's services and its current page instead.
 */
#include "app/frame/instance_actions.h"

#include "app/pages/routes.h"
#include "host_api/global_commands.h"
#include "host_api/global_state.h"
#include "host_api/instance_commands.h"
#include "host_api/service_providers.h"
#include "model/instance_settings.h"
#include "platform/router.h"

namespace vornakit::app {

void triggerInstance(platform::ProviderContainer& container, generated::TriggerInstanceAction action) {
  host_api::triggerInstance(host_api::instanceCommandContext(container), action);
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
  // Read at the time of the press, so one control serves both directions. Paused playback and
  // paused recording are both continued with the play command.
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
  host_api::triggerGlobal(host_api::globalCommandContext(container),
                          generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC);
}

void toggleGlobalControl(platform::ProviderContainer& container) {
  // The complete settings are sent back with global control changed; the local state is not
  // written here.
  const auto& current = container.read(host_api::instanceSettingsNotifier);
  host_api::setInstanceSettings(
      host_api::instanceCommandContext(container),
      model::withGlobalControlToggled(current, current.control.globalControlEnabled));
}

void refresh(platform::ProviderContainer& container) {
  // The global subscription is restarted unconditionally and first; the other two only if their
  // service is there already.
  container.read(host_api::backboneServiceProvider)->subscribe();
  // A service that does not exist has nothing on screen to bring up to date.
  if (container.exists(host_api::instanceServiceProvider))
    container.read(host_api::instanceServiceProvider)->subscribe();
  // exists() is asked before read() because reading a provider can create it, which a refresh must
  // not do.
  if (container.exists(host_api::matrixServiceProvider))
    container.read(host_api::matrixServiceProvider)->subscribe();
}

bool isArrangementPaused(generated::ArrangementPlayState state) {
  return state == generated::ARRANGEMENT_PLAY_STATE_PLAYING_PAUSED ||
         state == generated::ARRANGEMENT_PLAY_STATE_RECORDING_PAUSED;
}

// Lists the states that do not count as playing, so any other value does. Paused playback is not
// in the list: for it, both this function and isArrangementPaused return true, whereas paused
// recording is paused only.
bool isArrangementPlaying(generated::ArrangementPlayState state) {
  switch (state) {
    case generated::ARRANGEMENT_PLAY_STATE_UNKNOWN:
    case generated::ARRANGEMENT_PLAY_STATE_STOPPED:
    case generated::ARRANGEMENT_PLAY_STATE_RECORDING:
    case generated::ARRANGEMENT_PLAY_STATE_RECORDING_PAUSED:
      return false;
    default:
      return true;
  }
}

void selectInstance(platform::ProviderContainer& container, const std::string& key) {
  // Starts from the current page so that the kind of page is kept and only the instance changes;
  // the move itself goes through the router as a path.
  const PageLocation next = withInstanceKey(container.read(currentPageProvider), key);
  platform::navigateToPath(container, pathOf(next));
}

}  // namespace vornakit::app

#pragma once
// What the title bar, the navigation bar and the home page do to a plug-in instance: show the
// plug-in, drive REAPER's arrangement, save the project, hide the app, MIDI panic, global control,
// refresh, and picking another instance. Commands are sent without waiting; failures reach the error
// reporter.
#include <string>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "platform/state_container.h"

namespace vornakit::app {

void triggerInstance(platform::ProviderContainer& container, generated::TriggerInstanceAction action);
void showVornakitPlugin(platform::ProviderContainer& container);
void playArrangement(platform::ProviderContainer& container);
void stopArrangement(platform::ProviderContainer& container);
// Pauses, or resumes (plays) when the arrangement is paused.
void pauseArrangement(platform::ProviderContainer& container);
void hideApp(platform::ProviderContainer& container);
void saveProject(platform::ProviderContainer& container);
void midiPanic(platform::ProviderContainer& container);
void toggleGlobalControl(platform::ProviderContainer& container);
// Restarts the global subscription, then those of the instance and of the matrix services that exist.
void refresh(platform::ProviderContainer& container);

bool isArrangementPaused(generated::ArrangementPlayState state);
// The play control pulsates while the arrangement plays (neither stopped, unknown nor recording).
bool isArrangementPlaying(generated::ArrangementPlayState state);

// Goes to the current page of the instance with key `key` (home stays home).
void selectInstance(platform::ProviderContainer& container, const std::string& key);

}  // namespace vornakit::app

#pragma once
// The app-wide commands and queries: global triggers, the app settings that the host keeps for an
// embedded app, and the engine settings. They carry no instance id and go through the backbone
// service's transports.
//
//   triggerGlobal(globalCommandContext(container), generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC);
#include <optional>
#include <string>

#include "host_api/command_context.h"
#include "platform/future.h"
#include "platform/state_container.h"

namespace generated {
enum TriggerGlobalAction : int;
}  // namespace generated

namespace vornakit::model {
struct Settings;
struct RondelaySettings;
}  // namespace vornakit::model

namespace vornakit::host_api {

// The backbone service's command transport, read without building the service.
GlobalCommandContext globalCommandContext(platform::ProviderContainer& container);

void triggerGlobal(const GlobalCommandContext& context, generated::TriggerGlobalAction action);
// SetAppSettings with the settings document as stored (two-space indentation).
void setAppSettings(const GlobalCommandContext& context, const model::Settings& settings);
// SetRondelayEngineSettings with the whole engine settings document as JSON text.
void setRondelayEngineSettings(const GlobalCommandContext& context, const model::RondelaySettings& settings);

// GetAppSettings: the settings text, absent when the host sends none.
platform::Future<std::optional<std::string>> appSettingsQuery(const QueryTransport& queries);

}  // namespace vornakit::host_api

#pragma once
// The instance-scope commands and queries of the shell: triggers of an instance, its settings and
// the custom data the app keeps in it. Each builds its request with the context's instance id and
// sends it without waiting; an id out of the wire's range throws Uint32RangeError and nothing is sent.
//
//   triggerInstance(instanceCommandContext(container), generated::TRIGGER_INSTANCE_ACTION_SAVE_PROJECT);
#include <optional>
#include <string>

#include "host_api/command_context.h"
#include "platform/future.h"
#include "platform/state_container.h"

namespace generated {
enum TriggerInstanceAction : int;
}  // namespace generated

namespace vornakit::model {
struct InstanceSettings;
}  // namespace vornakit::model

namespace vornakit::host_api {

// The context of the current instance: the instance service's transport and id, read without
// building the service.
InstanceCommandContext instanceCommandContext(platform::ProviderContainer& container);

void triggerInstance(const InstanceCommandContext& context, generated::TriggerInstanceAction action);
// SetInstanceSettings with the whole settings document as JSON text.
void setInstanceSettings(const InstanceCommandContext& context, const model::InstanceSettings& settings);
void setCustomInstanceData(const InstanceCommandContext& context, const std::string& customKey,
                           const std::string& customData);

// GetCustomInstanceData of the current instance under `customKey`: none when the host has no data.
platform::Future<std::optional<std::string>> customInstanceDataQuery(platform::ProviderContainer& container,
                                                                     const std::string& customKey);

}  // namespace vornakit::host_api

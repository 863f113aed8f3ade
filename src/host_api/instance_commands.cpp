/*
 * Builds instance-scope requests and sends them through a small context made of a transport and an
 * instance id. Callers take that context from the container first and pass it to the send
 * functions, which keep no state of their own. The custom data query takes the container instead,
 * because it needs the query transport, and answers through a future.
 */
#include "host_api/instance_commands.h"

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "model/instance_settings.h"
#include "model/json_io.h"

namespace vornakit::host_api {

InstanceCommandContext instanceCommandContext(platform::ProviderContainer& container) {
  return {container.read(instanceCommandTransportProvider), container.read(instanceIdProvider)};
}

void triggerInstance(const InstanceCommandContext& context, generated::TriggerInstanceAction action) {
  context.send(triggerInstanceRequest(context.instanceId, action));
}

void setInstanceSettings(const InstanceCommandContext& context, const model::InstanceSettings& settings) {
  // The whole document is serialized on every call, so a caller that changes one setting must pass
  // the others along with it.
  context.send(setInstanceSettingsRequest(context.instanceId, model::toJsonText(settings)));
}

void setCustomInstanceData(const InstanceCommandContext& context, const std::string& customKey,
                           const std::string& customData) {
  context.send(setCustomInstanceDataRequest(context.instanceId, customKey, customData));
}

platform::Future<std::optional<std::string>> customInstanceDataQuery(platform::ProviderContainer& container,
                                                                     const std::string& customKey) {
  // The id is read when the query is made, so a later change of the current instance does not
  // redirect this request.
  const auto request = getCustomInstanceDataRequest(container.read(instanceIdProvider), customKey);
  return container.read(instanceQueryTransportProvider)
      ->getCustomInstanceData(request)
      .then([](const generated::GetCustomInstanceDataReply& reply) -> std::optional<std::string> {
        // Presence is tested, not emptiness: a reply whose data is set to an empty string yields
        // an empty string, and only an unset field yields none.
        if (!reply.has_data()) return std::nullopt;
        return reply.data();
      });
}

}  // namespace vornakit::host_api

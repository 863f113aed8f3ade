/*
 * Builds app-wide requests and passes them to a transport: commands go out through a context taken
 * from the container, the query through a transport given by the caller. Settings are turned into
 * text here, before the request is built.
 */
#include "host_api/global_commands.h"

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "model/app_settings.h"
#include "model/engine_settings.h"
#include "model/json_io.h"

namespace vornakit::host_api {

GlobalCommandContext globalCommandContext(platform::ProviderContainer& container) {
  return {container.read(instanceCommandTransportProvider)};
}

void triggerGlobal(const GlobalCommandContext& context, generated::TriggerGlobalAction action) {
  context.send(triggerGlobalRequest(action));
}

void setAppSettings(const GlobalCommandContext& context, const model::Settings& settings) {
  context.send(setAppSettingsRequest(model::settingsToStoredText(settings)));
}

void setRondelayEngineSettings(const GlobalCommandContext& context, const model::RondelaySettings& settings) {
  context.send(setRondelayEngineSettingsRequest(model::toJsonText(settings)));
}

platform::Future<std::optional<std::string>> appSettingsQuery(const QueryTransport& queries) {
  return queries.getAppSettings(generated::GetAppSettingsRequest())
      .then([](const generated::GetAppSettingsReply& reply) -> std::optional<std::string> {
        // Presence decides, not content: a field that was sent but is empty still yields a text,
        // so callers can tell it from no settings at all.
        if (!reply.has_appsettings()) return std::nullopt;
        return reply.appsettings();
      });
}

}  // namespace vornakit::host_api

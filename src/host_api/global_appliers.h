#pragma once
// Applies the global, engine, instance and unit updates, each reply in list order. A document that
// does not read throws; the updates after it are not applied.
#include "generated/global_updates.pb.h"
#include "platform/state_container.h"

namespace vornakit::host_api {

class BackboneUpdateHandler;

void applyGlobalUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalGlobalUpdatesReply& reply);
void applyGlobalUpdate(platform::ProviderContainer& container,
                       const generated::OccasionalGlobalUpdate& update);
void applyEngineUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalRondelayEngineUpdatesReply& reply);
// Everything-changed updates reopen subscriptions through `handler`.
void applyInstanceUpdates(BackboneUpdateHandler& handler,
                          const generated::GetOccasionalInstanceUpdatesReply& reply);
void applyUnitUpdates(BackboneUpdateHandler& handler, const generated::GetOccasionalUnitUpdatesReply& reply);

// Keeps the holder as it was, with a warning, when either version text is not a version.
void applyUpdateInfo(platform::ProviderContainer& container, const generated::UpdateInfo& info);

}  // namespace vornakit::host_api

#pragma once
// The providers at the root of the host connection: target, gRPC channel and its state, service
// client, instance id, and the embedded counterparts (host handle, pending-query registry).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host_api/connection_state.h"
#include "host_api/connection_target.h"
#include "host_api/grpc_channel.h"
#include "host_api/host_transports.h"
#include "host_api/vornakit_service_client.h"
#include "platform/providers.h"

namespace vornakit::host_api {

// A plug-in instance as the global updates list it.
struct KnownInstance {
  std::uint32_t id = 0;
  std::string key;
  friend bool operator==(const KnownInstance&, const KnownInstance&) = default;
};

// How the app reaches its host: over gRPC, or through the embedded bridge of the instance that
// started it.
struct ConnectionMode {
  // The instance that hosts the app through the bridge; none over gRPC.
  std::optional<std::uint32_t> embeddedInstanceId;
  bool isEmbedded() const { return embeddedInstanceId.has_value(); }
  friend bool operator==(const ConnectionMode&, const ConnectionMode&) = default;
};

// Starts as gRPC; connectEmbeddedBridge() switches it once the bridge is active. Every provider that
// builds a transport, a subscriber or the settings store watches it for its form.
extern const platform::StateProvider<ConnectionMode> connectionModeProvider;
// True when `container` talks to its host through the embedded bridge.
bool isEmbeddedMode(platform::ProviderContainer& container);

// Set once by the command line; starts as gRPC to 127.0.0.1, port 39051.
extern const platform::StateProvider<ConnectionTarget> connectionTargetProvider;
// The gRPC target, none when the target is embedded.
extern const platform::Provider<std::optional<GrpcConnection>> grpcTargetProvider;
// Options of the channels built by grpcChannelProvider (tests shorten nothing by default).
extern const platform::Provider<GrpcChannelOptions> grpcChannelOptionsProvider;
extern const platform::Provider<std::shared_ptr<GrpcChannel>> grpcChannelProvider;
// Written by the channel's state handler; starts `idle`.
extern const platform::StateProvider<ConnectionState> connectionStateProvider;
extern const platform::Provider<std::shared_ptr<VornakitServiceClient>> grpcClientProvider;

// The route parameter `instanceKeyOrId` of the current page, none outside an instance (the shell
// writes it).
extern const platform::StateProvider<std::optional<std::string>> currentInstanceKeyProvider;
// The plug-in instances of the latest global update (the global update applier writes it).
extern const platform::StateProvider<std::vector<KnownInstance>> knownInstancesProvider;
// The id of the instance that the current key names: the embedded host's instance, else the key's
// digits, else the id of the known instance with that key; none while no key is set or no known
// instance has it. The services of an instance wait for it.
extern const platform::Provider<std::optional<std::uint32_t>> knownInstanceIdProvider;
// knownInstanceIdProvider, 0 while there is none.
extern const platform::Provider<std::uint32_t> instanceIdProvider;

extern const platform::Provider<EmbeddedHostHandle> embeddedHostHandleProvider;
extern const platform::Provider<std::shared_ptr<PendingHostQueries>> pendingHostQueriesProvider;

// Puts `container` in embedded mode with the active bridge's instance id and routes every Reply of
// the embedded host into it: query replies to its pending-query registry, events to its update
// handlers. Call once after activation; without an active bridge nothing changes.
void connectEmbeddedBridge(platform::ProviderContainer& container);

// The instance id that a route key names: digits are the id, else the first known instance with
// that key, else 0.
std::uint32_t instanceIdForKey(const std::string& key, const std::vector<KnownInstance>& instances);

}  // namespace vornakit::host_api

/*
 * Wires up the host connection as a graph of providers, in which a changed target, mode or
 * instance key rebuilds what depends on it. On the gRPC side, the target and options yield a
 * channel, the channel yields the client, and the channel's state events flow back into the
 * container, where a shutdown invalidates the channel provider. On the embedded side,
 * connectEmbeddedBridge sets the mode, and incoming replies are passed to the pending queries or
 * the event dispatcher. Both sides share the instance id, which comes from the mode when embedded
 * and otherwise from the route key.
 */
#include "host_api/connection_providers.h"

#include <QTimer>
#include <charconv>

#include "generated/envelope.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/notifications.h"
#include "host_api/update_handlers.h"
#include "platform/logger.h"

namespace vornakit::host_api {

using platform::Ref;

namespace {

constexpr int kIdleTerminationDelayMs = 1000;

const platform::Logger& rootLog() {
  return platform::Logger::root();
}

// What the app does with each state of a channel it built.
void handleConnectionState(platform::ProviderContainer& container, const std::weak_ptr<GrpcChannel>& channel,
                           ConnectionState state) {
  rootLog().fine("GRPC connection event: " + std::string(connectionStateName(state)));
  // Published before the switch, so watchers see the shutdown state before the channel provider is
  // invalidated.
  container.set(connectionStateProvider, state);
  switch (state) {
    case ConnectionState::ready:
      rootLog().fine("GRPC connection ready ");
      break;
    case ConnectionState::idle:
      // Not cancelled by later states: an idle channel is always rebuilt afresh.
      QTimer::singleShot(kIdleTerminationDelayMs, container.context(), [channel] {
        // The timer holds the channel weakly: if it was replaced and released within the delay,
        // there is nothing left to terminate.
        auto live = channel.lock();
        if (!live) return;
        rootLog().fine("Terminating GRPC connection in response to idle state");
        // Ending the channel leads to the shutdown case below, which is what gets a new one built.
        live->terminate();
      });
      break;
    case ConnectionState::shutdown:
      rootLog().fine("Invalidating GRPC connection provider in response to shutdown state");
      container.invalidate(grpcChannelProvider);
      break;
    case ConnectionState::connecting:
    case ConnectionState::transientFailure:
      break;
  }
}

// Accepts digits only and the whole text: "007" gives 7, while "", "-1" and "12a" fail.
// "4294967296" also fails, because from_chars reports overflow for a uint32.
bool parseDecimal(const std::string& text, std::uint32_t& out) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Digits win over the list: "12" gives 12 even when no known instance has that id. A number too
// large for uint32 fails to parse and is then looked up as an ordinary key; the first match
// counts.
std::optional<std::uint32_t> findInstanceIdForKey(const std::string& key,
                                                  const std::vector<KnownInstance>& instances) {
  std::uint32_t id = 0;
  if (parseDecimal(key, id)) return id;
  for (const auto& instance : instances) {
    if (instance.key == key) return instance.id;
  }
  return std::nullopt;
}

}  // namespace

const platform::StateProvider<ConnectionMode> connectionModeProvider{"connectionModeProvider",
                                                                     [] { return ConnectionMode{}; }};

bool isEmbeddedMode(platform::ProviderContainer& container) {
  return container.read(connectionModeProvider).isEmbedded();
}

std::uint32_t instanceIdForKey(const std::string& key, const std::vector<KnownInstance>& instances) {
  return findInstanceIdForKey(key, instances).value_or(0);
}

const platform::StateProvider<ConnectionTarget> connectionTargetProvider{
    "connectionTargetProvider", [] { return ConnectionTarget{GrpcConnection{}}; }};

const platform::Provider<std::optional<GrpcConnection>> grpcTargetProvider{
    "grpcTargetProvider", [](Ref& ref) -> std::optional<GrpcConnection> {
      const auto& target = ref.watch(connectionTargetProvider);
      if (const auto* grpc = std::get_if<GrpcConnection>(&target)) return *grpc;
      return std::nullopt;
    }};

const platform::Provider<GrpcChannelOptions> grpcChannelOptionsProvider{"grpcChannelOptionsProvider",
                                                                        [] { return GrpcChannelOptions{}; }};

const platform::Provider<std::shared_ptr<GrpcChannel>> grpcChannelProvider{
    "grpcChannelProvider", [](Ref& ref) {
      rootLog().fine("Creating GRPC channel");
      // An embedded target has no gRPC address, so a channel built then uses the default host and
      // port. Both watches make a new target or new options replace the channel.
      const auto target = ref.watch(grpcTargetProvider).value_or(GrpcConnection{});
      auto channel = GrpcChannel::create(target, ref.watch(grpcChannelOptionsProvider));
      auto& container = ref.container();
      // The listener refers to the channel weakly so that it doesn't itself keep the channel
      // alive. The container is captured by reference and must outlive the subscription.
      auto listening = std::make_shared<platform::Subscription>(channel->listenToState(
          [&container, weak = std::weak_ptr<GrpcChannel>(channel)](ConnectionState state) {
            handleConnectionState(container, weak, state);
          }));
      // This callback's shared pointers hold the channel and its subscription until disposal;
      // without the stored subscription, state events would have no owner here.
      ref.onDispose([channel, listening] {
        rootLog().fine("Disposing (terminating) GRPC channel");
        // Our own termination must not invalidate the provider that is replacing this channel.
        listening->reset();
        channel->terminate();
      });
      return channel;
    }};

const platform::StateProvider<ConnectionState> connectionStateProvider{"connectionStateProvider",
                                                                       [] { return ConnectionState::idle; }};

const platform::Provider<std::shared_ptr<VornakitServiceClient>> grpcClientProvider{
    "grpcClientProvider", [](Ref& ref) {
      rootLog().fine("Creating GRPC client");
      // Watching the channel means that a rebuilt channel also gives a new client, so a client
      // shouldn't be kept beyond the provider's value.
      return std::make_shared<VornakitServiceClient>(ref.watch(grpcChannelProvider));
    }};

const platform::StateProvider<std::optional<std::string>> currentInstanceKeyProvider{
    "currentInstanceKeyProvider", [] { return std::optional<std::string>(); }};

const platform::StateProvider<std::vector<KnownInstance>> knownInstancesProvider{
    "knownInstancesProvider", [] { return std::vector<KnownInstance>(); }};

const platform::Provider<std::optional<std::uint32_t>> knownInstanceIdProvider{
    "knownInstanceIdProvider", [](Ref& ref) -> std::optional<std::uint32_t> {
      // Embedded mode returns before the route key is watched, so page changes don't affect the id
      // there.
      if (const auto& mode = ref.watch(connectionModeProvider); mode.isEmbedded()) {
        return *mode.embeddedInstanceId;
      }
      const auto& key = ref.watch(currentInstanceKeyProvider);
      if (!key) return std::nullopt;
      std::uint32_t id = 0;
      // Parsed here before the list is watched: with a numeric key, this provider doesn't depend
      // on knownInstancesProvider and isn't rebuilt by each global update.
      if (parseDecimal(*key, id)) return id;
      return findInstanceIdForKey(*key, ref.watch(knownInstancesProvider));
    }};

// Here 0 may mean "none yet"; code that must tell the difference has to use
// knownInstanceIdProvider.
const platform::Provider<std::uint32_t> instanceIdProvider{
    "instanceIdProvider", [](Ref& ref) { return ref.watch(knownInstanceIdProvider).value_or(0); }};

const platform::Provider<EmbeddedHostHandle> embeddedHostHandleProvider{
    "embeddedHostHandleProvider", [](Ref& ref) { return EmbeddedHostHandle{ref.watch(instanceIdProvider)}; }};

const platform::Provider<std::shared_ptr<PendingHostQueries>> pendingHostQueriesProvider{
    "pendingHostQueriesProvider", [](Ref& ref) {
      // Replies may come after every asker is gone; they must still find their entry.
      ref.keepAlive();
      // A different instance id gives a new handle and with it a new, empty registry.
      const auto handle = ref.watch(embeddedHostHandleProvider);
      auto& container = ref.container();
      return std::make_shared<PendingHostQueries>(handle,
                                                  [&container](const model::Notification& notification) {
                                                    showNotification(container, notification);
                                                  });
    }};

void connectEmbeddedBridge(platform::ProviderContainer& container) {
  auto* bridge = EmbeddedHostBridge::current();
  if (!bridge) return;
  // The mode is set before the reply handler, so providers first read while handling a reply
  // already see embedded mode.
  container.set(connectionModeProvider, ConnectionMode{bridge->instanceId()});
  // The handler keeps a reference to the container, which must therefore outlive the handler's use
  // by the bridge.
  bridge->setReplyHandler([&container](const generated::Reply& reply) {
    switch (reply.value_case()) {
      case generated::Reply::kQueryReply:
        // Looked up for each reply instead of captured once, so replies go to the current registry
        // after a rebuild.
        container.read(pendingHostQueriesProvider)->complete(reply.queryreply());
        break;
      case generated::Reply::kEventReply:
        dispatchHostEvent(container, reply.eventreply());
        break;
      case generated::Reply::VALUE_NOT_SET:
        break;
    }
  });
}

}  // namespace vornakit::host_api

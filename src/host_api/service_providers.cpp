/*
 * Wires the host API's object graph: connection mode and instance id at the bottom, then
 * transports and subscribers, then update handlers, and the services on top. What a builder
 * watches decides when its object is replaced, so each branch watches just the source it uses. A
 * service provider opens its service's subscriptions while building it and registers their end for
 * disposal. Service and handler get their subscriber from the same provider, so a service cancels
 * the streams its own handler is fed from.
 */
#include "host_api/service_providers.h"

#include "host_api/connection_providers.h"
#include "platform/logger.h"

namespace vornakit::host_api {

using platform::Ref;

namespace {

// Reads the mode with `watch`, so a builder that calls this is rebuilt when the mode changes.
bool embedded(Ref& ref) {
  return ref.watch(connectionModeProvider).isEmbedded();
}

// Shared by the matrix and the instance provider, each of which runs it for itself. The gRPC
// client is not watched in embedded mode, so a new client does not replace an embedded transport.
std::shared_ptr<CommandTransport> buildCommandTransport(Ref& ref) {
  if (embedded(ref)) return CommandTransport::embedded(ref.watch(embeddedHostHandleProvider));
  return CommandTransport::grpc(ref.watch(grpcClientProvider));
}

std::shared_ptr<QueryTransport> buildQueryTransport(Ref& ref) {
  // Embedded queries go through the pending host queries, not through the host handle that
  // embedded commands use.
  if (embedded(ref)) return QueryTransport::embedded(ref.watch(pendingHostQueriesProvider));
  return QueryTransport::grpc(ref.watch(grpcClientProvider));
}

const platform::Logger& rootLog() {
  return platform::Logger::root();
}

}  // namespace

const platform::Provider<std::shared_ptr<CommandTransport>> matrixCommandTransportProvider{
    "matrixCommandTransportProvider", buildCommandTransport};
const platform::Provider<std::shared_ptr<QueryTransport>> matrixQueryTransportProvider{
    "matrixQueryTransportProvider", buildQueryTransport};
const platform::Provider<std::shared_ptr<CommandTransport>> instanceCommandTransportProvider{
    "instanceCommandTransportProvider", buildCommandTransport};
const platform::Provider<std::shared_ptr<QueryTransport>> instanceQueryTransportProvider{
    "instanceQueryTransportProvider", buildQueryTransport};

const platform::Provider<std::shared_ptr<MatrixSubscriber>> matrixSubscriberProvider{
    "matrixSubscriberProvider", [](Ref& ref) {
      // The instance id doubles as the matrix id: an instance's matrix is addressed by the same
      // number.
      const auto matrixId = ref.watch(instanceIdProvider);
      if (embedded(ref)) return MatrixSubscriber::embedded(ref.watch(embeddedHostHandleProvider), matrixId);
      return MatrixSubscriber::grpc(ref.watch(grpcClientProvider), matrixId);
    }};

const platform::Provider<std::shared_ptr<InstanceSubscriber>> instanceSubscriberProvider{
    "instanceSubscriberProvider", [](Ref& ref) {
      const auto instanceId = ref.watch(instanceIdProvider);
      if (embedded(ref))
        return InstanceSubscriber::embedded(ref.watch(embeddedHostHandleProvider), instanceId);
      return InstanceSubscriber::grpc(ref.watch(grpcClientProvider), instanceId);
    }};

// Does not watch the instance id, so switching to another instance leaves this subscriber in
// place.
const platform::Provider<std::shared_ptr<GlobalSubscriber>> globalSubscriberProvider{
    "globalSubscriberProvider", [](Ref& ref) {
      if (embedded(ref)) return GlobalSubscriber::embedded(ref.watch(embeddedHostHandleProvider));
      return GlobalSubscriber::grpc(ref.watch(grpcClientProvider));
    }};

const platform::Provider<std::shared_ptr<MatrixUpdateHandler>> matrixUpdateHandlerProvider{
    "matrixUpdateHandlerProvider", [](Ref& ref) {
      // The handler gets the container itself, as applying updates means writing to state held
      // there.
      return std::make_shared<MatrixUpdateHandler>(ref.container(), ref.watch(matrixSubscriberProvider),
                                                   ref.watch(matrixUpdateApplierProvider));
    }};

const platform::Provider<std::shared_ptr<BackboneUpdateHandler>> backboneUpdateHandlerProvider{
    "backboneUpdateHandlerProvider", [](Ref& ref) {
      // Rebuilt with the global subscriber too, whose streams feed it.
      ref.watch(globalSubscriberProvider);
      // One handler serves two services: the instance service passes it to the instance
      // subscriber, the backbone service to the global one.
      return std::make_shared<BackboneUpdateHandler>(ref.container(), ref.watch(instanceSubscriberProvider),
                                                     ref.watch(backboneUpdateApplierProvider));
    }};

const platform::Provider<std::shared_ptr<MatrixService>> matrixServiceProvider{
    "matrixServiceProvider", [](Ref& ref) {
      rootLog().fine("Creating matrix service");
      auto service = std::make_shared<MatrixService>(
          ref.watch(matrixCommandTransportProvider), ref.watch(matrixQueryTransportProvider),
          ref.watch(matrixSubscriberProvider), ref.watch(matrixUpdateHandlerProvider),
          ref.watch(instanceIdProvider));
      service->subscribe();
      // The hook captures the shared pointer by value, which keeps the service alive until its
      // streams are cancelled.
      ref.onDispose([service] { service->dispose(); });
      return service;
    }};

const platform::Provider<std::shared_ptr<InstanceService>> instanceServiceProvider{
    "instanceServiceProvider", [](Ref& ref) {
      rootLog().fine("Creating instance service");
      auto service = std::make_shared<InstanceService>(
          ref.watch(instanceCommandTransportProvider), ref.watch(instanceQueryTransportProvider),
          ref.watch(instanceSubscriberProvider), ref.watch(backboneUpdateHandlerProvider),
          ref.watch(instanceIdProvider));
      service->subscribe();
      ref.onDispose([service] { service->dispose(); });
      return service;
    }};

const platform::Provider<std::shared_ptr<BackboneService>> backboneServiceProvider{
    "backboneServiceProvider", [](Ref& ref) {
      rootLog().fine("Creating backbone service");
      // Uses the instance scope's transports, as there are none for the global scope. A changed
      // instance id still rebuilds this service, through the handler and its instance subscriber,
      // while the global subscriber stays the same. The old service's `dispose()` therefore has to
      // run before the new one's `subscribe()`, or it would cancel on the subscriber the new
      // service has just used.
      auto service = std::make_shared<BackboneService>(
          ref.watch(instanceCommandTransportProvider), ref.watch(instanceQueryTransportProvider),
          ref.watch(globalSubscriberProvider), ref.watch(backboneUpdateHandlerProvider));
      service->subscribe();
      ref.onDispose([service] { service->dispose(); });
      return service;
    }};

// The return type has to be spelled out, because a lambda cannot deduce one from a braced list.
const platform::Provider<HostCommandContext> hostCommandContextProvider{
    "hostCommandContextProvider", [](Ref& ref) -> HostCommandContext {
      return {ref.watch(matrixCommandTransportProvider), ref.watch(instanceIdProvider)};
    }};

const platform::Provider<bool> connectionProblemProvider{"connectionProblemProvider", [](Ref& ref) {
                                                           // Returns before the connection state is watched, so
                                                           // in embedded mode changes of that state do not
                                                           // rebuild this provider.
                                                           if (embedded(ref)) return false;
                                                           return ref.watch(connectionStateProvider) !=
                                                                  ConnectionState::ready;
                                                         }};

}  // namespace vornakit::host_api

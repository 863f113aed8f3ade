#pragma once
// The providers of the transports, subscribers, update handlers and services. Each picks its gRPC or
// embedded form by the connection mode, and is rebuilt with what it watches (a new channel after a
// shutdown, another instance id).
#include <memory>

#include "host_api/host_transports.h"
#include "host_api/services.h"
#include "host_api/subscribers.h"
#include "host_api/update_handlers.h"
#include "platform/providers.h"

namespace vornakit::host_api {

extern const platform::Provider<std::shared_ptr<CommandTransport>> matrixCommandTransportProvider;
extern const platform::Provider<std::shared_ptr<QueryTransport>> matrixQueryTransportProvider;
extern const platform::Provider<std::shared_ptr<MatrixSubscriber>> matrixSubscriberProvider;
extern const platform::Provider<std::shared_ptr<MatrixUpdateHandler>> matrixUpdateHandlerProvider;
extern const platform::Provider<std::shared_ptr<MatrixService>> matrixServiceProvider;

extern const platform::Provider<std::shared_ptr<CommandTransport>> instanceCommandTransportProvider;
extern const platform::Provider<std::shared_ptr<QueryTransport>> instanceQueryTransportProvider;
extern const platform::Provider<std::shared_ptr<InstanceSubscriber>> instanceSubscriberProvider;
extern const platform::Provider<std::shared_ptr<GlobalSubscriber>> globalSubscriberProvider;
extern const platform::Provider<std::shared_ptr<BackboneUpdateHandler>> backboneUpdateHandlerProvider;
extern const platform::Provider<std::shared_ptr<InstanceService>> instanceServiceProvider;
extern const platform::Provider<std::shared_ptr<BackboneService>> backboneServiceProvider;

// The command context of the current instance's matrix: the matrix service's transport and id,
// without building the service (sending must not open or close its streams).
extern const platform::Provider<HostCommandContext> hostCommandContextProvider;

// True when the app is not embedded and the gRPC connection is not ready.
extern const platform::Provider<bool> connectionProblemProvider;

}  // namespace vornakit::host_api

#pragma once
// The app in embedded mode for one test: the bridge installed with the test host's channel for the
// instance, a container connected to it, and the bridge uninstalled at the end.
#include <cstdint>

#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "platform/state_container.h"
#include "support/embedded_test_host.h"

namespace vornakit::host_api {

class EmbeddedSession {
 public:
  EmbeddedSession(test::EmbeddedTestHost& host, std::uint32_t instanceId) {
    activateEmbeddedMode(EmbeddedConnection{instanceId}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
    connectEmbeddedBridge(container);
    host.clearRequests();
  }
  ~EmbeddedSession() { EmbeddedHostBridge::uninstall(); }
  EmbeddedSession(const EmbeddedSession&) = delete;
  EmbeddedSession& operator=(const EmbeddedSession&) = delete;

  platform::ProviderContainer container;
};

}  // namespace vornakit::host_api

#pragma once
// What the command senders need, one context per scope: the transport, and the id that the scope's
// commands carry. A context is read from the container when a gesture is handled and not kept.
#include <cstdint>
#include <memory>
#include <vector>

#include "host_api/host_transports.h"

namespace vornakit::host_api {

// The transport that every context carries.
struct CommandContextBase {
  std::shared_ptr<CommandTransport> transport;
  // Sends a command (any request message of the command table) without waiting.
  void send(const google::protobuf::Message& request) const { transport->send(request); }
  // Sends commands of which each depends on the one before (see CommandTransport::sendInOrder).
  void sendInOrder(std::vector<std::shared_ptr<const google::protobuf::Message>> requests) const {
    transport->sendInOrder(std::move(requests));
  }
  friend bool operator==(const CommandContextBase&, const CommandContextBase&) = default;
};

// Matrix-scope commands (matrix, track, column, row, slot, clip, sequence): the id of the instance
// whose matrix the page shows.
struct HostCommandContext : CommandContextBase {
  std::uint32_t matrixId = 0;
  friend bool operator==(const HostCommandContext&, const HostCommandContext&) = default;
};

// Instance-scope commands: the id of the instance they go to.
struct InstanceCommandContext : CommandContextBase {
  std::uint32_t instanceId = 0;
  friend bool operator==(const InstanceCommandContext&, const InstanceCommandContext&) = default;
};

// App-wide commands (global triggers, app and engine settings, controllers): no id.
struct GlobalCommandContext : CommandContextBase {
  friend bool operator==(const GlobalCommandContext&, const GlobalCommandContext&) = default;
};

}  // namespace vornakit::host_api

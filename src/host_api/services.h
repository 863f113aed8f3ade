#pragma once
// The three service objects through which the pages talk to the plug-in: the matrix service and the
// instance service of one plug-in instance, and the backbone service for what is global. Each holds
// its transports, subscriber and update handler; views read a service from the container whenever
// they send, and never keep it.
#include <cstdint>
#include <memory>
#include <string>

#include "host_api/command_context.h"
#include "host_api/host_transports.h"
#include "platform/future.h"

namespace generated {
class GetClipDetailReply;
class GetArrangementInfoReply;
}  // namespace generated

namespace vornakit::host_api {

class MatrixSubscriber;
class InstanceSubscriber;
class GlobalSubscriber;
class MatrixUpdateHandler;
class BackboneUpdateHandler;

class MatrixService {
 public:
  MatrixService(std::shared_ptr<CommandTransport> commands, std::shared_ptr<QueryTransport> queries,
                std::shared_ptr<MatrixSubscriber> subscriber, std::shared_ptr<MatrixUpdateHandler> handler,
                std::uint32_t matrixId);

  std::uint32_t matrixId() const { return matrixId_; }
  HostCommandContext commandContext() const { return {commands_, matrixId_}; }
  const std::shared_ptr<CommandTransport>& commandTransport() const { return commands_; }
  const std::shared_ptr<QueryTransport>& queryTransport() const { return queries_; }
  const std::shared_ptr<MatrixSubscriber>& subscriber() const { return subscriber_; }
  const std::shared_ptr<MatrixUpdateHandler>& updateHandler() const { return handler_; }

  // Any matrix-scope command (matrix, track, column, row, slot, clip, sequence).
  void send(const google::protobuf::Message& request) const;

  platform::Future<generated::GetClipDetailReply> getClipDetail(const std::string& clipId) const;
  // The directory of the host's project; empty when the host sends none.
  platform::Future<std::string> getProjectDir() const;
  platform::Future<generated::GetArrangementInfoReply> getArrangementInfo() const;

  // The matrix-scope subscriptions.
  void subscribe();
  // On disposal: the gRPC streams of the matrix scope end, all but the engine's.
  void dispose();

 private:
  std::shared_ptr<CommandTransport> commands_;
  std::shared_ptr<QueryTransport> queries_;
  std::shared_ptr<MatrixSubscriber> subscriber_;
  std::shared_ptr<MatrixUpdateHandler> handler_;
  std::uint32_t matrixId_;
};

class InstanceService {
 public:
  InstanceService(std::shared_ptr<CommandTransport> commands, std::shared_ptr<QueryTransport> queries,
                  std::shared_ptr<InstanceSubscriber> subscriber,
                  std::shared_ptr<BackboneUpdateHandler> handler, std::uint32_t instanceId);

  std::uint32_t instanceId() const { return instanceId_; }
  InstanceCommandContext commandContext() const { return {commands_, instanceId_}; }
  const std::shared_ptr<CommandTransport>& commandTransport() const { return commands_; }
  const std::shared_ptr<QueryTransport>& queryTransport() const { return queries_; }
  const std::shared_ptr<InstanceSubscriber>& subscriber() const { return subscriber_; }

  // Any instance-scope command.
  void send(const google::protobuf::Message& request) const;

  void subscribe();
  void dispose();

 private:
  std::shared_ptr<CommandTransport> commands_;
  std::shared_ptr<QueryTransport> queries_;
  std::shared_ptr<InstanceSubscriber> subscriber_;
  std::shared_ptr<BackboneUpdateHandler> handler_;
  std::uint32_t instanceId_;
};

class BackboneService {
 public:
  BackboneService(std::shared_ptr<CommandTransport> commands, std::shared_ptr<QueryTransport> queries,
                  std::shared_ptr<GlobalSubscriber> subscriber,
                  std::shared_ptr<BackboneUpdateHandler> handler);

  GlobalCommandContext commandContext() const { return {commands_}; }
  const std::shared_ptr<CommandTransport>& commandTransport() const { return commands_; }
  const std::shared_ptr<QueryTransport>& queryTransport() const { return queries_; }
  const std::shared_ptr<GlobalSubscriber>& subscriber() const { return subscriber_; }

  // Any app-wide command (controllers, app settings, global triggers, engine settings).
  void send(const google::protobuf::Message& request) const;

  void subscribe();
  void dispose();

 private:
  std::shared_ptr<CommandTransport> commands_;
  std::shared_ptr<QueryTransport> queries_;
  std::shared_ptr<GlobalSubscriber> subscriber_;
  std::shared_ptr<BackboneUpdateHandler> handler_;
};

}  // namespace vornakit::host_api

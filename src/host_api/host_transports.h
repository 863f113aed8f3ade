#pragma once
// The objects through which commands and queries leave the app, each in a gRPC form (stand-alone)
// and an embedded form (through the host bridge). The form is chosen when the object is made and
// never changes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/future.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace generated {
class CommandRequest;
class Query;
class QueryReply;
class QueryResult;
class ProveAuthenticityRequest;
class ProveAuthenticityReply;
class GetClipDetailRequest;
class GetClipDetailReply;
class GetProjectDirRequest;
class GetProjectDirReply;
class GetHostInfoRequest;
class GetHostInfoReply;
class GetArrangementInfoRequest;
class GetArrangementInfoReply;
class GetAppSettingsRequest;
class GetAppSettingsReply;
class GetCompartmentDataRequest;
class GetCompartmentDataReply;
class GetCustomInstanceDataRequest;
class GetCustomInstanceDataReply;
}  // namespace generated

namespace vornakit::model {
struct Notification;
}

namespace vornakit::host_api {

class VornakitServiceClient;

// The per-instance handle on the embedded bridge: every Request sent through it carries its id.
struct EmbeddedHostHandle {
  std::uint32_t instanceId = 0;
  friend bool operator==(const EmbeddedHostHandle&, const EmbeddedHostHandle&) = default;

  // Wraps `command` into a Request with the instance id and hands it to the bridge. True when the
  // host was handed it.
  bool sendCommand(const generated::CommandRequest& command) const;
  void sendQuery(std::uint32_t queryId, const generated::Query& query) const;
};

// The command senders' way to the host: `handle.sendCommand(command)`.
inline void sendCommandToHost(const EmbeddedHostHandle& handle, const generated::CommandRequest& command) {
  handle.sendCommand(command);
}

// Puts `request` into the member of CommandRequest that carries its type; throws
// std::invalid_argument for a message that is no command.
void setCommandMember(generated::CommandRequest& command, const google::protobuf::Message& request);

// The app-wide query id counter: the current value, then one more. Starts at 0; never reused.
std::uint32_t takeQueryId();

// The queries sent to the host and not yet answered, by id (one registry per container).
class PendingHostQueries {
 public:
  using Notify = std::function<void(const model::Notification&)>;
  // Completes the waiting call from the QueryResult.
  using Completion = std::function<void(const generated::QueryResult&)>;
  using Failure = std::function<void(std::exception_ptr)>;

  PendingHostQueries(EmbeddedHostHandle handle, Notify notify);
  ~PendingHostQueries();

  const EmbeddedHostHandle& handle() const { return handle_; }

  // Records the waiting call under the next id, then sends the query. Returns the id.
  std::uint32_t send(const generated::Query& query, Completion complete, Failure fail);

  // A reply of the host: completes the query of its id (none: ignored). An `error` result shows a
  // notification and fails the call.
  void complete(const generated::QueryReply& reply);

  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    Completion complete;
    Failure fail;
  };
  EmbeddedHostHandle handle_;
  Notify notify_;
  std::map<std::uint32_t, Pending> pending_;
};

// The error of a query that the host answered with an error text.
class HostQueryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandTransport : public std::enable_shared_from_this<CommandTransport> {
 public:
  static std::shared_ptr<CommandTransport> grpc(std::shared_ptr<VornakitServiceClient> client);
  static std::shared_ptr<CommandTransport> embedded(EmbeddedHostHandle handle);

  bool isGrpc() const { return client_ != nullptr; }
  const EmbeddedHostHandle& embeddedHandle() const { return handle_; }

  // Sends a command without waiting. gRPC: the unary call of its method (commands that have none,
  // like the embedded-only ones, are not sent). Embedded: the matching member of CommandRequest,
  // through the bridge. Never throws: a failed call, or a message that is no command, reaches the
  // error reporter.
  void send(const google::protobuf::Message& request) const;

  // Sends commands that depend on each other one after the other: each leaves once the one before it
  // has completed, none after one that failed (the failure reaches the error reporter as with
  // send()). Two gRPC calls may otherwise reach the host in either order; embedded sending is
  // synchronous, so there they leave at once, in order.
  void sendInOrder(std::vector<std::shared_ptr<const google::protobuf::Message>> requests) const;

 private:
  // `onSuccess` runs once the host has answered the call without an error.
  void sendOverGrpc(const google::protobuf::Message& request, std::function<void()> onSuccess = {}) const;
  struct OrderedCommands;
  static void sendRemaining(const std::shared_ptr<OrderedCommands>& state);
  CommandTransport(std::shared_ptr<VornakitServiceClient> client, EmbeddedHostHandle handle)
      : client_(std::move(client)), handle_(handle) {}
  std::shared_ptr<VornakitServiceClient> client_;
  EmbeddedHostHandle handle_;
};

class QueryTransport {
 public:
  static std::shared_ptr<QueryTransport> grpc(std::shared_ptr<VornakitServiceClient> client);
  static std::shared_ptr<QueryTransport> embedded(std::shared_ptr<PendingHostQueries> registry);

  bool isGrpc() const { return client_ != nullptr; }

  platform::Future<generated::ProveAuthenticityReply> proveAuthenticity(
      const generated::ProveAuthenticityRequest& request) const;
  platform::Future<generated::GetClipDetailReply> getClipDetail(
      const generated::GetClipDetailRequest& request) const;
  platform::Future<generated::GetProjectDirReply> getProjectDir(
      const generated::GetProjectDirRequest& request) const;
  platform::Future<generated::GetHostInfoReply> getHostInfo(
      const generated::GetHostInfoRequest& request) const;
  platform::Future<generated::GetArrangementInfoReply> getArrangementInfo(
      const generated::GetArrangementInfoRequest& request) const;
  platform::Future<generated::GetAppSettingsReply> getAppSettings(
      const generated::GetAppSettingsRequest& request) const;
  platform::Future<generated::GetCompartmentDataReply> getCompartmentData(
      const generated::GetCompartmentDataRequest& request) const;
  platform::Future<generated::GetCustomInstanceDataReply> getCustomInstanceData(
      const generated::GetCustomInstanceDataRequest& request) const;

 private:
  QueryTransport(std::shared_ptr<VornakitServiceClient> client, std::shared_ptr<PendingHostQueries> registry)
      : client_(std::move(client)), registry_(std::move(registry)) {}
  template <class Reply>
  platform::Future<Reply> ask(const google::protobuf::Message& request) const;

  std::shared_ptr<VornakitServiceClient> client_;
  std::shared_ptr<PendingHostQueries> registry_;
};

}  // namespace vornakit::host_api

/*
 * Carries protobuf commands and queries to the host, either as gRPC calls through a service client
 * or as messages handed to the embedded bridge. A transport with a client uses gRPC, and one
 * without uses the bridge. For the bridge, a request is matched by its message type to a field of
 * the envelope, so no table of commands or queries is kept here. Embedded queries wait in a
 * registry under an id until a reply with that id completes them, while gRPC queries complete
 * through the callback of their call.
 */
#include "host_api/host_transports.h"

#include <google/protobuf/descriptor.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/notifications.h"
#include "host_api/service_methods.h"
#include "host_api/vornakit_service_client.h"
#include "platform/error_sink.h"

namespace vornakit::host_api {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The member of the oneof message `holder` whose type is `type`, or null.
const FieldDescriptor* memberOfType(const Descriptor* holder, const Descriptor* type) {
  for (int i = 0; i < holder->field_count(); ++i) {
    const auto* field = holder->field(i);
    // Fields that hold no message have a null message_type() and so never match.
    if (field->message_type() == type) return field;
  }
  return nullptr;
}

std::atomic<std::uint32_t> gNextQueryId{0};

}  // namespace

// Reflection finds the field by type, so a command added to CommandRequest works without a change
// here. This relies on each command type occurring in only one field, because the first match
// wins.
void setCommandMember(generated::CommandRequest& command, const Message& request) {
  const auto* field = memberOfType(generated::CommandRequest::descriptor(), request.GetDescriptor());
  if (!field) throw std::invalid_argument(request.GetDescriptor()->name() + " is no command of the host API");
  command.GetReflection()->MutableMessage(&command, field)->CopyFrom(request);
}

bool EmbeddedHostHandle::sendCommand(const generated::CommandRequest& command) const {
  generated::Request request;
  request.set_instanceid(instanceId);
  *request.mutable_commandrequest() = command;
  return invokeHost(request);
}

void EmbeddedHostHandle::sendQuery(std::uint32_t queryId, const generated::Query& query) const {
  generated::Request request;
  request.set_instanceid(instanceId);
  auto* queryRequest = request.mutable_queryrequest();
  queryRequest->set_id(queryId);
  *queryRequest->mutable_query() = query;
  invokeHost(request);
}

// Returns the value before the increment, so the first id is 0. The counter is shared by all
// registries and atomic, which keeps two of them from handing out the same id.
std::uint32_t takeQueryId() {
  return gNextQueryId.fetch_add(1);
}

PendingHostQueries::PendingHostQueries(EmbeddedHostHandle handle, Notify notify)
    : handle_(handle), notify_(std::move(notify)) {}

PendingHostQueries::~PendingHostQueries() = default;

std::uint32_t PendingHostQueries::send(const generated::Query& query, Completion complete, Failure fail) {
  const auto id = takeQueryId();
  // The entry must exist before the query leaves: a reply handled while sendQuery() is still
  // running would otherwise find no entry and be dropped.
  pending_[id] = Pending{std::move(complete), std::move(fail)};
  handle_.sendQuery(id, query);
  return id;
}

void PendingHostQueries::complete(const generated::QueryReply& reply) {
  auto it = pending_.find(reply.id());
  if (it == pending_.end()) return;
  // The entry leaves the map before any callback runs. A callback may then send a new query
  // without disturbing this one, and a second reply with the same id is ignored.
  auto pending = std::move(it->second);
  pending_.erase(it);
  const auto& result = reply.result();
  // An error goes first to the notification, if a receiver was given, and then to the waiting
  // call, whose completion never runs. A result with no member set is no error and goes to the
  // completion.
  if (result.value_case() == generated::QueryResult::kError) {
    if (notify_) {
      notify_(errorNotification(result.error()));
    }
    pending.fail(std::make_exception_ptr(HostQueryError(result.error())));
    return;
  }
  pending.complete(result);
}

std::shared_ptr<CommandTransport> CommandTransport::grpc(std::shared_ptr<VornakitServiceClient> client) {
  if (!client) throw std::invalid_argument("A gRPC command transport needs a client");
  // The constructor is private, which rules out make_shared. The object has to be owned by a
  // shared_ptr because sendInOrder() calls shared_from_this().
  return std::shared_ptr<CommandTransport>(new CommandTransport(std::move(client), {}));
}

std::shared_ptr<CommandTransport> CommandTransport::embedded(EmbeddedHostHandle handle) {
  // The null client is what marks the embedded form in each later branch.
  return std::shared_ptr<CommandTransport>(new CommandTransport(nullptr, handle));
}

void CommandTransport::send(const Message& request) const {
  // Commands are never awaited: whatever keeps one from leaving goes to the error reporter, not to
  // the sender, which is usually a key or a button of the page.
  platform::runGuarded([&] {
    if (client_) {
      sendOverGrpc(request);
      return;
    }
    generated::CommandRequest command;
    setCommandMember(command, request);
    handle_.sendCommand(command);
  });
}

// The commands of one ordered send still to go; a call in flight keeps it.
struct CommandTransport::OrderedCommands {
  std::shared_ptr<const CommandTransport> transport;
  std::vector<std::shared_ptr<const Message>> requests;
  std::size_t next = 0;
};

void CommandTransport::sendInOrder(std::vector<std::shared_ptr<const Message>> requests) const {
  if (requests.empty()) return;
  if (!client_) {
    // One guard surrounds the whole loop, so a null or unknown command ends the sequence. Those
    // before it have already been sent.
    platform::runGuarded([&] {
      for (const auto& request : requests) {
        if (!request) throw std::invalid_argument("No command to send");
        generated::CommandRequest command;
        setCommandMember(command, *request);
        // A dropped command is a failed one: what depends on it stays here.
        if (!handle_.sendCommand(command)) return;
      }
    });
    return;
  }
  std::shared_ptr<OrderedCommands> state;
  // Building the state can throw, so it is guarded too; `state` then stays null and nothing is
  // sent.
  platform::runGuarded([&] {
    state = std::make_shared<OrderedCommands>(OrderedCommands{shared_from_this(), std::move(requests), 0});
  });
  if (state) sendRemaining(state);
}

// Sends one command and passes itself on as the success callback, so the sequence advances only by
// success. With three commands, `next` goes from 0 to 1 as the first leaves; if the second fails,
// its callback does not run and the third is never sent. The callback holds the state, and through
// it the transport, while a call is in flight.
void CommandTransport::sendRemaining(const std::shared_ptr<OrderedCommands>& state) {
  if (state->next >= state->requests.size()) return;
  // The index moves on before the send, because a command without a gRPC method calls back before
  // sendOverGrpc() returns, and that nested call must find the next command.
  const auto request = state->requests[state->next++];
  platform::runGuarded([&] {
    if (!request) throw std::invalid_argument("No command to send");
    state->transport->sendOverGrpc(*request, [state] { sendRemaining(state); });
  });
}

// Sorts out messages that must not go out as commands by throwing; both callers run it inside
// runGuarded().
void CommandTransport::sendOverGrpc(const Message& request, std::function<void()> onSuccess) const {
  if (const auto* method = serviceMethodFor(request.GetDescriptor())) {
    if (method->kind == GrpcCallKind::serverStreaming)
      throw std::invalid_argument(request.GetDescriptor()->name() + " opens a stream; subscribe instead");
    if (!method->isCommand())
      throw std::invalid_argument(request.GetDescriptor()->name() + " is a query, not a command");
    client_->sendCommand(method->name, request, std::move(onSuccess));
    return;
  }
  // Embedded-only commands have no gRPC method; over gRPC they are not sent, and nothing waits for them.
  if (!memberOfType(generated::CommandRequest::descriptor(), request.GetDescriptor()))
    throw std::invalid_argument(request.GetDescriptor()->name() + " is no command of the host API");
  // Skipping counts as success, so an embedded-only command in an ordered send does not hold up
  // those after it.
  if (onSuccess) onSuccess();
}

std::shared_ptr<QueryTransport> QueryTransport::grpc(std::shared_ptr<VornakitServiceClient> client) {
  if (!client) throw std::invalid_argument("A gRPC query transport needs a client");
  return std::shared_ptr<QueryTransport>(new QueryTransport(std::move(client), nullptr));
}

std::shared_ptr<QueryTransport> QueryTransport::embedded(std::shared_ptr<PendingHostQueries> registry) {
  if (!registry) throw std::invalid_argument("An embedded query transport needs the pending-query registry");
  return std::shared_ptr<QueryTransport>(new QueryTransport(nullptr, std::move(registry)));
}

// Shared body of the public queries. A request that fits no query member throws from here directly
// and does not arrive through the future; this happens before anything is registered or sent.
template <class Reply>
platform::Future<Reply> QueryTransport::ask(const Message& request) const {
  platform::Promise<Reply> promise;
  auto future = promise.future();
  if (client_) {
    // The client fills this object later, so the callback shares its ownership and moves the
    // content out once the call has succeeded.
    auto reply = std::make_shared<Reply>();
    client_->query(methodNameOf(request), request, reply, [promise, reply](std::exception_ptr error) {
      if (error) {
        promise.setError(error);
      } else {
        promise.setValue(std::move(*reply));
      }
    });
    return future;
  }
  // Embedded: the Query member that carries the request, answered by the QueryResult member one
  // tag higher.
  generated::Query query;
  const auto* queryMember = memberOfType(generated::Query::descriptor(), request.GetDescriptor());
  if (!queryMember)
    throw std::invalid_argument(request.GetDescriptor()->name() + " is no query of the host API");
  query.GetReflection()->MutableMessage(&query, queryMember)->CopyFrom(request);
  // A request in field 3 of Query, say, is answered by field 4 of QueryResult. The type check
  // below catches a schema in which the two numberings have drifted apart.
  const auto* resultMember =
      generated::QueryResult::descriptor()->FindFieldByNumber(queryMember->number() + 1);
  if (!resultMember || resultMember->message_type() != Reply::descriptor()) {
    throw std::logic_error("No QueryResult member answers " + request.GetDescriptor()->name());
  }
  // The callbacks hold copies of the promise, which outlive this function. Keeping the plain
  // `resultMember` pointer is fine, since descriptors of generated messages last as long as the
  // program.
  registry_->send(
      query,
      [promise, resultMember](const generated::QueryResult& result) {
        Reply reply;
        // Another member, or none, reads as the reply with every field at its default.
        const auto* reflection = result.GetReflection();
        if (reflection->HasField(result, resultMember))
          reply.CopyFrom(reflection->GetMessage(result, resultMember));
        promise.setValue(std::move(reply));
      },
      [promise](std::exception_ptr error) { promise.setError(error); });
  return future;
}

// Each public query only fixes the reply type for its request. ask() itself compares the two on
// the embedded path alone, so the pairing written here has to be right for gRPC.
platform::Future<generated::ProveAuthenticityReply> QueryTransport::proveAuthenticity(
    const generated::ProveAuthenticityRequest& request) const {
  return ask<generated::ProveAuthenticityReply>(request);
}
platform::Future<generated::GetClipDetailReply> QueryTransport::getClipDetail(
    const generated::GetClipDetailRequest& request) const {
  return ask<generated::GetClipDetailReply>(request);
}
platform::Future<generated::GetProjectDirReply> QueryTransport::getProjectDir(
    const generated::GetProjectDirRequest& request) const {
  return ask<generated::GetProjectDirReply>(request);
}
platform::Future<generated::GetHostInfoReply> QueryTransport::getHostInfo(
    const generated::GetHostInfoRequest& request) const {
  return ask<generated::GetHostInfoReply>(request);
}
platform::Future<generated::GetArrangementInfoReply> QueryTransport::getArrangementInfo(
    const generated::GetArrangementInfoRequest& request) const {
  return ask<generated::GetArrangementInfoReply>(request);
}
platform::Future<generated::GetAppSettingsReply> QueryTransport::getAppSettings(
    const generated::GetAppSettingsRequest& request) const {
  return ask<generated::GetAppSettingsReply>(request);
}
platform::Future<generated::GetCompartmentDataReply> QueryTransport::getCompartmentData(
    const generated::GetCompartmentDataRequest& request) const {
  return ask<generated::GetCompartmentDataReply>(request);
}
// A further query of this kind needs a Query member, a QueryResult member numbered one higher, and
// a gRPC method for its request type.
platform::Future<generated::GetCustomInstanceDataReply> QueryTransport::getCustomInstanceData(
    const generated::GetCustomInstanceDataRequest& request) const {
  return ask<generated::GetCustomInstanceDataReply>(request);
}

}  // namespace vornakit::host_api

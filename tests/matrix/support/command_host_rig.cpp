/*
 * Puts one interface over two kinds of test host, so that the same test body can run over gRPC or
 * the embedded bridge. Construction starts the host and wires a container to it. What the app
 * sends is collected by the host and drained by takeCommands, which turns gRPC bytes and embedded
 * envelopes alike into text through commandText, the function that also builds the expected texts.
 * The answer and push methods set what the host sends back. Waiting for commands runs the Qt event
 * loop on the calling thread.
 */
#include "matrix/support/command_host_rig.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "generated/envelope.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/queries.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::matrix::test {
namespace {

namespace pb = google::protobuf;

std::unique_ptr<pb::Message> newRequest(const std::string& method) {
  // "TriggerMatrix" is looked up as generated.TriggerMatrixRequest among the message types linked
  // into the program; an unknown name gives null, which the callers must check.
  const auto* type =
      pb::DescriptorPool::generated_pool()->FindMessageTypeByName("generated." + method + "Request");
  if (!type) return nullptr;
  return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Runs the loop until `done` (at most some seconds): a command sent on a reply of the host goes out
// from the loop.
void pumpUntil(const std::function<bool()>& done) {
  QElapsedTimer wait;
  wait.start();
  // Running out of time is not reported here: the caller goes on with what has arrived, and its
  // comparison shows what is missing. If done already holds, no event is processed.
  while (!done() && wait.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents returns at once when nothing is pending, so the short sleep keeps the wait
    // from spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

// Only the host of the chosen transport is set; the other pointer stays null. client is used with
// gRPC alone.
struct CommandHostRig::Hosts {
  std::unique_ptr<vornakit::test::TestHost> grpc;
  std::unique_ptr<vornakit::test::EmbeddedTestHost> embedded;
  platform::Subscription client;
};

CommandHostRig::CommandHostRig(Transport transport)
    : transport_(transport), hosts_(std::make_unique<Hosts>()) {
  if (transport == Transport::grpc) {
    // The host has to run first, because its port goes into the connection target.
    hosts_->grpc = std::make_unique<vornakit::test::TestHost>();
    container_ = std::make_unique<platform::ProviderContainer>(std::vector<platform::Override>{
        host_api::connectionTargetProvider.overrideWithValue(
            host_api::ConnectionTarget{host_api::GrpcConnection{"127.0.0.1", hosts_->grpc->port()}}),
        host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("9"))});
    // The channel must outlive the calls, as the app's backbone keeps it.
    hosts_->client = container_->listen(host_api::grpcClientProvider, [](const auto&) {});
  } else {
    hosts_->embedded = std::make_unique<vornakit::test::EmbeddedTestHost>();
    host_api::activateEmbeddedMode(host_api::EmbeddedConnection{9}, hosts_->embedded->channel(),
                                   &vornakit::test::EmbeddedTestHost::releaseBlock);
    container_ = std::make_unique<platform::ProviderContainer>();
    host_api::connectEmbeddedBridge(*container_);
    // Drops whatever was sent while connecting, so that takeCommands counts from the test's own
    // first request.
    hosts_->embedded->clearRequests();
  }
}

CommandHostRig::~CommandHostRig() {
  // The order matters: the subscription goes before its container, and the container before the
  // bridge is uninstalled. The hosts are members and outlive this body, so both still have a host
  // to talk to while they shut down.
  hosts_->client = {};
  container_.reset();
  if (transport_ == Transport::embedded) host_api::EmbeddedHostBridge::uninstall();
}

std::vector<std::string> CommandHostRig::takeCommands(std::size_t count) {
  std::vector<std::string> out;
  if (transport_ == Transport::grpc) {
    auto& host = *hosts_->grpc;
    pumpUntil([&] { return host.callCount() >= count; });
    // Anything sent beyond the expected count arrives in the meantime.
    QElapsedTimer grace;
    // With a count of 0 the wait above ends at once, and this loop is what gives an unwanted
    // command time to arrive.
    grace.start();
    while (grace.elapsed() < 100) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const auto& call : host.calls()) {
      auto message = newRequest(call.name());
      // A call that cannot be read becomes an entry of its own, so it shows up in the comparison
      // instead of being lost.
      if (!message) {
        out.push_back(call.name() + ": <unknown request type>");
        continue;
      }
      out.push_back(message->ParseFromString(call.request) ? commandText(*message)
                                                           : call.name() + ": <unparsable>");
    }
    host.clearCalls();
  } else {
    auto& host = *hosts_->embedded;
    pumpUntil([&] { return host.requestCount() >= count; });
    for (const auto& request : host.requests()) {
      // A command or a query envelope: exactly one member, the request.
      const pb::Message& envelope = request.has_queryrequest()
                                        ? static_cast<const pb::Message&>(request.queryrequest().query())
                                        : request.commandrequest();
      // ListFields yields only the fields that are set, so the single entry is the request
      // whatever its type, and no switch over the commands is needed.
      std::vector<const pb::FieldDescriptor*> members;
      envelope.GetReflection()->ListFields(envelope, &members);
      if (request.instanceid() != 9 || members.size() != 1) {
        out.push_back("<malformed envelope> " + request.ShortDebugString());
        continue;
      }
      out.push_back(commandText(envelope.GetReflection()->GetMessage(envelope, members[0])));
    }
    host.clearRequests();
  }
  return out;
}

void CommandHostRig::answerArrangementInfo(std::optional<bool> clean) {
  generated::GetArrangementInfoReply reply;
  reply.set_clean(clean.value_or(false));
  if (transport_ == Transport::grpc) {
    hosts_->grpc->setAnswer("GetArrangementInfo", vornakit::test::Answer::of(reply));
    // None holds the calls back without an answer. A later value sets the answer first and then
    // lets go of the calls held until then.
    hosts_->grpc->holdCalls("GetArrangementInfo", !clean);
    if (clean) hosts_->grpc->releaseHeldCalls("GetArrangementInfo");
    return;
  }
  auto* host = hosts_->embedded.get();
  // Captured by value, because the handler runs after this method has returned.
  host->setRequestHandler([host, clean, reply](const generated::Request& request) {
    if (!clean || !request.has_queryrequest() || !request.queryrequest().query().has_getarrangementinfo())
      return;
    generated::Reply answer;
    // The reply carries the id of the query, which ties it to the request it answers.
    answer.mutable_queryreply()->set_id(request.queryrequest().id());
    *answer.mutable_queryreply()->mutable_result()->mutable_getarrangementinforeply() = reply;
    host->deliver(answer);
  });
}

void CommandHostRig::answerCompartmentData(std::optional<std::string> data) {
  generated::GetCompartmentDataReply reply;
  if (data) reply.set_data(*data);
  if (transport_ == Transport::grpc) {
    // A missing text is a failed call over gRPC and an error result in the embedded reply below,
    // with the same message.
    hosts_->grpc->setAnswer("GetCompartmentData", data ? vornakit::test::Answer::of(reply)
                                                       : vornakit::test::Answer::status(5, "No such unit"));
    return;
  }
  auto* host = hosts_->embedded.get();
  host->setRequestHandler([host, data, reply](const generated::Request& request) {
    if (!request.has_queryrequest() || !request.queryrequest().query().has_getcompartmentdata()) return;
    generated::Reply answer;
    answer.mutable_queryreply()->set_id(request.queryrequest().id());
    if (data)
      *answer.mutable_queryreply()->mutable_result()->mutable_getcompartmentdatareply() = reply;
    else
      answer.mutable_queryreply()->mutable_result()->set_error("No such unit");
    host->deliver(answer);
  });
}

void CommandHostRig::pushUnitUpdates(const generated::GetOccasionalUnitUpdatesReply& reply) {
  if (transport_ == Transport::grpc) {
    auto& host = *hosts_->grpc;
    // The wait comes first, since a push reaches only streams that are already open; a result of 0
    // means it reached none.
    if (!host.waitForOpenStreams("GetOccasionalUnitUpdates", 1) ||
        host.push("GetOccasionalUnitUpdates", reply) == 0)
      ADD_FAILURE() << "no open unit update stream";
    return;
  }
  auto& host = *hosts_->embedded;
  generated::Reply envelope;
  *envelope.mutable_eventreply()->mutable_occasionalunitupdatesreply() = reply;
  // Read before deliver: read afterwards, the count might already include this block, and the wait
  // would be for one more that never comes.
  const auto delivered = host.deliveredBlocks() + 1;
  host.deliver(envelope);
  if (!host.waitForDeliveries(delivered)) ADD_FAILURE() << "unit update not delivered";
}

std::string commandText(const pb::Message& request) {
  std::string name = request.GetDescriptor()->name();
  // Cuts by length, without a check, so the type name must end in "Request": the 20 characters of
  // TriggerMatrixRequest leave the 13 of TriggerMatrix.
  name = name.substr(0, name.size() - std::string("Request").size());
  return name + ": " + request.ShortDebugString();
}

std::string commandText(const std::string& method, const std::string& requestText) {
  auto message = newRequest(method);
  // Parsing and printing again brings the expected text into the same spacing and field order as a
  // received one. A typing mistake in it throws here instead of showing up as a command that never
  // matches.
  if (!message || !pb::TextFormat::ParseFromString(requestText, message.get()))
    throw std::invalid_argument("not a " + method + " request: " + requestText);
  return commandText(*message);
}

std::string escapedText(const std::string& text) {
  std::string out;
  for (char ch : text) {
    // {"a":1} becomes {\"a\":1}. Backslashes need it too, or the text format parser would take
    // them for the start of an escape. Other characters, line breaks included, pass unchanged.
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out;
}

}  // namespace vornakit::matrix::test

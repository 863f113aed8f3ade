// Every command of the method table, sent through its service, reaches the host as an equal message
// over both transports.
#include "connection_test_support.h"
#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"
#include "host_api/instance_commands.h"
#include "host_api/matrix_commands.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using platform::ProviderContainer;

// Names the service a command is sent through; `Services::send` turns it into the matching
// provider.
enum class Scope { matrix, instance, backbone };

// `method` is the bare name. It serves as the key for the host's recorded calls and, with a prefix
// and suffix, as the name of the request type.
struct CommandCase {
  const char* method;
  Scope scope;
};

// The unary command methods of the service, with the service that carries each.
const std::vector<CommandCase> kCommands = {
    {"TriggerGlobal", Scope::backbone},
    {"TriggerInstance", Scope::instance},
    {"TriggerMatrix", Scope::matrix},
    {"TriggerTrack", Scope::matrix},
    {"TriggerColumn", Scope::matrix},
    {"TriggerRow", Scope::matrix},
    {"TriggerSlot", Scope::matrix},
    {"TriggerClip", Scope::matrix},
    {"TriggerSequence", Scope::matrix},
    {"SetMatrixSettings", Scope::matrix},
    {"SetMatrixTempo", Scope::matrix},
    {"SetMatrixPlayRate", Scope::matrix},
    {"SetMatrixVolume", Scope::matrix},
    {"SetMatrixPan", Scope::matrix},
    {"SetTrackVolume", Scope::matrix},
    {"SetTrackPan", Scope::matrix},
    {"SetTrackName", Scope::matrix},
    {"SetTrackColor", Scope::matrix},
    {"SetTrackInput", Scope::matrix},
    {"SetTrackInputMonitoring", Scope::matrix},
    {"OpenTrackFx", Scope::matrix},
    {"SetColumnTrack", Scope::matrix},
    {"SetColumnSettings", Scope::matrix},
    {"InsertColumns", Scope::matrix},
    {"DragColumn", Scope::matrix},
    {"DragRow", Scope::matrix},
    {"DragSlot", Scope::matrix},
    {"DragClip", Scope::matrix},
    {"SetRowData", Scope::matrix},
    {"SetClipName", Scope::matrix},
    {"SetClipData", Scope::matrix},
    {"SetSequenceInfo", Scope::matrix},
    {"ImportFiles", Scope::matrix},
    {"SetInstanceSettings", Scope::instance},
    {"SetCustomInstanceData", Scope::instance},
    {"SaveCustomCompartmentData", Scope::instance},
    {"SaveController", Scope::backbone},
    {"DeleteController", Scope::backbone},
    {"SetAppSettings", Scope::backbone},
    {"SetRondelayEngineSettings", Scope::backbone},
};

// Builds the type name from the method, so "TriggerSlot" gives generated.TriggerSlotRequest. A
// table entry whose request type does not exist fails here with the method's name.
std::unique_ptr<google::protobuf::Message> sampleRequest(const CommandCase& command, int seed) {
  auto request = sampleMessage(std::string("generated.") + command.method + "Request", seed);
  EXPECT_NE(request, nullptr) << command.method;
  return request;
}

// Keeps the three services alive and sends each command through the service of its scope.
class Services {
 public:
  // The listeners are set up through the parameter, not the member: members are initialised in the
  // order of their declaration, and `container_` comes last, so it is not bound yet at that point.
  explicit Services(ProviderContainer& container)
      : matrix_(container.listen(matrixServiceProvider, [](const auto&) {})),
        instance_(container.listen(instanceServiceProvider, [](const auto&) {})),
        backbone_(container.listen(backboneServiceProvider, [](const auto&) {})),
        container_(container) {}

  // Reads the service from the container for each command instead of storing it, so a service that
  // was rebuilt in the meantime is the one used.
  void send(Scope scope, const google::protobuf::Message& request) {
    switch (scope) {
      case Scope::matrix:
        return container_.read(matrixServiceProvider)->send(request);
      case Scope::instance:
        return container_.read(instanceServiceProvider)->send(request);
      case Scope::backbone:
        return container_.read(backboneServiceProvider)->send(request);
    }
  }

 private:
  platform::Subscription matrix_, instance_, backbone_;
  // A reference only, so the container has to be declared before this object and outlive it.
  ProviderContainer& container_;
};

std::vector<platform::Override> grpcTarget(const test::TestHost& host) {
  return {
      connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})};
}

TEST(CommandTable, EveryCommandReachesTheGrpcHostAsAnEqualMessage) {
  // Pins the size of the table: a command added or dropped there has to be matched by a change
  // here.
  ASSERT_EQ(kCommands.size(), 40u);
  ErrorCapture errors;
  test::TestHost host;
  ProviderContainer container(grpcTarget(host));
  Services services(container);
  std::vector<std::unique_ptr<google::protobuf::Message>> sent;
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    // Spreads the seeds by ten so that numbers and texts differ between neighbouring commands. The
    // entry at index 3 gets seed 30, and `fillSample` derives 31 from it for the first field and
    // 32 for the second.
    sent.push_back(sampleRequest(kCommands[i], static_cast<int>(i) * 10));
    services.send(kCommands[i].scope, *sent.back());
  }
  // Checked in a second pass, after all commands are under way. Calls are looked up by method
  // name, so the order in which they arrive does not matter.
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    const auto& command = kCommands[i];
    SCOPED_TRACE(command.method);
    ASSERT_TRUE(waitUntil([&] { return host.callCount(command.method) == 1; }));
    // The host keeps the raw request bytes; they are parsed into a fresh message of the type that
    // was sent, then compared field by field.
    auto received = newMessage(sent[i]->GetDescriptor()->full_name());
    ASSERT_TRUE(received->ParseFromString(host.calls(command.method).front().request));
    EXPECT_TRUE(sameMessage(*received, *sent[i]))
        << received->DebugString() << " vs " << sent[i]->DebugString();
    EXPECT_EQ(host.calls(command.method).front().method,
              "/generated.VornakitService/" + std::string(command.method));
  }
  // The host records a call before its answer is back at the client, so a failed answer could
  // still be on its way; this gives it time to be reported.
  pumpFor(std::chrono::milliseconds(100));
  // The text after `<<` is evaluated only if the check fails, so `front()` is not called on an
  // empty list.
  EXPECT_TRUE(errors.errors().empty()) << errors.texts().front();
}

TEST(CommandTable, EveryCommandReachesTheEmbeddedHostAsAnEqualMessage) {
  EmbeddedBridgeGuard guard;
  ErrorCapture errors;
  test::EmbeddedTestHost host;
  // The 7 given here is the instance id expected in each request further down.
  activateEmbeddedMode(EmbeddedConnection{7}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
  ProviderContainer container;
  connectEmbeddedBridge(container);
  Services services(container);
  // Drops whatever connecting the bridge and building the services has sent, so that request i
  // belongs to command i.
  host.clearRequests();
  std::vector<std::unique_ptr<google::protobuf::Message>> sent;
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    sent.push_back(sampleRequest(kCommands[i], static_cast<int>(i) * 10));
    services.send(kCommands[i].scope, *sent.back());
  }
  // Read without a turn of the event loop: the embedded host receives each request during `send`,
  // in sending order. Delivery that waited for the loop would leave this list empty.
  const auto requests = host.requests();
  // Guards the indexing in the loop, which runs over the table and not over the requests.
  ASSERT_EQ(requests.size(), kCommands.size());
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    SCOPED_TRACE(kCommands[i].method);
    const auto& request = requests[i];
    EXPECT_EQ(request.instanceid(), 7u);
    ASSERT_TRUE(request.has_commandrequest());
    const auto& command = request.commandrequest();
    std::vector<const google::protobuf::FieldDescriptor*> set;
    // `ListFields` returns just the fields that are set. Exactly one means the envelope carries a
    // single command, and the test finds it without naming the member for each method.
    command.GetReflection()->ListFields(command, &set);
    ASSERT_EQ(set.size(), 1u);
    const auto& member = command.GetReflection()->GetMessage(command, set.front());
    // Comparing pointers is enough, since a generated message type has one descriptor. It catches
    // a command that was put into the wrong member of the envelope.
    EXPECT_EQ(member.GetDescriptor(), sent[i]->GetDescriptor());
    EXPECT_TRUE(sameMessage(member, *sent[i]));
  }
  EXPECT_TRUE(errors.errors().empty());
}

TEST(CommandTable, EmbeddedOnlyCommandsAreNotSentOverGrpc) {
  test::TestHost host;
  ProviderContainer container(grpcTarget(host));
  auto keep = container.listen(instanceServiceProvider, [](const auto&) {});
  setAppIsInTextEntryMode(matrixCommandContext(container), true);
  container.read(instanceServiceProvider)->send(*sampleMessage("generated.SetMatrixTimeSignatureRequest", 1));
  // Sent last as a marker: it is a command gRPC does carry, so once it has arrived, the two before
  // it have had their chance to arrive as well.
  triggerInstance(container.read(instanceServiceProvider)->commandContext(),
                  generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN);
  ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerInstance") == 1; }));
  pumpFor(std::chrono::milliseconds(100));
  std::vector<std::string> unary;
  for (const auto& call : host.calls()) {
    // Update streams have a stream id other than 0 and are left out, so they cannot disturb the
    // comparison of the unary calls.
    if (call.streamId == 0) unary.push_back(call.name());
  }
  EXPECT_EQ(unary, std::vector<std::string>{"TriggerInstance"});
}

TEST(CommandTable, TextEntryModeGoesToTheEmbeddedHost) {
  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{3}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
  ProviderContainer container;
  connectEmbeddedBridge(container);
  auto keep = container.listen(instanceServiceProvider, [](const auto&) {});
  // Without this the single request expected below would be counted together with those from
  // connecting and from the instance service.
  host.clearRequests();
  setAppIsInTextEntryMode(matrixCommandContext(container), true);
  const auto requests = host.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].instanceid(), 3u);
  ASSERT_TRUE(requests[0].commandrequest().has_setappisintextentrymode());
  // In embedded mode the matrix id is the id of the host's instance, so the same 3 appears in the
  // envelope and in the command.
  EXPECT_EQ(requests[0].commandrequest().setappisintextentrymode().matrixid(), 3u);
  EXPECT_TRUE(requests[0].commandrequest().setappisintextentrymode().isintextentrymode());
}

TEST(CommandTable, TheCommandContextCarriesTheMatrixIdAndTransport) {
  test::TestHost host;
  auto overrides = grpcTarget(host);
  // A key made of digits is taken as the id itself, so "21" becomes matrix id 21 without a list of
  // known instances.
  overrides.push_back(currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("21")));
  ProviderContainer container(std::move(overrides));
  auto keep = container.listen(hostCommandContextProvider, [](const auto&) {});
  const auto context = container.read(hostCommandContextProvider);
  EXPECT_EQ(context.matrixId, 21u);
  // The context has to send through the transport of the matrix service, not through a second one
  // built beside it.
  EXPECT_EQ(context.transport, container.read(matrixServiceProvider)->commandTransport());
  generated::TriggerSlotRequest request;
  request.mutable_slotaddress()->set_matrixid(context.matrixId);
  context.send(request);
  ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerSlot") == 1; }));
  EXPECT_EQ(host.calls("TriggerSlot").front().as<generated::TriggerSlotRequest>().slotaddress().matrixid(),
            21u);
}

TEST(CommandFailure, EndsInTheErrorReporterNotAtTheSender) {
  ErrorCapture errors;
  test::TestHost host;
  // Status 3 is INVALID_ARGUMENT in gRPC. The undo command below goes out as TriggerMatrix, so it
  // gets this answer.
  host.setAnswer("TriggerMatrix", test::Answer::status(3, "no such action"));
  ProviderContainer container(grpcTarget(host));
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  // Returns before the host has answered; the failure can only arrive later, through the error
  // handler.
  EXPECT_NO_THROW(undoMatrix(container.read(matrixServiceProvider)->commandContext()));
  ASSERT_TRUE(waitUntil([&] { return !errors.statusCodes().empty(); }));
  EXPECT_EQ(errors.statusCodes(), std::vector<int>{3});
  try {
    // `rethrow_exception` always throws, so the checks in the handler do run. An error of another
    // type would leave the test uncaught and fail it.
    std::rethrow_exception(errors.errors().front());
  } catch (const GrpcStatusError& e) {
    EXPECT_EQ(e.message(), "no such action");
    EXPECT_EQ(e.statusName(), "INVALID_ARGUMENT");
  }
}

TEST(CommandFailure, ACommandWhileTheHostIsDownIsReportedAsUnavailable) {
  ErrorCapture errors;
  test::TestHost host;
  // Stopped before the container is built, so the channel does not find the host up at any time.
  host.stop();
  ProviderContainer container(grpcTarget(host));
  auto keep = container.listen(grpcClientProvider, [](const auto&) {});
  // Built straight from the client, without a service, so no update stream is opened whose own
  // failure could be the first one reported.
  auto transport = CommandTransport::grpc(container.read(grpcClientProvider));
  generated::TriggerMatrixRequest request;
  request.set_matrixid(1);
  EXPECT_NO_THROW(transport->send(request));
  ASSERT_TRUE(waitUntil([&] { return !errors.statusCodes().empty(); }));
  EXPECT_EQ(errors.statusCodes().front(), 14);
}

// A message that cannot go out as a command is reported, never thrown at the sender (a key or a
// button), and nothing is sent.
TEST(CommandTransport, ReportsMessagesThatAreNoCommandInsteadOfThrowing) {
  test::TestHost host;
  ProviderContainer container(grpcTarget(host));
  auto keep = container.listen(grpcClientProvider, [](const auto&) {});
  const auto grpc = CommandTransport::grpc(container.read(grpcClientProvider));
  // `reported` is a fragment searched for in the error text, not the whole text.
  struct Case {
    const char* what;
    std::unique_ptr<google::protobuf::Message> message;
    const char* reported;
  };
  // Filled with `push_back` because an initializer list would have to copy the cases, and their
  // unique pointers cannot be copied.
  std::vector<Case> cases;
  cases.push_back({"no request", std::make_unique<generated::FullSlotAddress>(), "is no command"});
  cases.push_back(
      {"a stream", std::make_unique<generated::GetOccasionalMatrixUpdatesRequest>(), "opens a stream"});
  cases.push_back({"a query", std::make_unique<generated::GetHostInfoRequest>(), "is a query"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so exactly one error can be expected each time. Captures must
    // not overlap: the destructor of one clears the handler, also if another has set it since.
    ErrorCapture errors;
    EXPECT_NO_THROW(grpc->send(*c.message));
    // Checked right after sending: the message is rejected within `send`, before any call is
    // started.
    ASSERT_EQ(errors.texts().size(), 1u);
    EXPECT_NE(errors.texts().front().find(c.reported), std::string::npos) << errors.texts().front();
  }
  pumpFor(std::chrono::milliseconds(100));
  // Counts calls of every kind. That works since only the client was built here, and no service
  // that would open streams.
  EXPECT_EQ(host.callCount(), 0u);

  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost embeddedHost;
  activateEmbeddedMode(EmbeddedConnection{1}, embeddedHost.channel(), &test::EmbeddedTestHost::releaseBlock);
  // Leaves only what the rejected message might send, so the count at the end has to be zero.
  embeddedHost.clearRequests();
  ErrorCapture errors;
  EXPECT_NO_THROW(CommandTransport::embedded(EmbeddedHostHandle{1})->send(generated::FullSlotAddress()));
  ASSERT_EQ(errors.texts().size(), 1u);
  EXPECT_NE(errors.texts().front().find("is no command"), std::string::npos);
  EXPECT_EQ(embeddedHost.requestCount(), 0u);
}

}  // namespace
}  // namespace vornakit::host_api::testing

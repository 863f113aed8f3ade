// The gRPC channel provider: its state handler's log lines, the idle termination and the rebuild
// after shutdown; and what each provider picks in embedded mode.
#include "connection_test_support.h"
#include "generated/queries.pb.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using platform::ProviderContainer;

// Reads the port when it is called and fixes it in the override, so the host has to exist before
// the container that uses this.
std::vector<platform::Override> grpcTarget(const test::TestHost& host) {
  return {
      connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})};
}

TEST(GrpcChannelProvider, IdleHandlingLogsItsLinesAndRebuildsAfterShutdown) {
  // Must come before the container: the capture raises the root log level to finest, and the
  // expected sequence starts with the line logged when the first channel is built.
  LogCapture log;
  test::TestHost host;
  ProviderContainer container(grpcTarget(host));
  std::vector<std::shared_ptr<GrpcChannel>> channels;
  // The final `true` calls the listener at once with the current channel, which is why one entry
  // is there without a turn of the event loop. Each rebuild of the provider appends another.
  auto keep = container.listen(
      grpcChannelProvider, [&](const std::shared_ptr<GrpcChannel>& channel) { channels.push_back(channel); },
      true);
  ASSERT_EQ(channels.size(), 1u);
  auto first = channels.front();
  // One call connects the channel; it goes idle after it.
  auto client = container.read(grpcClientProvider);
  QueryTransport::grpc(client)->getHostInfo(generated::GetHostInfoRequest());
  // `has` compares whole messages, so the trailing space belongs to the text looked for.
  ASSERT_TRUE(waitUntil([&] { return log.has("GRPC connection ready "); }));
  EXPECT_EQ(container.read(connectionStateProvider), ConnectionState::ready);
  // The second entry is the end of a chain: idle leads to termination, termination to the shutdown
  // state, and that state to an invalidated provider that builds a new channel for its listener.
  ASSERT_TRUE(waitUntil([&] { return channels.size() == 2; }));
  EXPECT_NE(channels[1], first);
  // The test's own shared pointer keeps the old channel around, so it can still be asked after the
  // provider has replaced it.
  EXPECT_TRUE(first->isTerminated());

  std::vector<std::string> sequence;
  // Keeps just the FINE lines of the logger without a name; lines of named loggers or other levels
  // could fall in between and would break the exact comparison.
  for (const auto& line : log.lines()) {
    // gRPC C++ can only poll the state: a short `connecting` may pass unseen.
    if (line.logger.empty() && line.level == "FINE" && line.message != "GRPC connection event: connecting") {
      sequence.push_back(line.message);
    }
  }
  const std::vector<std::string> expected = {
      "Creating GRPC channel",
      "Creating GRPC client",
      "GRPC connection event: ready",
      "GRPC connection ready ",
      "GRPC connection event: idle",
      "Terminating GRPC connection in response to idle state",
      "GRPC connection event: shutdown",
      "Invalidating GRPC connection provider in response to shutdown state",
      "Disposing (terminating) GRPC channel",
      "Creating GRPC channel"};
  // Has to stop the test on failure: the comparison below takes an iterator ten elements past the
  // beginning, which is invalid in a shorter list. More lines than ten are fine, as the new
  // channel may already have logged some.
  ASSERT_GE(sequence.size(), expected.size()) << ::testing::PrintToString(sequence);
  EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + expected.size()), expected);
  // The replacement channel has carried no call yet, so the state still shows the end of the first
  // one.
  EXPECT_EQ(container.read(connectionStateProvider), ConnectionState::shutdown);
}

// A client read first announces itself before the channel it builds on.
TEST(GrpcChannelProvider, AClientReadFirstLogsBeforeItsChannel) {
  LogCapture log;
  test::TestHost host;
  ProviderContainer container(grpcTarget(host));
  ASSERT_NE(container.read(grpcClientProvider), nullptr);
  std::vector<std::string> sequence;
  for (const auto& line : log.lines()) {
    if (line.logger.empty() && line.level == "FINE") sequence.push_back(line.message);
  }
  // The reverse of the order in the previous test, where listening had built the channel before
  // the client was read. The whole list is compared, so a connection event would fail it too; no
  // call is made that could cause one.
  const std::vector<std::string> expected = {"Creating GRPC client", "Creating GRPC channel"};
  EXPECT_EQ(sequence, expected);
}

TEST(GrpcChannelProvider, ATerminatedChannelFailsNewCallsAsUnavailable) {
  ErrorCapture errors;
  test::TestHost host;
  auto channel = GrpcChannel::create(GrpcConnection{"127.0.0.1", host.port()});
  std::vector<ConnectionState> states;
  // Registered before the termination, so that the shutdown state has a listener when it is
  // announced.
  auto listening = channel->listenToState([&](ConnectionState state) { states.push_back(state); });
  channel->terminate();
  std::optional<GrpcCallResult> result;
  channel->callUnary("/generated.VornakitService/GetHostInfo", "", true,
                     [&](GrpcCallResult r) { result = r; });
  ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
  // 14 is UNAVAILABLE among the gRPC status codes.
  EXPECT_EQ(result->code, 14);
  // The state may be reported later than the call's result, so it gets its own wait; `back()` on
  // an empty vector would be undefined.
  ASSERT_TRUE(waitUntil([&] { return !states.empty(); }));
  EXPECT_EQ(states.back(), ConnectionState::shutdown);
}

TEST(GrpcChannelProvider, TerminatingCancelsCallsInFlight) {
  test::TestHost host;
  // The host keeps this call unanswered, so it cannot complete by itself before the channel is
  // terminated.
  host.holdCalls("GetHostInfo", true);
  auto channel = GrpcChannel::create(GrpcConnection{"127.0.0.1", host.port()});
  std::optional<GrpcCallResult> result;
  channel->callUnary("/generated.VornakitService/GetHostInfo", "", true,
                     [&](GrpcCallResult r) { result = r; });
  // Terminating before the host has the call would test a call that never got out, not one in
  // flight.
  ASSERT_TRUE(waitUntil([&] { return host.heldCallCount("GetHostInfo") == 1; }));
  channel->terminate();
  ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
  // The same code as for a call started after termination, not CANCELLED (1), so a caller handles
  // both cases alike.
  EXPECT_EQ(result->code, 14);
  // gRPC lets go of the call just after it posted the result.
  EXPECT_TRUE(waitUntil([&] { return channel->callsInFlight() == 0; }));
}

TEST(ConnectionProviders, WithTheBridgePresentNoChannelIsEverCreated) {
  // Declared first and therefore destroyed last: the bridge is removed after the container and the
  // host are gone, also when an ASSERT leaves the test early.
  EmbeddedBridgeGuard guard;
  LogCapture log;
  test::EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{6}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
  // Whatever the target says.
  ProviderContainer container(
      {connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", 1}})});
  connectEmbeddedBridge(container);
  // Listening builds the three services with all they depend on. If one of them needed a gRPC
  // channel, the two checks that follow would notice.
  auto matrix = container.listen(matrixServiceProvider, [](const auto&) {});
  auto instance = container.listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container.listen(backboneServiceProvider, [](const auto&) {});
  EXPECT_FALSE(container.exists(grpcChannelProvider));
  EXPECT_FALSE(log.has("Creating GRPC channel"));
  EXPECT_FALSE(container.read(matrixCommandTransportProvider)->isGrpc());
  EXPECT_FALSE(container.read(matrixQueryTransportProvider)->isGrpc());
  EXPECT_FALSE(container.read(matrixSubscriberProvider)->isGrpc());
  EXPECT_FALSE(container.read(instanceSubscriberProvider)->isGrpc());
  EXPECT_FALSE(container.read(globalSubscriberProvider)->isGrpc());
  EXPECT_EQ(container.read(instanceIdProvider), 6u);
  EXPECT_FALSE(container.read(connectionProblemProvider));
}

TEST(ConnectionProviders, TransportsAndSubscribersFollowTheConnectionMode) {
  ProviderContainer container;
  // Gives the later id check a rival value: the route says 42, the embedded mode 6.
  container.set(currentInstanceKeyProvider, std::optional<std::string>("42"));
  auto commands = container.listen(matrixCommandTransportProvider, [](const auto&) {});
  auto subscriber = container.listen(globalSubscriberProvider, [](const auto&) {});
  EXPECT_TRUE(container.read(matrixCommandTransportProvider)->isGrpc());
  EXPECT_TRUE(container.read(globalSubscriberProvider)->isGrpc());
  // No target was given to this container, so the gRPC form is chosen but there is nothing to
  // connect to.
  EXPECT_TRUE(container.read(connectionProblemProvider));
  // Embedded from then on: what was built in the gRPC form is built again.
  container.set(connectionModeProvider, ConnectionMode{6});
  EXPECT_FALSE(container.read(matrixCommandTransportProvider)->isGrpc());
  EXPECT_FALSE(container.read(instanceQueryTransportProvider)->isGrpc());
  EXPECT_FALSE(container.read(globalSubscriberProvider)->isGrpc());
  EXPECT_EQ(container.read(instanceIdProvider), 6u);  // the host's instance, whatever the route says
  EXPECT_FALSE(container.read(connectionProblemProvider));
}

TEST(ConnectionProviders, InstanceIdFromTheRouteKey) {
  ProviderContainer container;
  EXPECT_EQ(container.read(instanceIdProvider), 0u);
  container.set(currentInstanceKeyProvider, std::optional<std::string>("42"));
  EXPECT_EQ(container.read(instanceIdProvider), 42u);
  EXPECT_FALSE(container.exists(knownInstancesProvider));  // digits need no instance list
  container.set(currentInstanceKeyProvider, std::optional<std::string>("drums"));
  EXPECT_EQ(container.read(instanceIdProvider), 0u);
  container.set(knownInstancesProvider, std::vector<KnownInstance>{{3, "keys"}, {8, "drums"}, {9, "drums"}});
  // The first match in list order wins, 8 before 9. The key was not set again: a change of the
  // list alone updates the id.
  EXPECT_EQ(container.read(instanceIdProvider), 8u);
  // Not a number that fits: looked up as a key.
  EXPECT_EQ(instanceIdForKey("99999999999", {}), 0u);
  // The minus sign keeps this from being read as a number, so it is compared with the keys of the
  // list and finds instance 5. The key above exceeds 4294967295, the largest 32-bit value, and
  // finds nothing in an empty list, hence 0.
  EXPECT_EQ(instanceIdForKey("-1", {{5, "-1"}}), 5u);
}

}  // namespace
}  // namespace vornakit::host_api::testing

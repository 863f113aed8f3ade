// The embedded host bridge: activation, the send buffer, the receive path.
#include "connection_test_support.h"
#include "generated/envelope.pb.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using test::EmbeddedTestHost;

// A command whose encoded Request is exactly `size` bytes long.
generated::Request requestOfSize(std::size_t size) {
  generated::Request request;
  request.set_instanceid(1);
  auto* name = request.mutable_commandrequest()->mutable_setclipname();
  // One letter is added per pass and the whole message is measured again, because the string sits
  // in nested messages whose length prefixes count towards the total.
  for (std::string text; request.ByteSizeLong() < size;) {
    text.push_back('n');
    name->set_name(text);
  }
  // A size can be impossible to hit: once a length prefix passes 127 it takes two bytes instead of
  // one, so a single letter can add two bytes or more and step over the target. This check exposes
  // such a choice of size.
  EXPECT_EQ(request.ByteSizeLong(), size);
  return request;
}

TEST(EmbeddedHostBridge, ActivationAnnouncesTheAppFirstWithoutInstanceId) {
  EmbeddedBridgeGuard guard;
  LogCapture log;
  EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{7}, host.channel(), &EmbeddedTestHost::releaseBlock);
  EXPECT_EQ(host.invokedMethods(), std::vector<std::string>{"getHostCallback"});
  const auto requests = host.requests();
  ASSERT_EQ(requests.size(), 1u);
  // The envelope's id stays at its default of 0 although the connection's id is 7; the 7 travels
  // inside the command as its matrix id instead.
  EXPECT_EQ(requests[0].instanceid(), 0u);
  ASSERT_TRUE(requests[0].commandrequest().has_notifyappisready());
  EXPECT_EQ(requests[0].commandrequest().notifyappisready().matrixid(), 7u);
  EXPECT_EQ(requests[0].commandrequest().notifyappisready().appcallbackaddress(),
            reinterpret_cast<std::uintptr_t>(EmbeddedHostBridge::receiveCallback()));
  EXPECT_EQ(host.appCallback(), EmbeddedHostBridge::receiveCallback());
  EXPECT_EQ(log.messages(), (std::vector<std::string>{"Activating embedded mode",
                                                      "Initialization of embedded mode finished"}));
  ASSERT_NE(EmbeddedHostBridge::current(), nullptr);
  EXPECT_EQ(EmbeddedHostBridge::current()->instanceId(), 7u);
}

TEST(EmbeddedHostBridge, ActivationFailsWithoutAHostCallback) {
  EmbeddedBridgeGuard guard;
  EmbeddedTestHost host;
  host.setHostCallbackAvailable(false);
  try {
    activateEmbeddedMode(EmbeddedConnection{1}, host.channel());
    // FAIL returns from the test, so the null channel below is tried only after the first
    // activation has thrown.
    FAIL() << "activation succeeded";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Couldn't obtain host callback. Activation of embedded mode failed.");
  }
  EXPECT_THROW(activateEmbeddedMode(EmbeddedConnection{1}, nullptr), std::runtime_error);
}

TEST(EmbeddedHostBridge, SendingWithoutTheHostFunctionWarnsAndDrops) {
  EmbeddedBridgeGuard guard;
  LogCapture log;
  // Installing a bridge without activating it gives a current bridge that has no host function
  // yet, which is the state this warning is for.
  EmbeddedHostBridge::install(2);
  invokeHost(requestOfSize(20));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().level, "WARNING");
  EXPECT_EQ(log.lines().front().message,
            "Tried to invoke host but host callback not available yet or not running in embedded mode.");
}

TEST(EmbeddedHostBridge, InGrpcModeSendingDoesNothing) {
  LogCapture log;
  // This holds only if no earlier test in the process left its bridge installed.
  ASSERT_EQ(EmbeddedHostBridge::current(), nullptr);
  invokeHost(requestOfSize(20));
  EXPECT_TRUE(log.lines().empty());
}

TEST(EmbeddedHostBridge, TheSendBufferIsReusedAndGrowsToExactlyTheNeededSize) {
  EmbeddedBridgeGuard guard;
  EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{1}, host.channel(), &EmbeddedTestHost::releaseBlock);
  auto& bridge = *EmbeddedHostBridge::current();
  ASSERT_EQ(bridge.sendBuffer().capacity(), 100u);
  // The address is kept to tell real reuse from a new block of equal capacity.
  const auto* block = bridge.sendBuffer().data();
  invokeHost(requestOfSize(100));
  EXPECT_EQ(bridge.sendBuffer().capacity(), 100u);
  EXPECT_EQ(bridge.sendBuffer().data(), block);
  // One byte over the capacity is the smallest case that forces growth, and it must give 101
  // rather than a rounded or doubled size.
  invokeHost(requestOfSize(101));
  EXPECT_EQ(bridge.sendBuffer().capacity(), 101u);
  invokeHost(requestOfSize(30));
  EXPECT_EQ(bridge.sendBuffer().capacity(), 101u);
  const auto requests = host.requests();
  // Index 0 is the announcement sent by activation, so the messages of 100, 101 and 30 bytes are
  // at 1, 2 and 3. The last one also shows that leftovers of the longer message in the buffer are
  // not sent along.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_TRUE(sameMessage(requests[2], requestOfSize(101)));
  EXPECT_TRUE(sameMessage(requests[3], requestOfSize(30)));
}

class EmbeddedReceive : public ::testing::Test {
 protected:
  void SetUp() override {
    activateEmbeddedMode(EmbeddedConnection{1}, host.channel(), &EmbeddedTestHost::releaseBlock);
    connectEmbeddedBridge(container);
    // The release counter is static and keeps counting across tests, so the tests compare against
    // this starting value and not against zero.
    releasedBefore = EmbeddedTestHost::releasedBlocks();
  }

  // Members are destroyed in reverse, so the container goes first and the guard last, after the
  // host and the error capture.
  EmbeddedBridgeGuard guard;
  ErrorCapture errors;
  EmbeddedTestHost host;
  platform::ProviderContainer container;
  std::size_t releasedBefore = 0;
};

TEST_F(EmbeddedReceive, BytesThatDoNotDecodeAreReportedAndTheBlockIsReleased) {
  host.deliverBytes(std::string(test::kUnparsableBytes));
  ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
  EXPECT_NE(errors.texts().front().find("Couldn't decode a message of the host"), std::string::npos);
  EXPECT_TRUE(waitUntil([&] { return EmbeddedTestHost::releasedBlocks() == releasedBefore + 1; }));
}

TEST_F(EmbeddedReceive, AReplyWithNoMemberChangesNothingAndIsReleased) {
  NotificationCapture notifications(container);
  // Two kinds of emptiness are delivered: a reply with no member at all, and one whose event
  // member is present but holds no event.
  host.deliver(generated::Reply());
  generated::Reply emptyEvent;
  emptyEvent.mutable_eventreply();
  host.deliver(emptyEvent);
  ASSERT_TRUE(waitUntil([&] { return EmbeddedTestHost::releasedBlocks() == releasedBefore + 2; }));
  // The release alone does not prove silence, so late effects get another 20 ms to show up.
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(errors.errors().empty());
  EXPECT_TRUE(notifications.shown.empty());
  // An event without content must not even cause the update handler to be built.
  EXPECT_FALSE(container.exists(matrixUpdateHandlerProvider));
}

TEST_F(EmbeddedReceive, AnInvalidLengthIsReportedAndTheBlockIsReleased) {
  // The block is handed over to the callback, which has to release it even though the length is
  // unusable; the test does not free it.
  auto* block = static_cast<std::uint8_t*>(std::malloc(4));
  EmbeddedHostBridge::receiveCallback()(block, -3);
  ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
  EXPECT_NE(errors.texts().front().find("invalid length"), std::string::npos);
  EXPECT_EQ(EmbeddedTestHost::releasedBlocks(), releasedBefore + 1);
}

}  // namespace
}  // namespace vornakit::host_api::testing

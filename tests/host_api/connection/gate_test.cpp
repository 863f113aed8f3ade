// The start-up gate against the test host: each status text on the way to its child.
#include "connection_test_support.h"
#include "generated/queries.pb.h"
#include "host_api/host_startup_gate.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using platform::ProviderContainer;

// Watches the gate and keeps every state it passed through (consecutive repeats dropped).
class GateWatch {
 public:
  // The final argument asks for the current state at once, so a callback can arrive during
  // construction. That works because the list of states is declared before the subscription and
  // already exists. On destruction the subscription goes first, before the list it writes to.
  explicit GateWatch(ProviderContainer& container)
      : container_(container),
        subscription_(container.listen(
            hostStartupGateProvider, [this](const HostStartupGateState& state) { note(state); }, true)) {}

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& state : states) out.push_back(state.showsChild ? "<child>" : state.statusText);
    return out;
  }
  // Only the latest state is compared. A status that comes and goes between two polls would be
  // missed, which is why a test that wants to see a passing status holds the host's calls.
  bool reached(const std::string& text) {
    return waitUntil([&] {
      return !states.empty() && (states.back().showsChild ? "<child>" : states.back().statusText) == text;
    });
  }
  std::vector<HostStartupGateState> states;

 private:
  // Only a repeat of the last state is dropped: A, A, B, A is kept as A, B, A.
  void note(const HostStartupGateState& state) {
    if (states.empty() || !(states.back() == state)) states.push_back(state);
  }
  ProviderContainer& container_;
  platform::Subscription subscription_;
};

class StartupGate : public ::testing::Test {
 protected:
  // The host must be declared before the container, since its port is read while the container is
  // being initialised.
  StartupGate()
      : container({connectionTargetProvider.overrideWithValue(
            ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})}) {}

  void answerVersion(const std::string& apiVersion) {
    generated::GetHostInfoReply reply;
    reply.set_publicversion("2.16.0");
    reply.set_apiversion(apiVersion);
    host.setAnswer("GetHostInfo", test::Answer::of(reply));
  }

  test::TestHost host;
  ProviderContainer container;
};

TEST_F(StartupGate, GoesThroughEveryStatusToItsChild) {
  // With the host down the gate stays at connecting until the test has seen it.
  host.stop();
  GateWatch gate(container);
  ASSERT_TRUE(gate.reached(kConnectingText));
  EXPECT_TRUE(gate.states.back().showsProgress);
  // Both holds are set before the host starts; otherwise the answers could carry the gate past a
  // status before it is observed.
  host.holdCalls("GetHostInfo", true);
  host.holdCalls("ProveAuthenticity", true);
  host.start();
  ASSERT_TRUE(gate.reached(kCheckingVersionText));
  EXPECT_TRUE(gate.states.back().showsProgress);
  // Holding is switched off before the waiting calls are released, so that a call arriving in
  // between is not caught again.
  host.holdCalls("GetHostInfo", false);
  host.releaseHeldCalls("GetHostInfo");
  ASSERT_TRUE(gate.reached(kCheckingAuthenticityText)) << gate.texts().back();
  EXPECT_TRUE(gate.states.back().showsProgress);
  // The status can appear before the call has reached the host, so the test waits for the call
  // itself before letting it go.
  ASSERT_TRUE(waitUntil([&] { return host.heldCallCount("ProveAuthenticity") == 1; }));
  host.holdCalls("ProveAuthenticity", false);
  host.releaseHeldCalls("ProveAuthenticity");
  ASSERT_TRUE(gate.reached("<child>"));
  EXPECT_EQ(gate.texts(), (std::vector<std::string>{kConnectingText, kCheckingVersionText,
                                                    kCheckingAuthenticityText, "<child>"}));
  // The challenge: ten bytes, none of them 255.
  const auto challenge =
      host.calls("ProveAuthenticity").front().as<generated::ProveAuthenticityRequest>().challenge();
  ASSERT_EQ(challenge.size(), 10u);
  EXPECT_EQ(challenge.find('\xff'), std::string::npos);
}

TEST_F(StartupGate, RefusesHostApiVersionsOutsideSixteen) {
  // The last version looks like sixteen but is a pre-release, which semantic versioning orders
  // before 16.0.0, so it falls below the minimum.
  for (const std::string version : {"15.9.9", "17.0.0", "16.0.0-beta.1"}) {
    SCOPED_TRACE(version);
    answerVersion(version);
    // A new container for each version keeps the previous host info from being reused.
    ProviderContainer fresh({connectionTargetProvider.overrideWithValue(
        ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})});
    GateWatch gate(fresh);
    ASSERT_TRUE(
        gate.reached("Host API version doesn't match. Minimum version: 16.0.0. Current version: " + version));
    EXPECT_FALSE(gate.states.back().showsProgress);
  }
  // Counted over all three versions: a refused host is not even asked for its signature.
  EXPECT_EQ(host.callCount("ProveAuthenticity"), 0u);
}

TEST_F(StartupGate, AcceptsSixteenAndLater) {
  // Build metadata after a plus sign has no part in version precedence, so the last entry counts
  // as 16.1.0.
  for (const std::string version : {"16.0.0", "16.4.2", "16.1.0+build.7"}) {
    SCOPED_TRACE(version);
    answerVersion(version);
    ProviderContainer fresh({connectionTargetProvider.overrideWithValue(
        ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})});
    GateWatch gate(fresh);
    ASSERT_TRUE(gate.reached("<child>"));
  }
}

TEST_F(StartupGate, AHostSigningWithAnotherKeyIsNotAuthentic) {
  // The signature is well formed and covers the right challenge; only the key pair differs from
  // the one the app expects.
  host.setSigningKey(test::otherTestKey());
  GateWatch gate(container);
  ASSERT_TRUE(gate.reached(kNotAuthenticText));
  EXPECT_FALSE(gate.states.back().showsProgress);
}

TEST_F(StartupGate, ASignatureOverOtherBytesIsNotAuthentic) {
  // The lambda is called on the spot, so the host gets one fixed answer and not a function to run
  // per call. The key is the right one here and only the signed bytes are wrong.
  host.setAnswer("ProveAuthenticity", [] {
    generated::ProveAuthenticityReply reply;
    reply.set_signature(test::signEd25519(test::testHostKey(), "other bytes"));
    return test::Answer::of(reply);
  }());
  GateWatch gate(container);
  ASSERT_TRUE(gate.reached(kNotAuthenticText));
}

TEST_F(StartupGate, ASignatureOfTheWrongLengthIsAnErrorOfTheGate) {
  generated::ProveAuthenticityReply reply;
  // An Ed25519 signature has 64 bytes. One byte less must end in an error, unlike a signature of
  // full length that does not match, which gives the not-authentic status.
  reply.set_signature(std::string(63, 'x'));
  host.setAnswer("ProveAuthenticity", test::Answer::of(reply));
  // The listener keeps the provider alive while its result is awaited.
  auto keep = container.listen(hostAuthenticityProvider, [](const auto&) {});
  ASSERT_TRUE(waitUntil([&] { return !container.read(hostAuthenticityProvider).isLoading(); }));
  EXPECT_TRUE(container.read(hostAuthenticityProvider).hasError());
}

TEST_F(StartupGate, AnUnparsableVersionIsAnErrorOfTheGate) {
  answerVersion("sixteen");
  auto keep = container.listen(hostInfoProvider, [](const auto&) {});
  ASSERT_TRUE(waitUntil([&] { return !container.read(hostInfoProvider).isLoading(); }));
  EXPECT_TRUE(container.read(hostInfoProvider).hasError());
  // The failure of the host info passes through the gate with its exception type intact.
  EXPECT_THROW(container.read(hostStartupGateProvider), platform::InvalidSemanticVersion);
}

TEST(StartupGateEmbedded, NeverShowsConnecting) {
  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{2}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
  ProviderContainer container;
  connectEmbeddedBridge(container);
  GateWatch gate(container);
  // The text is compared right after construction, without pumping events, so checking the version
  // has to be the very first state.
  EXPECT_EQ(gate.texts(), std::vector<std::string>{kCheckingVersionText});
  EXPECT_FALSE(container.read(showsConnectingProvider));
}

TEST(HostPublicKey, ComesFromTheBuildSetting) {
  EXPECT_EQ(builtInHostPublicKey(), hostPublicKeyFromHex(std::string(test::kTestHostPublicKeyHex)));
  // The two bad keys fail for different reasons: three digits are too few for a 32-byte key, while
  // 64 letters g have the right length but are not hexadecimal.
  EXPECT_THROW(hostPublicKeyFromHex("abc"), std::invalid_argument);
  EXPECT_THROW(hostPublicKeyFromHex(std::string(64, 'g')), std::invalid_argument);
}

}  // namespace
}  // namespace vornakit::host_api::testing

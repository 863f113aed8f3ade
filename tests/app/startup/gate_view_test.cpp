// The start-up gate's view against the test host: each status text in turn, then the page.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/startup/startup_gate_view.h"
#include "support/widget_test_support.h"
#include "generated/queries.pb.h"

namespace vornakit::app {
namespace {

// Drives the gate from one status to the next by controlling the host: it begins stopped, and both
// start-up calls are held back, so each text stays up until the test lets the next step happen.
TEST(StartupGateView, ShowsEachStatusThenThePage) {
  test::TestHost host;
  host.stop();
  platform::ProviderContainer container(testing::grpcTo(host));
  auto env = ui_kit::UiEnvironment::forTests();
  int built = 0;
  StartupGateView gate(*env, container, [&] {
    ++built;
    return new QLabel("the page");
  });
  gate.resize(400, 200);
  gate.show();
  std::vector<QString> seen;
  // Runs on each poll of waitUntil and records a text only when it differs from the last one, so
  // `seen` is the sequence of changes however often it was polled.
  auto note = [&] {
    const QString now = gate.showsChild() ? QStringLiteral("<page>") : gate.statusText();
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    return now;
  };
  ASSERT_TRUE(testing::waitUntil([&] { return note() == host_api::kConnectingText; }));
  EXPECT_TRUE(gate.showsProgress());
  testing::saveScreenshot(&gate, "gate_connecting");
  // Held before start(), because a quick reply could otherwise arrive between two polls and the
  // version text would be missed.
  host.holdCalls("GetHostInfo", true);
  host.holdCalls("ProveAuthenticity", true);
  host.start();
  ASSERT_TRUE(testing::waitUntil([&] { return note() == host_api::kCheckingVersionText; }));
  EXPECT_TRUE(gate.showsProgress());
  // Later calls are no longer held, and the one already waiting is then let go.
  host.holdCalls("GetHostInfo", false);
  host.releaseHeldCalls("GetHostInfo");
  ASSERT_TRUE(testing::waitUntil([&] { return note() == host_api::kCheckingAuthenticityText; }));
  // The text may be up before the call has reached the host, so the release waits until there is a
  // call to release.
  ASSERT_TRUE(testing::waitUntil([&] { return host.heldCallCount("ProveAuthenticity") == 1; }));
  host.holdCalls("ProveAuthenticity", false);
  host.releaseHeldCalls("ProveAuthenticity");
  ASSERT_TRUE(testing::waitUntil([&] { return note() == "<page>"; }));
  EXPECT_EQ(seen, (std::vector<QString>{host_api::kConnectingText, host_api::kCheckingVersionText,
                                        host_api::kCheckingAuthenticityText, "<page>"}));
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(gate.showsProgress());
}

// Both cases must end on a lasting text without progress or page. 17.0.0 is above the stated
// minimum of 16.0.0 and is still refused, while 16.4.2 passes the version check and so gets as far
// as the proof.
TEST(StartupGateView, RefusedVersionAndFailedProofStayClosed) {
  struct Case {
    std::string apiVersion;
    bool wrongKey;
    QString text;
  };
  const std::vector<Case> cases{
      {"17.0.0", false, "Host API version doesn't match. Minimum version: 16.0.0. Current version: 17.0.0"},
      {"16.4.2", true, "Host is not authentic"},
  };
  for (const auto& c : cases) {
    test::TestHost host;
    generated::GetHostInfoReply reply;
    reply.set_publicversion("2.16.0");
    reply.set_apiversion(c.apiVersion);
    host.setAnswer("GetHostInfo", test::Answer::of(reply));
    // Only the signature is wrong here; the version reply set above stays acceptable.
    if (c.wrongKey) host.setSigningKey(test::otherTestKey());
    platform::ProviderContainer container(testing::grpcTo(host));
    auto env = ui_kit::UiEnvironment::forTests();
    StartupGateView gate(*env, container, [] { return new QLabel("the page"); });
    ASSERT_TRUE(testing::waitUntil([&] { return gate.statusText() == c.text; }))
        << gate.statusText().toStdString();
    EXPECT_FALSE(gate.showsProgress());
    EXPECT_FALSE(gate.showsChild());
  }
}

TEST(StartupGateView, AFailedHostInfoShowsItsError) {
  test::TestHost host;
  host.setAnswer("GetHostInfo", test::Answer::status(13, "boom"));
  platform::ProviderContainer container(testing::grpcTo(host));
  auto env = ui_kit::UiEnvironment::forTests();
  StartupGateView gate(*env, container, [] { return new QLabel("the page"); });
  // Looks only for the host's message, so the words the gate may put around it can change.
  ASSERT_TRUE(testing::waitUntil([&] { return gate.statusText().contains("boom"); }))
      << gate.statusText().toStdString();
  EXPECT_FALSE(gate.showsChild());
  EXPECT_FALSE(gate.showsProgress());
}

}  // namespace
}  // namespace vornakit::app

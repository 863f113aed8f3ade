// The shipped executable on the clip-launcher page, against the gRPC test host, with real keys and
// clicks under Xvfb: every key binding, title-bar and rail command reaches the host exactly once, and a
// command that fails is reported while the app goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "app/frame/nav_bar.h"
#include "matrix/missing_matrix_view.h"
#include "support/widget_test_support.h"
#include "app/user_input/frame_replica.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "support/app_driver.h"
#include "support/test_host.h"

namespace vornakit::app::testing {
namespace {

using matrix::MissingMatrixView;
using namespace std::chrono_literals;
using test::AppDriver;
using test::TestHost;

constexpr const char* kPage = "/instance/1/rondelay";

// The instance has no matrix yet: the page offers "Create matrix".
void withoutMatrix(TestHost& host) {
  host.setStreamOpenedHandler([](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalMatrixUpdates") return {};
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(false);
    return {reply.SerializeAsString()};
  });
}

QStringList appArguments(const TestHost& host) {
  return {QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
          QStringLiteral("--location"), QString::fromLatin1(kPage)};
}

// The commands that the host received, as "Method action" with the id they address.
std::multimap<std::string, std::uint32_t> recordedCommands(const TestHost& host) {
  std::multimap<std::string, std::uint32_t> out;
  for (const auto& call : host.calls("TriggerMatrix")) {
    const auto r = call.as<generated::TriggerMatrixRequest>();
    out.emplace("TriggerMatrix " + generated::TriggerMatrixAction_Name(r.action()), r.matrixid());
  }
  for (const auto& call : host.calls("TriggerInstance")) {
    const auto r = call.as<generated::TriggerInstanceRequest>();
    out.emplace("TriggerInstance " + generated::TriggerInstanceAction_Name(r.action()), r.instanceid());
  }
  for (const auto& call : host.calls("TriggerGlobal")) {
    const auto r = call.as<generated::TriggerGlobalRequest>();
    out.emplace("TriggerGlobal " + generated::TriggerGlobalAction_Name(r.action()), 0);
  }
  return out;
}

std::size_t commandCount(const TestHost& host) {
  return host.callCount("TriggerMatrix") + host.callCount("TriggerInstance") +
         host.callCount("TriggerGlobal");
}

// Waits until the app shows the page past the start-up gate: its matrix service subscribed, and a
// moment for the title bar, which takes the page's key bindings one event later.
void startOnPage(AppDriver& app, TestHost& host) {
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  for (const char* stream : {"GetOccasionalMatrixUpdates", "GetOccasionalClipUpdates"}) {
    ASSERT_TRUE(host.waitForOpenStreams(stream, 1, test::kAppWait))
        << stream << app.standardError().toStdString();
  }
  std::this_thread::sleep_for(300ms);
}

TEST(ClipLauncherProcess, EveryKeyAndTitleBarCommandReachesTheHostOnce) {
  TestHost host;
  withoutMatrix(host);
  AppDriver app(QStringLiteral(VORNAKIT_APP_EXE), appArguments(host));
  startOnPage(app, host);
  if (::testing::Test::HasFatalFailure()) return;

  // Where the controls are: the same frame at the same size, with a host that says the same.
  TestHost replicaHost;
  withoutMatrix(replicaHost);
  FrameReplica replica(replicaHost, kPage, app.windowSize());
  ASSERT_TRUE(replica.waitUntil([&] { return firstChild<MissingMatrixView>(&replica.frame()) != nullptr; }));
  const auto clickControl = [&](const char* key) {
    return [&app, at = replica.titleBarControlCentre(QString::fromLatin1(key))] { app.click(at); };
  };
  const QPoint createMatrixAt =
      replica.centreOf(firstChild<MissingMatrixView>(&replica.frame())->createButton());
  const QPoint pluginAt = replica.centreOf(replica.frame().navBar()->pluginButton());

  struct Input {
    const char* what;
    std::function<void()> send;
    std::string command;
  };
  const std::vector<Input> inputs = {
      // The matrix is silent at first: Space plays the ignited clips.
      {"Space", [&] { app.pressKey("space"); }, "TriggerMatrix TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS"},
      {"M", [&] { app.pressKey("m"); }, "TriggerMatrix TRIGGER_MATRIX_ACTION_TOGGLE_CLICK"},
      {"T", [&] { app.pressKey("t"); }, "TriggerMatrix TRIGGER_MATRIX_ACTION_TAP_TEMPO"},
      {"panic", clickControl("title-bar/panic-midi"), "TriggerGlobal TRIGGER_GLOBAL_ACTION_MIDI_PANIC"},
      {"save", clickControl("title-bar/save-project"),
       "TriggerInstance TRIGGER_INSTANCE_ACTION_SAVE_PROJECT"},
      {"play", clickControl("title-bar/play-arrangement"),
       "TriggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY"},
      {"stop", clickControl("title-bar/stop-arrangement"),
       "TriggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_STOP"},
      {"pause", clickControl("title-bar/pause-arrangement"),
       "TriggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PAUSE"},
      {"rail: plug-in", [&] { app.click(pluginAt); },
       "TriggerInstance TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN"},
      {"Create matrix", [&] { app.click(createMatrixAt); },
       "TriggerMatrix TRIGGER_MATRIX_ACTION_CREATE_MATRIX"},
  };

  std::multimap<std::string, std::uint32_t> expected;
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.what);
    const std::size_t before = commandCount(host);
    input.send();
    ASSERT_TRUE(test::pollUntil([&] { return commandCount(host) > before || !app.isRunning(); }))
        << "no command arrived";
    ASSERT_TRUE(app.isRunning()) << app.standardError().toStdString();
    // TriggerGlobal carries no instance.
    expected.emplace(input.command, input.command.starts_with("TriggerGlobal") ? 0u : 1u);
  }
  // Nothing more arrives late.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(recordedCommands(host), expected);
  EXPECT_TRUE(app.isRunning());
  EXPECT_FALSE(app.standardError().contains(QStringLiteral("terminate called")))
      << app.standardError().toStdString();
}

TEST(ClipLauncherProcess, AFailedCommandIsReportedAndTheAppGoesOn) {
  TestHost host;
  host.setAnswer("TriggerMatrix", test::Answer::status(3, "no such action"));
  AppDriver app(QStringLiteral(VORNAKIT_APP_EXE), appArguments(host));
  startOnPage(app, host);
  if (::testing::Test::HasFatalFailure()) return;

  app.pressKey("m");
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 1, test::kAppWait));
  // An unusual status is not handled: it also goes to standard error.
  EXPECT_TRUE(test::pollUntil([&] {
    return app.standardError().contains(QStringLiteral("INVALID_ARGUMENT"));
  })) << app.standardError().toStdString();

  // With the host gone the command fails with UNAVAILABLE, which is handled without a word.
  host.stop();
  app.pressKey("t");
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
  EXPECT_FALSE(app.standardError().contains(QStringLiteral("UNAVAILABLE")))
      << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing

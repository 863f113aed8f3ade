#include "app/window/window_state.h"

#include <gtest/gtest.h>

#include <QTest>
#include <mutex>

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/service_providers.h"
#include "support/embedded_test_host.h"

namespace vornakit::app {
namespace {

using platform::ProviderContainer;
using platform::WindowEvent;

// main() simulates a 1920x1080 primary screen and a 1280x1024 screen at (1920, 200).

TEST(InstanceAppSettingsTest, ReadsAndWritesTheHostDocument) {
  // Whole numbers are read as doubles: 10 comes back as 10.0 in both text forms, while 20.5 keeps
  // its fraction.
  const auto full = readInstanceAppSettings(
      R"({"windowBounds": {"x": 10, "y": 20.5, "width": 800, "height": 600}, "fullScreen": true})");
  EXPECT_EQ(full.windowBounds, (WindowBounds{10, 20.5, 800, 600}));
  EXPECT_TRUE(full.fullScreen);
  EXPECT_EQ(model::toString(full),
            "InstanceAppSettings(windowBounds: WindowBounds(x: 10.0, y: 20.5, width: 800.0, height: 600.0), "
            "fullScreen: true)");
  EXPECT_EQ(instanceAppSettingsText(full),
            R"({"windowBounds":{"x":10.0,"y":20.5,"width":800.0,"height":600.0},"fullScreen":true})");
  EXPECT_EQ(readInstanceAppSettings(instanceAppSettingsText(full)), full);

  // A missing key and an explicit null mean the same: no bounds, not full screen, and no
  // exception.
  for (const char* empty :
       {"{}", R"({"windowBounds": null})", R"({"windowBounds": null, "fullScreen": null})"}) {
    SCOPED_TRACE(empty);
    const auto settings = readInstanceAppSettings(empty);
    EXPECT_EQ(settings.windowBounds, std::nullopt);
    EXPECT_FALSE(settings.fullScreen);
  }
  // A wrong root type, bounds lacking three of their four numbers, a string as the flag and
  // cut-off JSON each throw. A caller that has to survive bad text must handle that, as the "not
  // json" case of the start-up test expects.
  for (const char* bad : {"[]", R"({"windowBounds": {"x": 1}})", R"({"fullScreen": "yes"})", "{"}) {
    SCOPED_TRACE(bad);
    EXPECT_ANY_THROW(readInstanceAppSettings(bad));
  }
}

// The embedded host in this process; it answers the window-state query with `stored`, or not at all.
class EmbeddedWindowStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.setRequestHandler([this](const generated::Request& request) {
      if (!request.has_queryrequest()) return;
      // Guards both fields together, so a request handled during store() sees either the old pair
      // or the new one.
      std::lock_guard lock(mutex_);
      if (!answer_) return;
      generated::Reply reply;
      auto* queryReply = reply.mutable_queryreply();
      queryReply->set_id(request.queryrequest().id());
      auto* result = queryReply->mutable_result()->mutable_getcustominstancedatareply();
      // With nothing stored the reply still goes out, but with its data unset. That is a different
      // case from the silent host above, which sends no reply.
      if (stored_) result->set_data(*stored_);
      host_.deliver(reply);
    });
  }
  void TearDown() override {
    // Runs the events already queued while the bridge is still installed. Removing the bridge
    // afterwards matters to the last test, which asserts that there is none.
    QCoreApplication::processEvents();
    host_api::EmbeddedHostBridge::uninstall();
  }

  // An empty `text` with `answer` true makes the host reply without data; `answer` false makes it
  // silent whatever the text is.
  void store(std::optional<std::string> text, bool answer = true) {
    std::lock_guard lock(mutex_);
    stored_ = std::move(text);
    answer_ = answer;
  }

  // Runs the start-up query to its end. qWaitFor() keeps the Qt event loop turning, so queued work
  // can go on while the future is pending.
  CommandLineResult start() {
    auto future =
        applyHostWindowState(container_, window_, host_api::EmbeddedConnection{7}, host_.channel(), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isReady(); }, 5000));
    return future.peek()->value();
  }

  // Drops queries and the ready announcement, so index 0 is the first command the window handling
  // itself has sent.
  std::vector<generated::CommandRequest> commands() const {
    std::vector<generated::CommandRequest> result;
    for (const auto& r : host_.requests()) {
      if (r.has_commandrequest() && !r.commandrequest().has_notifyappisready())
        result.push_back(r.commandrequest());
    }
    return result;
  }

  static InstanceAppSettings savedState(const generated::CommandRequest& command) {
    return readInstanceAppSettings(command.setcustominstancedata().customdata());
  }

  // Waits until the app has sent `count` commands besides its announcement.
  bool waitForCommands(std::size_t count) {
    // Waits for at least `count`; a test that must rule out extra commands has to compare the
    // exact size afterwards.
    return QTest::qWaitFor([&] { return commands().size() >= count; }, 5000);
  }

  test::EmbeddedTestHost host_;
  ProviderContainer container_;
  platform::WindowFacade window_;
  std::mutex mutex_;
  std::optional<std::string> stored_;
  bool answer_ = true;
};

TEST_F(EmbeddedWindowStateTest, StoredBoundsOnADisplayPlaceTheWindow) {
  // The second screen covers x 1920 to 3200 and y 200 to 1224, so a window from (2000, 300) to
  // (2700, 800) lies wholly on it.
  store(R"({"windowBounds": {"x": 2000, "y": 300, "width": 700, "height": 500}, "fullScreen": true})");
  const auto result = start();
  EXPECT_EQ(result.hostWindowBounds, (WindowBounds{2000, 300, 700, 500}));
  EXPECT_TRUE(result.hostFullScreen);
  EXPECT_EQ(window_.bounds(), QRectF(2000, 300, 700, 500));
  // Closing must be held back from here on, so that the state can be saved before the window goes.
  EXPECT_TRUE(window_.isPreventClose());

  const auto requests = host_.requests();
  ASSERT_GE(requests.size(), 2u);
  // The announcement precedes the query, and the connection's 7 appears both on the request and
  // inside the query.
  EXPECT_TRUE(requests[0].commandrequest().has_notifyappisready());
  const auto& query = requests[1].queryrequest().query().getcustominstancedata();
  EXPECT_EQ(requests[1].instanceid(), 7u);
  EXPECT_EQ(query.instanceid(), 7u);
  EXPECT_EQ(query.customkey(), "app");
}

TEST_F(EmbeddedWindowStateTest, UnusableOrMissingStateLeavesTheResultEmpty) {
  // The cases are no data, null bounds, bounds equal to the whole primary screen, a window ending
  // at x = -4300 left of both screens, a zero width, and text that is no JSON. Two of them carry a
  // true flag to show that it is dropped along with the bounds.
  for (const std::optional<std::string>& stored : std::vector<std::optional<std::string>>{
           std::nullopt, R"({"windowBounds": null, "fullScreen": true})",
           R"({"windowBounds": {"x": 0, "y": 0, "width": 1920, "height": 1080}, "fullScreen": true})",
           R"({"windowBounds": {"x": -5000, "y": 0, "width": 700, "height": 500}})",
           R"({"windowBounds": {"x": 10, "y": 10, "width": 0, "height": 500}})", std::string("not json")}) {
    SCOPED_TRACE(stored.value_or("(nothing stored)"));
    // All cases share one fixture, so each start() must begin without the bridge of the pass
    // before.
    host_api::EmbeddedHostBridge::uninstall();
    store(stored);
    const auto result = start();
    EXPECT_EQ(result.hostWindowBounds, std::nullopt);
    EXPECT_FALSE(result.hostFullScreen);
  }
}

TEST_F(EmbeddedWindowStateTest, ASilentHostDelaysTheStartOnlyUntilTheTimeOut) {
  // These bounds would be usable, so an empty result can come only from the missing answer.
  store(R"({"windowBounds": {"x": 100, "y": 100, "width": 700, "height": 500}})", false);
  auto future =
      applyHostWindowState(container_, window_, host_api::EmbeddedConnection{7}, host_.channel(), {});
  QTest::qWait(100);
  EXPECT_FALSE(future.isReady());  // waiting for the host
  ASSERT_TRUE(QTest::qWaitFor([&] { return future.isReady(); }, 5000));
  EXPECT_EQ(future.peek()->value().hostWindowBounds, std::nullopt);
}

TEST_F(EmbeddedWindowStateTest, ClosingSavesTheBoundsThenAsksTheHostToCloseTheApp) {
  store(std::nullopt);
  start();
  auto listener = AppWindowListener::attach(container_, window_);
  window_.setBounds(QRectF(100, 120, 640, 480));
  window_.show();
  window_.close();
  ASSERT_TRUE(waitForCommands(2));
  // close() has only begun the saving; the window stays up because closing is left to the host.
  EXPECT_TRUE(window_.isVisible());  // the host closes the app
  const auto sent = commands();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].setcustominstancedata().instanceid(), 7u);
  EXPECT_EQ(sent[0].setcustominstancedata().customkey(), "app");
  // The save must come first: once the host has acted on the close command, the app may no longer
  // be able to send it.
  EXPECT_EQ(savedState(sent[0]), (InstanceAppSettings{WindowBounds{100, 120, 640, 480}, false}));
  EXPECT_EQ(sent[1].triggerinstance().instanceid(), 7u);
  EXPECT_EQ(sent[1].triggerinstance().action(), generated::TRIGGER_INSTANCE_ACTION_CLOSE_APP);
}

TEST_F(EmbeddedWindowStateTest, ClosingInFullScreenKeepsTheStoredWindowedBounds) {
  store(R"({"windowBounds": {"x": 2000, "y": 300, "width": 700, "height": 500}, "fullScreen": false})");
  start();
  auto listener = AppWindowListener::attach(container_, window_);
  window_.show();
  window_.setFullScreen(true);
  window_.close();
  ASSERT_TRUE(waitForCommands(2));
  const auto sent = commands();
  // The bounds are the windowed 700x500 ones, not the size the window has in full screen; only the
  // flag differs from the stored text.
  EXPECT_EQ(savedState(sent[0]), (InstanceAppSettings{WindowBounds{2000, 300, 700, 500}, true}));
  EXPECT_EQ(sent[1].triggerinstance().action(), generated::TRIGGER_INSTANCE_ACTION_CLOSE_APP);
}

TEST_F(EmbeddedWindowStateTest, ClosingInFullScreenWithASilentHostStillCloses) {
  store(R"({"windowBounds": {"x": 2000, "y": 300, "width": 700, "height": 500}})");
  start();
  auto listener = AppWindowListener::attach(container_, window_);
  window_.show();
  // Entering full screen stores the windowed bounds of this run.
  window_.setBounds(QRectF(150, 160, 800, 600));
  auto entered = toggleFullScreen(container_, window_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return entered.isReady(); }, 5000));
  EXPECT_TRUE(window_.isFullScreen());
  // Entering full screen saves once, with the flag still false, since the bounds belong to the
  // windowed state.
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(savedState(commands()[0]), (InstanceAppSettings{WindowBounds{150, 160, 800, 600}, false}));

  // From here a query for the stored bounds gets no reply, so closing must manage without one.
  store(std::nullopt, false);
  window_.close();
  // One command from entering full screen plus two from closing, hence indexes 1 and 2 below.
  ASSERT_TRUE(waitForCommands(3));
  const auto sent = commands();
  EXPECT_EQ(savedState(sent[1]), (InstanceAppSettings{WindowBounds{150, 160, 800, 600}, true}));
  EXPECT_EQ(sent[2].triggerinstance().action(), generated::TRIGGER_INSTANCE_ACTION_CLOSE_APP);
}

TEST(WindowEventsTest, FocusAndFullScreenFollowTheWindowAndGrpcModeStoresNothing) {
  ASSERT_EQ(host_api::EmbeddedHostBridge::current(), nullptr);
  ProviderContainer container;
  platform::WindowFacade window;
  auto listener = AppWindowListener::attach(container, window);
  EXPECT_TRUE(container.read(windowFocusedProvider));
  EXPECT_EQ(container.read(windowFullScreenProvider), std::nullopt);

  // This second listener is not attached; calling it directly tests focus changes without relying
  // on the window system to send them.
  AppWindowListener direct(container, window);
  direct.onWindowEvent(WindowEvent::blur);
  EXPECT_FALSE(container.read(windowFocusedProvider));
  direct.onWindowEvent(WindowEvent::focus);
  EXPECT_TRUE(container.read(windowFocusedProvider));

  window.show();
  window.setFullScreen(true);
  EXPECT_EQ(container.read(windowFullScreenProvider), std::optional<bool>(true));
  auto left = toggleFullScreen(container, window);
  // With no host to save to, the future is ready at once, without the event loop running.
  EXPECT_TRUE(left.isReady());
  EXPECT_EQ(container.read(windowFullScreenProvider), std::optional<bool>(false));

  window.close();
  EXPECT_FALSE(window.isVisible());
  QCoreApplication::processEvents();
  // The transports are looked up only for existence; reading them here would create them and spoil
  // the check.
  EXPECT_FALSE(container.exists(host_api::instanceCommandTransportProvider));
  EXPECT_FALSE(container.exists(host_api::instanceQueryTransportProvider));
}

}  // namespace
}  // namespace vornakit::app

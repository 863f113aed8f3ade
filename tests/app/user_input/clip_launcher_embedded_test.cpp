// The app embedded in a host process through its library entry point, on the clip-launcher page:
// every key binding and title-bar command reaches the in-process host exactly once, and an error in
// the app's own handling is shown while the app goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

#include "app/frame/main_frame.h"
#include "app/frame/notification_toast.h"
#include "app/frame/title_bar.h"
#include "matrix/missing_matrix_view.h"
#include "app/startup/startup_gate_view.h"
#include "app/user_input/embedded_host_script.h"
#include "generated/envelope.pb.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"

namespace {

using vornakit::app::MainFrame;
using vornakit::matrix::MissingMatrixView;
using vornakit::app::testing::answerAsAHost;
using vornakit::app::testing::firstChild;
using vornakit::app::testing::runEmbeddedApp;
using vornakit::app::testing::runEventsUntil;
using vornakit::test::EmbeddedTestHost;

constexpr std::uint32_t kInstance = 7;

// The trigger commands that reached the host, as "member action" with the id they address.
std::multimap<std::string, std::uint32_t> triggerCommands(const EmbeddedTestHost& host) {
  std::multimap<std::string, std::uint32_t> out;
  for (const auto& request : host.requests()) {
    const auto& command = request.commandrequest();
    if (command.has_triggermatrix()) {
      out.emplace("triggerMatrix " + generated::TriggerMatrixAction_Name(command.triggermatrix().action()),
                  command.triggermatrix().matrixid());
    } else if (command.has_triggerinstance()) {
      out.emplace(
          "triggerInstance " + generated::TriggerInstanceAction_Name(command.triggerinstance().action()),
          command.triggerinstance().instanceid());
    } else if (command.has_triggerglobal()) {
      out.emplace("triggerGlobal " + generated::TriggerGlobalAction_Name(command.triggerglobal().action()),
                  request.instanceid());
    }
  }
  return out;
}

void pressAndClickThrough(EmbeddedTestHost& host, MainFrame* frame) {
  // The page is up, and so is its part of the title bar (the toolbar toggle shows under the info).
  ASSERT_TRUE(runEventsUntil([&] {
    return firstChild<MissingMatrixView>(frame) != nullptr && frame->titleBar()->toolbarToggle() != nullptr;
  })) << frame->gate()->statusText().toStdString();
  const auto click = [](QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  };
  const auto clickControl = [&](const char* key) {
    click(frame->titleBar()->control(QString::fromLatin1(key)));
  };

  QTest::keyClick(frame, Qt::Key_Space);
  QTest::keyClick(frame, Qt::Key_M);
  QTest::keyClick(frame, Qt::Key_T);
  clickControl("title-bar/panic-midi");
  clickControl("title-bar/save-project");
  clickControl("title-bar/play-arrangement");
  clickControl("title-bar/stop-arrangement");
  clickControl("title-bar/pause-arrangement");
  click(firstChild<MissingMatrixView>(frame)->createButton());
  QTest::qWait(100);

  // The embedded host carries every command in an envelope with the instance id.
  const std::multimap<std::string, std::uint32_t> expected = {
      {"triggerMatrix TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS", kInstance},
      {"triggerMatrix TRIGGER_MATRIX_ACTION_TOGGLE_CLICK", kInstance},
      {"triggerMatrix TRIGGER_MATRIX_ACTION_TAP_TEMPO", kInstance},
      {"triggerGlobal TRIGGER_GLOBAL_ACTION_MIDI_PANIC", kInstance},
      {"triggerInstance TRIGGER_INSTANCE_ACTION_SAVE_PROJECT", kInstance},
      {"triggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY", kInstance},
      {"triggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_STOP", kInstance},
      {"triggerInstance TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PAUSE", kInstance},
      {"triggerMatrix TRIGGER_MATRIX_ACTION_CREATE_MATRIX", kInstance},
  };
  EXPECT_EQ(triggerCommands(host), expected);

  // Bytes that are no Reply fail in the app's own receive path: shown, and the app goes on.
  host.deliverBytes(std::string(vornakit::test::kUnparsableBytes));
  ASSERT_TRUE(runEventsUntil([&] { return frame->toasts()->current() != nullptr; }));
  EXPECT_TRUE(frame->toasts()->current()->messageLabel()->text().startsWith(
      "An error occurred in the Vornakit App itself: "))
      << frame->toasts()->current()->messageLabel()->text().toStdString();
  const std::size_t before = triggerCommands(host).size();
  QTest::keyClick(frame, Qt::Key_T);
  EXPECT_EQ(triggerCommands(host).size(), before + 1);
}

TEST(ClipLauncherEmbedded, EveryKeyAndTitleBarCommandReachesTheHostOnce) {
  EmbeddedTestHost host;
  answerAsAHost(host, std::nullopt);
  EXPECT_EQ(runEmbeddedApp(host, kInstance, [&](MainFrame& frame) { pressAndClickThrough(host, &frame); }),
            0);
}

}  // namespace

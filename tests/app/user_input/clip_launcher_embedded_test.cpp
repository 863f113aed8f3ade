// The app embedded in a host process through its library entry point, on the clip-launcher page:
// every key binding and title-bar command reaches the in-process host exactly once, and an error in
// the app's own handling is shown while the app goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "app/frame/main_frame.h"
#include "app/frame/notification_toast.h"
#include "app/frame/title_bar.h"
#include "app/pages/missing_matrix_view.h"
#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "app/startup/startup_gate_view.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "platform/window_facade.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"
#include "support/test_keys.h"

namespace {

using vornakit::app::MainFrame;
using vornakit::app::MissingMatrixView;
using vornakit::test::EmbeddedTestHost;

constexpr std::uint32_t kInstance = 7;

bool waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

template <class T>
T* firstChild(const QObject* root) {
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (auto* typed = dynamic_cast<T*>(child)) return typed;
  }
  return nullptr;
}

// A host that passes the start-up gate, keeps no settings and has no matrix for the instance.
void answerAsAHostWithoutMatrix(EmbeddedTestHost& host) {
  host.setRequestHandler([&host](const generated::Request& request) {
    generated::Reply reply;
    if (request.has_queryrequest()) {
      auto* answer = reply.mutable_queryreply();
      answer->set_id(request.queryrequest().id());
      const auto& query = request.queryrequest().query();
      if (query.has_gethostinfo()) {
        auto* info = answer->mutable_result()->mutable_gethostinforeply();
        info->set_publicversion("2.16.0");
        info->set_apiversion("16.0.0");
      } else if (query.has_proveauthenticity()) {
        answer->mutable_result()->mutable_proveauthenticityreply()->set_signature(vornakit::test::signEd25519(
            vornakit::test::testHostKey(), query.proveauthenticity().challenge()));
      } else {
        answer->mutable_result();  // every other query: its reply with nothing in it
      }
      host.deliver(reply);
    } else if (request.commandrequest().has_getoccasionalmatrixupdates()) {
      reply.mutable_eventreply()
          ->mutable_occasionalmatrixupdatesreply()
          ->add_matrixupdates()
          ->set_matrixexists(false);
      host.deliver(reply);
    }
  });
}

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

void pressAndClickThrough(EmbeddedTestHost& host) {
  auto* frame = dynamic_cast<MainFrame*>(vornakit::platform::WindowFacade::instance().content());
  ASSERT_NE(frame, nullptr);
  // The page is up, and so is its part of the title bar (the toolbar toggle shows under the info).
  ASSERT_TRUE(waitUntil([&] {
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
  ASSERT_TRUE(waitUntil([&] { return frame->toasts()->current() != nullptr; }));
  EXPECT_TRUE(frame->toasts()->current()->messageLabel()->text().startsWith(
      "An error occurred in the Vornakit App itself: "))
      << frame->toasts()->current()->messageLabel()->text().toStdString();
  const std::size_t before = triggerCommands(host).size();
  QTest::keyClick(frame, Qt::Key_T);
  EXPECT_EQ(triggerCommands(host).size(), before + 1);
}

TEST(ClipLauncherEmbedded, EveryKeyAndTitleBarCommandReachesTheHostOnce) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  EmbeddedTestHost host;
  answerAsAHostWithoutMatrix(host);

  vornakit::app::setStartupStepRecorder([&](int number, std::string_view) {
    if (number != 14) return;
    QTimer::singleShot(0, [&] {
      pressAndClickThrough(host);
      QCoreApplication::exit(0);
    });
  });
  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "embedded://plugin:" + std::to_string(kInstance),
              a3 = "--location", a4 = "/instance/" + std::to_string(kInstance) + "/rondelay";
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
  EXPECT_EQ(vornakit_app_main(5, argv, host.channel()), 0);
  vornakit::app::setStartupStepRecorder({});
}

}  // namespace

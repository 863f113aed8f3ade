/*
 * Scripts the in-process host's replies and drives the app's library entry point through one
 * scenario. Each reply is delivered from inside the request handler, so the handler has to be
 * installed before the app runs. The scenario runs as a timer callback in the app's own event loop
 * and pumps that loop itself with runEventsUntil wherever it has to wait.
 */
#include "app/user_input/embedded_host_script.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "platform/window_facade.h"
#include "support/test_keys.h"

namespace vornakit::app::testing {

void answerAsAHost(test::EmbeddedTestHost& host, std::optional<std::string> matrixJson) {
  // The JSON moves into the handler, while host is held by reference and has to outlive it.
  host.setRequestHandler([&host, matrixJson = std::move(matrixJson)](const generated::Request& request) {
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
        answer->mutable_result()->mutable_proveauthenticityreply()->set_signature(
            test::signEd25519(test::testHostKey(), query.proveauthenticity().challenge()));
      } else {
        answer->mutable_result();  // every other query: its reply with nothing in it
      }
      host.deliver(reply);
    } else if (request.commandrequest().has_getoccasionalmatrixupdates()) {
      auto* updates = reply.mutable_eventreply()->mutable_occasionalmatrixupdatesreply();
      // Existence goes first and the data follows as a second update of the same reply. Without a
      // matrix the reply holds the single update with false.
      updates->add_matrixupdates()->set_matrixexists(matrixJson.has_value());
      if (matrixJson) updates->add_matrixupdates()->set_completepersistentdata(*matrixJson);
      host.deliver(reply);
    }
  });
}

bool runEventsUntil(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

int runEmbeddedApp(test::EmbeddedTestHost& host, std::uint32_t instance,
                   const std::function<void(MainFrame& frame)>& scenario) {
  QTemporaryDir dataHome;
  // Qt reads the platform name when the application object is constructed, so both variables are
  // set before the entry point runs.
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setStartupStepRecorder([&](int number, std::string_view) {
    if (number != 14) return;
    // The zero timer lets the recorder call return first and runs the scenario from the event
    // loop, where exit(0) takes effect.
    QTimer::singleShot(0, [&] {
      auto* frame = dynamic_cast<MainFrame*>(platform::WindowFacade::instance().content());
      EXPECT_NE(frame, nullptr);
      if (frame) scenario(*frame);
      QCoreApplication::exit(0);
    });
  });
  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "embedded://plugin:" + std::to_string(instance),
              a3 = "--location", a4 = "/instance/" + std::to_string(instance) + "/rondelay";
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
  const int code = vornakit_app_main(5, argv, host.channel());
  // The recorder captures this call's locals by reference, so it is removed before they go out of
  // scope.
  setStartupStepRecorder({});
  return code;
}

}  // namespace vornakit::app::testing

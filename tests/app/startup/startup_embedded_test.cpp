// The start-up embedded in a host process: steps in order, the announcement first, settings from the
// host, nothing written locally.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <mutex>

#include "app/startup/embedded_startup.h"
#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "support/embedded_test_host.h"

namespace {

using vornakit::test::EmbeddedTestHost;

// Runs the whole start-up against a host that serves the settings, quits shortly after the last
// step, and then judges the run by the recorded steps, the requests the host received and what
// lies in the data directory.
TEST(StartupEmbedded, StepsInOrderSettingsFromTheHostAndNothingSavedLocally) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  EmbeddedTestHost host;
  vornakit::test::answerQueries(host, [](const generated::Query& query, generated::QueryResult& result) {
    if (query.has_getappsettings()) {
      result.mutable_getappsettingsreply()->set_appsettings(R"({"main":{"themeId":"tron"}})");
    } else if (query.has_getcustominstancedata()) {
      result.mutable_getcustominstancedatareply();  // nothing stored yet
    } else {
      return false;
    }
    return true;
  });

  std::vector<int> steps;
  vornakit::app::setStartupStepRecorder([&](int number, std::string_view) {
    steps.push_back(number);
    // exit() does nothing while no event loop is running, so it goes through a timer. The 300 ms
    // also leave time for an unwanted save to reach the host.
    if (number == 14) QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
  });

  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "embedded://plugin:7";
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  // Blocks until the app has quit, so the steps and requests read below are complete.
  const int status = vornakit_app_main(3, argv, host.channel());
  EXPECT_EQ(status, 0);

  std::vector<int> expected;
  for (int i = 1; i <= 14; ++i) expected.push_back(i);
  // Comparing the whole list catches a skipped, repeated or swapped step.
  EXPECT_EQ(steps, expected);

  const auto requests = host.requests();
  ASSERT_FALSE(requests.empty());
  // The announcement comes first and carries the instance id in its payload only.
  EXPECT_EQ(requests.front().instanceid(), 0u);
  ASSERT_TRUE(requests.front().commandrequest().has_notifyappisready());
  EXPECT_EQ(requests.front().commandrequest().notifyappisready().matrixid(), 7u);
  EXPECT_NE(requests.front().commandrequest().notifyappisready().appcallbackaddress(), 0u);

  bool askedForSettings = false;
  bool savedSettings = false;
  // Looks through all the requests, as only the place of the announcement is fixed.
  for (const auto& r : requests) {
    if (r.has_queryrequest() && r.queryrequest().query().has_getappsettings()) askedForSettings = true;
    if (r.has_commandrequest() && r.commandrequest().has_setappsettings()) savedSettings = true;
  }
  EXPECT_TRUE(askedForSettings);
  EXPECT_FALSE(savedSettings) << "loading the settings must not save them";
  // Passes if the data directory is empty, or if it has entries but no settings.json: creating the
  // folder is allowed, saving into it is not.
  EXPECT_TRUE(QDir(dataHome.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty() ||
              !QDir(dataHome.path() + "/vornakit-app/App").exists("settings.json"));
}

}  // namespace

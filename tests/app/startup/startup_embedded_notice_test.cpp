// The start-up embedded in a host process whose answer to a start-up query is an error: the error
// notification, raised before the main frame exists, is on screen once it does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "app/frame/notification_toast.h"
#include "app/startup/embedded_startup.h"
#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "support/embedded_test_host.h"

namespace {

using vornakit::test::EmbeddedTestHost;

// The error arrives while there is no toast to show it, so the app has to keep it until the frame
// is there. After step 14 a timer gathers the texts of the visible toasts and then ends the app.
TEST(StartupEmbeddedNotice, AnErrorOfAStartupQueryIsShownWhenTheToastExists) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  EmbeddedTestHost host;
  vornakit::test::answerQueries(host, [](const generated::Query& query, generated::QueryResult& result) {
    if (query.has_getcustominstancedata()) {
      result.set_error("The window state is out of reach");
    } else if (query.has_getappsettings()) {
      // Touching the reply marks it as present, so the app gets an empty answer and the instance
      // data stays the only error.
      result.mutable_getappsettingsreply();
    } else {
      return false;
    }
    return true;
  });

  bool reachedRootView = false;
  QStringList shown;
  vornakit::app::setStartupStepRecorder([&](int number, std::string_view) {
    if (number != 14) return;
    reachedRootView = true;
    // The recorder is called from within the start-up, so the look at the widgets is put off to
    // let the event loop bring up the frame first.
    QTimer::singleShot(200, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* widget : top->findChildren<QWidget*>(QStringLiteral("notificationToast"))) {
          auto* toast = dynamic_cast<vornakit::app::NotificationToast*>(widget);
          if (toast && toast->isVisible()) shown << toast->messageLabel()->text();
        }
      }
      QCoreApplication::exit(0);
    });
  });

  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "embedded://plugin:7";
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  EXPECT_EQ(vornakit_app_main(3, argv, host.channel()), 0);
  // Without step 14 the timer would not have been set, and an empty `shown` would mean something
  // else.
  ASSERT_TRUE(reachedRootView);
  // Joining the texts makes a missing toast fail as well as a second one.
  EXPECT_EQ(shown.join(" | ").toStdString(), "The window state is out of reach");
}

}  // namespace

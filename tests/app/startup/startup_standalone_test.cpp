// The standalone start-up in this process, with settings from the local file: everything up to the
// shown window happens before the event loop takes its first task, so that the first frame waits
// for nothing of the loop's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "support/test_host.h"

namespace {

TEST(StartupStandalone, TheWindowIsShownWhenTheEventLoopTakesItsFirstTask) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  vornakit::test::TestHost host;

  bool ran = false;
  QStringList visible;
  vornakit::app::setStartupStepRecorder([&](int number, std::string_view) {
    if (number != 5) return;  // the application object exists from step 2 on
    QTimer::singleShot(0, [&] {
      ran = true;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) visible << top->metaObject()->className();
      }
      QCoreApplication::exit(0);
    });
  });

  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "grpc://" + host.target();
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  EXPECT_EQ(vornakit_app_main(3, argv, nullptr), 0);
  ASSERT_TRUE(ran);
  EXPECT_EQ(visible.size(), 1) << visible.join(", ").toStdString();
}

}  // namespace

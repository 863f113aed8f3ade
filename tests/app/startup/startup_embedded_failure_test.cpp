// Embedded activation that cannot obtain the host's callback ends the start-up with status 1.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/startup/entry_point.h"
#include "app/startup/startup.h"
#include "support/embedded_test_host.h"

namespace {

// The arguments ask for embedded mode, but the host offers no callback, so vornakit_app_main has
// to return by itself instead of running on, and no request may have reached the host.
TEST(StartupEmbedded, NoHostCallbackEndsTheProcessWithStatusOne) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");

  vornakit::test::EmbeddedTestHost host;
  host.setHostCallbackAvailable(false);
  int lastStep = 0;
  // Each step overwrites the number, so the value at the end is the last step reported.
  vornakit::app::setStartupStepRecorder([&](int number, std::string_view) { lastStep = number; });

  // argv needs writable text that lives through the call, hence the named strings.
  std::string a0 = "vornakit-app", a1 = "--connection", a2 = "embedded://plugin:3";
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  testing::internal::CaptureStderr();
  const int status = vornakit_app_main(3, argv, host.channel());
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("Couldn't obtain host callback. Activation of embedded mode failed."), std::string::npos) << err;
  EXPECT_EQ(lastStep, 7) << "no step after the command line runs";
  EXPECT_EQ(host.requestCount(), 0u);
}

}  // namespace

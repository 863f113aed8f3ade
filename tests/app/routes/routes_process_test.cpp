// The built executable against the gRPC test host: the first page comes from --location through the
// app's one router, whose pages are the shell's (the clip launcher's gate subscribes the instance
// that the path names; home subscribes no matrix).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "support/test_host.h"

namespace {

using vornakit::test::TestHost;

// Runs the app at `location` until `done` holds (or 10 s pass) and `settleMs` more, then ends it.
void runAt(TestHost& host, const QString& location, const std::function<bool()>& done, int settleMs = 0) {
  QTemporaryDir home;
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", home.path());
  p.setProcessEnvironment(env);
  p.start(VORNAKIT_APP_EXE,
          {"--connection", QString("grpc://127.0.0.1:%1").arg(host.port()), "--location", location});
  ASSERT_TRUE(p.waitForStarted());
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000 && p.state() == QProcess::Running) QThread::msleep(20);
  if (settleMs > 0) p.waitForFinished(settleMs);
  EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
  p.terminate();
  if (!p.waitForFinished(5000)) p.kill();
  p.waitForFinished(5000);
}

TEST(RoutesProcess, TheFirstPageIsTheShellsPageOfTheGivenLocation) {
  {
    TestHost host;
    // The streams of the instance that the path names (the first ones may be of instance 0, before
    // the page has recorded its key).
    auto subscribed = [&] {
      bool matrix = false, instance = false;
      for (const auto& call : host.calls("GetOccasionalMatrixUpdates"))
        matrix = matrix || call.as<generated::GetOccasionalMatrixUpdatesRequest>().matrixid() == 7;
      for (const auto& call : host.calls("GetOccasionalInstanceUpdates"))
        instance = instance || call.as<generated::GetOccasionalInstanceUpdatesRequest>().instanceid() == 7;
      return matrix && instance;
    };
    runAt(host, "/instance/7/rondelay", subscribed);
    EXPECT_TRUE(subscribed());
  }
  {
    // Home: the global stream of the frame, and no matrix.
    TestHost host;
    runAt(
        host, "/", [&] { return !host.calls("GetOccasionalGlobalUpdates").empty(); }, 500);
    ASSERT_FALSE(host.calls("GetOccasionalGlobalUpdates").empty());
    EXPECT_TRUE(host.calls("GetOccasionalMatrixUpdates").empty());
  }
}

}  // namespace

// Runs the built executable and checks what it prints and how it exits.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// An exitCode of -1 stands for a run without a normal exit: the app crashed or runApp had to end
// it.
struct AppRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the app with a fresh data directory. If killAfterMs is 0 or more, an app still running
// after that time is ended and reported as -1, while one that finishes sooner gives its real exit
// code. The default waits up to 30 seconds for the app to finish by itself.
AppRun runApp(const QStringList& args, const QMap<QString, QString>& env = {}, int killAfterMs = -1) {
  QTemporaryDir home;
  QProcess p;
  auto e = QProcessEnvironment::systemEnvironment();
  // Removed before `env` is applied, so a level from the surrounding shell has no effect but a
  // test can still set its own.
  e.remove("VORNAKIT_LOG");
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("XDG_DATA_HOME", home.path());
  for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
  p.setProcessEnvironment(e);
  p.start(VORNAKIT_APP_EXE, args);
  EXPECT_TRUE(p.waitForStarted());
  if (killAfterMs >= 0 && !p.waitForFinished(killAfterMs)) {
    p.terminate();
    if (!p.waitForFinished(5000)) p.kill();
    p.waitForFinished(5000);
    return AppRun{-1, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }
  EXPECT_TRUE(p.waitForFinished(30000));
  return AppRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
             QString::fromUtf8(p.readAllStandardError())};
}

// The second list puts --help between other options, one with an unknown scheme: help wins, so the
// status is 0 and not 1 as for that scheme alone.
TEST(AppProcess, HelpPrintsUsageAndExitsZero) {
  for (const QStringList& args : {QStringList{"--help"}, QStringList{"--location", "/x", "--help", "--connection",
                                                                     "ftp://nowhere"}}) {
    const AppRun r = runApp(args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("--connection=<URL>")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Explains possible command line options."));
    EXPECT_FALSE(r.out.contains("Usage:"));
  }
}

TEST(AppProcess, UndefinedOptionExits64WithMessageAndUsage) {
  const AppRun r = runApp({"--frobnicate"});
  EXPECT_EQ(r.exitCode, 64);
  // The message and the usage go to standard output, here under a "Usage:" heading that --help
  // leaves out.
  EXPECT_TRUE(r.out.startsWith("Unknown option 'frobnicate'.\n\nUsage:\n--connection=<URL>")) << r.out.toStdString();
}

TEST(AppProcess, UnknownConnectionSchemeEndsTheProcess) {
  const AppRun r = runApp({"--connection", "ftp://x"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("Unknown connection type 'ftp'")) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty()) << "nothing is logged while VORNAKIT_LOG is unset";
}

TEST(AppProcess, TraceLinesHaveTheExactFormat) {
  const AppRun r = runApp({"--connection", "ftp://x"}, {{"VORNAKIT_LOG", "trace"}});
  EXPECT_EQ(r.exitCode, 1);
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // The last three digits of the time are optional because they are left out when zero, and the
  // name after the dot may be empty, as it is for the root logger.
  static const QRegularExpression format(
      R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})? (OFF|SEVERE|WARNING|INFO|FINE|FINEST) \[vornakit_app\.[A-Za-z]*\]: .*$)");
  for (const QString& line : lines) EXPECT_TRUE(format.match(line).hasMatch()) << line.toStdString();
  EXPECT_TRUE(r.out.contains("SEVERE [vornakit_app.]: Unknown connection type 'ftp'"));
}

TEST(AppProcess, StartsQuietlyWithoutLogging) {
  const AppRun r = runApp({}, {}, 1500);
  // Here -1 is the good result: the app was still running after 1500 ms.
  EXPECT_EQ(r.exitCode, -1) << "the app keeps running until it is closed: " << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
}

}  // namespace

// The built executable, standalone against the gRPC test host: the settings file is read, never
// written by loading, and a file that cannot be read is kept; updates from the host are only shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "generated/global_updates.pb.h"

#include "support/test_host.h"

namespace {

struct Started {
  QString out;
  QString err;
};

// Runs the app for a while against `host` (calling `whileRunning` once it has started), then ends it.
Started runFor(vornakit::test::TestHost& host, const QString& dataHome, int ms,
               const std::function<void()>& whileRunning = {}) {
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dataHome);
  env.insert("VORNAKIT_LOG", "debug");
  p.setProcessEnvironment(env);
  p.start(VORNAKIT_APP_EXE, {"--connection", QString("grpc://127.0.0.1:%1").arg(host.port())});
  EXPECT_TRUE(p.waitForStarted());
  if (whileRunning) whileRunning();
  EXPECT_FALSE(p.waitForFinished(ms)) << "the app ended early: " << p.readAllStandardError().toStdString();
  p.terminate();
  if (!p.waitForFinished(5000)) p.kill();
  p.waitForFinished(5000);
  return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString settingsDir(const QTemporaryDir& home) {
  return home.path() + "/vornakit-app/App";
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(StartupProcess, MissingSettingsFileIsNotCreatedByStarting) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  const Started s = runFor(host, home.path(), 1500);
  EXPECT_TRUE(s.out.contains("FINE [vornakit_app.]: App support dir: " + settingsDir(home)))
      << s.out.toStdString();
  EXPECT_FALSE(QFile::exists(settingsDir(home) + "/settings.json"));
}

TEST(StartupProcess, LoadingTheSettingsFileLeavesItAsItWas) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  QDir().mkpath(settingsDir(home));
  const QByteArray text = "{\n  \"main\": {\n    \"themeId\": \"tron\"\n  }\n}\n";
  {
    QFile f(settingsDir(home) + "/settings.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  runFor(host, home.path(), 1500);
  EXPECT_EQ(readAll(settingsDir(home) + "/settings.json"), text);
  EXPECT_EQ(QDir(settingsDir(home)).entryList(QDir::Files), QStringList{"settings.json"});
}

TEST(StartupProcess, UnreadableSettingsFileIsKeptAndReported) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  QDir().mkpath(settingsDir(home));
  const QByteArray broken = "{ \"main\": [ this is not JSON";
  {
    QFile f(settingsDir(home) + "/settings.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(broken);
  }
  const Started s = runFor(host, home.path(), 1500);
  EXPECT_EQ(readAll(settingsDir(home) + "/settings.json"), broken);
  EXPECT_TRUE(s.err.contains("settings.json")) << s.err.toStdString();
}

TEST(StartupProcess, HostUpdatesAreShownWithoutSendingAnythingBack) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  std::vector<std::string> sent;
  const Started s = runFor(host, home.path(), 1500, [&] {
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalGlobalUpdates", 1, std::chrono::seconds(20)));
    QThread::msleep(300);
    host.clearCalls();
    // The title bar and the rail follow these while the home page is shown; the colours change the look.
    for (int i = 0; i < 40; ++i) {
      generated::GetOccasionalGlobalUpdatesReply reply;
      reply.add_globalupdates()->set_arrangementplaystate(i % 2 ? generated::ARRANGEMENT_PLAY_STATE_PLAYING
                                                                : generated::ARRANGEMENT_PLAY_STATE_STOPPED);
      auto& colors = *reply.add_globalupdates()->mutable_hostcolorscheme()->mutable_colors();
      colors["col_main_bg2"].set_color(0x333333 + i);
      colors["col_seltrack2"].set_color(0x3F5F7F);
      auto* instance = reply.add_globalupdates()->mutable_instances()->add_instances();
      instance->mutable_data()->set_id(static_cast<std::uint32_t>(i));
      instance->mutable_data()->set_key("instance-" + std::to_string(i));
      host.push("GetOccasionalGlobalUpdates", reply);
      QThread::msleep(10);
    }
    QThread::msleep(500);
    for (const auto& call : host.calls()) {
      if (call.name().rfind("Get", 0) != 0) sent.push_back(call.name());
    }
  });
  EXPECT_EQ(sent, std::vector<std::string>{}) << "commands are the user's, never a reaction to the host";
  EXPECT_FALSE(QFile::exists(settingsDir(home) + "/settings.json"));
  EXPECT_FALSE(s.out.contains("SEVERE")) << s.out.toStdString();
  EXPECT_FALSE(s.err.contains("rror")) << s.err.toStdString();
}

}  // namespace

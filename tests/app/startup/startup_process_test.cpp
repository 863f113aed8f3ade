// The built executable, standalone against the gRPC test host: the settings file is read, never
// written by loading, and a file that cannot be read is kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/test_host.h"

namespace {

struct Started {
  QString out;
  QString err;
};

// Runs the app for a while against `host`, then ends it.
Started runFor(vornakit::test::TestHost& host, const QString& dataHome, int ms) {
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dataHome);
  env.insert("VORNAKIT_LOG", "debug");
  p.setProcessEnvironment(env);
  p.start(VORNAKIT_APP_EXE, {"--connection", QString("grpc://127.0.0.1:%1").arg(host.port())});
  EXPECT_TRUE(p.waitForStarted());
  EXPECT_FALSE(p.waitForFinished(ms)) << "the app ended early: " << p.readAllStandardError().toStdString();
  p.terminate();
  if (!p.waitForFinished(5000)) p.kill();
  p.waitForFinished(5000);
  return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString settingsDir(const QTemporaryDir& home) { return home.path() + "/vornakit-app/App"; }

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(StartupProcess, MissingSettingsFileIsNotCreatedByStarting) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  const Started s = runFor(host, home.path(), 1500);
  EXPECT_TRUE(s.out.contains("FINE [vornakit_app.]: App support dir: " + settingsDir(home))) << s.out.toStdString();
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

}  // namespace

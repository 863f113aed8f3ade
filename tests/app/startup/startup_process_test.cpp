// The built executable, standalone against the gRPC test host: the settings file is read, never
// written by loading, and a file that cannot be read is kept; the streams of an instance open once
// its id is known; updates from the host are only shown.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <QThread>
#include <string>
#include <vector>

#include "generated/global_updates.pb.h"
#include "support/service_schema.h"
#include "support/test_host.h"

namespace {

using vornakit::test::RecordedCall;
using vornakit::test::TestHost;

struct Started {
  QString out;
  QString err;
};

// Runs the app against `host` until `whileRunning` returns, then ends it.
Started run(TestHost& host, const QString& dataHome, const QStringList& extraArgs,
            const std::function<void()>& whileRunning) {
  QProcess p;
  // The data directory given by the test keeps the settings of whoever runs it out of play, and
  // the debug level makes the app log the lines that tests look for in `out`.
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dataHome);
  env.insert("VORNAKIT_LOG", "debug");
  p.setProcessEnvironment(env);
  p.start(VORNAKIT_APP_EXE,
          QStringList{"--connection", QString("grpc://127.0.0.1:%1").arg(host.port())} + extraArgs);
  EXPECT_TRUE(p.waitForStarted());
  // Runs on this thread while the app is a process of its own, so it may block on the host without
  // stopping the app.
  whileRunning();
  EXPECT_EQ(p.state(), QProcess::Running)
      << "the app ended early: " << p.readAllStandardError().toStdString();
  p.terminate();
  // kill() is for an app that does not close within 5 seconds. The wait after it lets the process
  // end before its output is read.
  if (!p.waitForFinished(5000)) p.kill();
  p.waitForFinished(5000);
  return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Runs the app for a while (calling `whileRunning` once it has started), then ends it.
Started runFor(TestHost& host, const QString& dataHome, int ms, const std::function<void()>& whileRunning = {}) {
  // The time starts once the callback has returned, so a slow callback does not shorten it.
  return run(host, dataHome, {}, [&] {
    if (whileRunning) whileRunning();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  });
}

QString settingsDir(const QTemporaryDir& home) {
  return home.path() + "/vornakit-app/App";
}

// An empty result can mean a missing, unreadable or empty file, so the callers compare it with a
// text that is not empty.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(StartupProcess, MissingSettingsFileIsNotCreatedByStarting) {
  TestHost host;
  QTemporaryDir home;
  const Started s = runFor(host, home.path(), 1500);
  // Shows that the app really uses this directory; without that, the missing file below would
  // prove nothing.
  EXPECT_TRUE(s.out.contains("FINE [vornakit_app.]: App support dir: " + settingsDir(home)))
      << s.out.toStdString();
  EXPECT_FALSE(QFile::exists(settingsDir(home) + "/settings.json"));
}

TEST(StartupProcess, LoadingTheSettingsFileLeavesItAsItWas) {
  TestHost host;
  QTemporaryDir home;
  QDir().mkpath(settingsDir(home));
  const QByteArray text = "{\n  \"main\": {\n    \"themeId\": \"tron\"\n  }\n}\n";
  {
    // The inner scope closes the file, and so writes it out, before the app starts.
    QFile f(settingsDir(home) + "/settings.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  runFor(host, home.path(), 1500);
  // Compared byte for byte, so a rewrite with the same values but other spacing would fail too.
  EXPECT_EQ(readAll(settingsDir(home) + "/settings.json"), text);
  // No backup or temporary file may be left beside it either.
  EXPECT_EQ(QDir(settingsDir(home)).entryList(QDir::Files), QStringList{"settings.json"});
}

TEST(StartupProcess, UnreadableSettingsFileIsKeptAndReported) {
  TestHost host;
  QTemporaryDir home;
  QDir().mkpath(settingsDir(home));
  // Ends inside an open array, so it cannot be parsed as JSON.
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

// The instance or matrix id that an update stream was opened for, none for a stream without one.
std::optional<std::uint32_t> scopeIdOf(const RecordedCall& call) {
  // A recorded call has just a method name and raw bytes, so the request type is looked up in the
  // service description and parsed dynamically. That way no stream needs its message class named
  // here.
  const auto* method = vornakit::test::vornakitServiceDescriptor().FindMethodByName(call.name());
  if (!method) return std::nullopt;
  // Messages made from the factory's prototypes must not outlive it, so it is declared before the
  // request.
  google::protobuf::DynamicMessageFactory factory;
  std::unique_ptr<google::protobuf::Message> request(factory.GetPrototype(method->input_type())->New());
  EXPECT_TRUE(request->ParseFromString(call.request)) << call.name();
  // A request type with neither field falls through to nullopt. A field that exists but was not
  // set reads as 0, which the caller's comparison with 7 or 3 rejects.
  for (const char* field : {"matrixId", "instanceId"}) {
    if (const auto* id = method->input_type()->FindFieldByName(field))
      return request->GetReflection()->GetUInt32(*request, id);
  }
  return std::nullopt;
}

// In the first case the path itself holds the id, 7. In the second it holds the key "abc", which
// the app can turn into id 3 only after the host has sent its instance list.
TEST(StartupProcess, TheStreamsOfTheInstanceOpenOnceWhenItsIdIsKnown) {
  struct Case {
    const char* location;
    const char* knownKey;  // a global update lists this instance with id 3
    std::uint32_t id;
  };
  for (const Case& c : {Case{"/instance/7/rondelay", nullptr, 7}, Case{"/instance/abc/rondelay", "abc", 3}}) {
    SCOPED_TRACE(c.location);
    TestHost host;
    if (c.knownKey) {
      generated::GetOccasionalGlobalUpdatesReply instances;
      auto* listed = instances.add_globalupdates()->mutable_instances()->add_instances()->mutable_data();
      listed->set_id(3);
      listed->set_key(c.knownKey);
      const std::string bytes = instances.SerializeAsString();
      // `bytes` is copied into the handler, which is called after this block has ended.
      host.setStreamOpenedHandler([bytes](const RecordedCall& call) {
        // Late, so that the pages are up before the instance list arrives.
        if (call.name() != "GetOccasionalGlobalUpdates") return std::vector<std::string>{};
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return std::vector<std::string>{bytes};
      });
    }
    QTemporaryDir home;
    run(host, home.path(), {"--location", c.location}, [&] {
      // One open stream shows that the id is known; the further 500 ms leave time for a second,
      // unwanted opening to be recorded.
      EXPECT_TRUE(host.waitForCalls("GetOccasionalClipUpdates", 1, std::chrono::seconds(15)));
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });

    std::map<std::string, int> opened;
    for (const RecordedCall& call : host.calls()) {
      // Calls that are not streams don't count, nor does the global stream, which belongs to no
      // single instance and is what delivers the id.
      if (vornakit::test::methodKind(call.name()) != vornakit::test::MethodKind::stream ||
          call.name() == "GetOccasionalGlobalUpdates")
        continue;
      ++opened[call.name()];
      // A stream opened too early would carry another id and fail here. Streams without an id are
      // checked by their count alone.
      if (const auto id = scopeIdOf(call)) {
        EXPECT_EQ(*id, c.id) << call.name();
      }
    }
    // The engine, nine matrix-scope streams, the instance and unit streams: each once.
    EXPECT_EQ(opened.size(), 12u);
    for (const auto& [name, count] : opened) EXPECT_EQ(count, 1) << name;
  }
}

TEST(StartupProcess, HostUpdatesAreShownWithoutSendingAnythingBack) {
  vornakit::test::TestHost host;
  QTemporaryDir home;
  std::vector<std::string> sent;
  const Started s = runFor(host, home.path(), 1500, [&] {
    // Updates travel over this stream, so it has to be open before the first push. If the wait
    // fails, ASSERT leaves only this lambda, and runFor still ends the app.
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalGlobalUpdates", 1, std::chrono::seconds(20)));
    QThread::msleep(300);
    // Drops the calls of the start-up itself, so those left over come after the updates begin.
    host.clearCalls();
    // The title bar and the rail follow these while the home page is shown; the colours change the look.
    for (int i = 0; i < 40; ++i) {
      generated::GetOccasionalGlobalUpdatesReply reply;
      // Each round differs from the one before: the play state flips, beginning with STOPPED, and
      // the background colour below climbs from 0x333333 to 0x33335A at i = 39.
      reply.add_globalupdates()->set_arrangementplaystate(i % 2 ? generated::ARRANGEMENT_PLAY_STATE_PLAYING
                                                                : generated::ARRANGEMENT_PLAY_STATE_STOPPED);
      auto& colors = *reply.add_globalupdates()->mutable_hostcolorscheme()->mutable_colors();
      colors["col_main_bg2"].set_color(0x333333 + i);
      colors["col_seltrack2"].set_color(0x3F5F7F);
      // Each list holds a single instance with a new id and key, so the one from the round before
      // is gone from it.
      auto* instance = reply.add_globalupdates()->mutable_instances()->add_instances();
      instance->mutable_data()->set_id(static_cast<std::uint32_t>(i));
      instance->mutable_data()->set_key("instance-" + std::to_string(i));
      host.push("GetOccasionalGlobalUpdates", reply);
      QThread::msleep(10);
    }
    // Leaves time for a late reaction to the last update to be recorded.
    QThread::msleep(500);
    for (const auto& call : host.calls()) {
      // rfind from position 0 tests for the prefix: calls whose name begins with "Get" read or
      // subscribe, and the others count as sent back.
      if (call.name().rfind("Get", 0) != 0) sent.push_back(call.name());
    }
  });
  EXPECT_EQ(sent, std::vector<std::string>{}) << "commands are the user's, never a reaction to the host";
  EXPECT_FALSE(QFile::exists(settingsDir(home) + "/settings.json"));
  EXPECT_FALSE(s.out.contains("SEVERE")) << s.out.toStdString();
  // Without its first letter the word matches both "Error" and "error".
  EXPECT_FALSE(s.err.contains("rror")) << s.err.toStdString();
}

}  // namespace

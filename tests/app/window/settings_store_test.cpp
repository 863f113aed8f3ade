/*
 * Checks how the settings are loaded, applied and saved, once with a file on disk and once with
 * the host of the embedded mode, and how the pane flags collapse the split views. Text from either
 * source becomes a Settings value, or nothing if it is absent or unreadable;
 * replaceSettingsAtStart puts that value into the container, and saveSettingsChanges passes later
 * changes back to the store. The logger, the error handler, XDG_DATA_HOME and the embedded bridge
 * are shared by the whole process, so the tests that change them also reset them before the next
 * one runs.
 */
#include "app/window/settings_store.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/notifications.h"
#include "platform/error_sink.h"
#include "platform/logger.h"
#include "support/embedded_test_host.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/pane_visibility.h"

namespace vornakit::app {
namespace {

using model::Settings;
using platform::ProviderContainer;

// A file that can't be opened gives the same empty result as an empty file.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content) {
  // Opening a file for writing doesn't create its folder, so the folder is made first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// Works only for a store whose future is already complete when load() returns. The host's store
// answers later and needs the waiting load() of HostSettingsStoreTest.
std::optional<Settings> loaded(SettingsStore& store) {
  auto future = store.load();
  const auto* result = future.peek();
  if (!result) throw std::logic_error("the local store answers at once");
  return result->value();
}

// This has to differ from the default Settings: setting an equal value counts as no change, and
// the tests that expect a save would see none.
Settings changedSettings() {
  Settings s;
  s.main.themeId = "ocean";
  s.main.globalSizeFactor = 1.25;
  s.rondelay.showTrackPane = false;
  s.knobwireProjectionSettings.fontSize = 18;
  return s;
}

// Records what the store saves, so that saving can be counted; the real local store does the work.
class CountingStore final : public SettingsStore {
 public:
  explicit CountingStore(QString path) : local_(std::move(path)) {}
  platform::Future<std::optional<Settings>> load() override { return local_.load(); }
  void save(const Settings& settings) override {
    // Counted before the local store runs, so an attempt counts even if writing fails.
    ++saves;
    local_.save(settings);
  }
  int saves = 0;

 private:
  LocalSettingsStore local_;
};

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The App folder doesn't exist at first, so the tests also show who creates it and when.
  QString path() const { return dir_.filePath("App/settings.json"); }
  QTemporaryDir dir_;
};

TEST_F(SettingsStoreTest, AMissingFileLoadsNothingAndCreatesNothing) {
  LocalSettingsStore store(path());
  EXPECT_EQ(loaded(store), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("App")));
  // A missing file is no problem to report, whereas an existing but empty file is one, as the test
  // of unreadable files shows.
  EXPECT_TRUE(store.loadProblem().empty());
}

TEST_F(SettingsStoreTest, AChangeIsSavedOnceAndReadBackAfterARestart) {
  {
    // The block ends the first run: its container and store are gone afterwards, so the second
    // half can get the settings only from the file.
    ProviderContainer container;
    auto store = std::make_shared<CountingStore>(path());
    ASSERT_EQ(loaded(*store), std::nullopt);
    auto saving = saveSettingsChanges(container, store);
    EXPECT_EQ(store->saves, 0);  // the current value is not written back
    container.set(ui_kit::settingsStateProvider, changedSettings());
    container.set(ui_kit::settingsStateProvider, changedSettings());  // unchanged: no second save
    EXPECT_EQ(store->saves, 1);
  }
  const QByteArray text = readAll(path());
  EXPECT_EQ(text.toStdString(), model::settingsToStoredText(changedSettings()));
  EXPECT_TRUE(text.startsWith("{\n  \"main\": {\n    \"themeId\": \"ocean\","));

  // The next run.
  ProviderContainer container;
  LocalSettingsStore store(path());
  const auto settings = loaded(store);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(*settings, changedSettings());
  // Sets the settings and the pane visibility derived from them, so both are checked.
  replaceSettingsAtStart(container, *settings);
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider), changedSettings());
  EXPECT_EQ(container.read(ui_kit::paneVisibilityProvider), ui_kit::paneVisibilityFor(changedSettings()));
  EXPECT_EQ(readAll(path()).toStdString(), model::settingsToStoredText(changedSettings()));
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsKeptReportedAndMovedAsideBeforeTheFirstSave) {
  // Four ways to be unreadable: text that breaks off, no text at all, an object whose sections
  // lack their fields, and valid JSON that isn't an object.
  for (const QByteArray& corrupt : {QByteArray("{\"main\": {\"globalSizeFactor\": "), QByteArray(""),
                                    QByteArray("{\"main\": {}, \"rondelay\": {}}"), QByteArray("[1, 2]")}) {
    SCOPED_TRACE(corrupt.toStdString());
    // Each round starts without the folder, so the count of two files at the end covers this round
    // alone.
    QDir(dir_.filePath("App")).removeRecursively();
    writeAll(path(), corrupt);
    LocalSettingsStore store(path());
    std::vector<std::string> told;
    // The reporter has to be in place before load(), which is where the problem is found and told.
    store.setProblemReporter([&](const std::string& message) { told.push_back(message); });
    std::vector<std::string> logged;
    // The root level must let warnings through, or the message would never reach the output
    // function.
    platform::Logger::setRootLevel(platform::log_levels::kWarning);
    platform::Logger::setOutput([&](const platform::LogRecord& r) { logged.push_back(r.message); });

    EXPECT_EQ(loaded(store), std::nullopt);
    // The output function refers to a local vector, so it is removed as soon as loading is over.
    platform::Logger::setOutput(nullptr);
    platform::Logger::setRootLevel(platform::log_levels::kOff);
    EXPECT_FALSE(store.loadProblem().empty());
    // The user gets one plain sentence; the path and the parser's reason go to the log.
    EXPECT_EQ(told, std::vector<std::string>{kUnreadableSettingsNotice});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(path().toStdString()), std::string::npos);
    EXPECT_NE(logged[0].find(store.loadProblem()), std::string::npos);
    EXPECT_EQ(readAll(path()), corrupt);  // loading left it alone

    // The first save moves the unreadable file to a new name and only then writes, so the user's
    // old content survives.
    store.save(changedSettings());
    ASSERT_FALSE(store.movedAsidePath().isEmpty());
    EXPECT_TRUE(store.movedAsidePath().startsWith(path() + ".broken-"));
    EXPECT_EQ(readAll(store.movedAsidePath()), corrupt);
    EXPECT_EQ(readAll(path()).toStdString(), model::settingsToStoredText(changedSettings()));

    // Later saves only replace the new file.
    const QString aside = store.movedAsidePath();
    store.save(Settings{});
    EXPECT_EQ(store.movedAsidePath(), aside);
    // The new file and the one moved aside; a third would mean that the second save made another
    // copy or left a temporary file behind.
    EXPECT_EQ(QDir(dir_.filePath("App")).entryList(QDir::Files).size(), 2);
  }
}

TEST_F(SettingsStoreTest, AFailedWriteReachesTheErrorReporterAndLeavesNoFile) {
  // Writing fails here whatever the user's rights are, since a folder can't be replaced by a file
  // of the same name.
  QDir().mkpath(path());  // a folder where the file should be
  ProviderContainer container;
  std::vector<std::string> errors;
  // save() returns nothing, so a failure can only be seen through this handler. It is reset right
  // after the change, which means the error has to arrive while the container is being set.
  platform::setErrorHandler([&](std::exception_ptr e) { errors.push_back(platform::describeError(e)); });
  auto saving = saveSettingsChanges(container, std::make_shared<LocalSettingsStore>(path()));
  container.set(ui_kit::settingsStateProvider, changedSettings());
  platform::setErrorHandler(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Couldn't save the settings to"), std::string::npos);
  EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(SettingsStoreTest, TheFileLivesInTheAppFolderOfTheDataLocation) {
  const QByteArray previous = qgetenv("XDG_DATA_HOME");
  // Qt takes the data location from this variable on Linux. It has to be set before the path is
  // asked for and before the provider builds its store.
  qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
  std::vector<std::string> lines;
  platform::Logger::setRootLevel(platform::log_levels::kFine);
  platform::Logger::setOutput([&](const platform::LogRecord& r) { lines.push_back(r.message); });

  EXPECT_EQ(settingsFilePath(false), dir_.path() + "/vornakit-app/App/settings.json");
  // Asking for the path must not create any folder; that is left to the first save.
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/vornakit-app"));
  ProviderContainer container;
  auto store = container.read(settingsStoreProvider);
  ASSERT_NE(dynamic_cast<LocalSettingsStore*>(store.get()), nullptr);
  EXPECT_EQ(container.read(settingsStoreProvider), store);  // chosen once
  store->save(changedSettings());
  EXPECT_TRUE(QFileInfo::exists(dir_.path() + "/vornakit-app/App/settings.json"));

  platform::Logger::setOutput(nullptr);
  platform::Logger::setRootLevel(platform::log_levels::kOff);
  qputenv("XDG_DATA_HOME", previous);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "App support dir: " + dir_.path().toStdString() + "/vornakit-app/App");
}

TEST_F(SettingsStoreTest, TheUserIsToldOnceTheFirstPageCanShowIt) {
  const QByteArray previous = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
  const QString file = dir_.path() + "/vornakit-app/App/settings.json";
  // Valid JSON of the wrong shape, so the store finds it unreadable and has something to tell.
  writeAll(file, "{\"main\": 1}");
  ProviderContainer container;
  EXPECT_EQ(loaded(*container.read(settingsStoreProvider)), std::nullopt);
  // The file has been read by now, so the variable can go back before the waiting begins.
  qputenv("XDG_DATA_HOME", previous);

  QTest::qWait(300);  // no page yet: nothing can be shown, nothing is lost
  std::vector<model::Notification> shown;
  // The notice was raised before any presenter existed. Setting one must deliver it, and exactly
  // once.
  container.read(host_api::notificationHubProvider)->setPresenter([&](const model::Notification& n) {
    shown.push_back(n);
  });
  QTest::qWait(300);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, model::NotificationKind::warn);
  EXPECT_EQ(shown[0].message, kUnreadableSettingsNotice);
  EXPECT_EQ(readAll(file), "{\"main\": 1}");
}

// Only leftovers that are surely a killed save's may go: the settings file's name, a suffix of six
// letters in mixed case, and an age that rules out a save still running. The planted files each
// miss one of these, except the first two.
TEST_F(SettingsStoreTest, ASaveRemovesTheTemporaryFilesOfSavesThatWereKilled) {
  const QDir folder(dir_.filePath("App"));
  const auto plant = [&](const QString& name, QDateTime modified) {
    writeAll(folder.filePath(name), "{\"main\": {\"themeId\": \"half written");
    QFile file(folder.filePath(name));
    // Setting the time needs an open file. ReadWrite keeps the content, and the time is set after
    // writing because writing would renew it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  };
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  plant("settings.json.kTqWzA", old);  // as QSaveFile names its temporary file
  plant("settings.json.Rbxfoo", old);
  plant("settings.json.backup", old);  // a name of one case only may be the user's own
  plant("settings.json.BEFORE", old);
  plant("settings.json.x1Y2z3", old);
  plant("settings.json.broken-20240101-120000", old);
  plant("settings.json.GhJkLm", QDateTime::currentDateTime());  // perhaps another process is saving
  plant("other.json.kTqWzA", old);

  LocalSettingsStore store(path());
  store.save(changedSettings());
  QStringList left = folder.entryList(QDir::Files);
  // The sort is case-sensitive, so capitals come before small letters: BEFORE, GhJkLm, backup.
  left.sort();
  // Eight files were planted; kTqWzA and Rbxfoo of settings.json are gone and the saved file is
  // new, which leaves seven.
  EXPECT_EQ(left, (QStringList{"other.json.kTqWzA", "settings.json", "settings.json.BEFORE",
                               "settings.json.GhJkLm", "settings.json.backup",
                               "settings.json.broken-20240101-120000", "settings.json.x1Y2z3"}));
  EXPECT_EQ(readAll(path()).toStdString(), model::settingsToStoredText(changedSettings()));
}

// Each of the four values belongs to one split view: 0 or 1 is the index of the part that takes
// all the room, and no value means that both parts share it. A split is collapsed only if
// everything on one side is hidden. Without tracks alone, for example, the lower part still has
// the main output and stays.
TEST(PaneVisibilityTest, PaneFlagsCollapseTheSplitViews) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*change)(Settings&);
    ui_kit::PaneVisibility expected;
  };
  const std::vector<Case> cases = {
      {"everything shown", [](Settings&) {}, {}},
      {"no tracks and main output: the upper part takes all",
       [](Settings& s) { s.rondelay.showTrackPane = s.rondelay.showMainOutput = false; },
       {0, std::nullopt, std::nullopt, std::nullopt}},
      {"no scenes and matrix: the lower part takes all",
       [](Settings& s) { s.rondelay.showScenePane = s.rondelay.showMatrixPane = false; },
       {1, std::nullopt, std::nullopt, std::nullopt}},
      {"no scenes and main output: matrix and tracks take all",
       [](Settings& s) { s.rondelay.showScenePane = s.rondelay.showMainOutput = false; },
       {std::nullopt, 1, std::nullopt, std::nullopt}},
      {"only scenes",
       [](Settings& s) {
         s.rondelay.showTrackPane = s.rondelay.showMainOutput = s.rondelay.showMatrixPane = false;
       },
       {0, 0, std::nullopt, std::nullopt}},
      {"no side pane and no help panel",
       [](Settings& s) { s.main.showSidePane = s.main.showHelpPanel = false; },
       {std::nullopt, std::nullopt, 0, std::nullopt}},
      {"no help panel",
       [](Settings& s) { s.main.showHelpPanel = false; },
       {std::nullopt, std::nullopt, std::nullopt, 0}},
      {"only the help panel",
       [](Settings& s) { s.main.showSidePane = false; },
       {std::nullopt, std::nullopt, std::nullopt, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the defaults, so its lambda names only the flags it turns off.
    Settings s;
    c.change(s);
    EXPECT_EQ(ui_kit::paneVisibilityFor(s), c.expected);
  }
}

// At least one of scenes, matrix, tracks and main output has to stay visible. The first change
// leaves just the scenes and is accepted; the second would hide them too, so it returns false and
// the settings stay as they were.
TEST(PaneVisibilityTest, APaneToggleThatHidesEveryMatrixPaneIsDropped) {
  ProviderContainer container;
  Settings s;
  s.rondelay.showTrackPane = s.rondelay.showMainOutput = s.rondelay.showMatrixPane = false;
  ASSERT_TRUE(ui_kit::applyPaneSettingsChange(container, s));
  EXPECT_EQ(container.read(ui_kit::paneVisibilityProvider), ui_kit::paneVisibilityFor(s));
  Settings none = s;
  none.rondelay.showScenePane = false;
  EXPECT_FALSE(ui_kit::applyPaneSettingsChange(container, none));
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider), s);
}

}  // namespace
}  // namespace vornakit::app

namespace vornakit::app {
namespace {

// Embedded: the settings come from the host in this process and go back to it.
class HostSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataHome_ = qgetenv("XDG_DATA_HOME");
    // Points the local data folder at the temporary one, so a test can tell if a local file was
    // written by mistake.
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
    host_.setRequestHandler([this](const generated::Request& request) {
      // Only the settings query is answered here; commands such as a save pass through and are
      // found later in the host's recorded requests.
      if (!request.has_queryrequest() || !request.queryrequest().query().has_getappsettings()) return;
      generated::Reply reply;
      auto* queryReply = reply.mutable_queryreply();
      // The reply carries the id of the query, which ties it to the load that is waiting.
      queryReply->set_id(request.queryrequest().id());
      // Guards the answer against answer(). The lock is still held during deliver(), so nothing
      // that deliver() runs directly may call answer(): std::mutex can't be locked twice by one
      // thread.
      std::lock_guard lock(mutex_);
      if (error_) {
        queryReply->mutable_result()->set_error(*error_);
      } else {
        auto* settings = queryReply->mutable_result()->mutable_getappsettingsreply();
        if (answer_) settings->set_appsettings(*answer_);
      }
      host_.deliver(reply);
    });
    // The 3 is the instance id that the requests have to carry. The mode is set before a test
    // first reads the store provider, which then chooses the host's store.
    host_api::activateEmbeddedMode(host_api::EmbeddedConnection{3}, host_.channel());
    host_api::connectEmbeddedBridge(container_);
  }
  void TearDown() override {
    // Handles events that are still queued while the bridge exists. After that the bridge is
    // removed, so that later tests start without the embedded mode.
    QCoreApplication::processEvents();
    host_api::EmbeddedHostBridge::uninstall();
    qputenv("XDG_DATA_HOME", dataHome_);
  }

  std::optional<Settings> load() {
    auto future = container_.read(settingsStoreProvider)->load();
    // The reply reaches the future through the event loop, so the loop has to run while waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isReady(); }, 5000));
    return future.peek()->value();
  }
  // No text: a reply without the appSettings field.
  void answer(std::optional<std::string> text, std::optional<std::string> error = std::nullopt) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(text);
    error_ = std::move(error);
  }

  QTemporaryDir dir_;
  QByteArray dataHome_;
  test::EmbeddedTestHost host_;
  ProviderContainer container_;
  std::mutex mutex_;
  std::optional<std::string> answer_;
  std::optional<std::string> error_;
};

TEST_F(HostSettingsStoreTest, LoadsFromTheHostAndSavesEachChangeToIt) {
  answer(model::settingsToStoredText(changedSettings()));
  auto store = container_.read(settingsStoreProvider);
  ASSERT_NE(dynamic_cast<HostSettingsStore*>(store.get()), nullptr);
  const auto settings = load();
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(*settings, changedSettings());

  // The loaded settings go in before saving starts. The other way round, they would count as a
  // change and be sent straight back to the host, giving two saves instead of one.
  replaceSettingsAtStart(container_, *settings);
  auto saving = saveSettingsChanges(container_, store);
  Settings next = *settings;
  next.main.roundness = 0.25;
  container_.set(ui_kit::settingsStateProvider, next);

  std::vector<std::string> saved;
  for (const auto& r : host_.requests()) {
    // The record also holds the query that loaded the settings, so only the save commands are
    // picked out.
    if (r.has_commandrequest() && r.commandrequest().has_setappsettings()) {
      EXPECT_EQ(r.instanceid(), 3u);
      saved.push_back(r.commandrequest().setappsettings().appsettings());
    }
  }
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], model::settingsToStoredText(next));
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/vornakit-app"));  // the local file is not used
}

TEST_F(HostSettingsStoreTest, NothingOrSomethingUnreadableFromTheHostLeavesTheDefaults) {
  using Text = std::optional<std::string>;
  // Covers a reply without the field, an empty text, text that breaks off, an object without its
  // fields, and an error. In the last case the handler sends the error and ignores the text.
  // Nothing is returned each time, so the caller keeps the defaults.
  for (const auto& [text, error] : std::vector<std::pair<Text, Text>>{{std::nullopt, std::nullopt},
                                                                      {"", std::nullopt},
                                                                      {"{", std::nullopt},
                                                                      {R"({"main": {}})", std::nullopt},
                                                                      {"{}", "host failed"}}) {
    SCOPED_TRACE(text.value_or("(absent)"));
    answer(text, error);
    EXPECT_EQ(load(), std::nullopt);
  }
}

}  // namespace
}  // namespace vornakit::app

#pragma once
// Where the app settings live between runs: a local JSON file when stand-alone, the host plug-in when
// embedded. The start-up loads them once and hands every later change to save().
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host_api/host_transports.h"
#include "model/app_settings.h"
#include "platform/future.h"
#include "platform/providers.h"

namespace vornakit::app {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored settings; none leaves the defaults in force. Loading never writes anything.
  virtual platform::Future<std::optional<model::Settings>> load() = 0;
  // Stores the whole document; the caller does not wait. A failure throws (the error reporter
  // gets it) or, for the host, is the host's.
  virtual void save(const model::Settings& settings) = 0;
};

// Name of the app's folder in the application data location (XDG_DATA_HOME, ~/.local/share), fixed
// so that the executable and a host process that embeds the app use the same folder.
inline constexpr const char* kAppDataFolderName = "vornakit-app";

// "<application data location>/vornakit-app/App"; logs "App support dir: " and the folder at FINE.
// Creates the folder (and its parents) when asked to.
QString settingsDirectory(bool createDirectory);
// The settings folder followed by "/settings.json".
QString settingsFilePath(bool createDirectory);

class LocalSettingsStore final : public SettingsStore {
 public:
  // The file at settingsFilePath().
  LocalSettingsStore();
  // The file at `filePath` (tests).
  explicit LocalSettingsStore(QString filePath);

  // Called with kUnreadableSettingsNotice when the file cannot be read (default: nothing more than
  // the details on the log and on standard error).
  void setProblemReporter(std::function<void(const std::string&)> report) { report_ = std::move(report); }

  platform::Future<std::optional<model::Settings>> load() override;
  // Writes atomically with two-space indentation. A file that could not be read at load is first
  // moved aside to "settings.json.broken-<time>"; when that fails, nothing is written.
  void save(const model::Settings& settings) override;

  // Why the file could not be read at load, empty when it could (or did not exist).
  const std::string& loadProblem() const { return loadProblem_; }
  // Where the unreadable file went at the first save, empty before.
  const QString& movedAsidePath() const { return movedAsidePath_; }

 private:
  QString filePath(bool createDirectory) const;
  void moveUnreadableFileAside(const QString& path);

  std::optional<QString> fixedPath_;
  std::function<void(const std::string&)> report_;
  std::string loadProblem_;
  QString movedAsidePath_;
};

// GetAppSettings to load, SetAppSettings to save, through the backbone service's transports.
class HostSettingsStore final : public SettingsStore {
 public:
  HostSettingsStore(std::shared_ptr<host_api::CommandTransport> commands,
                    std::shared_ptr<host_api::QueryTransport> queries);

  // A failed query, no text or a text that is no settings document: none (logged at WARNING).
  platform::Future<std::optional<model::Settings>> load() override;
  void save(const model::Settings& settings) override;

 private:
  std::shared_ptr<host_api::CommandTransport> commands_;
  std::shared_ptr<host_api::QueryTransport> queries_;
};

// How long the notice about an unreadable settings file stays.
inline constexpr std::chrono::milliseconds kSettingsProblemDuration{10000};

// What the user is told about an unreadable settings file; the path and the reason go to the log
// (unreadableSettingsDetails).
inline constexpr const char* kUnreadableSettingsNotice =
    "Your settings could not be read, so the app uses its default settings and has kept the settings file.";
std::string unreadableSettingsDetails(const QString& path, const std::string& problem);

// The local store without the embedded bridge, else the host's. Chosen once and kept.
extern const platform::Provider<std::shared_ptr<SettingsStore>> settingsStoreProvider;

// Makes `settings` the settings state and applies its pane visibility.
void replaceSettingsAtStart(platform::ProviderContainer& container, const model::Settings& settings);

// Hands every later value of the settings state to `store` (not the current one).
[[nodiscard]] platform::Subscription saveSettingsChanges(platform::ProviderContainer& container,
                                                         std::shared_ptr<SettingsStore> store);

}  // namespace vornakit::app

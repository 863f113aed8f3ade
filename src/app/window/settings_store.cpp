/*
 * Reads and writes the app settings behind one interface with two implementations, picked by the
 * provider near the end from the connection mode. In both, text that cannot be read gives an empty
 * result rather than an error, so the defaults stay in force. The local store carries state from
 * load() to save(): a problem remembered by the first makes the second move the old file aside
 * before it writes, so both calls must go to the same object. At start-up replaceSettingsAtStart()
 * belongs before saveSettingsChanges(), or the loaded settings may be handed straight back to
 * save().
 */
#include "app/window/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>
#include <stdexcept>

#include "host_api/connection_providers.h"
#include "host_api/global_commands.h"
#include "host_api/notifications.h"
#include "host_api/service_providers.h"
#include "platform/logger.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/pane_visibility.h"

namespace vornakit::app {
namespace {

std::string text(const QString& s) {
  return s.toStdString();
}

void warn(const std::string& message) {
  platform::Logger::root().warning(message);
  std::fprintf(stderr, "%s\n", message.c_str());
}

// A save that was killed can leave its temporary file behind: QSaveFile names it after the file,
// a dot and six random letters. A name of one case only (such as "backup") is left alone, as is a
// file young enough to belong to a save in progress in another process.
void removeStaleSaveFiles(const QString& path) {
  constexpr int kMinimumAgeSeconds = 60;
  const QFileInfo target(path);
  static const QRegularExpression random(QStringLiteral("^[A-Za-z]{6}$"));
  // With 60 seconds, a save at 12:01:30 has its cutoff at 12:00:30: a matching file last written
  // at 12:00:50 stays, one from 12:00:10 goes.
  const QDateTime cutoff = QDateTime::currentDateTime().addSecs(-kMinimumAgeSeconds);
  // The question marks also match digits and dots, so the loop checks the suffix again. A file
  // moved aside as ".broken-<time>" has more than six characters after the dot and does not match.
  const QStringList candidates =
      target.dir().entryList({target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
  for (const QString& name : candidates) {
    // The 1 skips the dot: "settings.json" has 13 characters, so the suffix of
    // "settings.json.aBcDeF" starts at index 14.
    const QString suffix = name.mid(target.fileName().size() + 1);
    // Both comparisons are needed: "backup" equals its lower-case form and "BACKUP" its upper-case
    // form, while "aBcDeF" equals neither and goes on to the age check.
    if (!random.match(suffix).hasMatch() || suffix == suffix.toLower() || suffix == suffix.toUpper())
      continue;
    const QFileInfo stale(target.dir().filePath(name));
    if (stale.lastModified() > cutoff) continue;
    // A failed removal is passed over, because the settings themselves are already stored; the
    // next save tries again.
    if (QFile::remove(stale.filePath())) {
      platform::Logger::root().fine("Removed the temporary file of an unfinished save: " +
                                    text(stale.filePath()));
    }
  }
}

}  // namespace

QString settingsDirectory(bool createDirectory) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // With an empty base the path would become "/vornakit-app/App" at the root of the file system.
  if (base.isEmpty()) throw std::runtime_error("No application data location is known on this system");
  const QString directory = base + "/" + kAppDataFolderName + "/App";
  // mkpath() also succeeds when the folder already exists, so repeated saves pass here.
  if (createDirectory && !QDir().mkpath(directory)) {
    throw std::runtime_error("Couldn't create the settings folder " + text(directory));
  }
  platform::Logger::root().fine("App support dir: " + text(directory));
  return directory;
}

QString settingsFilePath(bool createDirectory) {
  return settingsDirectory(createDirectory) + "/settings.json";
}

std::string unreadableSettingsDetails(const QString& path, const std::string& problem) {
  return "The settings file " + text(path) + " could not be read (" + problem +
         "). The default settings apply; the file is kept and moved aside when settings are next saved.";
}

LocalSettingsStore::LocalSettingsStore() = default;

LocalSettingsStore::LocalSettingsStore(QString filePath) : fixedPath_(std::move(filePath)) {}

// A path given to the constructor wins over the standard location. For such a path the result of
// mkpath() is not looked at; a folder that is still missing makes the open in save() fail, which
// throws there.
QString LocalSettingsStore::filePath(bool createDirectory) const {
  if (!fixedPath_) return settingsFilePath(createDirectory);
  if (createDirectory) QDir().mkpath(QFileInfo(*fixedPath_).absolutePath());
  return *fixedPath_;
}

// The work is done before the return, so the future handed back is already complete. Failures to
// open and failures to parse meet below the if, where they are logged and reported in the same
// way.
platform::Future<std::optional<model::Settings>> LocalSettingsStore::load() {
  using Result = std::optional<model::Settings>;
  const QString path = filePath(false);
  // A missing file counts as having no stored settings, without a warning or a notice.
  if (!QFileInfo::exists(path)) return platform::Future<Result>::ready(std::nullopt);
  // save() takes text in loadProblem_ as the sign that the file on disk must be kept, so a problem
  // from an earlier attempt must not survive a successful one.
  loadProblem_.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    loadProblem_ = text(file.errorString());
  } else {
    const QByteArray content = file.readAll();
    try {
      // Success returns from here. The view points into `content`, which stays alive until the
      // call has finished.
      return platform::Future<Result>::ready(
          model::readSettingsText(std::string_view(content.data(), content.size())));
    } catch (const std::exception& e) {
      loadProblem_ = e.what();
    }
  }
  warn(unreadableSettingsDetails(path, loadProblem_));
  // report_ is empty until setProblemReporter() is called, and calling an empty std::function
  // throws.
  if (report_) report_(kUnreadableSettingsNotice);
  return platform::Future<Result>::ready(std::nullopt);
}

// Both successful ways out set movedAsidePath_, which keeps save() from moving the file again once
// it holds the app's own settings. After a failed rename the path stays empty, so the next save
// makes another attempt.
void LocalSettingsStore::moveUnreadableFileAside(const QString& path) {
  if (!QFileInfo::exists(path)) {
    movedAsidePath_ = path;  // gone meanwhile: nothing left to keep
    return;
  }
  const QString base = path + ".broken-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = base;
  // QFile::rename() does not replace an existing file, so a second move within the same second
  // needs another name: first "-2", then "-3".
  for (int n = 2; QFileInfo::exists(target); ++n) target = base + "-" + QString::number(n);
  // The exception leaves save() before it opens the file for writing, so the unreadable content is
  // not overwritten.
  if (!QFile::rename(path, target)) {
    throw std::runtime_error("Couldn't move the unreadable settings file " + text(path) + " aside to " +
                             text(target) + ", so the settings were not saved");
  }
  movedAsidePath_ = target;
  platform::Logger::root().info("Moved the unreadable settings file to " + text(target));
}

void LocalSettingsStore::save(const model::Settings& settings) {
  const QString path = filePath(true);
  if (!loadProblem_.empty() && movedAsidePath_.isEmpty()) moveUnreadableFileAside(path);
  const std::string content = model::settingsToStoredText(settings);
  QSaveFile file(path);
  // The chain stops at the first step that fails, so commit() runs only after a complete write.
  // Until commit() the target keeps its former content, and a QSaveFile that is not committed
  // discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(content.data(), static_cast<qint64>(content.size())) !=
          static_cast<qint64>(content.size()) ||
      !file.commit()) {
    throw std::runtime_error("Couldn't save the settings to " + text(path) + ": " + text(file.errorString()));
  }
  // Comes after commit(), which has renamed this save's own temporary file, so what still matches
  // was left by other saves.
  removeStaleSaveFiles(path);
}

HostSettingsStore::HostSettingsStore(std::shared_ptr<host_api::CommandTransport> commands,
                                     std::shared_ptr<host_api::QueryTransport> queries)
    : commands_(std::move(commands)), queries_(std::move(queries)) {}

platform::Future<std::optional<model::Settings>> HostSettingsStore::load() {
  using Result = std::optional<model::Settings>;
  // The callback may run after this function has returned, so it holds its own copy of the
  // promise. Its branches end in a value and not in an error: a failed query, a missing text and
  // an unreadable one look the same to the caller.
  platform::Promise<Result> promise;
  auto future = promise.future();
  host_api::appSettingsQuery(*queries_).whenComplete(
      nullptr, [promise](const platform::AsyncValue<std::optional<std::string>>& reply) {
        if (reply.hasError()) {
          warn("Couldn't get the app settings from the host: " + reply.errorText());
          promise.setValue(std::nullopt);
          return;
        }
        if (!reply.value()) {
          promise.setValue(std::nullopt);
          return;
        }
        try {
          promise.setValue(model::readSettingsText(*reply.value()));
        } catch (const std::exception& e) {
          warn(std::string("The host's app settings could not be read (") + e.what() +
               "). The default settings apply.");
          promise.setValue(std::nullopt);
        }
      });
  return future;
}

void HostSettingsStore::save(const model::Settings& settings) {
  host_api::setAppSettings(host_api::GlobalCommandContext{commands_}, settings);
}

void replaceSettingsAtStart(platform::ProviderContainer& container, const model::Settings& settings) {
  // applyPaneVisibility() receives the container but not `settings`, so the state must be set
  // first.
  container.set(ui_kit::settingsStateProvider, settings);
  ui_kit::applyPaneVisibility(container);
}

const platform::Provider<std::shared_ptr<SettingsStore>> settingsStoreProvider{
    "settingsStoreProvider", [](platform::Ref& ref) -> std::shared_ptr<SettingsStore> {
      ref.keepAlive();  // a local store remembers an unreadable file until it is moved aside
      if (ref.watch(host_api::connectionModeProvider).isEmbedded()) {
        // The backbone service's transports, without building the service itself.
        return std::make_shared<HostSettingsStore>(ref.read(host_api::instanceCommandTransportProvider),
                                                   ref.read(host_api::instanceQueryTransportProvider));
      }
      auto store = std::make_shared<LocalSettingsStore>();
      // The reporter keeps a reference to the container, which therefore has to outlive the last
      // load() of this store.
      auto& container = ref.container();
      // Held by the hub until the main frame can show it.
      store->setProblemReporter([&container](const std::string& message) {
        host_api::showNotification(container, model::Notification{message, model::NotificationKind::warn,
                                                                  false, kSettingsProblemDuration});
      });
      return store;
    }};

platform::Subscription saveSettingsChanges(platform::ProviderContainer& container,
                                           std::shared_ptr<SettingsStore> store) {
  // The callback shares ownership of the store, so the caller need not keep it. save() runs inside
  // the notification, so an exception from the local store leaves through this callback.
  return container.listen<model::Settings>(
      ui_kit::settingsStateProvider,
      [store = std::move(store)](const model::Settings& settings) { store->save(settings); }, false);
}

}  // namespace vornakit::app

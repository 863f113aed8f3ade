#pragma once
// Keeps the kit's environment in step with the app settings and REAPER's colours: the settings the
// kit reads, and the theme that the theme mode picks from the light and the dark one.
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

class QDBusVariant;

namespace vornakit::app {

// Hears the desktop portal's changes of the system's light or dark preference.
class SystemAppearanceWatcher : public QObject {
  Q_OBJECT

 public:
  explicit SystemAppearanceWatcher(std::function<void(bool prefersDark)> onChange, QObject* parent = nullptr);
  bool isConnected() const { return connected_; }

 private Q_SLOTS:
  void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  std::function<void(bool)> onChange_;
  bool connected_ = false;
};

class AppThemeBinding {
 public:
  // `systemPrefersDark`: the system's dark mode; none follows the desktop's (light without one).
  AppThemeBinding(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                  std::optional<bool> systemPrefersDark = std::nullopt);
  void setSystemPrefersDark(bool dark);
  bool systemPrefersDark() const { return systemDark_; }
  // Builds the theme again from the current values.
  void apply();

 private:
  void followSystem();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  bool systemDark_ = false;
  platform::Subscription settingsWatch_;
  platform::Subscription colorsWatch_;
  // Owns the late portal question and its answer, so that neither outlives the binding.
  std::unique_ptr<QObject> systemContext_;
  std::unique_ptr<SystemAppearanceWatcher> systemWatcher_;
};

}  // namespace vornakit::app

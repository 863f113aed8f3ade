/*
 * Recomputes the theme whenever the settings, the host's colours or the desktop's light or dark
 * preference change. All of these paths end in apply, which reads the current values afresh, so
 * the order in which changes arrive does not matter. The desktop preference comes from one initial
 * question to the portal and afterwards from its change signal.
 */
#include "app/theme/app_theme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QTimer>

#include "app/theme/theme_builder.h"
#include "host_api/global_state.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/application_theme.h"

namespace vornakit::app {

SystemAppearanceWatcher::SystemAppearanceWatcher(std::function<void(bool)> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange)) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus the watcher stays silent and isConnected() remains false.
  if (!bus.isConnected()) return;
  connected_ = bus.connect(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"), this,
      SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void SystemAppearanceWatcher::settingChanged(const QString& group, const QString& key,
                                             const QDBusVariant& value) {
  // The portal sends this signal for other settings too. A value that cannot be read as a
  // preference is dropped, which leaves the last known one in force.
  if (group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) return;
  if (const auto dark = prefersDarkFromPortalValue(value.variant()); dark && onChange_) onChange_(*dark);
}

AppThemeBinding::AppThemeBinding(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 std::optional<bool> systemPrefersDark)
    : env_(env), container_(container), systemDark_(systemPrefersDark.value_or(false)) {
  settingsWatch_ = container.listen(ui_kit::settingsStateProvider, [this](const auto&) { apply(); });
  colorsWatch_ = container.listen(host_api::hostColorSchemeProvider, [this](const auto&) { apply(); });
  // A fixed preference (tests) does not follow the desktop.
  if (!systemPrefersDark) followSystem();
  // Must follow followSystem, which may have just filled in systemDark_ for the first theme.
  apply();
}

void AppThemeBinding::followSystem() {
  const auto watch = [this] {
    systemWatcher_ =
        std::make_unique<SystemAppearanceWatcher>([this](bool dark) { setSystemPrefersDark(dark); });
  };
  // The first frame waits for the portal only when its colours depend on the answer; otherwise the
  // question is asked after it, without blocking.
  if (container_.read(ui_kit::settingsStateProvider).main.themeMode == model::AppThemeMode::system) {
    systemDark_ = readSystemPrefersDark().value_or(false);
    watch();
    return;
  }
  systemContext_ = std::make_unique<QObject>();
  // The preference is collected in the fixed modes too, so a later switch to the system mode finds
  // it in systemDark_. Destroying systemContext_ cancels both the timer and the pending answer,
  // whose callbacks use this.
  QTimer::singleShot(0, systemContext_.get(), [this, watch] {
    readSystemPrefersDarkAsync(systemContext_.get(), [this](bool dark) { setSystemPrefersDark(dark); });
    watch();
  });
}

// Applies even if the theme mode is fixed; the brightness then simply stays the same.
void AppThemeBinding::setSystemPrefersDark(bool dark) {
  systemDark_ = dark;
  apply();
}

void AppThemeBinding::apply() {
  const model::Settings& settings = container_.read(ui_kit::settingsStateProvider);
  const auto& hostColors = container_.read(host_api::hostColorSchemeProvider);
  const auto brightness = brightnessFor(settings.main.themeMode, systemDark_);
  // The kit's settings are set before the theme, so whoever reacts to the new theme already finds
  // the matching settings.
  env_.settings.set(ui_kit::uiSettingsFrom(settings));
  const ui_kit::Theme theme =
      buildAppTheme(settings, brightness, hostColors, seedColorFor(settings.main.colorScheme));
  // Menus, tooltips, popups and dialogs are windows of their own: they take the theme from the
  // application, not from the frame.
  ui_kit::applyThemeToApplication(theme);
  env_.theme.set(theme);
}

}  // namespace vornakit::app

#pragma once
// The light and the dark theme of the whole app, built from the app settings and, when the settings
// ask for it and the host has sent them, REAPER's theme colours; and the choice between the two by the
// theme mode (the system's own light or dark mode for "system").
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QVariant>

#include "model/app_settings.h"
#include "model/host_colors.h"
#include "ui_kit/theme.h"

namespace vornakit::app {

// The seed colours that the "colorScheme" setting picks from (also offered by the settings page).
struct PaletteEntry {
  const char* name;
  QColor color;
};
const std::vector<PaletteEntry>& colorPalette();
// The palette entry at `index`; grey #9E9E9E outside the palette.
QColor seedColorFor(std::int64_t index);

// The four host colours the host theme uses.
inline constexpr const char* kHostBackgroundKey = "col_main_bg2";
inline constexpr const char* kHostTextKey = "col_main_text2";
inline constexpr const char* kHostAccentKey = "col_seltrack2";
inline constexpr const char* kHostDividerKey = "col_tr1_divline";

// `color` with red, green and blue multiplied by 1 - percent/100; alpha kept.
QColor darkenedBy(const QColor& color, int percent);

// True when the theme is built from the host's colours: useHostColors is on and the map has
// "col_main_bg2" (and the three colours that the host scheme is made of).
bool usesHostColors(const model::Settings& settings, const model::HostColorMap& hostColors);

ui_kit::Theme buildAppTheme(const model::Settings& settings, ui_kit::Brightness brightness,
                            const model::HostColorMap& hostColors, const QColor& seed);

// Which of the two themes the theme mode picks.
ui_kit::Brightness brightnessFor(model::AppThemeMode mode, bool systemPrefersDark);

// The operating system's dark-mode preference, from the desktop portal over D-Bus; none when there is
// no portal (the caller then takes light). Blocks until the portal answers, half a second at most.
std::optional<bool> readSystemPrefersDark();
// The same without blocking: `onAnswer` runs on `context`'s thread when the portal has answered
// with a preference, and not at all without one.
void readSystemPrefersDarkAsync(QObject* context, std::function<void(bool prefersDark)> onAnswer);
// The portal's "color-scheme" value (a number, possibly wrapped in D-Bus variants): 1 prefers dark,
// 0 (no preference) and 2 prefer light; none for anything else.
std::optional<bool> prefersDarkFromPortalValue(QVariant value);

// Sizes of the scaled theme around the frame: text sizes are multiplied by the size factor (the kit's
// fonts do it), icons are 24 times the factor and card corners 15 times the roundness.
struct ScaledThemeMetrics {
  double textScale;
  double iconSize;
  double cardCornerRadius;
};
ScaledThemeMetrics scaledThemeMetrics(const model::Settings& settings,
                                      std::optional<double> themeIconSize = {});

}  // namespace vornakit::app

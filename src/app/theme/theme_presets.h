#pragma once
// Named presets of appearance settings. Choosing one overwrites a fixed set of fields of the app
// settings and records the theme's id; the title bar marks the label with "*" once the user changed
// one of those fields afterwards, and its quick switcher cycles through the list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/app_settings.h"
#include "platform/providers.h"

namespace vornakit::app {

struct ThemePreset {
  std::string id;
  std::string label;
  // A copy of the settings with the preset's fields replaced; every other field (themeId included) kept.
  std::function<model::Settings(const model::Settings&)> apply;
};

// In cycling order; the first is the default theme.
const std::vector<ThemePreset>& themePresets();
const ThemePreset& defaultThemePreset();

// The first theme with this id; an absent id stands for the default theme's id.
const ThemePreset* themeById(const std::optional<std::string>& id);

// True when applying the preset of the settings' theme changes them; false for an unknown theme.
bool isThemeModified(const model::Settings& settings);

// The title bar's text: the theme's label (or "Unknown theme"), "*" appended when modified.
std::string themeTitleLabel(const model::Settings& settings);

// The settings after moving to the theme after the current one (the default after an unknown one).
model::Settings withNextTheme(const model::Settings& settings);

// Stores withNextTheme() of the current app settings as the new app settings.
void selectNextTheme(platform::ProviderContainer& container);

}  // namespace vornakit::app

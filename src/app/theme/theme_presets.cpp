/*
 * Turns a table of appearance values into functions that stamp those values onto a copy of the
 * settings, and works out from the same table which theme is selected, whether it still matches
 * and which comes next. The table is built once, on first use, and lookups hand out pointers and
 * references into it. Whether a theme is modified is stored nowhere: it is found by applying the
 * preset again and comparing. Only selectNextTheme() writes to the container; the other functions
 * just return their result.
 */
#include "app/theme/theme_presets.h"

#include "ui_kit/app_settings_state.h"

namespace vornakit::app {

namespace {

using model::AppThemeMode;
using model::CellColorPosition;
using model::CellProgressPosition;
using model::ColorIntensity;
using model::Contrast;

// Filled by position in buildPresets(), so the member order is part of the table's format. The
// three neighbouring bools would swap without a compile error if they were reordered here alone.
struct PresetFields {
  double roundness;
  std::int64_t colorScheme;
  AppThemeMode themeMode;
  ColorIntensity colorIntensity;
  Contrast contrast;
  bool useContextColoring;
  bool useHostColors;
  bool preferNativePopupMenus;
  CellColorPosition cellColorPosition;
  CellProgressPosition cellProgressPosition;
  bool showCellSelectionAsCrosshair;
};

// The lambda holds its own copy of `f`, so the preset works long after this call. A field added to
// PresetFields must also be copied here, or it is neither applied nor noticed by
// isThemeModified().
ThemePreset makePreset(std::string id, std::string label, PresetFields f) {
  return ThemePreset{std::move(id), std::move(label), [f](const model::Settings& settings) {
                       model::Settings s = settings;
                       s.main.roundness = f.roundness;
                       s.main.colorScheme = f.colorScheme;
                       s.main.themeMode = f.themeMode;
                       s.main.colorIntensity = f.colorIntensity;
                       s.main.contrast = f.contrast;
                       s.main.useContextColoring = f.useContextColoring;
                       s.main.useHostColors = f.useHostColors;
                       s.main.preferNativePopupMenus = f.preferNativePopupMenus;
                       s.rondelay.cellColorPosition = f.cellColorPosition;
                       s.rondelay.cellProgressPosition = f.cellProgressPosition;
                       s.rondelay.showCellSelectionAsCrosshair = f.showCellSelectionAsCrosshair;
                       return s;
                     }};
}

// The order of the rows is the cycling order and the first row is the default. Settings store the
// id, so a changed id turns settings saved with the old one into "Unknown theme".
std::vector<ThemePreset> buildPresets() {
  using enum AppThemeMode;
  // The neutral themes keep the roundness of the default settings.
  const double defaultRoundness = model::MainSettings{}.roundness;
  std::vector<ThemePreset> presets;
  presets.push_back(makePreset("neutral-dark", "Neutral dark",
                               {defaultRoundness, 0, dark, ColorIntensity::pastel, Contrast::m, true, false,
                                false, CellColorPosition::fullCell, CellProgressPosition::bottomLine, true}));
  presets.push_back(makePreset("neutral-light", "Neutral light",
                               {defaultRoundness, 0, light, ColorIntensity::pastel, Contrast::m, true, false,
                                false, CellColorPosition::fullCell, CellProgressPosition::bottomLine, true}));
  // Differs from "neutral-dark" only in roundness and in useHostColors, which no other preset
  // turns on.
  presets.push_back(makePreset("reaper", "REAPER (experimental)",
                               {0.2, 0, dark, ColorIntensity::pastel, Contrast::m, true, true, false,
                                CellColorPosition::fullCell, CellProgressPosition::bottomLine, true}));
  presets.push_back(makePreset("nightfall", "Nightfall",
                               {1.0, 0, dark, ColorIntensity::intense, Contrast::xl, false, false, false,
                                CellColorPosition::segmented, CellProgressPosition::fullCell, false}));
  presets.push_back(makePreset("tron", "Tron",
                               {0.0, 2, dark, ColorIntensity::intense, Contrast::xl, false, false, false,
                                CellColorPosition::progressBar, CellProgressPosition::bottomLine, false}));
  presets.push_back(makePreset("hercules", "Hercules",
                               {0.2, 4, dark, ColorIntensity::intense, Contrast::xl, false, false, false,
                                CellColorPosition::verticalBar, CellProgressPosition::cursor, true}));
  presets.push_back(makePreset("light-forest", "Light forest",
                               {1.0, 2, light, ColorIntensity::pastel, Contrast::m, false, false, false,
                                CellColorPosition::fullCell, CellProgressPosition::cursor, true}));
  presets.push_back(makePreset("cherry-blossom", "Cherry blossom",
                               {0.2, 1, light, ColorIntensity::pastel, Contrast::s, false, false, false,
                                CellColorPosition::segmented, CellProgressPosition::fullCell, true}));
  return presets;
}

}  // namespace

const std::vector<ThemePreset>& themePresets() {
  // Built on the first call and never changed afterwards, so pointers and references to its
  // entries stay valid until the program ends.
  static const std::vector<ThemePreset> presets = buildPresets();
  return presets;
}

const ThemePreset& defaultThemePreset() {
  return themePresets().front();
}

const ThemePreset* themeById(const std::optional<std::string>& id) {
  // Both branches are existing strings, so this binds a reference without a copy.
  const std::string& wanted = id ? *id : defaultThemePreset().id;
  for (const auto& preset : themePresets()) {
    if (preset.id == wanted) return &preset;
  }
  return nullptr;
}

bool isThemeModified(const model::Settings& settings) {
  const ThemePreset* preset = themeById(settings.main.themeId);
  // A theme with roundness 0.0 whose user moved it to 0.5 counts as modified, because applying the
  // preset gives 0.0 again; moving it back to 0.0 clears the mark.
  return preset && !(preset->apply(settings) == settings);
}

std::string themeTitleLabel(const model::Settings& settings) {
  const ThemePreset* preset = themeById(settings.main.themeId);
  if (!preset) return "Unknown theme";
  return isThemeModified(settings) ? preset->label + "*" : preset->label;
}

model::Settings withNextTheme(const model::Settings& settings) {
  const auto& presets = themePresets();
  const std::string current = settings.main.themeId.value_or(defaultThemePreset().id);
  // Stays 0, the default theme, when no preset has the current id.
  std::size_t next = 0;
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (presets[i].id == current) {
      // Wraps at the end: with eight presets the last has index 7, and (7 + 1) % 8 is 0.
      next = (i + 1) % presets.size();
      break;
    }
  }
  model::Settings result = presets[next].apply(settings);
  // apply() keeps the old themeId, so without this line the next switch would start from the same
  // theme again.
  result.main.themeId = presets[next].id;
  return result;
}

void selectNextTheme(platform::ProviderContainer& container) {
  container.set(ui_kit::settingsStateProvider, withNextTheme(container.read(ui_kit::settingsStateProvider)));
}

}  // namespace vornakit::app

#pragma once
// The values the kit draws with: Material colour roles, the few derived roles the controls share, the
// fonts and the text styles. The shell builds one from the app settings (seed colour, brightness, contrast)
// or from REAPER's colours and hands it to the UiEnvironment; tests use buildSeedTheme().
//
// Sizes are not part of the theme: they scale with UiSettings::globalSizeFactor and corner radii are
// cornerRadiusFor(roundness) (see ui_environment.h).
#include <optional>

#include <QColor>
#include <QFont>
#include <QString>

namespace vornakit::ui_kit {

enum class Brightness { light, dark };

// Material 3 colour roles.
struct ColorScheme {
  Brightness brightness = Brightness::dark;
  QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
  QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
  QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
  QColor error, onError, errorContainer, onErrorContainer;
  QColor surface, onSurface, onSurfaceVariant;
  // The finer surface shades; surfaceColorForLevel() derives elevations from `surface` and the tint.
  QColor surfaceDim, surfaceBright;
  QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
      surfaceContainerHighest;
  // None: `primary` tints elevated surfaces (a host theme sets white).
  std::optional<QColor> surfaceTint;
  QColor outline, outlineVariant, shadow, scrim;
  QColor inverseSurface, onInverseSurface, inversePrimary;

  QColor effectiveSurfaceTint() const { return surfaceTint.value_or(primary); }
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// A text style before scaling: UiEnvironment::font() applies globalSizeFactor.
struct TextStyle {
  std::optional<QString> family;  // none: Theme::fonts.text
  double pixelSize = 14;
  int weight = 400;             // CSS-like weight, 100 ... 900
  std::optional<QColor> color;  // none: the control picks (usually onSurface)
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct ThemeFonts {
  QString text = QStringLiteral("DejaVu Sans");
  QString icons = QStringLiteral("Material Icons");
  QString logo = QStringLiteral("DejaVu Sans");  // drawn at ExtraLight weight
  QString display = QStringLiteral("DejaVu Sans");
  // Symbols such as the nested-row hook arrow.
  QString math = QStringLiteral("DejaVu Sans");
  // Labels whose characters line up, such as those of the projected controls (bold only).
  QString monospace = QStringLiteral("DejaVu Sans Mono");
  friend bool operator==(const ThemeFonts&, const ThemeFonts&) = default;
};

struct TextStyles {
  TextStyle title{std::nullopt, 16, 500, std::nullopt};
  TextStyle heading{std::nullopt, 14, 700, std::nullopt};
  TextStyle body{std::nullopt, 14, 400, std::nullopt};
  TextStyle bodySmall{std::nullopt, 12, 400, std::nullopt};
  TextStyle label{std::nullopt, 13, 500, std::nullopt};
  TextStyle smallLabel{std::nullopt, 11, 500, std::nullopt};
  TextStyle button{std::nullopt, 13, 500, std::nullopt};
  TextStyle filledButton{std::nullopt, 13, 600, std::nullopt};
  friend bool operator==(const TextStyles&, const TextStyles&) = default;
};

struct Theme {
  ColorScheme colors;
  // Page background; the contrast setting may override the generated one.
  QColor background;
  // Derived roles shared by the controls.
  QColor disabled;  // icons and text of controls without an action
  QColor divider;
  QColor panelHeader;   // headers of collapsible sections
  QColor selection;     // the selected entry of a list
  QColor progress;      // progress bars that have no colour of their own
  QColor cellFallback;  // matrix cells without a colour
  QColor accentText;    // highlighted clickable labels
  QColor icon;          // default icon colour
  ThemeFonts fonts;
  TextStyles text;

  Brightness brightness() const { return colors.brightness; }
  bool isDark() const { return colors.brightness == Brightness::dark; }
  friend bool operator==(const Theme&, const Theme&) = default;
};

// Corner radius of panels, tiles and cells for a roundness setting (0 = edgy, 1 = round).
constexpr double cornerRadiusFor(double roundness) {
  return 15.0 * roundness;
}

// A complete scheme generated from one seed colour: tonal palettes along the seed's hue (primary),
// a muted one (secondary), one shifted by 60 degrees (tertiary) and near-neutral ones for the surfaces.
ColorScheme colorSchemeFromSeed(const QColor& seed, Brightness brightness);

// A theme whose derived roles follow from `colors`; `background` starts as the scheme's surface.
Theme themeFromColorScheme(const ColorScheme& colors);

// The standard theme for a seed colour and brightness (blue grey #607D8B is the app's default seed).
Theme buildSeedTheme(const QColor& seed = QColor(0x60, 0x7D, 0x8B), Brightness brightness = Brightness::dark);

}  // namespace vornakit::ui_kit

/*
 * Derives a whole colour theme from one seed colour. The seed gives a hue and a saturation, from
 * which several palettes are made; each role then picks a tone from its palette, a different one
 * for light and dark. themeFromColorScheme() maps the scheme onto the roles the controls share and
 * leaves fonts and text styles at their defaults, so it also serves schemes that did not come from
 * a seed.
 */
#include "ui_kit/theme.h"

#include <algorithm>
#include <cmath>

namespace vornakit::ui_kit {

namespace {

// A tonal palette along one hue: tone 0 is black, 100 white, with the saturation easing off towards both
// ends so that light and dark tones stay natural.
struct TonalPalette {
  double hue;         // 0 ... 360
  double saturation;  // 0 ... 1

  QColor tone(double t) const {
    const double lightness = std::clamp(t / 100.0, 0.0, 1.0);
    // The factor is 1 at tone 50 and 0 at tones 0 and 100. Tones 10 and 90 both give 1 - 0.8^3 =
    // 0.488, so they keep about half of the saturation.
    const double edge = 1.0 - std::pow(std::abs(2.0 * lightness - 1.0), 3.0);
    return QColor::fromHslF(static_cast<float>(hue / 360.0),
                            static_cast<float>(std::clamp(saturation * edge, 0.0, 1.0)),
                            static_cast<float>(lightness));
  }
};

double seedHue(const QColor& seed) {
  const double h = seed.hslHueF();
  // Qt reports a hue of -1 for greys, which have none; they are treated as hue 0.
  return h < 0 ? 0.0 : h * 360.0;
}

}  // namespace

ColorScheme colorSchemeFromSeed(const QColor& seed, Brightness brightness) {
  const double hue = seedHue(seed);
  // The floor keeps pale seeds colourful: a saturation of 0.2 is raised to 0.35, which makes the
  // secondary palette 0.1225.
  const double sat = std::max(0.35, static_cast<double>(seed.hslSaturationF()));
  const TonalPalette primary{hue, sat};
  const TonalPalette secondary{hue, sat * 0.35};
  // Wraps around the colour circle: hue 330 becomes 390 and then 30.
  const TonalPalette tertiary{std::fmod(hue + 60.0, 360.0), sat * 0.6};
  const TonalPalette neutral{hue, 0.06};
  const TonalPalette neutralVariant{hue, 0.12};
  // Fixed hue and saturation, so errors look the same whatever the seed.
  const TonalPalette error{4.0, 0.75};
  const bool light = brightness == Brightness::light;
  // Tone pairs: (light theme, dark theme).
  auto t = [light](double l, double d) { return light ? l : d; };

  ColorScheme s;
  s.brightness = brightness;
  // Each colour and its "on" partner take tones far apart so that text stays readable: 40 with 100
  // in the light theme, 80 with 20 in the dark one. Change such tones as a pair.
  s.primary = primary.tone(t(40, 80));
  s.onPrimary = primary.tone(t(100, 20));
  s.primaryContainer = primary.tone(t(90, 30));
  s.onPrimaryContainer = primary.tone(t(10, 90));
  s.secondary = secondary.tone(t(40, 80));
  s.onSecondary = secondary.tone(t(100, 20));
  s.secondaryContainer = secondary.tone(t(90, 30));
  s.onSecondaryContainer = secondary.tone(t(10, 90));
  s.tertiary = tertiary.tone(t(40, 80));
  s.onTertiary = tertiary.tone(t(100, 20));
  s.tertiaryContainer = tertiary.tone(t(90, 30));
  s.onTertiaryContainer = tertiary.tone(t(10, 90));
  s.error = error.tone(t(40, 80));
  s.onError = error.tone(t(100, 20));
  s.errorContainer = error.tone(t(90, 30));
  s.onErrorContainer = error.tone(t(10, 90));
  s.surface = neutral.tone(t(98, 6));
  s.onSurface = neutral.tone(t(10, 90));
  s.onSurfaceVariant = neutralVariant.tone(t(30, 80));
  s.surfaceDim = neutral.tone(t(87, 6));
  s.surfaceBright = neutral.tone(t(98, 24));
  s.surfaceContainerLowest = neutral.tone(t(100, 4));
  s.surfaceContainerLow = neutral.tone(t(96, 10));
  s.surfaceContainer = neutral.tone(t(94, 12));
  s.surfaceContainerHigh = neutral.tone(t(92, 17));
  s.surfaceContainerHighest = neutral.tone(t(90, 22));
  // Left empty, so effectiveSurfaceTint() falls back to primary.
  s.surfaceTint = std::nullopt;
  s.outline = neutralVariant.tone(t(50, 60));
  s.outlineVariant = neutralVariant.tone(t(80, 30));
  s.shadow = QColor(0, 0, 0);
  s.scrim = QColor(0, 0, 0);
  s.inverseSurface = neutral.tone(t(20, 90));
  s.onInverseSurface = neutral.tone(t(95, 20));
  s.inversePrimary = primary.tone(t(80, 40));
  return s;
}

Theme themeFromColorScheme(const ColorScheme& colors) {
  Theme theme;
  theme.colors = colors;
  theme.background = colors.surface;
  // Works on a copy, because the alpha must not reach the scheme's own onSurface; selection below
  // does the same with primary.
  QColor disabled = colors.onSurface;
  disabled.setAlphaF(0.38f);
  theme.disabled = disabled;
  theme.divider = colors.outlineVariant;
  theme.panelHeader = colors.onSurfaceVariant;
  QColor selection = colors.primary;
  selection.setAlphaF(0.24f);
  theme.selection = selection;
  theme.progress = colors.primary;
  theme.cellFallback = colors.surfaceContainerHighest;
  theme.accentText = colors.primary;
  theme.icon = colors.onSurfaceVariant;
  return theme;
}

Theme buildSeedTheme(const QColor& seed, Brightness brightness) {
  return themeFromColorScheme(colorSchemeFromSeed(seed, brightness));
}

}  // namespace vornakit::ui_kit

// Theme presets, the quick switcher and the theme built from the settings and the host's colours.
#include <gtest/gtest.h>

#include <QDBusVariant>

#include "app/theme/theme_builder.h"
#include "app/theme/theme_presets.h"
#include "platform/state_container.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/styling.h"

namespace vornakit::app {
namespace {

using model::Settings;
using ui_kit::Brightness;

// Sets the id alone and applies no preset, so the other fields keep their defaults and the id may
// name a theme that does not exist.
Settings withTheme(std::optional<std::string> id) {
  Settings s;
  s.main.themeId = std::move(id);
  return s;
}

TEST(ThemePresets, ListOrderAndFields) {
  std::vector<std::string> ids;
  for (const auto& preset : themePresets()) ids.push_back(preset.id);
  // The order is part of the contract: the switcher steps through the presets in this sequence,
  // and the first one is also the default.
  EXPECT_EQ(ids, (std::vector<std::string>{"neutral-dark", "neutral-light", "reaper", "nightfall", "tron",
                                           "hercules", "light-forest", "cherry-blossom"}));
  const Settings tron = themeById("tron")->apply(Settings{});
  EXPECT_EQ(tron.main.roundness, 0.0);
  EXPECT_EQ(tron.main.colorScheme, 2);
  EXPECT_EQ(tron.main.colorIntensity, model::ColorIntensity::intense);
  EXPECT_EQ(tron.main.contrast, model::Contrast::xl);
  EXPECT_FALSE(tron.main.useContextColoring);
  EXPECT_EQ(tron.rondelay.cellColorPosition, model::CellColorPosition::progressBar);
  EXPECT_EQ(tron.rondelay.cellProgressPosition, model::CellProgressPosition::bottomLine);
  EXPECT_FALSE(tron.rondelay.showCellSelectionAsCrosshair);
  const Settings reaper = themeById("reaper")->apply(Settings{});
  EXPECT_TRUE(reaper.main.useHostColors);
  EXPECT_EQ(reaper.main.roundness, 0.2);
  const Settings cherry = themeById("cherry-blossom")->apply(Settings{});
  EXPECT_EQ(cherry.main.themeMode, model::AppThemeMode::light);
  EXPECT_EQ(cherry.main.contrast, model::Contrast::s);
  EXPECT_EQ(cherry.main.colorScheme, 1);
  // No id and an unknown id differ: the first gives the default preset, the second a null pointer,
  // which a caller must check before calling apply().
  EXPECT_EQ(themeById(std::nullopt)->id, "neutral-dark");
  EXPECT_EQ(themeById("nope"), nullptr);
}

// The fields set here lie outside what a preset decides. The id belongs to them: apply() leaves
// "tron" in place for each preset, so whoever switches the theme must store the new id as well.
TEST(ThemePresets, ApplyingKeepsTheOtherFields) {
  Settings s;
  s.main.globalSizeFactor = 1.3;
  s.main.dimOpacity = 0.1;
  s.main.themeId = "tron";
  s.main.showNavBar = false;
  s.rondelay.cellBaseHeight = 44;
  s.knobwireProjectionSettings.fontSize = 20;
  for (const auto& preset : themePresets()) {
    const Settings applied = preset.apply(s);
    EXPECT_EQ(applied.main.globalSizeFactor, 1.3) << preset.id;
    EXPECT_EQ(applied.main.dimOpacity, 0.1) << preset.id;
    EXPECT_EQ(applied.main.themeId, std::optional<std::string>("tron")) << preset.id;
    EXPECT_FALSE(applied.main.showNavBar);
    EXPECT_EQ(applied.rondelay.cellBaseHeight, 44);
    EXPECT_EQ(applied.knobwireProjectionSettings.fontSize, 20);
  }
}

// The asterisk marks settings that differ from their preset. hostColors has no id, so it is
// compared with the default preset and its changed flag earns the mark. An unknown id has no
// preset to compare with, so "Unknown theme" stays unmarked even with a changed roundness. Moving
// on from hostColors gives an unmarked label, because the next preset overwrites the flag.
TEST(ThemePresets, TitleLabel) {
  struct Case {
    Settings settings;
    std::string label;
  };
  Settings hostColors;
  hostColors.main.useHostColors = true;
  Settings unknownModified = withTheme("gone");
  unknownModified.main.roundness = 0.5;
  const std::vector<Case> cases{
      {Settings{}, "Neutral dark"},
      {hostColors, "Neutral dark*"},
      {withTheme("gone"), "Unknown theme"},
      {unknownModified, "Unknown theme"},
      {withNextTheme(withTheme("reaper")), "Nightfall"},
      {withNextTheme(hostColors), "Neutral light"},
  };
  for (const auto& c : cases) EXPECT_EQ(themeTitleLabel(c.settings), c.label);
}

TEST(ThemePresets, SwitcherCyclesAndWraps) {
  platform::ProviderContainer container;
  std::vector<std::string> labels;
  // Nine steps over eight presets: settings without an id count as the first preset, so step one
  // gives the second, step eight comes back to the first and step nine begins the next round.
  for (int i = 0; i < 9; ++i) {
    selectNextTheme(container);
    labels.push_back(themeTitleLabel(container.read(ui_kit::settingsStateProvider)));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Neutral light", "REAPER (experimental)", "Nightfall", "Tron",
                                              "Hercules", "Light forest", "Cherry blossom", "Neutral dark",
                                              "Neutral light"}));
  // An unknown theme moves to the default one.
  container.set(ui_kit::settingsStateProvider, withTheme("gone"));
  selectNextTheme(container);
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.themeId,
            std::optional<std::string>("neutral-dark"));
  // The size factor and the dim opacity survive the switching.
  Settings s = withTheme("cherry-blossom");
  s.main.globalSizeFactor = 1.2;
  s.main.dimOpacity = 0.3;
  // The last preset wraps to the first, whose dark mode arrives together with its id.
  const Settings next = withNextTheme(s);
  EXPECT_EQ(next.main.themeId, std::optional<std::string>("neutral-dark"));
  EXPECT_EQ(next.main.globalSizeFactor, 1.2);
  EXPECT_EQ(next.main.dimOpacity, 0.3);
  EXPECT_EQ(next.main.themeMode, model::AppThemeMode::dark);
}

TEST(AppTheme, PaletteAndSeeds) {
  EXPECT_EQ(seedColorFor(0), QColor(0x60, 0x7D, 0x8B));
  EXPECT_EQ(seedColorFor(1), QColor(0xF4, 0x43, 0x36));
  // An index equal to the size is the first one past the end. It and -1 both get the grey fallback
  // instead of a read outside the palette.
  EXPECT_EQ(seedColorFor(static_cast<std::int64_t>(colorPalette().size())), QColor(0x9E, 0x9E, 0x9E));
  EXPECT_EQ(seedColorFor(-1), QColor(0x9E, 0x9E, 0x9E));
}

// Contrast picks the background: l and xl give pure black or white, s mixes in some of the seed,
// and m keeps the background of the plain seed theme.
TEST(AppTheme, SeedBackgroundFollowsContrast) {
  Settings s;
  s.main.contrast = model::Contrast::l;
  const auto darkL = buildAppTheme(s, Brightness::dark, {}, seedColorFor(0));
  EXPECT_TRUE(darkL.isDark());
  EXPECT_EQ(darkL.background, QColor(Qt::black));
  // Contrast replaces the background only; the colour scheme is still the one the seed gives.
  EXPECT_EQ(darkL.colors, ui_kit::colorSchemeFromSeed(QColor(0x60, 0x7D, 0x8B), Brightness::dark));
  EXPECT_EQ(buildAppTheme(s, Brightness::light, {}, seedColorFor(0)).background, QColor(Qt::white));
  s.main.contrast = model::Contrast::xl;
  EXPECT_EQ(buildAppTheme(s, Brightness::dark, {}, seedColorFor(0)).background, QColor(Qt::black));

  s.main.contrast = model::Contrast::s;
  const QColor red(0xF4, 0x43, 0x36);
  const QColor lightS = buildAppTheme(s, Brightness::light, {}, red).background;
  // Three tenths seed and seven tenths white: red 0xF4 is 0.957, so 0.3 * 0.957 + 0.7 = 0.987.
  EXPECT_NEAR(lightS.redF(), 0.3 * red.redF() + 0.7, 1e-3);
  EXPECT_NEAR(lightS.greenF(), 0.3 * red.greenF() + 0.7, 1e-3);
  EXPECT_NEAR(lightS.blueF(), 0.3 * red.blueF() + 0.7, 1e-3);
  const QColor darkS = buildAppTheme(s, Brightness::dark, {}, red).background;
  // On the dark side the seed is scaled towards black instead: 0.175 * 0.957 = 0.167 for red.
  EXPECT_NEAR(darkS.redF(), 0.175 * red.redF(), 1e-3);
  EXPECT_NEAR(darkS.blueF(), 0.175 * red.blueF(), 1e-3);

  s.main.contrast = model::Contrast::m;
  EXPECT_EQ(buildAppTheme(s, Brightness::dark, {}, red).background,
            ui_kit::buildSeedTheme(red, Brightness::dark).background);
}

// The four keys these tests use for a complete host scheme, as ARGB with full alpha. Tests that
// need a gap erase a key from their own copy.
model::HostColorMap reaperColors() {
  return {{"col_main_bg2", 0xFF202020},
          {"col_main_text2", 0xFFE0E0E0},
          {"col_seltrack2", 0xFF806633},  // 0.5, 0.4, 0.2
          {"col_tr1_divline", 0xFF101010}};
}

TEST(AppTheme, HostColoursDriveTheSchemeWhenAskedFor) {
  Settings s;
  s.main.useHostColors = true;
  // The host's colours are the same for both brightnesses; only the brightness the theme reports
  // follows the argument.
  for (const auto brightness : {Brightness::light, Brightness::dark}) {
    const auto theme = buildAppTheme(s, brightness, reaperColors(), seedColorFor(0));
    EXPECT_EQ(theme.brightness(), brightness);
    EXPECT_EQ(theme.colors.primary, QColor::fromRgba(0xFF806633));
    EXPECT_EQ(theme.colors.secondary, QColor::fromRgba(0xFF806633));
    EXPECT_EQ(theme.colors.surface, QColor::fromRgba(0xFF806633));
    EXPECT_EQ(theme.colors.onPrimary, QColor::fromRgba(0xFFE0E0E0));
    EXPECT_EQ(theme.colors.onSurface, QColor::fromRgba(0xFFE0E0E0));
    // The container is the track colour darkened by 30 percent: 0.5 * 0.7 = 0.35, 0.4 * 0.7 = 0.28
    // and 0.2 * 0.7 = 0.14. The tolerance covers the 8-bit channels, as 0x80 is 0.502 and not
    // exactly 0.5.
    EXPECT_NEAR(theme.colors.primaryContainer.redF(), 0.35, 0.005);
    EXPECT_NEAR(theme.colors.primaryContainer.greenF(), 0.28, 0.005);
    EXPECT_NEAR(theme.colors.primaryContainer.blueF(), 0.14, 0.005);
    EXPECT_EQ(theme.colors.error, QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(theme.colors.onError, QColor(Qt::white));
    EXPECT_EQ(theme.colors.surfaceTint, std::optional<QColor>(QColor(Qt::white)));
    EXPECT_EQ(theme.divider, QColor::fromRgba(0xFF101010));
    EXPECT_EQ(theme.colors.outline, QColor::fromRgba(0xFF101010));
  }
  // Darkening keeps alpha.
  const QColor half = darkenedBy(QColor::fromRgbF(0.5f, 0.4f, 0.2f, 0.6f), 30);
  // Only the colour channels are scaled: red goes from 0.5 to 0.35, while an alpha treated the
  // same way would fall to 0.42.
  EXPECT_NEAR(half.alphaF(), 0.6, 0.005);
  EXPECT_NEAR(half.redF(), 0.35, 0.005);
}

TEST(AppTheme, SeedSchemeStandsWithoutHostColours) {
  Settings s;
  s.main.useHostColors = true;
  // The setting asks for host colours but the map is empty, as it is when the host has sent none,
  // so the seed scheme is used.
  const auto seeded = buildAppTheme(s, Brightness::dark, {}, seedColorFor(0));
  EXPECT_EQ(seeded.colors, ui_kit::colorSchemeFromSeed(seedColorFor(0), Brightness::dark));
  // Only the background key's presence switches; the map lacking another key cannot make a host scheme.
  auto partial = reaperColors();
  // One missing key drops the host scheme as a whole: the result equals the seeded one, with no
  // mixture of the two.
  partial.erase("col_tr1_divline");
  EXPECT_EQ(buildAppTheme(s, Brightness::dark, partial, seedColorFor(0)).colors, seeded.colors);
  auto noBackground = reaperColors();
  noBackground.erase("col_main_bg2");
  EXPECT_EQ(buildAppTheme(s, Brightness::dark, noBackground, seedColorFor(0)).colors, seeded.colors);
  // Host colours are ignored while the setting is off.
  s.main.useHostColors = false;
  // The map is complete here, so the setting alone decides.
  EXPECT_EQ(buildAppTheme(s, Brightness::dark, reaperColors(), seedColorFor(0)).colors, seeded.colors);
}

// The meter's two level bars, in every preset and both brightnesses, and with REAPER's
// colours (whose scheme gives one colour to several accents).
TEST(AppTheme, MeterBarsAndTextStandOutInEveryPreset) {
  const model::HostColorMap host{{"col_main_bg2", 0xff333333},
                                 {"col_main_text2", 0xffdddddd},
                                 {"col_seltrack2", 0xff5a7a9a},
                                 {"col_tr1_divline", 0xff202020}};
  for (const auto& preset : themePresets()) {
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
      const Settings settings = preset.apply(Settings{});
      // Each preset brings its own seed through colorScheme. The host map is passed every time,
      // but it counts only where the preset turns useHostColors on, as "reaper" does. Both
      // brightnesses are tried whatever mode the preset asks for.
      const auto theme = buildAppTheme(settings, brightness, host, seedColorFor(settings.main.colorScheme));
      SCOPED_TRACE(preset.id + (brightness == Brightness::dark ? " dark" : " light"));
      const auto meter = ui_kit::levelMeterColors(theme.colors);
      EXPECT_GE(ui_kit::contrastRatio(meter.first, meter.track), 3.0);
      EXPECT_GE(ui_kit::contrastRatio(meter.second, meter.track), 3.0);
      // Contrast with the track is not enough: two bars can both stand out from it and still look
      // alike, so they are also compared with each other.
      EXPECT_GE(ui_kit::colorDifference(meter.first, meter.second), 20.0);
    }
  }
}

// The portal sends an unsigned number: 1 prefers dark, 2 prefers light and 0 has no preference,
// which counts as not dark. An unknown number or another type gives no answer at all, so a caller
// can tell it from a real "not dark".
TEST(AppTheme, PortalColourSchemeValue) {
  EXPECT_EQ(prefersDarkFromPortalValue(QVariant(1u)), std::optional<bool>(true));
  EXPECT_EQ(prefersDarkFromPortalValue(QVariant(2u)), std::optional<bool>(false));
  EXPECT_EQ(prefersDarkFromPortalValue(QVariant(0u)), std::optional<bool>(false));
  EXPECT_EQ(prefersDarkFromPortalValue(QVariant(7u)), std::nullopt);
  EXPECT_EQ(prefersDarkFromPortalValue(QVariant(QStringLiteral("dark"))), std::nullopt);
  // Wrapped twice, as the portal's Read answers.
  const QVariant wrapped = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
  // Both D-Bus wrappers have to come off before the number 1 is reached; removing a single layer
  // would leave a QDBusVariant and no answer.
  EXPECT_EQ(prefersDarkFromPortalValue(wrapped), std::optional<bool>(true));
}

TEST(AppTheme, ModeAndScaledMetrics) {
  // The flag says whether the system prefers dark. The fixed modes are given the opposite
  // preference to show that they ignore it; only the system mode follows it.
  EXPECT_EQ(brightnessFor(model::AppThemeMode::light, true), Brightness::light);
  EXPECT_EQ(brightnessFor(model::AppThemeMode::dark, false), Brightness::dark);
  EXPECT_EQ(brightnessFor(model::AppThemeMode::system, true), Brightness::dark);
  EXPECT_EQ(brightnessFor(model::AppThemeMode::system, false), Brightness::light);
  // Untouched settings already give a text scale of 0.9 rather than 1, so a change to the default
  // sizes shows up here.
  const auto metrics = scaledThemeMetrics(Settings{});
  EXPECT_DOUBLE_EQ(metrics.iconSize, 21.6);
  EXPECT_DOUBLE_EQ(metrics.cardCornerRadius, 15.0);
  EXPECT_DOUBLE_EQ(metrics.textScale, 0.9);
}

}  // namespace
}  // namespace vornakit::app

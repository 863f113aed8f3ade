/*
 * Checks the rules by which a slot shows its clips: how a clip's colour setting resolves to a
 * concrete colour or to none, how that colour is tinted for a cell, and when a clip counts as
 * offline. The colour cases look up one small palette that mixes usable and malformed entries, so
 * a failed lookup can be told apart by its index. The tint and offline cases need no palette and
 * work on plain values.
 */
#include <gtest/gtest.h>

#include "matrix/slot_colors.h"

namespace vornakit::matrix {
namespace {

model::ColorPalette palette() {
  model::ColorPalette p;
  // Indices 0 and 1 are usable; index 2 has two channels and index 3 a channel of 300. The cases
  // below refer to these positions.
  p.entries = {{{255, 0, 0}}, {{0, 128, 255}}, {{1, 2}}, {{0, 300, 0}}};
  return p;
}

model::ClipColor paletteClipColor(std::int64_t index) {
  model::ClipColor c;
  c.variant = model::ClipColor::PaletteColor{{index}, {}};
  return c;
}

TEST(ClipColor, ResolvesPaletteCustomAndTrackColours) {
  const QColor track(10, 20, 30);
  struct Case {
    const char* name;
    model::ClipColor color;
    std::optional<QColor> expected;
  };
  model::ClipColor custom;
  custom.variant = model::ClipColor::CustomColor{{{200, 100, 50}}, {}};
  model::ClipColor badCustom;
  badCustom.variant = model::ClipColor::CustomColor{{{200, 100}}, {}};
  const Case cases[] = {
      {"palette entry", paletteClipColor(1), QColor(0, 128, 255)},
      {"index beyond the palette", paletteClipColor(4), std::nullopt},
      {"negative index", paletteClipColor(-1), std::nullopt},
      {"entry with two channels", paletteClipColor(2), std::nullopt},
      {"entry with a channel above 255", paletteClipColor(3), std::nullopt},
      {"custom", custom, QColor(200, 100, 50)},
      {"custom without three channels", badCustom, std::nullopt},
      {"play track colour", model::ClipColor{}, track},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resolveClipColor(c.color, palette(), track), c.expected);
  }
  // Without a track colour there is nothing to follow, so the result is empty.
  EXPECT_EQ(resolveClipColor(model::ClipColor{}, palette(), std::nullopt), std::nullopt);
}

TEST(ClipColor, TintIsOpaqueAndFollowsIntensityAndTheme) {
  const QColor red(255, 0, 0);
  EXPECT_EQ(cellTintColor(red, model::ColorIntensity::intense, false), red);
  EXPECT_EQ(cellTintColor(red, model::ColorIntensity::intense, true), red);
  // 0.3 of red over white, 0.4 of red over grey 0x75.
  const auto light = cellTintColor(red, model::ColorIntensity::pastel, false);
  EXPECT_EQ(light.alpha(), 255);
  EXPECT_NEAR(light.red(), 255, 1);
  // 0.7 of white's green is 178.5, so the tolerance of 1 accepts rounding either way.
  EXPECT_NEAR(light.green(), 178, 1);
  const auto dark = cellTintColor(red, model::ColorIntensity::pastel, true);
  EXPECT_EQ(dark.alpha(), 255);
  // 0x75 is 117: red comes to 102 + 70.2 = 172.2, green to 70.2.
  EXPECT_NEAR(dark.red(), 0.4 * 255 + 0.6 * 0x75, 1);
  EXPECT_NEAR(dark.green(), 0.6 * 0x75, 1);
}

TEST(ClipOffline, OnlyAnAudioClipWithoutItsFile) {
  generated::ClipContentInfo none;
  generated::ClipContentInfo midi;
  // Calling the mutable accessor is enough to mark the MIDI part as present.
  midi.mutable_midi();
  generated::ClipContentInfo online;
  online.mutable_audio()->set_online(true);
  generated::ClipContentInfo offline;
  offline.mutable_audio()->set_online(false);
  EXPECT_FALSE(isClipOffline(none));
  EXPECT_FALSE(isClipOffline(midi));
  EXPECT_FALSE(isClipOffline(online));
  EXPECT_TRUE(isClipOffline(offline));
}

}  // namespace
}  // namespace vornakit::matrix

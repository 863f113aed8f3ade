// The texts and value rules of the track picker and the column inspector, without widgets: track
// labels with folder marks, what the picker shows, the search, RGB packing, the titles, the custom
// name and the record origins.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host_api/track_commands.h"
#include "inspectors/column_inspector.h"
#include "inspectors/track_picker.h"
#include "inspectors/track_settings_panel.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the project's own. Failures then show the readable text in
// quotes.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vornakit::inspectors {
namespace {

using host_api::TrackInfo;
using model::ColumnClipRecordSettings;
using model::RecordOrigin;

TEST(TrackTexts, LabelsListTextsAndPickerTexts) {
  // A null listText skips the comparison in the loop; the very deep track uses it because its text
  // is built from kMaxFolderMarks and checked on its own below.
  struct Case {
    TrackInfo info;
    const char* label;
    const char* listText;
    const char* pickerText;
  };
  // Blank names give way to the one-based number, so index 4 becomes "<Track 5>". Other names stay
  // untouched, including outer spaces and markup characters. Only the list text carries folder
  // marks, and a negative depth draws none.
  const std::vector<Case> cases = {
      {{0, "Drums", 0}, "Drums", "Drums", "1. Drums"},
      {{4, "   ", 0}, "<Track 5>", "<Track 5>", "5. <Track 5>"},
      {{2, "", 1}, "<Track 3>", "\u2014 <Track 3>", "3. <Track 3>"},
      {{7, " Pad ", 2}, " Pad ", "\u2014\u2014  Pad ", "8.  Pad "},
      {{1, "<b>Bass</b>", 0}, "<b>Bass</b>", "<b>Bass</b>", "2. <b>Bass</b>"},
      // A depth the host should never send is drawn with a bounded number of marks.
      {{0, "Deep", 1'000'000}, "Deep", nullptr, "1. Deep"},
      {{0, "Odd", -3}, "Odd", "Odd", "1. Odd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(trackLabel(c.info), QString::fromUtf8(c.label));
    if (c.listText) {
      EXPECT_EQ(trackListText(c.info), QString::fromUtf8(c.listText));
    }
    EXPECT_EQ(trackPickerText(c.info, std::nullopt), QString::fromUtf8(c.pickerText));
  }
  EXPECT_EQ(trackListText({0, "Deep", 1'000'000}),
            QString(QChar(0x2014)).repeated(kMaxFolderMarks) + QStringLiteral(" Deep"));
  // Without the info: the placeholder, else "-".
  EXPECT_EQ(trackPickerText(std::nullopt, std::nullopt), "-");
  EXPECT_EQ(trackPickerText(std::nullopt, QStringLiteral("<Playback track>")), "<Playback track>");
}

TEST(TrackTexts, SearchMatchesTheLabelIgnoringCase) {
  EXPECT_TRUE(trackMatches({0, "Drum Bus", 0}, "drum"));
  // The match may lie anywhere in the label and may span a space: "M B" is found inside "Drum
  // Bus". An empty search, as in the next check, matches too.
  EXPECT_TRUE(trackMatches({0, "Drum Bus", 0}, "M B"));
  EXPECT_TRUE(trackMatches({0, "Drum Bus", 0}, ""));
  EXPECT_FALSE(trackMatches({0, "Drum Bus", 0}, "keys"));
  // The label of a blank track is what is searched.
  EXPECT_TRUE(trackMatches({2, " ", 0}, "track 3"));
  // The name holds a single dash, so a search for two finds nothing.
  EXPECT_FALSE(trackMatches({0, "\u2014 Pad", 0}, "\u2014\u2014"));
}

TEST(RgbPacking, EachChannelRoundsHalfAwayFromZeroFromTheDouble) {
  struct Case {
    double r, g, b;
    std::uint32_t packed;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each channel is multiplied by 255, rounded and placed in its own byte, red highest. For the
  // fourth case 76.5, 178.5 and 25.5 become 77, 179 and 26, which is 0x4DB31A. In the last case
  // 2.0 is held at 255, while -1.0 and NaN give 0.
  const std::vector<Case> cases = {
      {1.0, 0.5, 0.0, 16744448},  // 127.5 rounds up to 128: 0xFF8000
      {0.0, 0.0, 0.0, 0},
      {1.0, 1.0, 1.0, 0xFFFFFF},
      {0.3, 0.7, 0.1, 0x4DB31A},  // 76.5, 178.5, 25.5: every half rounds up
      {0.25, 0.75, 0.2, 0x40BF33},
      {128.0 / 255, 64.0 / 255, 32.0 / 255, 0x804020},
      // Out of range stays within its own channel.
      {2.0, -1.0, nan, 0xFF0000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packed);
    EXPECT_EQ(host_api::rgbPacked(c.r, c.g, c.b), c.packed);
  }
}

TEST(ColumnPanels, TitlesCountFromOne) {
  EXPECT_EQ(columnPanelTitle(0, InspectorPanelKind::playback), "Column 1 playback settings");
  EXPECT_EQ(columnPanelTitle(0, InspectorPanelKind::recording), "Column 1 recording settings");
  EXPECT_EQ(columnPanelTitle(11, InspectorPanelKind::playback), "Column 12 playback settings");
  EXPECT_EQ(trackSettingsTitle(0), "Track 1 settings");
}

TEST(ColumnPanels, CustomNameKeepsANameOrWritesTheDefault) {
  model::ColumnSettings unnamed;
  model::ColumnSettings named;
  named.name = "Beat";
  // Turning the custom name on writes the default only when there is no name yet; an existing
  // "Beat" is kept.
  EXPECT_EQ(withCustomName(unnamed, true).name, std::optional<std::string>("Custom name"));
  EXPECT_EQ(withCustomName(named, true).name, std::optional<std::string>("Beat"));
  EXPECT_EQ(withCustomName(named, false).name, std::nullopt);
  named.clipPlaySettings.exclusive = true;
  // Removing the name must leave the other settings alone.
  EXPECT_TRUE(withCustomName(named, false).clipPlaySettings.exclusive);
}

TEST(ColumnPanels, TheRecordOriginTable) {
  struct Case {
    const char* label;
    const char* helpStart;
    ColumnClipRecordSettings fromOutput;  // chosen while the origin is the output of track "rec"
  };
  const std::vector<Case> cases = {
      {"Track input",
       "Records audio from the hardware input that you've set for this column's playback track.",
       {{RecordOrigin::TrackInput{}}, std::nullopt}},
      {"FX audio input",
       "Records whatever audio flows into the Vornakit REAPER plug-in.",
       {{RecordOrigin::FxAudioInput{{.firstChannelIndex = 0, .channelCount = 2}}}, std::nullopt}},
      {"Track audio output",
       "Records the audio *output* of a track, post-FX.",
       {{RecordOrigin::TrackAudioOutput{}}, "rec"}},
  };
  const ColumnClipRecordSettings output{{RecordOrigin::TrackAudioOutput{}}, "rec"};
  // The empty callback is fine here because the test only reads the options and never chooses one.
  const auto selector = recordOriginSelector(output, {});
  const auto entries = selector.entries();
  // Guards the indexing in the loop, which walks the table and the options side by side.
  ASSERT_EQ(entries.size(), cases.size());
  EXPECT_EQ(selector.selectedDisplayIndex(), std::optional<int>(2));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(selector.labelOf(entries[i]), QString::fromUtf8(cases[i].label));
    // Has to hold before the help item is dereferenced in the next check.
    ASSERT_TRUE(selector.options[i].helpItem);
    EXPECT_TRUE(selector.options[i].helpItem->description.value_or("").startsWith(cases[i].helpStart));
    // An entry's value is the complete record settings, not just the origin. Only the track output
    // entry keeps "rec"; both inputs come without a track.
    EXPECT_EQ(selector.valueOf(entries[i]), cases[i].fromOutput);
  }
  EXPECT_TRUE(selector.options[2].helpItem->description->contains("\n\n**Attention:**"));
  // The current option follows the origin's variant.
  const auto fx = recordOriginSelector(
      {{RecordOrigin::FxAudioInput{{.firstChannelIndex = 4, .channelCount = 1}}}, {}}, {});
  // Channel 4 with a count of 1 differs from the 0 and 2 that the option would write, yet the
  // option still counts as selected because only the kind of origin is compared.
  EXPECT_EQ(fx.selectedDisplayIndex(), std::optional<int>(1));
  // Default record settings select the first entry, the track input.
  EXPECT_EQ(recordOriginSelector({}, {}).selectedDisplayIndex(), std::optional<int>(0));
  // Picking a recording track records that track's output.
  EXPECT_EQ(withRecordingTrack({{RecordOrigin::TrackInput{}}, std::nullopt}, "t9"),
            (ColumnClipRecordSettings{{RecordOrigin::TrackAudioOutput{}}, "t9"}));
  // Clearing the track does not bring back another origin: the track output stays, now without a
  // track of its own.
  EXPECT_EQ(withRecordingTrack(output, std::nullopt),
            (ColumnClipRecordSettings{{RecordOrigin::TrackAudioOutput{}}, std::nullopt}));
}

}  // namespace
}  // namespace vornakit::inspectors

// The demo host's documents are what the app's readers accept, and written back they are the same text.
#include <gtest/gtest.h>

#include <set>

#include "model/engine_settings.h"
#include "model/instance_settings.h"
#include "model/matrix.h"
#include "model/matrix_settings.h"
#include "support/demo_host.h"

namespace vornakit::test {
namespace {

// Comparing the whole text catches more than a failed parse: a field the reader drops, a changed
// order of keys or a different number format all show up as a difference.
template <typename Document>
void expectReadsAndWritesBack(const std::string& text) {
  const Document document = model::readJsonText<Document>(text);
  EXPECT_EQ(model::toJsonText(document), text);
}

// What a matrix holds, counted over all its slots.
struct MatrixCensus {
  // The flags start true and are only ever and-ed, so one offending clip, slot or column turns
  // them false for good. A matrix without clips leaves the clip flags true, which is why the tests
  // check the counts as well.
  std::size_t clips = 0;
  std::size_t audioClips = 0;
  std::size_t midiClips = 0;
  std::size_t largestSlot = 0;
  std::size_t trackColored = 0;
  std::size_t paletteColored = 0;
  std::size_t customColored = 0;
  bool palettedInRange = true;
  bool namesGiven = true;
  bool slotsOnTheirRows = true;
  bool exclusiveColumns = true;
  std::set<std::string> ids;
};

// Dereferences matrix.columns without a check, so callers assert it first.
MatrixCensus censusOf(const model::Matrix& matrix) {
  MatrixCensus census;
  // Without a palette the size is 0 and any palette colour counts as out of range. With 8 entries
  // index 7 passes and 8 does not.
  const std::size_t paletteSize = matrix.colorPalette ? matrix.colorPalette->entries.size() : 0;
  for (const model::Column& column : *matrix.columns) {
    census.exclusiveColumns &= column.clipPlaySettings.exclusive;
    for (std::size_t row = 0; row < column.slots->size(); ++row) {
      const model::Slot& slot = (*column.slots)[row];
      // The document states each slot's row itself, so it has to agree with the slot's position in
      // the list: the slot at position 3 must say row 3.
      census.slotsOnTheirRows &= slot.row == static_cast<std::int64_t>(row);
      census.largestSlot = std::max(census.largestSlot, slot.clips->size());
      for (const model::Clip& clip : *slot.clips) {
        ++census.clips;
        // A repeated id is stored once, which leaves the set smaller than the clip count; the
        // tests compare the two.
        census.ids.insert(clip.id);
        census.namesGiven &= clip.name.has_value() && !clip.name->empty();
        if (std::holds_alternative<model::Source::File>(clip.source.variant)) ++census.audioClips;
        if (std::holds_alternative<model::Source::MidiChunk>(clip.source.variant)) ++census.midiClips;
        if (std::holds_alternative<model::ClipColor::PlayTrackColor>(clip.color.variant))
          ++census.trackColored;
        if (std::holds_alternative<model::ClipColor::CustomColor>(clip.color.variant)) ++census.customColored;
        if (const auto* palette = std::get_if<model::ClipColor::PaletteColor>(&clip.color.variant)) {
          ++census.paletteColored;
          census.palettedInRange &=
              palette->value.index >= 0 && static_cast<std::size_t>(palette->value.index) < paletteSize;
        }
      }
    }
  }
  return census;
}

// The second matrix goes through the load variant, kept small here because only the form of the
// text matters.
TEST(DemoDocuments, ReadAsTheAppReadsThem) {
  expectReadsAndWritesBack<model::Matrix>(DemoHost::matrixJson());
  expectReadsAndWritesBack<model::MatrixSettings>(DemoHost::matrixSettingsJson());
  expectReadsAndWritesBack<model::InstanceSettings>(DemoHost::instanceSettingsJson(true));
  expectReadsAndWritesBack<model::RondelaySettings>(DemoHost::engineSettingsJson());
  expectReadsAndWritesBack<model::Matrix>(
      DemoHost::matrixJson(DemoLoad{.columns = 8, .rows = 12, .playing = 3}));
}

TEST(DemoDocuments, TheDemoMatrixHoldsAudioAndMidiClipsInEveryColour) {
  const model::Matrix matrix = model::readJsonText<model::Matrix>(DemoHost::matrixJson());
  // ASSERT rather than EXPECT, as the lines below dereference both and must not run when either is
  // absent.
  ASSERT_TRUE(matrix.columns && matrix.rows);
  ASSERT_EQ(matrix.columns->size(), std::size_t{DemoHost::kColumns});
  EXPECT_EQ(matrix.rows->size(), std::size_t{DemoHost::kRows});
  for (const model::Column& column : *matrix.columns) {
    ASSERT_TRUE(column.slots);
    EXPECT_EQ(column.slots->size(), std::size_t{DemoHost::kRows});
    EXPECT_TRUE(column.clipPlaySettings.track) << column.id;
  }
  const MatrixCensus census = censusOf(matrix);
  EXPECT_GE(census.clips, 64u);
  EXPECT_EQ(census.ids.size(), census.clips) << "clip ids are unique";
  EXPECT_GE(census.audioClips, 16u);
  EXPECT_GE(census.midiClips, 16u);
  // An exact value: at least one slot holds three clips and none holds more.
  EXPECT_EQ(census.largestSlot, 3u);
  EXPECT_GT(census.trackColored, 0u);
  EXPECT_GT(census.paletteColored, 0u);
  EXPECT_GT(census.customColored, 0u);
  EXPECT_TRUE(census.palettedInRange);
  EXPECT_TRUE(census.namesGiven);
  EXPECT_TRUE(census.slotsOnTheirRows);
  EXPECT_TRUE(census.exclusiveColumns);
  ASSERT_TRUE(matrix.colorPalette);
  EXPECT_GE(matrix.colorPalette->entries.size(), 8u);
}

// With 256 rows and a clip in every fourth, each of the 64 columns holds 64 clips, 4096 in all.
// The 128 playing clips are two per column on average, which exclusive columns could not play
// together.
TEST(DemoDocuments, ALoadMatrixHasTheSizeAsked) {
  const model::Matrix matrix = model::readJsonText<model::Matrix>(
      DemoHost::matrixJson(DemoLoad{.columns = 64, .rows = 256, .playing = 128}));
  ASSERT_TRUE(matrix.columns && matrix.rows);
  ASSERT_EQ(matrix.columns->size(), 64u);
  EXPECT_EQ(matrix.rows->size(), 256u);
  const MatrixCensus census = censusOf(matrix);
  // Every fourth row holds a clip in each column.
  EXPECT_EQ(census.clips, 64u * 64u);
  EXPECT_EQ(census.ids.size(), census.clips);
  // Together with the clip count this means 4096 different slots are filled, with no clips stacked
  // in one slot.
  EXPECT_EQ(census.largestSlot, 1u);
  EXPECT_TRUE(census.palettedInRange);
  EXPECT_TRUE(census.slotsOnTheirRows);
  // Several slots of a column play at once.
  EXPECT_FALSE(census.exclusiveColumns);
}

}  // namespace
}  // namespace vornakit::test

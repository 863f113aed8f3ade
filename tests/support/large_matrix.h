/*
 * Builds the matrix in loops over columns and rows, whose indexes go into the ids and keep them
 * distinct. largeMatrix() gives each caller an object of its own to change, while
 * largeMatrixText() serializes one once and shares the string.
 */
#pragma once
// The large matrix of the speed targets and of the tests that need a document of that size: 64
// columns by 256 rows, every fourth slot holding one clip (about 8 MB of JSON text).
#include <string>

#include "model/matrix.h"

namespace vornakit::model::samples {

inline constexpr int kLargeMatrixColumns = 64;
inline constexpr int kLargeMatrixRows = 256;

// Column 3, row 8 gives the id "clip-3-8", the name "Clip 8", the file take-8.wav and palette
// color 0. Name and file depend on the row alone, so clips of one row share them across columns.
inline Clip largeMatrixClip(int column, int row) {
  return Clip{
      .id = "clip-" + std::to_string(column) + "-" + std::to_string(row),
      .name = "Clip " + std::to_string(row),
      .source = {Source::File{{"/Users/someone/Music/Project/Audio/take-" + std::to_string(row) + ".wav"}}},
      .activeSource = SourceOrigin::normal,
      .timeBase = {ClipTimeBase::Beat{{.audioTempo = 120.0, .timeSignature = {4, 4}, .downbeat = 0.0}}},
      .startTiming = ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{1, 4}}},
      .looped = true,
      .volume = -3.5,
      .color = {ClipColor::PaletteColor{{row % 8}}},
      .dynamicSection = {.startPos = 0.0, .length = 8.0},
      .fixedSection = {.startPos = 0.25},
      .pitchShift = 0.0,
      .audioSettings = {.applySourceFades = true},
      .midiSettings = defaultMatrixSettings().clipRecordSettings.midiSettings.clipSettings,
  };
}

inline Matrix largeMatrix() {
  Matrix m = emptyMatrix();
  // Rows and columns are filled but not created here, so emptyMatrix() has to supply both lists.
  m.rows->clear();
  for (int r = 0; r < kLargeMatrixRows; ++r) m.rows->push_back(Row{.id = "row-" + std::to_string(r), .tempo = 120.0});
  for (int c = 0; c < kLargeMatrixColumns; ++c) {
    Column column{.id = "column-" + std::to_string(c),
                  .clipPlaySettings = {.followsScene = true,
                                       .exclusive = true,
                                       .track = "{TRACK-" + std::to_string(c) + "}"},
                  .clipRecordSettings = {.origin = {RecordOrigin::TrackInput{}}},
                  .slots = std::vector<Slot>{}};
    for (int r = 0; r < kLargeMatrixRows; ++r) {
      Slot slot{.id = "slot-" + std::to_string(c) + "-" + std::to_string(r),
                .row = r,
                .clips = std::vector<Clip>{}};
      // Rows 0, 4, 8 up to 252 get a clip: 64 in each of 64 columns, so 4096 clips in 16384 slots.
      // The other slots keep an empty clip list.
      if (r % 4 == 0) slot.clips->push_back(largeMatrixClip(c, r));
      column.slots->push_back(std::move(slot));
    }
    m.columns->push_back(std::move(column));
  }
  m.unknownProps = AnyJson::parse(R"({"editor":{"zoom":1.5,"open":[1,2,3]}})");
  return m;
}

inline const std::string& largeMatrixText() {
  // Built on the first call, and only once even when several threads call.
  static const std::string text = toJsonText(largeMatrix());
  return text;
}

}  // namespace vornakit::model::samples

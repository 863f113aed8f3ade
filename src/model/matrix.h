#pragma once
// The complete persistent state of one clip launcher grid, and its grid addresses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/clip.h"
#include "model/json_io.h"
#include "model/matrix_sequencer.h"
#include "model/matrix_settings.h"

namespace vornakit::model {

// One cell of a column. The grid places a slot by `row`, not by its position in the list; the
// first clip is the slot's primary clip.
struct Slot {
  std::string id;
  std::int64_t row = 0;
  std::optional<Clip> clipOld;
  std::optional<std::vector<Clip>> clips;
  bool ignited = false;
};
VORNAKIT_RECORD(Slot, id, row, clipOld, clips, ignited)

struct Column {
  std::string id;
  std::optional<std::string> name;
  ColumnClipPlaySettings clipPlaySettings;
  ColumnClipRecordSettings clipRecordSettings;
  std::optional<std::vector<Slot>> slots;
};
VORNAKIT_RECORD(Column, id, name, clipPlaySettings, clipRecordSettings, slots)

// A row (scene); also the row data sent back when a row is edited.
struct Row {
  std::string id;
  std::optional<std::string> name;
  std::optional<double> tempo;  // beats per minute
  std::optional<TimeSignature> timeSignature;
};
VORNAKIT_RECORD(Row, id, name, tempo, timeSignature)

struct Matrix {
  std::optional<std::vector<Column>> columns;
  std::optional<std::vector<Row>> rows;
  MatrixClipPlaySettings clipPlaySettings;
  MatrixClipRecordSettings clipRecordSettings;
  TransportSyncMode transportSyncMode = TransportSyncMode::partial;
  TempoRange commonTempoRange;
  bool activateSlotOnTrigger = false;
  std::optional<double> clickVolume;
  std::optional<std::int64_t> preRollBars;
  std::optional<ColorPalette> colorPalette;
  ContentQuantizationSettings contentQuantizationSettings;
  MatrixSequencer sequencer;
  std::optional<AnyJson> unknownProps;  // the host's foreign data, written back unchanged
};
VORNAKIT_RECORD(Matrix, columns, rows, clipPlaySettings, clipRecordSettings, transportSyncMode,
                commonTempoRange, activateSlotOnTrigger, clickVolume, preRollBars, colorPalette,
                contentQuantizationSettings, sequencer, unknownProps)

// Grid addresses, 0-based.
struct ColumnAddress {
  std::int64_t index = 0;
};
VORNAKIT_RECORD(ColumnAddress, index)

struct RowAddress {
  std::int64_t index = 0;
};
VORNAKIT_RECORD(RowAddress, index)

struct SlotAddress {
  std::int64_t columnIndex = 0;
  std::int64_t rowIndex = 0;
};
VORNAKIT_RECORD(SlotAddress, columnIndex, rowIndex)

// The matrix shown before the host's first complete matrix arrives.
Matrix emptyMatrix();

// The matrix-wide settings of a matrix; a missing palette is empty, missing pre-roll bars are 4.
MatrixSettings matrixSettingsOf(const Matrix& matrix);

}  // namespace vornakit::model

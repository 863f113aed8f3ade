/*
 * Instantiates the document operations of the grid types, builds the starting matrix and extracts
 * the matrix-wide settings from a matrix.
 */
#include "model/matrix.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(Slot, Column, Row, Matrix, ColumnAddress, RowAddress, SlotAddress)

Matrix emptyMatrix() {
  // Only the play and record settings come from the defaults; the other values are set here.
  const MatrixSettings defaults = defaultMatrixSettings();
  std::vector<Row> rows;
  // Gives eight rows with ids "0" to "7" and no name, tempo or time signature. The column list is
  // present but empty, so it is written as [] and not as null.
  for (int i = 0; i < 8; ++i) rows.push_back(Row{.id = std::to_string(i)});
  return Matrix{
      .columns = std::vector<Column>{},
      .rows = std::move(rows),
      .clipPlaySettings = defaults.clipPlaySettings,
      .clipRecordSettings = defaults.clipRecordSettings,
      .transportSyncMode = TransportSyncMode::partial,
      .commonTempoRange = {.min = 60.0, .max = 200.0},
      .activateSlotOnTrigger = false,
      .clickVolume = 0.0,
      .preRollBars = 4,
      .colorPalette = ColorPalette{},
      .contentQuantizationSettings = {.quantization = {.numerator = 1, .denominator = 16}},
      .sequencer = MatrixSequencer{},
      .unknownProps = std::nullopt,
  };
}

// The fallback of 4 bars equals the value in emptyMatrix; change both together.
MatrixSettings matrixSettingsOf(const Matrix& matrix) {
  return MatrixSettings{
      .clipPlaySettings = matrix.clipPlaySettings,
      .clipRecordSettings = matrix.clipRecordSettings,
      .commonTempoRange = matrix.commonTempoRange,
      .colorPalette = matrix.colorPalette.value_or(ColorPalette{}),
      .contentQuantizationSettings = matrix.contentQuantizationSettings,
      .activateSlotOnTrigger = matrix.activateSlotOnTrigger,
      .transportSyncMode = matrix.transportSyncMode,
      .preRollBars = matrix.preRollBars.value_or(4),
  };
}

}  // namespace vornakit::model

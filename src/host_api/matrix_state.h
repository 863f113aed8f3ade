#pragma once
// The state of one clip matrix beside its grid: the holders that the matrix-scope update appliers
// write and the clip matrix and the inspectors watch.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "host_api/app_state_defaults.h"
#include "model/control_units.h"
#include "model/matrix.h"
#include "platform/providers.h"

namespace vornakit::host_api {

// A selected cell: a slot (both), a column or a row (one), or nothing (neither).
struct CellSelection {
  std::optional<std::int64_t> columnIndex;
  std::optional<std::int64_t> rowIndex;
  friend bool operator==(const CellSelection&, const CellSelection&) = default;
};

// A selected track (from a track panel).
struct TrackSelection {
  std::string trackId;
  friend bool operator==(const TrackSelection&, const TrackSelection&) = default;
};

using MatrixSelection = std::variant<CellSelection, TrackSelection>;

struct SlotAddressHash {
  std::size_t operator()(const model::SlotAddress& a) const {
    return std::hash<std::int64_t>{}(a.columnIndex) ^ std::hash<std::int64_t>{}(a.rowIndex);
  }
};
using SlotAddressSet = std::unordered_set<model::SlotAddress, SlotAddressHash>;

// "SlotAddress{column: 1, row: 2}", for logs.
std::string slotAddressText(const model::SlotAddress& address);

// The matrix's transport position.
struct MatrixPosition {
  double second = 0.0;
  std::int32_t bar = 0;
  double beat = 0.0;
  friend bool operator==(const MatrixPosition&, const MatrixPosition&) = default;
};

// Matrix-level values.
extern const platform::StateProvider<double> matrixMasterVolumeProvider;               // dB, 0.0 at first
extern const platform::StateProvider<double> matrixPanProvider;                        // 0.0 at first
extern const platform::StateProvider<double> matrixTempoProvider;                      // BPM, 0.0 until the host reports it
extern const platform::StateProvider<model::MatrixSettings> matrixSettingsProvider;    // defaultMatrixSettings()
extern const platform::StateProvider<model::MatrixSequencer> matrixSequencerProvider;  // no sequences
extern const platform::StateProvider<MatrixRuntimeState> matrixRuntimeStateProvider;
extern const platform::StateProvider<bool> matrixMuteProvider;
extern const platform::StateProvider<bool> hasUnloadedContentProvider;
extern const platform::StateProvider<bool> silenceModeProvider;  // true until the host reports it
// None until the host says whether the instance has a matrix.
extern const platform::StateProvider<std::optional<bool>> matrixExistsProvider;
extern const platform::StateProvider<double> clickVolumeProvider;     // dB, 0.0 at first
extern const platform::StateProvider<double> tempoTapVolumeProvider;  // dB, 0.0 at first
extern const platform::StateProvider<double> playRateProvider;        // 1.0 at first
extern const platform::StateProvider<model::SimpleMappingContainer> simpleMappingContainerProvider;
// The simple-mapping target that the host is learning; none when nothing is learned.
extern const platform::StateProvider<std::optional<model::SimpleMappingTarget>> learnTargetProvider;
// The host's active cell.
extern const platform::StateProvider<CellSelection> activeCellProvider;
extern const platform::StateProvider<model::ControlUnitConfig> controlUnitConfigProvider;

// The selection of the clip matrix page (nothing selected at first).
extern const platform::StateProvider<MatrixSelection> cellSelectionProvider;
// The id of the clip open in the clip editor.
extern const platform::StateProvider<std::optional<std::string>> editedClipIdProvider;

// Slots with a recording scheduled, running or being stopped; replaced, never changed in place.
extern const platform::StateProvider<SlotAddressSet> recordingSlotsProvider;
// Slots whose recording is scheduled to start.
extern const platform::StateProvider<SlotAddressSet> scheduledRecordingSlotsProvider;
// Clips whose audio source is offline.
extern const platform::StateProvider<std::set<std::string>> offlineClipIdsProvider;

// Continuous matrix values.
extern const platform::StateProvider<MatrixPosition> matrixPositionProvider;
extern const platform::StateProvider<std::vector<double>> matrixPeaksProvider;

}  // namespace vornakit::host_api

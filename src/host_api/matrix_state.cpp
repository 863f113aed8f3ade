/*
 * Defines the start value of every matrix-level state holder, plus the log text of a slot address.
 * Each holder pairs a debug name with a factory, and the factory's result is what readers get from
 * a container until an update applier sets something else. The values themselves live in the
 * container, so these constants carry no matrix data of their own.
 */
#include "host_api/matrix_state.h"

namespace vornakit::host_api {

std::string slotAddressText(const model::SlotAddress& address) {
  return "SlotAddress{column: " + std::to_string(address.columnIndex) +
         ", row: " + std::to_string(address.rowIndex) + "}";
}

namespace p = platform;

const p::StateProvider<double> matrixMasterVolumeProvider{"matrixMasterVolumeProvider", [] { return 0.0; }};
const p::StateProvider<double> matrixPanProvider{"matrixPanProvider", [] { return 0.0; }};
const p::StateProvider<double> matrixTempoProvider{"matrixTempoProvider", [] { return 0.0; }};
// Starts from the model's defaults rather than a blank object. Later both a complete matrix and a
// separate settings update overwrite it, and the last one applied wins.
const p::StateProvider<model::MatrixSettings> matrixSettingsProvider{
    "matrixSettingsProvider", [] { return model::defaultMatrixSettings(); }};
const p::StateProvider<model::MatrixSequencer> matrixSequencerProvider{
    "matrixSequencerProvider", [] { return model::MatrixSequencer{}; }};
const p::StateProvider<MatrixRuntimeState> matrixRuntimeStateProvider{"matrixRuntimeStateProvider",
                                                                      [] { return MatrixRuntimeState{}; }};
const p::StateProvider<bool> matrixMuteProvider{"matrixMuteProvider", [] { return false; }};
const p::StateProvider<bool> hasUnloadedContentProvider{"hasUnloadedContentProvider", [] { return false; }};
const p::StateProvider<bool> silenceModeProvider{"silenceModeProvider", [] { return true; }};
// Three states: empty is "not reported yet", which a reader must keep apart from a reported false.
const p::StateProvider<std::optional<bool>> matrixExistsProvider{"matrixExistsProvider",
                                                                 [] { return std::optional<bool>{}; }};
const p::StateProvider<double> clickVolumeProvider{"clickVolumeProvider", [] { return 0.0; }};
const p::StateProvider<double> tempoTapVolumeProvider{"tempoTapVolumeProvider", [] { return 0.0; }};
// 1.0 is the neutral factor; a rate of 0.0 would mean standstill.
const p::StateProvider<double> playRateProvider{"playRateProvider", [] { return 1.0; }};
const p::StateProvider<model::SimpleMappingContainer> simpleMappingContainerProvider{
    "simpleMappingContainerProvider", [] { return model::SimpleMappingContainer{}; }};
const p::StateProvider<std::optional<model::SimpleMappingTarget>> learnTargetProvider{
    "learnTargetProvider", [] { return std::optional<model::SimpleMappingTarget>{}; }};
// Written from the host's active-cell update alone. It is separate from cellSelectionProvider, and
// fixCellSelection() does not clamp it.
const p::StateProvider<CellSelection> activeCellProvider{"activeCellProvider",
                                                         [] { return CellSelection{}; }};
const p::StateProvider<model::ControlUnitConfig> controlUnitConfigProvider{
    "controlUnitConfigProvider", [] { return model::ControlUnitConfig{}; }};

// A CellSelection with neither index set stands for "nothing selected", so the variant needs no
// third alternative. fixCellSelection() returns early for that value.
const p::StateProvider<MatrixSelection> cellSelectionProvider{
    "cellSelectionProvider", [] { return MatrixSelection{CellSelection{}}; }};
// checkEditedClip() empties this again once the grid has no clip with the id.
const p::StateProvider<std::optional<std::string>> editedClipIdProvider{
    "editedClipIdProvider", [] { return std::optional<std::string>{}; }};

// This set, the scheduled one and the offline clip ids are emptied together when the host reports
// that everything has changed.
const p::StateProvider<SlotAddressSet> recordingSlotsProvider{"recordingSlotsProvider",
                                                              [] { return SlotAddressSet{}; }};
const p::StateProvider<SlotAddressSet> scheduledRecordingSlotsProvider{"scheduledRecordingSlotsProvider",
                                                                       [] { return SlotAddressSet{}; }};
const p::StateProvider<std::set<std::string>> offlineClipIdsProvider{"offlineClipIdsProvider",
                                                                     [] { return std::set<std::string>{}; }};

const p::StateProvider<MatrixPosition> matrixPositionProvider{"matrixPositionProvider",
                                                              [] { return MatrixPosition{}; }};
const p::StateProvider<std::vector<double>> matrixPeaksProvider{"matrixPeaksProvider",
                                                                [] { return std::vector<double>{}; }};

}  // namespace vornakit::host_api

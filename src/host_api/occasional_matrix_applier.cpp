/*
 * Turns the host's occasional matrix updates into writes to the state holders. A reply runs
 * through applyInOrder(), which passes each update to the switch in applyOccasionalMatrixUpdate();
 * payloads that arrive as JSON text are read into model types before anything is set. A large
 * complete matrix leaves this path: it is read through the handler's runOffThread(), and the
 * remaining updates travel along and are applied after it. Once a new grid is in place the edited
 * clip is checked against it, and a report that everything has changed also corrects the selection
 * and reopens subscriptions.
 */
#include "host_api/occasional_matrix_applier.h"

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/notifications.h"
#include "host_api/track_state_registry.h"
#include "host_api/update_handlers.h"
#include "model/matrix_info_events.h"
#include "platform/logger.h"

namespace vornakit::host_api {

namespace {

using Update = generated::OccasionalMatrixUpdate;

// From this size on, a complete matrix is read off the GUI thread: reading 1 MB takes a few
// milliseconds, a 64 x 256 matrix with thousands of clips longer than a frame.
constexpr std::size_t kReadOffThreadFrom = 1 << 20;

// The grid goes first because checkEditedClip() looks the clip up in the grid that the container
// holds at that moment; called earlier, it would judge the id by the previous matrix.
void applyCompleteMatrix(platform::ProviderContainer& container, const model::Matrix& matrix) {
  container.set(matrixGridProvider, deriveMatrixGrid(matrix));
  container.set(matrixSettingsProvider, model::matrixSettingsOf(matrix));
  container.set(matrixSequencerProvider, matrix.sequencer);
  checkEditedClip(container);
}

// Applies updates[from...] in order. A large complete matrix is read off the GUI thread; the updates
// after it, and every later reply, wait until it has been applied.
template <class Updates>
void applyInOrder(MatrixUpdateHandler& handler, const Updates& updates, int from = 0) {
  for (int i = from; i < static_cast<int>(updates.size()); ++i) {
    const Update& update = updates[i];
    // The size is that of the JSON text in bytes: 1,048,576 goes off the thread, 1,048,575 is
    // still read in place.
    if (update.update_case() == Update::kCompletePersistentData &&
        update.completepersistentdata().size() >= kReadOffThreadFrom) {
      // The remaining updates are copied, since the reply may be gone by the time the matrix has
      // been read. With five updates and the large matrix at index 1, rest holds those at 2, 3 and
      // 4.
      auto rest = std::make_shared<const std::vector<Update>>(updates.begin() + i + 1, updates.end());
      handler.runOffThread([text = update.completepersistentdata(), rest]() -> MatrixUpdateHandler::Finish {
        // Only the reading happens in this outer function. The container is written in the
        // returned Finish, which uses the handler it is given instead of capturing one.
        auto matrix = std::make_shared<const model::Matrix>(model::readJsonText<model::Matrix>(text));
        return [matrix, rest](MatrixUpdateHandler& h) {
          applyCompleteMatrix(h.container(), *matrix);
          // rest may hold another large matrix; this call then hands that one off in the same way,
          // with a shorter rest.
          applyInOrder(h, *rest);
        };
      });
      // Leaves the loop for good: the updates that follow now belong to rest, and going on here
      // would apply them too early and twice.
      return;
    }
    applyOccasionalMatrixUpdate(handler, update);
  }
}

// A track's index is its position in the reported list, counted from 0.
void applyTrackList(platform::ProviderContainer& container, const generated::TrackList& list) {
  std::vector<TrackEntry> entries;
  entries.reserve(static_cast<std::size_t>(list.tracks_size()));
  std::int64_t index = 0;
  for (const auto& track : list.tracks()) {
    entries.push_back(
        TrackEntry{track.id(), TrackInfo{index++, track.name(), static_cast<std::int64_t>(track.level())}});
  }
  // Each track's info is set before the list itself, so that whoever reacts to the new list
  // already finds the matching info.
  auto& registry = *container.read(trackStateRegistryProvider);
  for (const auto& entry : entries)
    registry.trackStateFor(entry.id).info.set(std::optional<TrackInfo>(entry.info));
  // Tracks that left the list keep their live state.
  registry.tracks.set(std::move(entries));
}

// Presence is tested because an absent protobuf number reads as 0, which would select the first
// column or row. An address with only row 3 becomes a row selection.
CellSelection cellSelectionFrom(const generated::CellAddress& address) {
  CellSelection selection;
  if (address.has_columnindex()) selection.columnIndex = address.columnindex();
  if (address.has_rowindex()) selection.rowIndex = address.rowindex();
  return selection;
}

// The sets are emptied before the subscriptions are reopened, so nothing that the new
// subscriptions deliver can be wiped here.
void applyEverythingHasChanged(MatrixUpdateHandler& handler) {
  auto& container = handler.container();
  fixCellSelection(container);
  container.set(recordingSlotsProvider, SlotAddressSet{});
  container.set(scheduledRecordingSlotsProvider, SlotAddressSet{});
  container.set(offlineClipIdsProvider, std::set<std::string>{});
  // Logs the resubscription line, then reopens the matrix, track, slot and clip subscriptions.
  handler.resubscribeAfterCompleteMatrixChange();
}

std::string indexText(const std::optional<std::int64_t>& index) {
  return index ? std::to_string(*index) : std::string("null");
}

// With a count of 4, index 7 becomes 3 and index 2 stays 2. A count of 0 has no valid index, so
// the result is empty.
std::optional<std::int64_t> clampedIndex(const std::optional<std::int64_t>& index, std::int64_t count) {
  if (!index || count == 0) return std::nullopt;
  return std::min(*index, count - 1);
}

}  // namespace

void fixCellSelection(platform::ProviderContainer& container) {
  // A track selection makes get_if return null and is left as it is, because it does not depend on
  // the grid's size.
  const auto* selection = std::get_if<CellSelection>(&container.read(cellSelectionProvider));
  if (!selection || (!selection->columnIndex && !selection->rowIndex)) return;
  const CellSelection old = *selection;
  const auto& grid = *container.read(matrixGridProvider);
  // Each axis is clamped alone, so the kind of selection can change: column 5, row 2 in a grid of
  // 3 columns and no rows becomes column 2 without a row, a column selection.
  const CellSelection fixed{clampedIndex(old.columnIndex, grid.columnCount()),
                            clampedIndex(old.rowIndex, grid.rowCount())};
  if (fixed == old) return;
  platform::Logger::root().fine("Fixing selection: " + indexText(old.columnIndex) + " => " +
                                indexText(fixed.columnIndex) + ", " + indexText(old.rowIndex) + " => " +
                                indexText(fixed.rowIndex));
  container.set(cellSelectionProvider, MatrixSelection{fixed});
}

void checkEditedClip(platform::ProviderContainer& container) {
  const auto& edited = container.read(editedClipIdProvider);
  if (!edited) return;
  if (findClipById(*container.read(matrixGridProvider), *edited)) return;
  container.set(editedClipIdProvider, std::nullopt);
}

void applyOccasionalMatrixUpdates(MatrixUpdateHandler& handler,
                                  const generated::GetOccasionalMatrixUpdatesReply& reply) {
  applyInOrder(handler, reply.matrixupdates());
}

void applyOccasionalMatrixUpdate(MatrixUpdateHandler& handler,
                                 const generated::OccasionalMatrixUpdate& update) {
  auto& container = handler.container();
  switch (update.update_case()) {
    case Update::kMasterVolume:
      return container.set(matrixMasterVolumeProvider, update.mastervolume());
    case Update::kPan:
      return container.set(matrixPanProvider, update.pan());
    case Update::kTempo:
      return container.set(matrixTempoProvider, update.tempo());
    case Update::kCompletePersistentData:
      // Reads on the calling thread whatever the size; only applyInOrder() diverts large matrices.
      // The text is read before the first holder is set, so a read error leaves all of them as
      // they were.
      return applyCompleteMatrix(container, model::readJsonText<model::Matrix>(update.completepersistentdata()));
    case Update::kHistoryState:
    case Update::kClickEnabled:
    case Update::kTimeSignature:
    case Update::kSequencerPlayState:
      // These four cases share one runtime state object. An empty result means that there is
      // nothing to store, and the holder is not written.
      if (auto next = withRuntimeUpdate(container.read(matrixRuntimeStateProvider), update)) {
        container.set(matrixRuntimeStateProvider, std::move(*next));
      }
      return;
    case Update::kSettings:
      return container.set(matrixSettingsProvider,
                           model::readJsonText<model::MatrixSettings>(update.settings()));
    case Update::kMute:
      return container.set(matrixMuteProvider, update.mute());
    case Update::kTrackList:
      return applyTrackList(container, update.tracklist());
    case Update::kMatrixExists:
      return container.set(matrixExistsProvider, std::optional<bool>(update.matrixexists()));
    case Update::kSilenceMode:
      return container.set(silenceModeProvider, update.silencemode());
    case Update::kSequencer:
      return container.set(matrixSequencerProvider,
                           model::readJsonText<model::MatrixSequencer>(update.sequencer()));
    case Update::kInfoEvent:
      // An event is not kept as state: it becomes a notification and goes to the hub.
      return showNotification(container, model::infoEventToNotification(
                                             model::readJsonText<model::InfoEvent>(update.infoevent())));
    case Update::kSimpleMappingContainer:
      return container.set(simpleMappingContainerProvider, model::readJsonText<model::SimpleMappingContainer>(
                                                               update.simplemappingcontainer()));
    case Update::kLearnState: {
      const auto& learn = update.learnstate();
      // Stays empty when the learn state names no target, which ends learning for the watchers.
      std::optional<model::SimpleMappingTarget> target;
      if (learn.has_simplemappingtarget()) {
        target = model::readJsonText<model::SimpleMappingTarget>(learn.simplemappingtarget());
      }
      return container.set(learnTargetProvider, std::move(target));
    }
    case Update::kActiveCell:
      return container.set(activeCellProvider, cellSelectionFrom(update.activecell()));
    case Update::kControlUnitConfig:
      return container.set(controlUnitConfigProvider,
                           model::readJsonText<model::ControlUnitConfig>(update.controlunitconfig()));
    case Update::kClickVolume:
      return container.set(clickVolumeProvider, update.clickvolume());
    case Update::kTempoTapVolume:
      return container.set(tempoTapVolumeProvider, update.tempotapvolume());
    case Update::kHasUnloadedContent:
      return container.set(hasUnloadedContentProvider, update.hasunloadedcontent());
    case Update::kEverythingHasChanged:
      // Whatever the flag says.
      return applyEverythingHasChanged(handler);
    case Update::kPlayRate:
      return container.set(playRateProvider, update.playrate());
    // Also the case for an update kind that this build's schema does not know: protobuf leaves the
    // field unset, and the update is skipped.
    case Update::UPDATE_NOT_SET:
      return;
  }
}

}  // namespace vornakit::host_api

/*
 * Writes the host's update replies into the observable state: grid entries, per-track live states
 * and a few container-wide providers. Occasional replies carry a oneof for each update, and the
 * case that is set decides which value changes; continuous replies carry positions and peaks. Grid
 * appliers look up the addressed entry first and, when an update names one the grid lacks, drop
 * the rest of the reply. The appliers share the recording slots: play-state updates create or
 * clear a slot's recording progress, and continuous slot updates then go either to that progress
 * or to the slot's clips.
 */
#include "host_api/scope_appliers.h"

#include <algorithm>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/occasional_matrix_applier.h"
#include "host_api/track_state_registry.h"
#include "host_api/update_handlers.h"

namespace vornakit::host_api {

namespace {

model::SlotAddress slotAddressOf(const generated::SlotAddress& address) {
  return model::SlotAddress{address.columnindex(), address.rowindex()};
}

// A scheduled start already counts as recording, and a scheduled stop still does, so the slot
// stays in the recording set from the first schedule until recording has really ended.
bool isRecordingState(generated::SlotPlayState state) {
  return state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START ||
         state == generated::SLOT_PLAY_STATE_RECORDING ||
         state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP;
}

// A new set with `address` in it or not; the holder hears of it only when membership changes.
void setMembership(platform::ProviderContainer& container,
                   const platform::StateProvider<SlotAddressSet>& provider, const model::SlotAddress& address,
                   bool member) {
  const auto& current = container.read(provider);
  if (current.contains(address) == member) return;
  // The change is made on a copy and handed over through set, because that is how listeners learn
  // of it.
  SlotAddressSet next = current;
  if (member) {
    next.insert(address);
  } else {
    next.erase(address);
  }
  container.set(provider, std::move(next));
}

// The sets and the progress are updated before playState, so a listener on playState finds them
// already in agreement. A scheduled start puts the slot in both sets and creates the progress; the
// later RECORDING state takes it out of the scheduled set and keeps the same progress.
void applyPlayState(platform::ProviderContainer& container, SlotEntry& slot, generated::SlotPlayState state) {
  const bool recording = isRecordingState(state);
  // The set follows the state even when the slot's progress already agrees: after an everything-
  // changed update emptied the set, a slot that records on must be listed again.
  setMembership(container, recordingSlotsProvider, slot.address, recording);
  // Done just on a change, so listeners attached to an existing RecordingProgress keep their
  // object while the state moves from scheduled to recording to stopping.
  if (recording != slot.isRecording())
    slot.recording.set(recording ? std::make_shared<RecordingProgress>() : nullptr);
  setMembership(container, scheduledRecordingSlotsProvider, slot.address,
                state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START);
  slot.playState.set(state);
}

void applyTrackUpdate(TrackStateRegistry& registry, TrackLiveState& state,
                      const generated::OccasionalTrackUpdate& update) {
  using U = generated::OccasionalTrackUpdate;
  switch (update.update_case()) {
    case U::kName: {
      // The track's own info takes the new name, also for a track that has left the list; without an
      // info (no index known yet) there is nothing to rebuild.
      if (auto info = state.info.value()) {
        info->name = update.name();
        state.info.set(std::move(info));
      }
      // Works on a copy of the list and publishes it just when the id is found, so a rename of an
      // unlisted track does not notify the list's listeners.
      auto tracks = registry.tracks.value();
      for (auto& entry : tracks) {
        if (entry.id != state.id) continue;
        entry.info.name = update.name();
        registry.tracks.set(std::move(tracks));
        return;
      }
      return;
    }
    case U::kColor:
      return state.color.set(std::optional<model::Argb>(model::hostColorToArgb(update.color().color())));
    case U::kInput:
      return state.input.set(std::optional<ProtoValue<generated::TrackInput>>(ProtoValue(update.input())));
    case U::kArmed:
      return state.armed.set(update.armed());
    case U::kInputMonitoring:
      return state.inputMonitoring.set(update.inputmonitoring());
    case U::kMute:
      return state.mute.set(update.mute());
    case U::kSolo:
      return state.solo.set(update.solo());
    case U::kSelected:
      // The live state keeps no selection.
      return;
    case U::kVolume:
      return state.volume.set(update.volume());
    case U::kPan:
      return state.pan.set(update.pan());
    case U::kNormalFxChain:
      return state.normalFxChain.set(ProtoValue(update.normalfxchain()));
    case U::UPDATE_NOT_SET:
      return;
  }
}

ContinuousClipValue continuousValueOf(const generated::ContinuousClipUpdate& update) {
  // The values are matched to fields by position, so this order matters.
  return ContinuousClipValue{update.proportionalposition(), update.positioninseconds(),
                             update.sourcepositioninframes(), update.hypotheticalsourcepositioninframes(),
                             update.peak()};
}

}  // namespace

void applyTrackUpdates(platform::ProviderContainer& container,
                       const generated::GetOccasionalTrackUpdatesReply& reply) {
  const auto registry = container.read(trackStateRegistryProvider);
  for (const auto& qualified : reply.trackupdates()) {
    auto& state = registry->trackStateFor(qualified.trackid());
    // Applied in the order received, so if one reply sets the same property twice, the later value
    // stays.
    for (const auto& update : qualified.trackupdates()) applyTrackUpdate(*registry, state, update);
  }
}

void applyColumnUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalColumnUpdatesReply& reply) {
  auto grid = container.read(matrixGridProvider);
  for (const auto& update : reply.columnupdates()) {
    auto* column = columnAt(*grid, update.columnindex());
    // Ends the whole reply, not just this update: with columns 0 and 1 present, updates for 0, 5
    // and 1 change column 0 alone.
    if (!column) return;
    // On a oneof with another case set, settings() yields the default empty text, which must not
    // reach the JSON reader.
    if (update.update_case() != generated::QualifiedOccasionalColumnUpdate::kSettings) continue;
    column->settings.set(model::readJsonText<model::ColumnSettings>(update.settings()));
  }
}

void applyRowUpdates(platform::ProviderContainer& container,
                     const generated::GetOccasionalRowUpdatesReply& reply) {
  auto grid = container.read(matrixGridProvider);
  for (const auto& update : reply.rowupdates()) {
    auto* row = rowAt(*grid, update.rowindex());
    if (!row) return;
    if (update.update_case() != generated::QualifiedOccasionalRowUpdate::kData) continue;
    row->row.set(model::readJsonText<model::Row>(update.data()));
  }
}

// Takes the handler instead of the container because new slot data also calls for resubscribing to
// clip updates.
void applySlotUpdates(MatrixUpdateHandler& handler, const generated::GetOccasionalSlotUpdatesReply& reply) {
  auto& container = handler.container();
  // Held for the whole reply: a listener that replaces the grid must not free the entries in use.
  auto grid = container.read(matrixGridProvider);
  using U = generated::QualifiedOccasionalSlotUpdate;
  for (const auto& update : reply.slotupdates()) {
    auto* slot = slotAtAddress(*grid, slotAddressOf(update.slotaddress()));
    if (!slot) return;
    switch (update.update_case()) {
      case U::kPlayState:
        applyPlayState(container, *slot, update.playstate());
        break;
      case U::kCompletePersistentData: {
        const auto data = model::readJsonText<model::Slot>(update.completepersistentdata());
        // The new entries go in before the two calls below, so whatever those read from the slot
        // is the current clip list.
        slot->clips.set(clipEntriesOf(data, slot->address));
        handler.resubscribeToClipUpdates();
        checkEditedClip(container);
        break;
      }
      case U::UPDATE_NOT_SET:
        break;
    }
  }
}

void applyClipUpdates(platform::ProviderContainer& container,
                      const generated::GetOccasionalClipUpdatesReply& reply) {
  auto grid = container.read(matrixGridProvider);
  using U = generated::QualifiedOccasionalClipUpdate;
  for (const auto& update : reply.clipupdates()) {
    const auto& address = update.clipaddress();
    auto* slot = slotAtAddress(*grid, slotAddressOf(address.slotaddress()));
    if (!slot) return;
    auto clip = clipAt(*slot, address.clipindex());
    if (!clip) return;
    switch (update.update_case()) {
      case U::kCompletePersistentData:
        clip->clip.set(model::readJsonText<model::Clip>(update.completepersistentdata()));
        break;
      case U::kContentInfo: {
        const auto& info = update.contentinfo();
        const bool offline = isClipOffline(info);
        // Offline clips are tracked by id, not address. The id comes from the clip as it is now,
        // so a persistent-data update earlier in the same reply already counts.
        const auto& id = clip->clip.value().id;
        const auto& current = container.read(offlineClipIdsProvider);
        if (current.contains(id) != offline) {
          auto next = current;
          if (offline) {
            next.insert(id);
          } else {
            next.erase(id);
          }
          container.set(offlineClipIdsProvider, std::move(next));
        }
        // Set after the offline ids, so a listener on contentInfo sees the matching offline state.
        clip->contentInfo.set(ProtoValue(info));
        break;
      }
      case U::UPDATE_NOT_SET:
        break;
    }
  }
}

void applyContinuousMatrixUpdates(platform::ProviderContainer& container,
                                  const generated::GetContinuousMatrixUpdatesReply& reply) {
  const auto& update = reply.matrixupdate();
  container.set(matrixPositionProvider, MatrixPosition{update.second(), update.bar(), update.beat()});
  const auto& peaks = container.read(matrixPeaksProvider);
  // The four-iterator form also compares lengths, so peaks of {0.5} and {0.5, 0.5} count as
  // different. Unchanged peaks, as in silence, cause no new vector.
  if (!std::equal(update.peaks().begin(), update.peaks().end(), peaks.begin(), peaks.end())) {
    container.set(matrixPeaksProvider, std::vector<double>(update.peaks().begin(), update.peaks().end()));
  }
}

void ContinuousAppliers::applyColumnUpdates(platform::ProviderContainer& container,
                                            const generated::GetContinuousColumnUpdatesReply& reply) {
  // Held for the whole reply: a listener that replaces the grid must not free the entries in use.
  const auto grid = container.read(matrixGridProvider);
  const auto registry = container.read(trackStateRegistryProvider);
  const auto& updates = reply.columnupdates();
  // Matched by position: a column without a playback track still takes its place in the list.
  for (const auto& column : grid->columns()) {
    const auto& track = column.settings.value().clipPlaySettings.track;
    if (!track) continue;
    // A reply may hold fewer entries than the grid has columns, and indexing past its end is not
    // allowed. With columns 0 (no track) and 1 (track A), track A takes updates[1].
    if (column.index >= updates.size()) continue;
    const auto& update = updates[static_cast<int>(column.index)];
    auto& state = registry->trackStateFor(*track);
    // peaks_ is a reused buffer that saves an allocation per column, so it holds the peaks of the
    // latest track alone. When two columns play through one track, the later column's values
    // remain.
    peaks_.assign(update.peaks().begin(), update.peaks().end());
    state.peaks.set(peaks_);
    state.playLookahead.set(update.playlookahead());
  }
}

void ContinuousAppliers::applySlotUpdates(platform::ProviderContainer& container,
                                          const generated::GetContinuousSlotUpdatesReply& reply) {
  const auto grid = container.read(matrixGridProvider);
  for (const auto& qualified : reply.slotupdates()) {
    auto* slot = slotAtAddress(*grid, slotAddressOf(qualified.slotaddress()));
    if (!slot) return;
    const auto& clipUpdates = qualified.update().clipupdate();
    for (int j = 0; j < clipUpdates.size(); ++j) {
      const auto value = continuousValueOf(clipUpdates[j]);
      // While the slot records, values go to the progress and the clips are left alone. With
      // several clip updates, the last one stays.
      if (const auto& progress = slot->recording.value()) {
        progress->continuous.set(value);
        continue;
      }
      const auto& clips = slot->clips.value();
      // The host may report more clips than the slot holds here: with two clips and three updates,
      // the one at j = 2 is ignored.
      if (static_cast<std::size_t>(j) < clips.size())
        clips[static_cast<std::size_t>(j)]->continuous.set(value);
    }
  }
}

}  // namespace vornakit::host_api

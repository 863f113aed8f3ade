/*
 * Creates track states on demand, finds them by id, and looks up entries in the separately kept
 * track list.
 */
#include "host_api/track_state_registry.h"

namespace vornakit::host_api {

TrackLiveState& TrackStateRegistry::trackStateFor(std::string_view trackId) {
  if (auto it = states_.find(trackId); it != states_.end()) return *it->second;
  auto state = std::make_unique<TrackLiveState>(std::string(trackId));
  // Taken before the move: the state stays at its heap address, so the reference outlives both the
  // move and later rehashing.
  auto& result = *state;
  states_.emplace(result.id, std::move(state));
  return result;
}

TrackLiveState* TrackStateRegistry::find(std::string_view trackId) const {
  auto it = states_.find(trackId);
  return it == states_.end() ? nullptr : it->second.get();
}

std::optional<TrackEntry> trackById(const TrackStateRegistry& registry, std::string_view trackId) {
  for (const auto& entry : registry.tracks.value()) {
    // Returns a copy, which later list changes do not alter.
    if (entry.id == trackId) return entry;
  }
  return std::nullopt;
}

const platform::StateProvider<std::shared_ptr<TrackStateRegistry>> trackStateRegistryProvider{
    "trackStateRegistryProvider", [] { return std::make_shared<TrackStateRegistry>(); }};

}  // namespace vornakit::host_api

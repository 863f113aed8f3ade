#pragma once
// The live state of the project's tracks, by track id: what the track updates and the continuous
// column updates report, observable member by member so that a change repaints only its watchers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generated/matrix_updates.pb.h"
#include "host_api/proto_value.h"
#include "model/host_colors.h"
#include "platform/observable_value.h"
#include "platform/providers.h"

namespace vornakit::host_api {

struct TrackInfo {
  std::int64_t index = 0;  // position in the project, 0-based
  std::string name;
  std::int64_t level = 0;  // folder depth, 0 for a top-level track
  friend bool operator==(const TrackInfo&, const TrackInfo&) = default;
};

struct TrackEntry {
  std::string id;
  TrackInfo info;
  friend bool operator==(const TrackEntry&, const TrackEntry&) = default;
};

struct TrackLiveState {
  explicit TrackLiveState(std::string id) : id(std::move(id)) {}

  const std::string id;
  platform::ObservableValue<std::optional<TrackInfo>> info;
  platform::ObservableValue<std::optional<model::Argb>> color;
  platform::ObservableValue<std::optional<ProtoValue<generated::TrackInput>>> input;
  platform::ObservableValue<generated::TrackInputMonitoring> inputMonitoring{
      generated::TRACK_INPUT_MONITORING_OFF};
  platform::ObservableValue<bool> armed{false};
  // Not reported by track updates; the track views keep it.
  platform::ObservableValue<bool> learningInput{false};
  platform::ObservableValue<bool> mute{false};
  platform::ObservableValue<bool> solo{false};
  platform::ObservableValue<ProtoValue<generated::FxChain>> normalFxChain;
  platform::ObservableValue<std::vector<double>> peaks;
  platform::ObservableValue<double> playLookahead{0.0};
  platform::ObservableValue<double> volume{0.0};
  platform::ObservableValue<double> pan{0.0};
};

class TrackStateRegistry {
 public:
  // The live state of `trackId`, created with its first values on first use and kept as long as the
  // registry lives. The reference stays valid as long as the registry.
  TrackLiveState& trackStateFor(std::string_view trackId);
  // The live state when one exists; does not create it.
  TrackLiveState* find(std::string_view trackId) const;
  std::size_t size() const { return states_.size(); }

  // The project's tracks in project order, with their info.
  platform::ObservableValue<std::vector<TrackEntry>> tracks;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<TrackLiveState>, Hash, std::equal_to<>> states_;
};

// The first entry of the track list with this id; none when the list has none.
std::optional<TrackEntry> trackById(const TrackStateRegistry& registry, std::string_view trackId);

// The one registry of the app's container; empty at first.
extern const platform::StateProvider<std::shared_ptr<TrackStateRegistry>> trackStateRegistryProvider;

}  // namespace vornakit::host_api

#pragma once
// The track settings panel: "Track n settings" with the track's name and colour. It shows the track
// of a fixed id, or the playback track of a column (following the column's settings), and is empty
// (hidden) while that track's info is absent. Name edits send SetTrackName, a colour SetTrackColor.
#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "inspectors/inspector_panel.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"

namespace vornakit::platform {
class ProviderContainer;
}

namespace vornakit::inspectors {

// Which track the panel shows: a track id, or the playback track of a column.
struct InspectedTrack {
  std::optional<std::string> trackId;
  std::optional<std::int64_t> columnIndex;
};

QString trackSettingsTitle(std::int64_t trackIndex);

class TrackSettingsPanel : public QWidget {
 public:
  TrackSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, InspectedTrack track,
                     QWidget* parent = nullptr);
  // The shown track's id; none while the panel is empty.
  const std::optional<std::string>& shownTrackId() const { return shownId_; }
  // Null while the panel is empty.
  InspectorPanel* panel() const { return panel_; }
  void refresh();

 private:
  std::optional<std::string> currentTrackId() const;

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  const InspectedTrack track_;
  std::optional<std::string> shownId_;
  std::string shownSignature_;
  InspectorPanel* panel_ = nullptr;
  std::optional<std::string> watchedId_;
  platform::Subscription infoWatch_;
  ui_kit::StateWatcher watcher_;
};

}  // namespace vornakit::inspectors

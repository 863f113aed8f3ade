#pragma once
// The column inspector: the column's playback settings (track, name, exclusive, follow scenes and its
// overrides of the matrix's play settings) and its recording settings (origin and recording track).
// Every edit takes the settings as the panel was built with them, changes one field and sends the whole
// value (SetColumnSettings); choosing the playback track sends SetColumnTrack alone. The panels show
// what the host reports back and never their own copy.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "inspectors/inspector_panel.h"
#include "inspectors/option_selector.h"
#include "model/matrix_settings.h"
#include "ui_kit/state_watcher.h"

namespace vornakit::platform {
class ProviderContainer;
}

namespace vornakit::inspectors {

// "Column n playback settings" or "Column n recording settings", n counted from 1.
QString columnPanelTitle(std::int64_t columnIndex, InspectorPanelKind kind);

// "Custom name" keeps a name that is there or writes "Custom name"; "Like track name" writes none.
model::ColumnSettings withCustomName(const model::ColumnSettings& settings, bool custom);

// Where the column records from, with the recording track: "Track input" and "FX audio input" (two
// channels from the first) drop the recording track, "Track audio output" keeps it.
OptionSelector<model::ColumnClipRecordSettings> recordOriginSelector(
    const model::ColumnClipRecordSettings& value,
    std::function<void(const model::ColumnClipRecordSettings&)> onChanged);
// A recording track picked: the output of that track (none: of the playback track).
model::ColumnClipRecordSettings withRecordingTrack(const model::ColumnClipRecordSettings& value,
                                                   const std::optional<std::string>& trackId);

class ColumnSettingsPanel : public QWidget {
 public:
  // `kind` is playback or recording.
  ColumnSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                      std::int64_t columnIndex, InspectorPanelKind kind, QWidget* parent = nullptr);
  std::int64_t columnIndex() const { return columnIndex_; }
  // None while the grid holds no such column (the panel then says so).
  const std::optional<model::ColumnSettings>& shownSettings() const { return settings_; }
  InspectorPanel* panel() const { return panel_; }
  void refresh();

 private:
  std::vector<PanelSectionPlan> playbackSections(const model::ColumnSettings& settings);
  std::vector<PanelSectionPlan> recordingSections(const model::ColumnSettings& settings);
  // Sends `next` unless the panel is being rebuilt.
  void send(const model::ColumnSettings& next);
  void sendTrack(const std::optional<std::string>& trackId);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  const std::int64_t columnIndex_;
  const InspectorPanelKind kind_;
  std::optional<model::ColumnSettings> settings_;
  InspectorPanel* panel_ = nullptr;
  QWidget* missing_ = nullptr;
  ui_kit::StateWatcher watcher_;
};

QWidget* buildColumnPlaybackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                  std::int64_t columnIndex);
QWidget* buildColumnRecordingPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   std::int64_t columnIndex);

}  // namespace vornakit::inspectors

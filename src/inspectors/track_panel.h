#pragma once
// The panel below each column of the clip matrix for the column's playback track, and the same panel
// for REAPER's master output: name and input kind in the header; input, MIDI channels and input
// monitoring; latency and pan; the FX buttons; arm, mute and solo; the volume fader with the peaks.
// The rows follow the height the panel gets. Every value comes from the data the panel was given last
// (the host's confirmed state): a gesture sends its command and the panel changes when the host says so.
//
//   places.trackPanel = [&](ColumnEntry& column, TrackLiveState*, std::int64_t) {
//     return new ColumnTrackPanel(env, container, column);
//   };
//   auto* master = new MasterOutputCell(env, container, trackPanelFactory());
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"
#include "matrix/master_output_cell.h"
#include "platform/observable_value.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/ui_environment.h"

class QLabel;
class QMimeData;
class QVBoxLayout;

namespace vornakit::ui_kit {
class DbFader;
class InputMonitoringChoice;
class LatencyBadge;
class MidiChannelPicker;
}  // namespace vornakit::ui_kit

namespace vornakit::matrix {
class ValueKnob;
}

namespace vornakit::inspectors {

// Which rows the body shows, by its height h and the UI scale s.
enum class TrackPanelBand {
  compact,        // h < 220 s: buttons in a row over the compact fader
  buttonsBeside,  // 220 s <= h < 250 s: buttons in a column beside the vertical fader
  withFx,         // 250 s <= h < 300 s: and the FX row
  full,           // 300 s <= h: and the input section with its labels
};
TrackPanelBand trackPanelBand(double height, double scale);

// The icon of the input's kind; none when no input is set.
std::optional<ui_kit::Icon> inputTypeIcon(const std::optional<generated::TrackInput>& input);
// The index of the first instrument of the chain.
std::optional<std::int64_t> firstInstrumentFx(const generated::FxChain& chain);
// The input after choosing a MIDI channel filter (none: "All", which also drops the destination; a
// channel sets the destination to channel 1) or a destination (none: "Original"). Both keep the device.
generated::TrackInput withMidiChannelFilter(const std::optional<generated::TrackInput>& current,
                                            std::optional<int> channel);
generated::TrackInput withMidiDestination(const std::optional<generated::TrackInput>& current,
                                          std::optional<int> destination);

inline constexpr const char* kNoPlaybackTrackText = "Please define a playback track in the column settings!";

ui_kit::HelpItem trackPanelHelp();
ui_kit::HelpItem masterPanelHelp();

// The data of the panel for the column's playback track: its live state from the registry and the
// track commands for it. None when the column has no playback track. Renaming opens its dialog over
// `view`.
std::optional<matrix::TrackPanelData> trackPanelForColumn(ui_kit::UiEnvironment& env,
                                                          platform::ProviderContainer& container,
                                                          const host_api::ColumnEntry& column, QWidget* view);

class TrackPanelHeader;
class PanelButton;

class TrackPanel : public QWidget {
 public:
  // The container gives the input picker its device and channel lists; the master needs none.
  TrackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer* container,
             const matrix::TrackPanelData& data, QWidget* parent = nullptr);
  ~TrackPanel() override;

  // New values: shown in place; the body is built again only when its rows change.
  void setData(const matrix::TrackPanelData& data);
  // The continuous values alone: only the meters and the latency notice change.
  void setPeaks(const std::vector<double>& peaks);
  void setLatency(double seconds);

  const matrix::TrackPanelData& data() const { return data_; }
  bool isMaster() const { return !data_.extras.has_value(); }
  TrackPanelBand band() const { return band_; }
  bool isHovered() const { return hovered_; }
  QColor frameColor() const;
  QColor headerColor() const;
  // How often the body was built (once at first).
  int bodyBuildCount() const { return builds_; }

  // The parts shown now; null where the band or the panel's kind has none.
  TrackPanelHeader* header() const { return header_; }
  QLabel* inputLabel() const { return inputLabel_; }
  QLabel* outputLabel() const { return outputLabel_; }
  QWidget* inputPicker() const { return inputPicker_; }
  ui_kit::MidiChannelPicker* midiChannelFilter() const;
  ui_kit::MidiChannelPicker* mapToMidiChannel() const;
  ui_kit::InputMonitoringChoice* inputMonitoring() const;
  ui_kit::LatencyBadge* latencyBadge() const;
  matrix::ValueKnob* panKnob() const;
  PanelButton* instrumentButton() const { return instrument_; }
  PanelButton* fxButton() const { return fx_; }
  PanelButton* routingButton() const { return routing_; }
  PanelButton* armButton() const { return arm_; }
  PanelButton* muteButton() const { return mute_; }
  PanelButton* soloButton() const { return solo_; }
  ui_kit::DbFader* fader() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Shape {
    TrackPanelBand band;
    bool midiInput;
    bool operator==(const Shape&) const = default;
  };
  Shape shapeFor(TrackPanelBand band) const;
  void buildBody();
  void placeChildren();
  void showValues();
  void refreshFaderBackdrop();
  QWidget* buildInputSection();
  QWidget* buildOutputRow();
  QWidget* buildFxRow();
  QWidget* buildButtonsAndVolume();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer* container_;
  matrix::TrackPanelData data_;
  TrackPanelBand band_ = TrackPanelBand::compact;
  std::optional<Shape> shape_;
  bool hovered_ = false;
  bool pressed_ = false;
  int builds_ = 0;
  mutable std::optional<QColor> frameColor_;
  // What the fader watches: the panel's copies of the data's values.
  platform::ObservableValue<double> volume_;
  platform::ObservableValue<std::vector<double>> peaks_;

  TrackPanelHeader* header_;
  QPointer<QWidget> body_;
  QPointer<QLabel> inputLabel_;
  QPointer<QLabel> outputLabel_;
  QPointer<QWidget> inputPicker_;
  std::function<void(const std::optional<generated::TrackInput>&)> setPickerInput_;
  QPointer<ui_kit::MidiChannelPicker> channelFilter_;
  QPointer<ui_kit::MidiChannelPicker> channelMap_;
  QPointer<ui_kit::InputMonitoringChoice> monitoring_;
  QPointer<ui_kit::LatencyBadge> latency_;
  QPointer<matrix::ValueKnob> pan_;
  QPointer<PanelButton> instrument_;
  QPointer<PanelButton> fx_;
  QPointer<PanelButton> routing_;
  QPointer<PanelButton> arm_;
  QPointer<PanelButton> mute_;
  QPointer<PanelButton> solo_;
  QPointer<ui_kit::DbFader> fader_;
  platform::Subscription lookWatch_;
};

// The header row: the input-type icon and the track's name on the header colour. On a track panel it
// selects the track on a tap, renames it on a double tap and drags the column.
class TrackPanelHeader : public QWidget {
 public:
  TrackPanelHeader(ui_kit::UiEnvironment& env, TrackPanel& panel);
  QString labelText() const;
  std::optional<ui_kit::Icon> shownIcon() const;
  QWidget* indicator() const;
  QColor textColor() const;
  // Takes the panel's current data and look.
  void refresh();
  // What a drag of the header carries: the column's entry in the track row.
  QMimeData* dragPayload() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  TrackPanel& panel_;
  QWidget* indicator_;
  QLabel* label_;
  std::optional<QPoint> pressedAt_;
  ui_kit::TapGesture taps_;
};

// A small button of the panel: a text or an icon on the panel's button surface, filled with its
// on-colour while on.
class PanelButton : public QWidget {
 public:
  struct Config {
    std::optional<ui_kit::Icon> icon;
    QString text;
    std::optional<QColor> onColor;
    std::function<void()> onPressed;
    ui_kit::HelpItem help;
  };
  PanelButton(ui_kit::UiEnvironment& env, Config config, QWidget* parent = nullptr);
  void setOn(bool on);
  bool isOn() const { return on_; }
  // Text weight and whether it is drawn in the disabled colour (the "FX" of an empty chain).
  void setTextLook(int weight, bool quiet);
  int textWeight() const { return weight_; }
  bool isQuiet() const { return quiet_; }
  const QString& text() const { return config_.text; }
  std::optional<ui_kit::Icon> icon() const { return config_.icon; }
  QColor contentColor() const;
  QColor fillColor() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  Config config_;
  bool on_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
  int weight_ = 500;
  bool quiet_ = false;
  platform::Subscription lookWatch_;
};

// The track row's cell of a column: the panel of its playback track, following the track's live state,
// the selection and a change of the column's track; or the centred note that the column has none.
class ColumnTrackPanel : public QWidget {
 public:
  // The column entry must outlive the cell (the grid keeps it).
  ColumnTrackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   host_api::ColumnEntry& column, QWidget* parent = nullptr);
  ~ColumnTrackPanel() override;
  TrackPanel* panel() const { return panel_; }
  QLabel* noTrackText() const { return noTrack_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void bind();
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  host_api::ColumnEntry& column_;
  std::optional<std::string> trackId_;
  bool bound_ = false;
  QPointer<TrackPanel> panel_;
  QPointer<QLabel> noTrack_;
  std::vector<platform::Subscription> trackWatches_;
  platform::Subscription settingsWatch_;
  platform::Subscription selectionWatch_;
  platform::Subscription registryWatch_;
  platform::Subscription lookWatch_;
};

// The factory that the master output cell takes.
matrix::TrackPanelFactory trackPanelFactory();

}  // namespace vornakit::inspectors

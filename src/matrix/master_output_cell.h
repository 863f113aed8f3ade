#pragma once
// The master output cell at the foot of the scene column: the track panel set up for REAPER's master
// output (its values from the master holders, its actions the matrix's master commands). Without a
// panel factory (the matrix library alone), a small read-out of the same values stands in. Also the
// outline overlay that frames an area without taking its pointer input.
//
//   auto* cell = new MasterOutputCell(env, container);           // the read-out
//   auto* cell = new MasterOutputCell(env, container, makePanel); // a panel given the data
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "generated/matrix_updates.pb.h"
#include "host_api/proto_value.h"
#include "platform/state_container.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// What only the panel of a track has (the master has none of it).
struct TrackPanelExtras {
  // The track is the one the inspector shows.
  bool selected = false;
  std::function<void()> select;
  std::function<void()> rename;
  bool solo = false;
  std::function<void()> toggleSolo;
  bool arm = false;
  std::function<void()> toggleArm;
  double latency = 0;  // seconds of delay compensation
  generated::TrackInputMonitoring inputMonitoring = generated::TRACK_INPUT_MONITORING_OFF;
  std::function<void(generated::TrackInputMonitoring)> setInputMonitoring;
  std::optional<host_api::ProtoValue<generated::TrackInput>> input;
  std::function<void(const std::optional<generated::TrackInput>&)> setInput;
  host_api::ProtoValue<generated::FxChain> fxChain;
};

// What a track panel shows and does: the values now, and the actions a gesture runs (each reads the
// command context when it runs).
struct TrackPanelData {
  std::int64_t columnIndex = 0;
  std::optional<QColor> color;
  QString name;
  double volume = 0;  // dB
  std::function<void(double)> setVolume;
  double pan = 0;
  std::function<void(double)> setPan;
  bool mute = false;
  std::function<void()> toggleMute;
  std::function<void(std::int64_t fxIndex)> openFx;
  std::function<void()> showFx;
  std::function<void()> showRouting;
  std::vector<double> peaks;
  // None for the master output panel.
  std::optional<TrackPanelExtras> extras;
};

// "Master", the master holders' values, and the master commands; opening one effect does nothing.
TrackPanelData masterPanelData(platform::ProviderContainer& container);

// A panel view and how it takes new data (the values change with every host update).
struct TrackPanelView {
  QWidget* widget = nullptr;
  std::function<void(const TrackPanelData&)> setData;
};
using TrackPanelFactory = std::function<TrackPanelView(ui_kit::UiEnvironment&, const TrackPanelData&)>;

// The name, the volume and pan read-outs and a mute button, until the track panel takes this place.
class TrackPanelStandIn : public QWidget {
 public:
  TrackPanelStandIn(ui_kit::UiEnvironment& env, const TrackPanelData& data, QWidget* parent = nullptr);
  void setData(const TrackPanelData& data);
  QLabel* nameLabel() const { return name_; }
  QLabel* volumeLabel() const { return volume_; }
  QLabel* panLabel() const { return pan_; }
  QWidget* muteButton() const { return mute_; }

 private:
  ui_kit::UiEnvironment& env_;
  TrackPanelData data_;
  QLabel* name_;
  QLabel* volume_;
  QLabel* pan_;
  QWidget* mute_;
};

// "-6.0 dB", "-inf dB" at or below -150 dB.
QString volumeReadOut(double db);
// "C", "34% L", "100% R".
QString panReadOut(double pan);

// A border in the theme's outline colour at 0.8, 2 x factor wide, with the cell corner radius, over
// its area; pointer input passes through.
class OutlineOverlay : public QWidget {
 public:
  explicit OutlineOverlay(ui_kit::UiEnvironment& env, QWidget* parent = nullptr);
  QColor color() const;
  double borderWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  platform::Subscription lookWatch_;
};

// The master output panel while the main output is shown (else an empty box), following the master
// holders.
class MasterOutputCell : public QWidget {
 public:
  MasterOutputCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   TrackPanelFactory makePanel = {}, QWidget* parent = nullptr);
  QWidget* panel() const { return panel_.widget; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  platform::ProviderContainer& container_;
  TrackPanelView panel_;
  OutlineOverlay* outline_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::matrix

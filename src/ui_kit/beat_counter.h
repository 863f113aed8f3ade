#pragma once
// The visual metronome's face: the current beat's number, colours that move as the bar runs, a pie of
// the bar passed and, for start cycles of several bars, a ring of the cycle passed. Stateless: set a new
// configuration with every position update.
#include <QString>
#include <QWidget>
#include <optional>

#include "model/timing.h"
#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

struct BeatCounterConfig {
  int numerator = 4;      // beats per bar
  double position = 0.0;  // in beats
  std::optional<int> cycleBars;
  friend bool operator==(const BeatCounterConfig&, const BeatCounterConfig&) = default;
};

struct BeatCounterState {
  QString text;                         // beat number, from 1
  double barFraction;                   // 0 <= f < 1
  std::optional<double> cycleFraction;  // only for cycles of 2 bars or more
};
// A numerator below 1 counts as 1 (the host sends 1 or more).
BeatCounterState beatCounterState(const BeatCounterConfig& config);

// The cycle of a quantized start on every N ≥ 2 whole bars; none for every other start timing.
std::optional<int> beatCounterCycleBars(const std::optional<model::ClipPlayStartTiming>& startTiming);

class BeatCounter : public QWidget {
  Q_OBJECT

 public:
  BeatCounter(UiEnvironment& env, BeatCounterConfig config, QWidget* parent = nullptr);
  void setConfig(BeatCounterConfig config);
  const BeatCounterConfig& config() const { return config_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double faceSide() const;

  UiEnvironment& env_;
  BeatCounterConfig config_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit

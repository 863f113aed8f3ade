#pragma once
// The playback position strip.
#include <QSize>
#include <QWidget>
#include <optional>

#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// The playback position within the shown bars: the fractional part of beats / beatsPerBar / shownBars.
double playbackStripPosition(double beats, int beatsPerBar, std::optional<int> shownBars);

class PlaybackPositionStrip : public QWidget {
  Q_OBJECT

 public:
  // Styles: 0 a strip of 27 with a full-width line and a highlight, 1 a full-size gradient, 2 a 4-high
  // line at the position, 3 a marker at the position.
  PlaybackPositionStrip(UiEnvironment& env, int style, QWidget* parent = nullptr);
  void setPosition(double beats, int beatsPerBar, std::optional<int> shownBars);
  double position() const { return position_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  int style_;
  double position_ = 0;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit

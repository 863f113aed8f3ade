/*
 * Turns a playback time in beats into a fraction of the shown bars and paints it in one of four
 * styles. setPosition() stores the fraction and asks for a repaint only when it changed;
 * paintEvent() scales it to the current width, so a resize needs no new position.
 */
#include "ui_kit/position_strip.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

double playbackStripPosition(double beats, int beatsPerBar, std::optional<int> shownBars) {
  const double perBar = std::max(1, beatsPerBar);
  const double bars = std::max(1, shownBars.value_or(1));
  // 6 beats in 4-beat bars with 2 shown give 6 / 4 / 2 = 0.75; 10 beats give 1.25 and so 0.25.
  const double value = beats / perBar / bars;
  if (!std::isfinite(value)) return 0;
  const double fraction = value - std::floor(value);
  // For a tiny negative value floor() is -1 and the difference can round up to 1, which is the
  // start again.
  return fraction >= 1 ? 0 : fraction;
}

PlaybackPositionStrip::PlaybackPositionStrip(UiEnvironment& env, int style, QWidget* parent)
    : QWidget(parent), env_(env), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lookWatch_ = env_.watchLook([this] { update(); });
}

void PlaybackPositionStrip::setPosition(double beats, int beatsPerBar, std::optional<int> shownBars) {
  const double position = playbackStripPosition(beats, beatsPerBar, shownBars);
  if (position == position_) return;
  position_ = position;
  update();
}

QSize PlaybackPositionStrip::sizeHint() const {
  return QSize(200, style_ == 0 ? 27 : style_ == 2 ? 4 : 10);
}

void PlaybackPositionStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor accent = env_.currentTheme().colors.tertiary;
  const double w = width();
  const double x = position_ * w;
  auto highlight = [&](double top, double height) {
    QLinearGradient gradient(0, 0, w, 0);
    QColor clear = accent;
    clear.setAlphaF(0);
    const double from = std::clamp(position_ - 0.05, 0.0, 1.0);
    const double to = std::clamp(position_ + 0.05, 0.0, 1.0);
    gradient.setColorAt(0, clear);
    if (from > 0) gradient.setColorAt(from, clear);
    gradient.setColorAt(position_, accent);
    if (to < 1) gradient.setColorAt(to, clear);
    // Near the right edge no clear stop follows the position: at 0.97 `to` is clamped to 1 and the
    // accent runs on to the end.
    gradient.setColorAt(1, to < 1 ? clear : accent);
    painter.fillRect(QRectF(0, top, w, height), gradient);
  };
  switch (style_) {
    case 0:
      highlight((height() - 1) / 2.0, 1);
      break;
    case 1:
      highlight(0, height());
      break;
    case 2:
      painter.fillRect(QRectF(x - 2, 0, 4, 4), accent);
      break;
    default:
      paintPositionMarker(painter, PositionMarkerConfig{accent, position_}, QSizeF(size()));
      break;
  }
}

}  // namespace vornakit::ui_kit

/*
 * Draws a two-state switch and turns clicks into requests. A left click hands the opposite value
 * to the callback and leaves the shown state alone; the picture changes when setValue() stores a
 * new value. Painting reads the current theme each time, so a change of look needs only a new
 * layout pass and a repaint.
 */
#include "ui_kit/switch_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

Switch::Switch(UiEnvironment& env, bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent), env_(env), value_(value), onChanged_(std::move(onChanged)) {
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

void Switch::setValue(bool value) {
  value_ = value;
  update();
}

QSize Switch::sizeHint() const {
  return {static_cast<int>(std::lround(env_.scaled(40))), static_cast<int>(std::lround(env_.scaled(22)))};
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const double r = track.height() / 2;
  painter.setPen(QPen(value_ ? colors.primary : colors.outline, 1.5));
  painter.setBrush(value_ ? colors.primary : colors.surfaceContainerHighest);
  painter.drawRoundedRect(track, r, r);
  // The knob keeps 3 pixels from the track. At 40 by 22 the track is 38 by 20, so the knob is 14
  // wide and its x moves from 4 to 22.
  const double d = track.height() - 6;
  const double x = value_ ? track.right() - 3 - d : track.left() + 3;
  painter.setPen(Qt::NoPen);
  painter.setBrush(value_ ? colors.onPrimary : colors.outline);
  painter.drawEllipse(QRectF(x, track.top() + 3, d, d));
}

// An unaccepted press would travel on to the parent widget.
void Switch::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the switch abandons the click.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  event->accept();
  if (onChanged_) onChanged_(!value_);
}

}  // namespace vornakit::ui_kit

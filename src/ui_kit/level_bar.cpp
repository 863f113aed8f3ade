/*
 * Paints a horizontal bar as plain rectangles from the left edge: a faint full-width track first
 * when marked, then the solid filled part. The filled width is worked out from the stored fraction
 * at each paint.
 */
#include "ui_kit/level_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

double levelBarFilledWidth(double totalWidth, double fraction) {
  const double total = std::max(0.0, totalWidth);
  // std::clamp would let NaN through, so the finite test comes first: NaN and both infinities give
  // an empty bar, while 1.4 of 200 gives 200.
  return total * std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
}

LevelBar::LevelBar(double width, double height, double fraction, QColor color, bool marked, QWidget* parent)
    : QWidget(parent), width_(std::max(0.0, width)), fraction_(fraction), color_(color), marked_(marked) {
  setFixedHeight(static_cast<int>(std::ceil(height)));
  setMinimumWidth(static_cast<int>(std::ceil(width_)));
}

void LevelBar::setFraction(double fraction) {
  fraction_ = fraction;
  update();
}

void LevelBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  if (marked_) {
    painter.setBrush(withOpacity(color_, 0.3));
    painter.drawRect(QRectF(0, 0, width_, height()));
  }
  painter.setBrush(color_);
  painter.drawRect(QRectF(0, 0, levelBarFilledWidth(width_, fraction_), height()));
}

}  // namespace vornakit::ui_kit

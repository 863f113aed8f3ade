/*
 * Draws one line of text in a width that may be too small for it. The setters store text, colour
 * or alignment and request a repaint; paintEvent then asks overflows() whether to draw plainly or
 * with a gradient pen that fades the right end. Both size hints derive from the same font metrics.
 */
#include "ui_kit/fading_label.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace vornakit::ui_kit {

FadingLabel::FadingLabel(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FadingLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  updateGeometry();
  update();
}

void FadingLabel::setColor(const QColor& color) {
  color_ = color;
  update();
}

void FadingLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

bool FadingLabel::overflows() const {
  // Half a pixel of tolerance absorbs fractional text widths: 100.4 in a label 100 wide still
  // fits, 100.6 fades.
  return QFontMetricsF(font()).horizontalAdvance(text_) > width() + 0.5;
}

QSize FadingLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text_) + 1, metrics.height()};
}

QSize FadingLabel::minimumSizeHint() const {
  // The zero width lets a layout squeeze the label below its text, which is when the fade appears.
  return {0, QFontMetrics(font()).height()};
}

void FadingLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font());
  const bool overflow = overflows();
  const Qt::Alignment horizontal = overflow ? Qt::AlignLeft : (alignment_ & Qt::AlignHorizontal_Mask);
  // On overflow the area is as wide as the whole text, not the label.
  const QRectF area(0, 0, overflow ? QFontMetricsF(font()).horizontalAdvance(text_) + 1 : width(), height());
  if (!overflow) {
    painter.setPen(color());
    painter.drawText(area, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, text_);
    return;
  }
  // The last part of the visible width fades to transparent.
  const double fade = std::min(24.0, width() / 3.0);
  QLinearGradient gradient(0, 0, width(), 0);
  const QColor solid = color();
  QColor clear = solid;
  clear.setAlpha(0);
  gradient.setColorAt(0, solid);
  // With a width of 120 the fade is 24 and starts at 0.8; with 30 it is a third, 10, and starts at
  // about 0.67. The inner max keeps a zero width from dividing by zero.
  gradient.setColorAt(std::max(0.0, 1.0 - fade / std::max(1, width())), solid);
  gradient.setColorAt(1, clear);
  painter.setPen(QPen(QBrush(gradient), 1));
  painter.drawText(area, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, text_);
}

}  // namespace vornakit::ui_kit

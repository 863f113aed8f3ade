#include "ui_kit/scroll_indicator.h"

#include <QAbstractScrollArea>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "ui_kit/help_hover.h"
#include "ui_kit/icons.h"
#include "ui_kit/painters.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

ScrollIndicator::ScrollIndicator(UiEnvironment& env, QAbstractScrollArea* area, ScrollDirection direction,
                                 QColor color, int edgeOffset, QWidget* parent)
    : QWidget(parent),
      env_(env),
      area_(area),
      direction_(direction),
      color_(std::move(color)),
      edgeOffset_(edgeOffset) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (QScrollBar* b = bar()) {
    connect(b, &QScrollBar::valueChanged, this, [this] { refresh(); });
    connect(b, &QScrollBar::rangeChanged, this, [this] { refresh(); });
  }
  HelpHover::attach(env_, this, helpItem());
  refresh();
}

HelpItem ScrollIndicator::helpItem() {
  return HelpItem::of("rondelay", "matrix/scroll-indicator")
      .withLevel(3)
      .titled("Scroll indicator")
      .described(
          "This arrow tells that you are seeing only a part of the matrix and that you can scroll in the "
          "indicated direction to see more of it!");
}

QScrollBar* ScrollIndicator::bar() const {
  if (!area_) return nullptr;
  const bool horizontal = direction_ == ScrollDirection::left || direction_ == ScrollDirection::right;
  return horizontal ? area_->horizontalScrollBar() : area_->verticalScrollBar();
}

bool ScrollIndicator::shouldShow() const {
  const QScrollBar* b = bar();
  if (!b) return false;
  const bool back = direction_ == ScrollDirection::left || direction_ == ScrollDirection::up;
  return back ? b->value() > b->minimum() : b->value() < b->maximum();
}

void ScrollIndicator::refresh() {
  update();
}

void ScrollIndicator::paintEvent(QPaintEvent* event) {
  if (!shouldShow()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(rect());
  const QRectF r = rect();
  // Edge shades: one at the edge (depth 10), one at the offset (depth 5).
  auto shade = [&](double offset, double depth) {
    QRectF band;
    QPointF from;
    QPointF to;
    switch (direction_) {
      case ScrollDirection::left:
        band = QRectF(r.left() + offset, r.top(), depth, r.height());
        from = band.topLeft();
        to = band.topRight();
        break;
      case ScrollDirection::right:
        band = QRectF(r.right() - offset - depth, r.top(), depth, r.height());
        from = band.topRight();
        to = band.topLeft();
        break;
      case ScrollDirection::up:
        band = QRectF(r.left(), r.top() + offset, r.width(), depth);
        from = band.topLeft();
        to = band.bottomLeft();
        break;
      case ScrollDirection::down:
        band = QRectF(r.left(), r.bottom() - offset - depth, r.width(), depth);
        from = band.bottomLeft();
        to = band.topLeft();
        break;
    }
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, withOpacity(QColor(0, 0, 0), 0.35));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(band, gradient);
  };
  shade(0, 10);
  shade(edgeOffset_, 5);
  const double size = 50;
  QRectF icon(0, 0, size, size);
  switch (direction_) {
    case ScrollDirection::left:
      icon.moveCenter(QPointF(r.left() + 10 + size / 2, r.center().y()));
      break;
    case ScrollDirection::right:
      icon.moveCenter(QPointF(r.right() - 10 - size / 2, r.center().y()));
      break;
    case ScrollDirection::up:
      icon.moveCenter(QPointF(r.center().x(), r.top() + 10 + size / 2));
      break;
    case ScrollDirection::down:
      icon.moveCenter(QPointF(r.center().x(), r.bottom() - 10 - size / 2));
      break;
  }
  const bool mirrored = layoutDirection() == Qt::RightToLeft &&
                        (direction_ == ScrollDirection::left || direction_ == ScrollDirection::right);
  Icon arrow = direction_ == ScrollDirection::left    ? Icon::arrowLeft
               : direction_ == ScrollDirection::right ? Icon::arrowRight
               : direction_ == ScrollDirection::up    ? Icon::arrowUp
                                                      : Icon::arrowDown;
  if (mirrored) arrow = arrow == Icon::arrowLeft ? Icon::arrowRight : Icon::arrowLeft;
  // Laid over a view that repaints parts of itself often: lay out the glyph only where it shows.
  if (event->rect().intersects(icon.toAlignedRect().adjusted(-2, -2, 2, 2)))
    paintIcon(painter, env_.iconFont(size), arrow, icon, color_);
}

}  // namespace vornakit::ui_kit

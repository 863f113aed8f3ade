/*
 * Draws arrows and edge shades that tell in which directions a scroll area can still move. Two
 * front ends share one test, canScrollFurther(), and one drawing routine, paintScrollIndicator():
 * a transparent widget laid over the area, and a helper that paints into the area's own viewport.
 * The widget repaints itself whenever a scroll bar changes. The helper instead works out the
 * smallest regions it can: it remembers which directions were shown, and both the scroll bar
 * signals and staleAfterScroll() compare against that memory through takeToggled(). The ink
 * regions have to cover what the drawing routine paints, or remains of an indicator would stay on
 * screen.
 */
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

namespace {

constexpr double kArrowSize = 50;
constexpr double kArrowInset = 10;
constexpr double kEdgeShadeDepth = 10;
constexpr double kOffsetShadeDepth = 5;
constexpr ScrollDirection kDirections[] = {ScrollDirection::left, ScrollDirection::right, ScrollDirection::up,
                                           ScrollDirection::down};

bool isHorizontal(ScrollDirection direction) {
  return direction == ScrollDirection::left || direction == ScrollDirection::right;
}

QScrollBar* barOf(const QAbstractScrollArea* area, ScrollDirection direction) {
  // A null area, such as one that has been destroyed, has no bar; canScrollFurther() then answers
  // false.
  if (!area) return nullptr;
  return isHorizontal(direction) ? area->horizontalScrollBar() : area->verticalScrollBar();
}

// A band `depth` deep lying `offset` in from the edge the direction points to.
QRectF edgeBand(const QRectF& r, ScrollDirection direction, double offset, double depth) {
  switch (direction) {
    case ScrollDirection::left:
      return {r.left() + offset, r.top(), depth, r.height()};
    case ScrollDirection::right:
      // Measured from the far edge inwards: in an area 200 wide, offset 20 and depth 5 give the
      // band from x 175 to 180.
      return {r.right() - offset - depth, r.top(), depth, r.height()};
    case ScrollDirection::up:
      return {r.left(), r.top() + offset, r.width(), depth};
    case ScrollDirection::down:
      return {r.left(), r.bottom() - offset - depth, r.width(), depth};
  }
  return {};
}

QRectF arrowRect(const QRectF& r, ScrollDirection direction) {
  QRectF icon(0, 0, kArrowSize, kArrowSize);
  // Distance of the icon's centre from the edge: 10 + 25 = 35, which leaves 10 between the edge
  // and the near side of the box.
  const double fromEdge = kArrowInset + kArrowSize / 2;
  switch (direction) {
    case ScrollDirection::left:
      icon.moveCenter(QPointF(r.left() + fromEdge, r.center().y()));
      break;
    case ScrollDirection::right:
      icon.moveCenter(QPointF(r.right() - fromEdge, r.center().y()));
      break;
    case ScrollDirection::up:
      icon.moveCenter(QPointF(r.center().x(), r.top() + fromEdge));
      break;
    case ScrollDirection::down:
      icon.moveCenter(QPointF(r.center().x(), r.bottom() - fromEdge));
      break;
  }
  return icon;
}

}  // namespace

bool canScrollFurther(const QAbstractScrollArea* area, ScrollDirection direction) {
  const QScrollBar* b = barOf(area, direction);
  if (!b) return false;
  const bool back = direction == ScrollDirection::left || direction == ScrollDirection::up;
  // When the content fits, minimum and maximum are equal and both comparisons fail, so no
  // direction is shown.
  return back ? b->value() > b->minimum() : b->value() < b->maximum();
}

QRect scrollIndicatorShadeBand(const QRect& area, ScrollDirection direction, int edgeOffset) {
  // One band covers both shades. Offset 0 gives max(10, 5) = 10; offset 20 gives max(10, 25) = 25,
  // the inner end of the second shade.
  const double depth = std::max(kEdgeShadeDepth, edgeOffset + kOffsetShadeDepth);
  // Rounded outwards to whole pixels, so that a partly covered pixel counts as ink, then cut to
  // the area.
  return edgeBand(QRectF(area), direction, 0, depth).toAlignedRect() & area;
}

QRect scrollIndicatorArrowBox(const QRect& area, ScrollDirection direction) {
  // The glyph's antialiasing may reach a little past its box.
  return arrowRect(QRectF(area), direction).toAlignedRect().adjusted(-2, -2, 2, 2) & area;
}

void paintScrollIndicator(QPainter& painter, const UiEnvironment& env, const QRect& area,
                          ScrollDirection direction, const QColor& color, int edgeOffset,
                          Qt::LayoutDirection layout, const QRect& exposed) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Intersecting keeps a clip the caller has already set; ViewportScrollIndicators::paint() relies
  // on this.
  painter.setClipRect(area, Qt::IntersectClip);
  const QRectF r(area);
  // Edge shades: one at the edge (depth 10), one at the offset (depth 5).
  auto shade = [&](double offset, double depth) {
    // The gradient runs across the band, from its side nearest the edge (black at 0.35) to its
    // inner side (transparent), so each direction needs its own pair of corners.
    const QRectF band = edgeBand(r, direction, offset, depth);
    QPointF from;
    QPointF to;
    switch (direction) {
      case ScrollDirection::left:
        from = band.topLeft();
        to = band.topRight();
        break;
      case ScrollDirection::right:
        from = band.topRight();
        to = band.topLeft();
        break;
      case ScrollDirection::up:
        from = band.topLeft();
        to = band.bottomLeft();
        break;
      case ScrollDirection::down:
        from = band.bottomLeft();
        to = band.topLeft();
        break;
    }
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, withOpacity(QColor(0, 0, 0), 0.35));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(band, gradient);
  };
  shade(0, kEdgeShadeDepth);
  // With an offset of 0 both shades start at the edge and overlap, which makes the outer 5 pixels
  // darker.
  shade(edgeOffset, kOffsetShadeDepth);
  const QRectF icon = arrowRect(r, direction);
  const bool mirrored = layout == Qt::RightToLeft && isHorizontal(direction);
  Icon arrow = direction == ScrollDirection::left    ? Icon::arrowLeft
               : direction == ScrollDirection::right ? Icon::arrowRight
               : direction == ScrollDirection::up    ? Icon::arrowUp
                                                     : Icon::arrowDown;
  // Only the glyph is exchanged; the shades and the arrow's place still follow `direction`.
  if (mirrored) arrow = arrow == Icon::arrowLeft ? Icon::arrowRight : Icon::arrowLeft;
  // Laid over a view that repaints parts of itself often: lay out the glyph only where it shows.
  if (exposed.intersects(scrollIndicatorArrowBox(area, direction)))
    paintIcon(painter, env.iconFont(kArrowSize), arrow, icon, color);
  painter.restore();
}

ScrollIndicator::ScrollIndicator(UiEnvironment& env, QAbstractScrollArea* area, ScrollDirection direction,
                                 QColor color, int edgeOffset, QWidget* parent)
    : QWidget(parent),
      env_(env),
      area_(area),
      direction_(direction),
      color_(std::move(color)),
      edgeOffset_(edgeOffset) {
  // The widget covers the scroll area, so clicks and wheel events have to pass through to what
  // lies below.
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
  return barOf(area_, direction_);
}

bool ScrollIndicator::shouldShow() const {
  return canScrollFurther(area_, direction_);
}

void ScrollIndicator::refresh() {
  update();
}

void ScrollIndicator::paintEvent(QPaintEvent* event) {
  // Visibility is decided on each paint. The widget itself isn't hidden; it just leaves no ink
  // when the end is reached.
  if (!shouldShow()) return;
  QPainter painter(this);
  paintScrollIndicator(painter, env_, rect(), direction_, color_, edgeOffset_, layoutDirection(),
                       event->rect());
}

ViewportScrollIndicators::ViewportScrollIndicators(UiEnvironment& env, QAbstractScrollArea* area, Color color,
                                                   int edgeOffset)
    : env_(env), area_(area), color_(std::move(color)), edgeOffset_(edgeOffset) {
  if (!area) return;
  // A change of range or value without a scroll (the content shrank, a bar reached its end) shows or
  // hides an arrow in place.
  const auto refresh = [this] {
    if (area_) area_->viewport()->update(takeToggled());
  };
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    // This class is no QObject, so the scroll area serves as the context. The connections end with
    // the area but not with this object, which is why they are kept for the destructor.
    connections_.push_back(QObject::connect(bar, &QScrollBar::rangeChanged, area, refresh));
    connections_.push_back(QObject::connect(bar, &QScrollBar::valueChanged, area, refresh));
  }
  // Records the starting state, so that the first takeToggled() reports only real changes and not
  // each direction that was visible from the beginning.
  for (auto direction : kDirections) shown_[static_cast<int>(direction)] = canScrollFurther(area, direction);
}

ViewportScrollIndicators::~ViewportScrollIndicators() {
  // The connected lambda captures this object; without the disconnect, a later scroll bar signal
  // would call into a destroyed one.
  for (const auto& connection : connections_) QObject::disconnect(connection);
}

bool ViewportScrollIndicators::shows(ScrollDirection direction) const {
  return canScrollFurther(area_, direction);
}

QRegion ViewportScrollIndicators::inkOf(ScrollDirection direction) const {
  if (!area_) return {};
  const QRect view = area_->viewport()->rect();
  return QRegion(scrollIndicatorShadeBand(view, direction, edgeOffset_)) +
         scrollIndicatorArrowBox(view, direction);
}

void ViewportScrollIndicators::paint(QPainter& painter, const QRegion& region) const {
  if (!area_) return;
  const QRect view = area_->viewport()->rect();
  // Asked for on each paint, so a changed colour shows with the next repaint. White is the
  // fallback without a colour function.
  const QColor color = color_ ? color_() : QColor(Qt::white);
  for (auto direction : kDirections) {
    if (!shows(direction)) continue;
    const QRegion part = region & inkOf(direction);
    if (part.isEmpty()) continue;
    painter.save();
    // This replaces the painter's clip with the part to paint, and the save and restore around it
    // bring the caller's clip back for the next direction.
    painter.setClipRegion(part);
    paintScrollIndicator(painter, env_, view, direction, color, edgeOffset_, area_->layoutDirection(),
                         part.boundingRect());
    painter.restore();
  }
}

// Reading the changes also consumes them: a second call without a scroll in between returns an
// empty region. Whoever calls it has to repaint what it returns.
QRegion ViewportScrollIndicators::takeToggled() {
  QRegion toggled;
  for (auto direction : kDirections) {
    bool& was = shown_[static_cast<int>(direction)];
    const bool now = shows(direction);
    if (now != was) toggled += inkOf(direction);
    was = now;
  }
  return toggled;
}

QRegion ViewportScrollIndicators::staleAfterScroll(int dx, int dy) {
  if (!area_) return {};
  const QRect view = area_->viewport()->rect();
  // A toggled one may have been marked before the blit moved its mark along.
  const QRegion toggled = takeToggled();
  // Covers indicators that have just appeared or vanished. The loop below skips hidden ones, so
  // the ink of a vanished one is added here, both in place and where the blit carried it.
  QRegion stale = toggled + toggled.translated(dx, dy);
  for (auto direction : kDirections) {
    if (!shows(direction)) continue;
    // With dx = 0 and dy = -30, the shades at the top and bottom have moved off their edges and
    // their whole ink is stale. Those at the left and right slid along themselves, so only their
    // arrow boxes are.
    const bool across = isHorizontal(direction) ? dx != 0 : dy != 0;
    const QRegion moved = across ? inkOf(direction) : QRegion(scrollIndicatorArrowBox(view, direction));
    stale += moved;
    // Two places are wrong: where the indicator belongs, now holding shifted content, and where
    // the blit moved its old pixels.
    stale += moved.translated(dx, dy);
  }
  return stale & view;
}

}  // namespace vornakit::ui_kit

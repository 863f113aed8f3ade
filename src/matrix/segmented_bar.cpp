/*
 * Paints a row of joined segments and turns mouse positions into segment indexes. Geometry starts
 * from the natural label widths, which one common factor shrinks when the widget is too narrow;
 * painting, hovering and tapping share the same rectangles, so what is drawn is what is hit.
 * Hovering is kept as state and passed on to the help system, while a tap is only reported: the
 * highlight moves when setChosen() is called. No measurement is cached, so a theme or scaling
 * change needs just a new layout and a repaint.
 */
#include "matrix/segmented_bar.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui_kit/help_hover.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {

SegmentBorders segmentBorders(int index, int count) {
  if (count <= 0 || index < 0 || index >= count) return {};
  // The halves meet at the joint, 0.5 + 0.5, and add up to the width of 1 that a joint has in a
  // longer bar.
  if (count == 2) return {0.5, 0.5, 0.5, 0.5};
  if (index == 0 || index == count - 1) return {1, 1, 1, 1};
  // With four segments, index 1 gets {0, 1, 1, 1} and index 2 gets {0, 1, 0, 1}: the joint between
  // 2 and 3 belongs to segment 3, which has a full outline.
  return {0, 1, index == count - 2 ? 0.0 : 1.0, 1};
}

SegmentCorners segmentCorners(int index, int count) {
  if (count <= 0 || index < 0 || index >= count) return {};
  // A lone segment is first and last at once and rounds all its corners.
  return {index == 0, index == count - 1};
}

namespace {

// A rectangle with only the chosen corners rounded.
QPainterPath segmentPath(const QRectF& r, SegmentCorners corners, double radius) {
  // Two arcs on one side may not overlap: a segment 60 wide and 24 high limits the radius to 12.
  radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  const double leftRadius = corners.left ? radius : 0;
  const double rightRadius = corners.right ? radius : 0;
  QPainterPath path;
  // The outline runs clockwise from the top left. Qt counts arc angles counterclockwise from three
  // o'clock, hence the sweeps of -90.
  path.moveTo(r.left() + leftRadius, r.top());
  path.lineTo(r.right() - rightRadius, r.top());
  if (rightRadius > 0)
    path.arcTo(r.right() - 2 * rightRadius, r.top(), 2 * rightRadius, 2 * rightRadius, 90, -90);
  path.lineTo(r.right(), r.bottom() - rightRadius);
  if (rightRadius > 0)
    path.arcTo(r.right() - 2 * rightRadius, r.bottom() - 2 * rightRadius, 2 * rightRadius, 2 * rightRadius, 0,
               -90);
  path.lineTo(r.left() + leftRadius, r.bottom());
  if (leftRadius > 0)
    path.arcTo(r.left(), r.bottom() - 2 * leftRadius, 2 * leftRadius, 2 * leftRadius, 270, -90);
  path.lineTo(r.left(), r.top() + leftRadius);
  if (leftRadius > 0) path.arcTo(r.left(), r.top(), 2 * leftRadius, 2 * leftRadius, 180, -90);
  path.closeSubpath();
  return path;
}

}  // namespace

SegmentedBarView::SegmentedBarView(ui_kit::UiEnvironment& env, std::vector<SegmentLook> segments,
                                   std::optional<int> chosen, std::function<void(int)> onTap, QWidget* parent)
    : QWidget(parent), env_(env), segments_(std::move(segments)), chosen_(chosen), onTap_(std::move(onTap)) {
  // Without tracking, Qt sends move events only while a button is held, and hovering would go
  // unnoticed.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Label widths depend on the theme's font and the scaling, so the layout must ask for the size
  // hint again.
  lookWatch_ = env.watchLook([this] {
    updateGeometry();
    update();
  });
}

void SegmentedBarView::setChosen(std::optional<int> chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  update();
}

QFont SegmentedBarView::labelFont() const {
  return env_.font(env_.currentTheme().text.label);
}

// Unscaled widths: a label advance of 30.2 with a padding of 8 gives 31 + 2 * 8 = 47.
std::vector<double> SegmentedBarView::naturalWidths() const {
  const QFontMetricsF metrics(labelFont());
  const double padding = env_.scaled(8);
  std::vector<double> widths;
  for (const auto& segment : segments_)
    widths.push_back(std::ceil(metrics.horizontalAdvance(segment.label)) + 2 * padding);
  return widths;
}

// Shrinks but never enlarges: natural widths of 60, 40 and 100 in a widget 150 wide give 0.75, in
// one 300 wide 1. A bar without segments also gives 1, which avoids dividing by zero.
double SegmentedBarView::scale() const {
  const auto widths = naturalWidths();
  double total = 0;
  for (double w : widths) total += w;
  if (!(total > 0)) return 1;
  return std::min(1.0, width() / total);
}

QRectF SegmentedBarView::segmentRect(int index) const {
  if (index < 0 || index >= segmentCount()) return {};
  const auto widths = naturalWidths();
  const double s = scale();
  double total = 0;
  for (double w : widths) total += w * s;
  // Spare room is split evenly: a total of 200 in a width of 300 starts at 50, so the third
  // segment after 60 and 40 starts at 150.
  double x = (width() - total) / 2;
  for (int i = 0; i < index; ++i) x += widths[i] * s;
  return {x, 0, widths[index] * s, double(height())};
}

QSize SegmentedBarView::sizeHint() const {
  double total = 0;
  for (double w : naturalWidths()) total += w;
  return {static_cast<int>(std::ceil(total)), static_cast<int>(kUnboundedHeight)};
}

// Lets a layout squeeze the bar below its size hint; scale() then fits the segments in.
QSize SegmentedBarView::minimumSizeHint() const {
  return {0, 0};
}

std::optional<int> SegmentedBarView::segmentAt(const QPointF& point) const {
  // QRectF counts its edges as inside, so a point exactly on a joint goes to the left segment.
  for (int i = 0; i < segmentCount(); ++i)
    if (segmentRect(i).contains(point)) return i;
  return std::nullopt;
}

void SegmentedBarView::setHovered(std::optional<int> index) {
  // Moves within one segment end here, so help is not published anew for each mouse event.
  if (index == hovered_) return;
  // The segment left stops being the hovered help before the next one starts.
  if (auto* hover = ui_kit::HelpHover::of(this)) {
    hover->publishHovered(false);
    hover->setItem(std::nullopt);
  }
  hovered_ = index;
  if (index) {
    setCursor(Qt::PointingHandCursor);
    if (auto* hover = ui_kit::HelpHover::attach(env_, this, segments_[*index].help))
      hover->publishHovered(true);
  } else {
    unsetCursor();
  }
  update();
}

void SegmentedBarView::mouseMoveEvent(QMouseEvent* event) {
  setHovered(segmentAt(event->position()));
  QWidget::mouseMoveEvent(event);
}

void SegmentedBarView::leaveEvent(QEvent* event) {
  setHovered(std::nullopt);
  QWidget::leaveEvent(event);
}

void SegmentedBarView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Only the release position picks the segment. A reported tap skips the base handler, which
    // would pass the event on to the parent.
    if (const auto index = segmentAt(event->position()); index && onTap_) {
      onTap_(*index);
      return;
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void SegmentedBarView::paintEvent(QPaintEvent*) {
  const auto& theme = env_.currentTheme();
  const auto& settings = env_.uiSettings();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor chosenColor =
      theme.colors.primaryContainer.isValid() ? theme.colors.primaryContainer : theme.colors.primary;
  const QColor borderColor = theme.colors.outline;
  const QColor chosenText = theme.colors.onPrimaryContainer;
  const QColor otherText = theme.colors.onSurface;
  const int n = segmentCount();
  const double s = scale();
  QFont font = labelFont();
  // Text shrinks with the segments but stays at least 1 pixel high, as Qt rejects a pixel size of
  // 0.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * s))));
  painter.setFont(font);
  for (int i = 0; i < n; ++i) {
    const QRectF r = segmentRect(i);
    const bool isChosen = chosen_ == i;
    const QColor base = isChosen ? chosenColor : ui_kit::withOpacity(chosenColor, 0.2);
    const QColor fill =
        ui_kit::selectionTintedColor(settings, hovered_ == i, base, ui_kit::SelectionStatus::unselected);
    const auto corners = segmentCorners(i, n);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(segmentPath(r, corners, env_.cornerRadius()));

    const auto borders = segmentBorders(i, n);
    if (borders.left > 0 && borders.right > 0) {
      // All four sides: the outline follows the rounded corners.
      const double w = borders.top;
      painter.setPen(QPen(borderColor, w));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(segmentPath(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), corners, env_.cornerRadius()));
    } else {
      const auto side = [&](double w, QPointF a, QPointF b) {
        // Qt draws a pen of width 0 as a one-pixel line, so an absent side must be skipped, not
        // drawn with 0.
        if (w <= 0) return;
        painter.setPen(QPen(borderColor, w, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a, b);
      };
      side(borders.top, {r.left(), r.top() + borders.top / 2}, {r.right(), r.top() + borders.top / 2});
      side(borders.bottom, {r.left(), r.bottom() - borders.bottom / 2},
           {r.right(), r.bottom() - borders.bottom / 2});
      side(borders.right, {r.right() - borders.right / 2, r.top()},
           {r.right() - borders.right / 2, r.bottom()});
    }
    painter.setPen(isChosen ? chosenText : otherText);
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, segments_[i].label);
  }
}

}  // namespace vornakit::matrix

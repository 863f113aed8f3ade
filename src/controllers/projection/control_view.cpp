/*
 * Turns a control's spec and the theme into a finished layout, and paints the control from that
 * layout alone. layoutControlView picks the colours, places a label either as straight text in a
 * box or as text along a circle, and collects the bounds of what will be drawn. paintControlView
 * then draws the shape, the straight labels and the arcs. ControlView keeps one such layout,
 * recomputes it when its spec or the look changes, and sizes itself to the bounds. Coordinates
 * start at the shape's top left corner, so labels outside the shape can have negative ones.
 */
#include "controllers/projection/control_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {

namespace {

// Corner radius, border width and shadow keep their size whatever the spec's scale. The label
// padding does scale, because it is part of the text size that placedLabelRect multiplies.
constexpr double kCornerRadius = 10;
constexpr double kBorderWidth = 2;
constexpr double kLabelPadding = 1;
constexpr double kShadowBlur = 5;
constexpr QPointF kShadowOffset{1, 1};

bool isFilled(ControlAppearance appearance) {
  return appearance == ControlAppearance::filled || appearance == ControlAppearance::filledAndOutlined;
}

// The mono appearance wins over the rest. Otherwise a label lying on a fill takes the colour meant
// for text on the accent; a label outside a filled shape sits on the page and takes the neutral
// one.
QColor labelColor(const ControlViewSpec& spec, const ControlColorRoles& roles, const ControlLabel& label,
                  const QColor& monoColor) {
  if (spec.appearance == ControlAppearance::outlinedMono) return monoColor;
  return isInsideLabelPosition(label.position) && isFilled(spec.appearance) ? roles.onAccent : roles.neutral;
}

// Three box blurs of the alpha channel approximate the Gaussian of the shadow's blur radius.
void blurAlpha(QImage& image, int radius) {
  const int w = image.width(), h = image.height();
  // Holds the unblurred alpha of one row or column while the pass overwrites it. Sized for the
  // longer side, so both directions can share it.
  std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
  auto pass = [&](bool horizontal) {
    const int outer = horizontal ? h : w, inner = horizontal ? w : h;
    for (int o = 0; o < outer; ++o) {
      // Reads row or column through the same index, so one loop serves both directions. The cast
      // relies on a 32-bit image format, which paintShadow provides.
      auto at = [&](int i) -> QRgb& {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(horizontal ? o : i));
        return row[horizontal ? i : o];
      };
      for (int i = 0; i < inner; ++i) line[static_cast<std::size_t>(i)] = qAlpha(at(i));
      // The window sum slides along: one value leaves and one enters per pixel, so the cost does
      // not grow with the radius. With radius 1, the alphas 0, 255, 0 become 85, 85, 85. Pixels
      // beyond the edge count as transparent.
      int sum = 0;
      for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < inner) ? line[static_cast<std::size_t>(i)] : 0;
      for (int i = 0; i < inner; ++i) {
        const int a = sum / (2 * radius + 1);
        at(i) = qRgba(0, 0, 0, a);
        const int out = i - radius, in = i + radius + 1;
        if (out >= 0) sum -= line[static_cast<std::size_t>(out)];
        if (in < inner) sum += line[static_cast<std::size_t>(in)];
      }
    }
  };
  for (int k = 0; k < 3; ++k) {
    pass(true);
    pass(false);
  }
}

// Draws the blurred shadow of what `ink` paints inside `area` (control coordinates), offset by (1, 1).
void paintShadow(QPainter& painter, const QRectF& area, const QColor& color,
                 const std::function<void(QPainter&)>& ink) {
  // The square root of the determinant is the painter's zoom, so the mask gets the resolution of
  // the device: at a zoom of 2, the margin is 10 mask pixels. It does not go below 1.
  const double pixelScale = std::max(1.0, std::sqrt(std::abs(painter.worldTransform().determinant())));
  const int margin = static_cast<int>(std::ceil(kShadowBlur * pixelScale));
  const QRect target = area.toAlignedRect();
  // A shadow is a nicety: none rather than a huge mask at a high zoom.
  if (double(target.width()) * target.height() * pixelScale * pixelScale > 4e6) return;
  QImage mask((QSizeF(target.size()) * pixelScale).toSize() + QSize(2 * margin, 2 * margin),
              QImage::Format_ARGB32_Premultiplied);
  // An image that could not be allocated is null; the control is then drawn without its shadow.
  if (mask.isNull()) return;
  // A new QImage holds undefined pixels, which would otherwise be blurred into the shadow.
  mask.fill(Qt::transparent);
  {
    // The inner scope ends this painter before blurAlpha writes to the pixels directly.
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    // The transformations take effect from the last to the first: the area's corner moves to the
    // origin, is scaled, and ends up at (margin, margin), which leaves room for the blur around
    // it.
    p.translate(margin, margin);
    p.scale(pixelScale, pixelScale);
    p.translate(-target.topLeft());
    ink(p);
  }
  // At zoom 1 this is 5 * 0.6 = 3, at zoom 2 it is 6. The lower limit of 1 keeps the window wider
  // than a single pixel.
  blurAlpha(mask, std::max(1, static_cast<int>(std::lround(kShadowBlur * pixelScale * 0.6))));
  {
    QPainter p(&mask);
    // Keeps the blurred alpha and replaces the black with the shadow's colour, scaled by that
    // alpha.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(mask.rect(), color);
  }
  painter.save();
  // Takes back the margin in control units, so the inked area lands on its own place plus the
  // shadow offset.
  painter.translate(QPointF(target.topLeft()) + kShadowOffset - QPointF(margin, margin) / pixelScale);
  painter.scale(1 / pixelScale, 1 / pixelScale);
  painter.drawImage(QPointF(0, 0), mask);
  painter.restore();
}

// The font is set at its unscaled size, and the scale is recovered from the rectangle. A 40 by 20
// text with one quarter turn occupies 20 by 40; placed in a rectangle 10 wide, it is drawn at 0.5.
void paintStraightLabel(QPainter& painter, const QFont& font, const ControlViewLayout::StraightLabel& label,
                        const QColor& color) {
  const QSizeF turned = label.quarterTurns % 2 ? label.textSize.transposed() : label.textSize;
  // Avoids dividing by a zero width below.
  if (turned.width() <= 0) return;
  const double magnification = label.rect.width() / turned.width();
  painter.save();
  painter.translate(label.rect.center());
  painter.scale(magnification, magnification);
  painter.rotate(90.0 * label.quarterTurns);
  painter.setFont(font);
  painter.setPen(color);
  const QSizeF& size = label.textSize;
  // The text is laid out unturned around the origin; the rotation above turns it, so the size here
  // is not transposed.
  painter.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                   Qt::AlignCenter | Qt::TextSingleLine, label.text);
  painter.restore();
}

}  // namespace

// An index without an entry gives no text, and layoutControlView then leaves that label out.
std::optional<QString> labelText(const ControlViewSpec& spec, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= spec.labels.size()) return std::nullopt;
  return spec.labels[static_cast<std::size_t>(index)];
}

// Decides the label's colour, its box and the side of the circle its arc runs on, and in the
// editor whether the "sized" row appears. The other four positions lie outside the shape.
bool isInsideLabelPosition(ControlLabelPosition position) {
  switch (position) {
    case ControlLabelPosition::belowTop:
    case ControlLabelPosition::center:
    case ControlLabelPosition::aboveBottom:
    case ControlLabelPosition::rightOfLeft:
    case ControlLabelPosition::leftOfRight:
      return true;
    default:
      return false;
  }
}

// dx and dy move an outside box off the shape, and the alignment then pulls the text back towards
// it: aboveTop goes up by one step and aligns to the bottom of its box. Angles are in degrees with
// y pointing down, so -90 is the top and 90 the bottom. The centre has no angle and thus no arc.
LabelPositionRule labelPositionRule(ControlLabelPosition position) {
  switch (position) {
    case ControlLabelPosition::aboveTop:
      return {0, -1, 0, 1, -90};
    case ControlLabelPosition::belowTop:
      return {0, 0, 0, -1, -90};
    case ControlLabelPosition::center:
      return {0, 0, 0, 0, std::nullopt};
    case ControlLabelPosition::aboveBottom:
      return {0, 0, 0, 1, 90};
    case ControlLabelPosition::belowBottom:
      return {0, 1, 0, -1, 90};
    case ControlLabelPosition::leftOfLeft:
      return {-1, 0, 1, 0, 180};
    case ControlLabelPosition::rightOfLeft:
      return {0, 0, -1, 0, 180};
    case ControlLabelPosition::leftOfRight:
      return {0, 0, 1, 0, 0};
    case ControlLabelPosition::rightOfRight:
      return {1, 0, -1, 0, 0};
  }
  return {};
}

// Rounds down to a quarter turn: 100 gives 1 and 269 gives 2. Negative angles give 0, and angles
// from 270 up stay at 3 without wrapping round at 360.
int labelQuarterTurns(std::int64_t angle) {
  if (angle >= 270) return 3;
  if (angle >= 180) return 2;
  if (angle >= 90) return 1;
  return 0;
}

// The box touches the shape's edge in both cases. For a 100 by 50 shape and aboveTop, a
// constrained label gets the box (0, -50) with size 100 by 50, and an unconstrained one (-150,
// -200) with size 400 by 200.
QRectF outsideLabelBox(QSizeF size, ControlLabelPosition position, bool sizeConstrained) {
  const double f = sizeConstrained ? 1 : 4;
  const double w = size.width(), h = size.height();
  const auto rule = labelPositionRule(position);
  return {w / 2 - w * f / 2 + rule.dx * (w * f / 2 + w / 2),
          h / 2 - h * f / 2 + rule.dy * (h * f / 2 + h / 2), w * f, h * f};
}

QRectF placedLabelRect(const QRectF& box, QSizeF textSize, int quarterTurns, double scale, int alignX,
                       int alignY) {
  // The rectangle describes the text as turned, so an odd number of quarter turns swaps width and
  // height.
  QSizeF size = (quarterTurns % 2 ? textSize.transposed() : textSize) * scale;
  // Fitted into its box: a text too large for it is made smaller, never larger.
  if (size.width() > box.width() || size.height() > box.height()) {
    // The smaller ratio makes both sides fit and keeps the proportions: a 200 by 60 text in a 100
    // by 50 box shrinks by 0.5 to 100 by 30. An empty side counts as 1 to avoid a division by
    // zero.
    const double k = std::min(size.width() > 0 ? box.width() / size.width() : 1.0,
                              size.height() > 0 ? box.height() / size.height() : 1.0);
    size *= std::max(0.0, k);
  }
  // Alignments -1, 0 and 1 become 0, one half and all of the free space. A 40 wide text in a 100
  // wide box starts at 0, 30 or 60.
  return {box.left() + (box.width() - size.width()) * (alignX + 1) / 2,
          box.top() + (box.height() - size.height()) * (alignY + 1) / 2, size.width(), size.height()};
}

// No result means that the caller places straight text instead. That covers the centre and outside
// labels without the size constraint, which may run wider than the circle.
std::optional<ArcLabelGeometry> arcLabelGeometry(double diameter, const ControlLabel& label) {
  const auto rule = labelPositionRule(label.position);
  if (!rule.arcBaseAngle) return std::nullopt;
  const bool inside = isInsideLabelPosition(label.position);
  if (!inside && !label.sizeConstrained) return std::nullopt;
  ArcLabelGeometry arc;
  // Keeps a gap of 1 to the edge: a diameter of 100 gives 49 inside and 51 outside.
  arc.radius = inside ? diameter / 2 - 1 : diameter / 2 + 1;
  arc.placement = inside ? ui_kit::ArcTextPlacement::inside : ui_kit::ArcTextPlacement::outside;
  // Centred on the position's side of the circle.
  arc.startAngle = *rule.arcBaseAngle * ui_kit::kPi / 180;
  const bool bottom = label.position == ControlLabelPosition::aboveBottom ||
                      label.position == ControlLabelPosition::belowBottom;
  // Upright by default: clockwise over the top, counter-clockwise under the bottom; 180 turns it over.
  const bool clockwise = bottom ? label.angle == 180 : label.angle != 180;
  // Only an angle of exactly 180 flips the direction; on an arc, 90 and 270 read the same as 0.
  arc.direction =
      clockwise ? ui_kit::ArcTextDirection::clockwise : ui_kit::ArcTextDirection::counterClockwise;
  return arc;
}

ControlColorRoles controlColorRoles(const ui_kit::Theme& theme) {
  // The values are matched by position, so their order must follow the fields of
  // ControlColorRoles.
  return {theme.colors.primary, theme.colors.onPrimary, theme.colors.onSurfaceVariant, theme.colors.onSurface,
          theme.isDark()};
}

ControlColors controlColors(const ControlViewSpec& spec, const ControlColorRoles& roles) {
  const QColor own = spec.color.value_or(roles.accent);
  ControlColors colors;
  const auto appearance = spec.appearance;
  if (isFilled(appearance)) colors.fill = own;
  // With filledAndOutlined the border is neutral, so that it stands out from a fill in the
  // control's own colour.
  colors.border = appearance == ControlAppearance::filled || appearance == ControlAppearance::outlined
                      ? own
                      : roles.neutral;
  colors.dottedBorder = spec.borderStyle == ControlBorderStyle::dotted;
  // A filled control has no solid border, but a dotted style still gives it a ring. A dotted
  // border leaves the width unset, which keeps paintControlView from stroking a solid one.
  if (!colors.dottedBorder && appearance != ControlAppearance::filled) colors.solidBorderWidth = kBorderWidth;
  colors.labelOne = labelColor(spec, roles, spec.labelOne, roles.accent);
  colors.labelTwo = labelColor(spec, roles, spec.labelTwo, roles.muted);
  if (appearance == ControlAppearance::outlined && roles.dark) colors.labelTwoShadow = roles.onAccent;
  return colors;
}

QFont controlLabelFont(const ui_kit::Theme& theme, double pixelSize) {
  QFont font(theme.fonts.monospace);
  font.setWeight(QFont::Bold);
  // Qt accepts only pixel sizes above 0, so a tiny scale that rounds to 0 is raised to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return font;
}

QPen dottedBorderPen(const QColor& color) {
  QPen pen(color, kBorderWidth, Qt::CustomDashLine, Qt::FlatCap);
  // Qt counts dashes in pen widths, so dividing by the width gives dashes of 3 and gaps of 1. The
  // flat cap matters: square caps would add 1 at both ends of a dash and close the gaps.
  pen.setDashPattern({3 / kBorderWidth, 1 / kBorderWidth});
  return pen;
}

// Reads the shape and size from the layout, so layoutControlView must have set both before it asks
// for the path.
QPainterPath controlShapePath(const ControlViewLayout& layout, double inset) {
  QPainterPath path;
  const QRectF r = QRectF(QPointF(0, 0), layout.size).adjusted(inset, inset, -inset, -inset);
  if (layout.spec.shape == ControlShape::circle) {
    path.addEllipse(r);
  } else {
    // Shrinking the radius along with the inset keeps the inner corner parallel to the outer one:
    // an inset of 1 gives 9.
    const double radius = std::max(0.0, kCornerRadius - inset);
    path.addRoundedRect(r, radius, radius);
  }
  return path;
}

ControlViewLayout layoutControlView(const ControlViewSpec& spec, const ui_kit::Theme& theme) {
  ControlViewLayout layout;
  layout.spec = spec;
  const bool circle = spec.shape == ControlShape::circle;
  const double w = static_cast<double>(spec.width) * spec.scale;
  const double h = circle ? w : static_cast<double>(spec.height) * spec.scale;
  layout.size = QSizeF(std::max(0.0, w), std::max(0.0, h));
  layout.colors = controlColors(spec, controlColorRoles(theme));
  // Measured without the scale; placedLabelRect applies that to straight labels. Arc labels get a
  // font that is already scaled, as they do not pass through it.
  layout.labelFont = controlLabelFont(theme, static_cast<double>(spec.fontSize));
  layout.bounds = QRectF(QPointF(0, 0), layout.size);
  const QFontMetricsF metrics(layout.labelFont);
  const QRectF ownBox(QPointF(0, 0), layout.size);

  for (int index = 0; index < 2; ++index) {
    const auto text = labelText(spec, index);
    if (!text) continue;
    const ControlLabel& label = index == 0 ? spec.labelOne : spec.labelTwo;
    const QColor color = index == 0 ? layout.colors.labelOne : layout.colors.labelTwo;
    const std::optional<QColor> shadow = index == 1 ? layout.colors.labelTwoShadow : std::nullopt;
    const auto rule = labelPositionRule(label.position);
    const bool inside = isInsideLabelPosition(label.position);
    // A circle's label off the centre tries the arc first. If there is none, it falls through to
    // the box below.
    if (circle && label.position != ControlLabelPosition::center) {
      if (const auto arc = arcLabelGeometry(layout.size.width(), label)) {
        QFont font = controlLabelFont(theme, static_cast<double>(spec.fontSize) * spec.scale);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        ui_kit::ArcTextConfig config{arc->radius,     *text,          font,          color,
                                     arc->startAngle, arc->direction, arc->placement};
        const double textHeight = QFontMetricsF(font).height();
        // Outside text extends past the circle by the gap of 1 from arcLabelGeometry plus the text
        // height. Inside text adds nothing to the bounds.
        const double reach = arc->placement == ui_kit::ArcTextPlacement::outside ? 1 + textHeight : 0;
        layout.arcs.push_back({ui_kit::arcTextPainterConfig(config), reach, shadow});
        layout.bounds |= ownBox.adjusted(-reach, -reach, reach, reach);
        continue;
      }
    }
    QRectF box;
    int alignX = rule.alignX, alignY = rule.alignY;
    if (label.position == ControlLabelPosition::center) {
      box = ownBox;
    } else if (inside) {
      // Inside positions have no offset, so this is the shape's own box; the alignment alone moves
      // the text to its side.
      box = QRectF(rule.dx * w, rule.dy * h, w, h);
    } else {
      // A constrained outside label on a circle has already been placed on an arc, so only
      // unconstrained ones get here for circles.
      box = outsideLabelBox(layout.size, label.position, circle ? false : label.sizeConstrained);
    }
    const QSizeF textSize(metrics.horizontalAdvance(*text) + 2 * kLabelPadding,
                          metrics.height() + 2 * kLabelPadding);
    const int turns = labelQuarterTurns(label.angle);
    const QRectF rect = placedLabelRect(box, textSize, turns, spec.scale, alignX, alignY);
    layout.straight.push_back({*text, rect, textSize, turns, color, shadow});
    layout.bounds |= rect;
  }
  if (layout.colors.dottedBorder) {
    const QPen pen = dottedBorderPen(layout.colors.border);
    QPainterPathStroker stroker(pen);
    // The centre line lies half a border width inside, so the ring covers the outermost 2 units of
    // the shape. Storing the outline as a path spares the stroking on every repaint.
    layout.dottedOutline = stroker.createStroke(controlShapePath(layout, kBorderWidth / 2));
  }
  // The 1 leaves room for smoothed edges. With a shadow the margin is 1 + 5 + 1 = 7, for the blur
  // and the offset; without it the shadow would be cut off at the widget's edge.
  const double margin = 1 + (layout.colors.labelTwoShadow ? kShadowBlur + 1 : 0);
  layout.bounds.adjust(-margin, -margin, margin, margin);
  return layout;
}

void paintControlView(QPainter& painter, const ControlViewLayout& layout) {
  const auto& colors = layout.colors;
  const QRectF box(QPointF(0, 0), layout.size);
  auto shapePath = [&](double inset) { return controlShapePath(layout, inset); };
  // Strokes lie inside the shape, as a box's border does. A dotted outline keeps its ring free of the
  // fill, so that its gaps show also around a filled control.
  if (colors.fill) painter.fillPath(shapePath(colors.dottedBorder ? kBorderWidth : 0), *colors.fill);
  if (colors.dottedBorder) {
    painter.fillPath(layout.dottedOutline, colors.border);
  } else if (colors.solidBorderWidth) {
    // Stroking at half the border width inside the edge keeps a border of 2 wholly within the
    // shape.
    painter.strokePath(shapePath(*colors.solidBorderWidth / 2),
                       QPen(colors.border, *colors.solidBorderWidth, Qt::SolidLine, Qt::FlatCap));
  }
  for (const auto& label : layout.straight) {
    if (label.shadow) {
      // Painted before the label so that it lies underneath. The ink can be black, since only its
      // alpha goes into the shadow.
      paintShadow(painter, label.rect, *label.shadow,
                  [&](QPainter& p) { paintStraightLabel(p, layout.labelFont, label, Qt::black); });
    }
    paintStraightLabel(painter, layout.labelFont, label, label.color);
  }
  for (const auto& arc : layout.arcs) {
    if (arc.shadow) {
      // A copy, so that the black ink does not change the colour used for the label itself below.
      auto ink = arc.painter;
      ink.color = Qt::black;
      // The area grows by the reach, because outside text lies beyond the shape's box and would be
      // missing from the mask.
      paintShadow(painter, box.adjusted(-arc.reach, -arc.reach, arc.reach, arc.reach), *arc.shadow,
                  [&](QPainter& p) { ui_kit::paintTextOnArc(p, ink, layout.size); });
    }
    ui_kit::paintTextOnArc(painter, arc.painter, layout.size);
  }
}

ControlView::ControlView(ui_kit::UiEnvironment& env, ControlViewSpec spec, QWidget* parent)
    : QWidget(parent), env_(env) {
  setAttribute(Qt::WA_TranslucentBackground);
  // relayout reads the spec from the layout, so it has to be stored there first.
  layout_.spec = std::move(spec);
  relayout();
  lookWatch_ = env_.watchLook([this] { relayout(); });
}

void ControlView::setSpec(ControlViewSpec spec) {
  // An equal spec skips the new layout and the repaint, so callers may set it as often as they
  // like.
  if (spec == layout_.spec) return;
  layout_.spec = std::move(spec);
  relayout();
}

void ControlView::relayout() {
  // The old layout's spec is still read while the new layout is built; the assignment comes only
  // after that.
  layout_ = layoutControlView(layout_.spec, env_.currentTheme());
  setFixedSize(sizeHint());
  updateGeometry();
  // Asked for explicitly, because a change of colours alone leaves the size as it was and would
  // cause no repaint.
  update();
}

QSize ControlView::sizeHint() const {
  // toSize rounds to the nearest whole number, so 40.4 becomes 40; the added pixel covers the lost
  // fraction.
  return layout_.bounds.size().toSize().expandedTo(QSize(1, 1)) + QSize(1, 1);
}

void ControlView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Shifts from shape coordinates to widget coordinates, as labels left of or above the shape have
  // negative positions and would fall outside the widget.
  painter.translate(shapeOffset());
  paintControlView(painter, layout_);
}

}  // namespace vornakit::controllers::projection

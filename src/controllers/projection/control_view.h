#pragma once
// How one control of a layout is drawn: a circle or a rounded rectangle, filled and/or outlined by the
// projection settings, with up to two labels at one of nine positions, turned in quarter turns, and bent
// along the rim of a circle. The geometry is plain functions of the spec; paintControlView() draws a
// spec with its top-left corner at the painter's origin, so one canvas can paint many controls.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "controllers/projection/controller_layout.h"
#include "model/app_settings.h"
#include "platform/subscription.h"
#include "ui_kit/arc_text.h"
#include "ui_kit/theme.h"

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::controllers::projection {

using model::ControlAppearance;
using model::ControlBorderStyle;

struct ControlViewSpec {
  std::int64_t width = 32;
  std::int64_t height = 32;
  // Label one and label two; a missing entry or none means no label.
  std::vector<std::optional<QString>> labels;
  ControlShape shape = ControlShape::circle;
  double scale = 1;  // pixels per layout unit
  ControlLabel labelOne{ControlLabelPosition::aboveTop, true, 0};
  ControlLabel labelTwo{ControlLabelPosition::belowBottom, true, 0};
  ControlAppearance appearance = ControlAppearance::outlinedMono;
  ControlBorderStyle borderStyle = ControlBorderStyle::dotted;
  std::int64_t fontSize = 14;
  std::optional<QColor> color;  // none: the theme's accent
  friend bool operator==(const ControlViewSpec&, const ControlViewSpec&) = default;
};

// The label's text, or none (absent entry, or none).
std::optional<QString> labelText(const ControlViewSpec& spec, int index);

bool isInsideLabelPosition(ControlLabelPosition position);

// Where a position puts its label: the box offset in control sizes, where the text sits in its box
// ((-1, 0) left middle, (0, 1) bottom middle) and the angle on a circle's rim (degrees, clockwise from
// the right; none for the centre).
struct LabelPositionRule {
  int dx = 0, dy = 0;
  int alignX = 0, alignY = 0;
  std::optional<int> arcBaseAngle;
  friend bool operator==(const LabelPositionRule&, const LabelPositionRule&) = default;
};
LabelPositionRule labelPositionRule(ControlLabelPosition position);

// Quarter turns of a straight label: 0 up to 89 degrees, 1 from 90, 2 from 180, 3 from 270 on.
int labelQuarterTurns(std::int64_t angle);

// The box of a label outside a control of `size` pixels: the control's box moved by one control size
// when size-constrained, else four times as large and touching the control on the position's side.
QRectF outsideLabelBox(QSizeF size, ControlLabelPosition position, bool sizeConstrained);

// Where a text of `textSize` (unscaled, padding included, before turning) lands in `box`: turned by
// `quarterTurns`, magnified by `scale` and aligned as the rule says.
QRectF placedLabelRect(const QRectF& box, QSizeF textSize, int quarterTurns, double scale, int alignX,
                       int alignY);

// How a circle label follows the rim; none where it is a straight label (the centre, and outside
// positions without the size constraint).
struct ArcLabelGeometry {
  double radius = 0;
  ui_kit::ArcTextPlacement placement = ui_kit::ArcTextPlacement::outside;
  double startAngle = 0;  // radians, 0 pointing right, clockwise (the arc text's convention)
  ui_kit::ArcTextDirection direction = ui_kit::ArcTextDirection::clockwise;
  friend bool operator==(const ArcLabelGeometry&, const ArcLabelGeometry&) = default;
};
std::optional<ArcLabelGeometry> arcLabelGeometry(double diameter, const ControlLabel& label);

// The colour roles the views use, taken from the theme.
struct ControlColorRoles {
  QColor accent, onAccent, muted, neutral;
  bool dark = true;
};
ControlColorRoles controlColorRoles(const ui_kit::Theme& theme);

struct ControlColors {
  std::optional<QColor> fill;
  QColor border;
  std::optional<double> solidBorderWidth;  // none: no solid border
  bool dottedBorder = false;
  QColor labelOne, labelTwo;
  std::optional<QColor> labelTwoShadow;
  friend bool operator==(const ControlColors&, const ControlColors&) = default;
};
ControlColors controlColors(const ControlViewSpec& spec, const ControlColorRoles& roles);

// The label font: the kit's monospace face, bold, `pixelSize` large.
QFont controlLabelFont(const ui_kit::Theme& theme, double pixelSize);

// Pen of the dotted outline: 3 on, 1 off at width 2. Qt counts dash lengths in pen widths, so the
// pattern is halved; flat caps keep the dashes their length.
QPen dottedBorderPen(const QColor& color);

// A spec laid out for painting: texts measured once, so a canvas can paint it every frame cheaply.
struct ControlViewLayout {
  struct StraightLabel {
    QString text;
    QRectF rect;      // where the turned, magnified text lands (pixels, control top-left at 0)
    QSizeF textSize;  // unscaled and unturned, padding included
    int quarterTurns = 0;
    QColor color;
    std::optional<QColor> shadow;
  };
  struct ArcLabel {
    ui_kit::TextOnArcConfig painter;
    double reach = 0;  // how far past the circle's radius the text may ink
    std::optional<QColor> shadow;
  };
  ControlViewSpec spec;
  QSizeF size;  // of the shape, in pixels
  ControlColors colors;
  QFont labelFont;
  std::vector<StraightLabel> straight;
  std::vector<ArcLabel> arcs;
  QRectF bounds;               // everything the view may ink, relative to the control's top-left corner
  QPainterPath dottedOutline;  // the dashes as an area, stroked once here rather than in every frame
};
ControlViewLayout layoutControlView(const ControlViewSpec& spec, const ui_kit::Theme& theme);

// The circle or rounded rectangle of the shape, inset by `inset` pixels.
QPainterPath controlShapePath(const ControlViewLayout& layout, double inset);

// Paints with the control's top-left corner at the painter's origin.
void paintControlView(QPainter& painter, const ControlViewLayout& layout);

// A widget that shows one control (palette items, previews). It is as large as what the view inks, with
// the shape placed inside; shapeOffset() says where.
class ControlView : public QWidget {
 public:
  ControlView(ui_kit::UiEnvironment& env, ControlViewSpec spec, QWidget* parent = nullptr);
  void setSpec(ControlViewSpec spec);
  const ControlViewSpec& spec() const { return layout_.spec; }
  QPointF shapeOffset() const { return -layout_.bounds.topLeft(); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void relayout();

  ui_kit::UiEnvironment& env_;
  ControlViewLayout layout_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::controllers::projection

/*
 * Lays out text along a circle and hands the result to the shared arc painter. The layout yields a
 * radius, a start angle and a direction, which arcTextPainterConfig() translates into the
 * painter's terms at each paint.
 */
#include "ui_kit/arc_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vornakit::ui_kit {

ArcTextLayout computeArcTextLayout(const ArcTextConfig& config) {
  ArcTextLayout layout;
  const QFontMetricsF metrics(config.font);
  layout.height = metrics.height();
  // For radius 100 and text height 20 the effective radius is 80 inside, 100 outside and 90 in the
  // middle.
  switch (config.placement) {
    case ArcTextPlacement::inside:
      layout.effectiveRadius = config.radius - layout.height;
      break;
    case ArcTextPlacement::outside:
      layout.effectiveRadius = config.radius;
      break;
    case ArcTextPlacement::middle:
      layout.effectiveRadius = config.radius - layout.height / 2;
      break;
  }
  for (const auto& grapheme : graphemes(config.text)) {
    layout.sweep += arcAngleForWidth(metrics.horizontalAdvance(grapheme), layout.effectiveRadius);
  }
  // Half the sweep on either side centres the text: start angle 0 and sweep 1 run from -0.5 to
  // 0.5. Counter-clockwise text starts at the other end and runs backwards; its offset has the
  // opposite sign, which the added half turn makes up for.
  if (config.direction == ArcTextDirection::clockwise) {
    layout.angle = config.startAngle - layout.sweep / 2;
    layout.sign = 1;
    layout.baselineOffset = -layout.effectiveRadius - layout.height;
  } else {
    layout.angle = config.startAngle + layout.sweep / 2 + kPi;
    layout.sign = -1;
    layout.baselineOffset = layout.effectiveRadius;
  }
  return layout;
}

TextOnArcConfig arcTextPainterConfig(const ArcTextConfig& config) {
  const auto layout = computeArcTextLayout(config);
  TextOnArcConfig painter;
  painter.text = config.text;
  painter.font = config.font;
  painter.color = config.color;
  painter.radius = layout.effectiveRadius;
  painter.direction = layout.sign;
  painter.verticalOffset = layout.baselineOffset;
  // The painter sets characters above the centre: its angle 0 is the top.
  painter.initialAngle = layout.angle + kPi / 2;
  return painter;
}

ArcText::ArcText(ArcTextConfig config, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setConfig(std::move(config));
}

void ArcText::setConfig(ArcTextConfig config) {
  // The null check lets a first configuration equal to the defaults still get its layout computed.
  if (config == config_ && !config_.text.isNull()) return;
  config_ = std::move(config);
  layout_ = computeArcTextLayout(config_);
  update();
}

void ArcText::paintEvent(QPaintEvent*) {
  if (config_.text.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintTextOnArc(painter, arcTextPainterConfig(config_), QSizeF(size()));
}

}  // namespace vornakit::ui_kit

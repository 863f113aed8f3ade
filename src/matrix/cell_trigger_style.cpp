#include "matrix/cell_trigger_style.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "ui_kit/cell_frame.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

CellTriggerAnimation cellTriggerAnimation(CellTriggerState state) {
  switch (state) {
    case CellTriggerState::active:
      return CellTriggerAnimation::falling;
    case CellTriggerState::scheduled:
      return CellTriggerAnimation::fastBlinking;
    case CellTriggerState::inactive:
      break;
  }
  return CellTriggerAnimation::none;
}

ui_kit::BlinkMode cellTriggerBlinkMode(CellTriggerAnimation animation) {
  switch (animation) {
    case CellTriggerAnimation::falling:
      return ui_kit::BlinkMode::falling;
    case CellTriggerAnimation::fastBlinking:
      return ui_kit::BlinkMode::fastBlinking;
    case CellTriggerAnimation::none:
      break;
  }
  return ui_kit::BlinkMode::off;
}

double cellTriggerIconOpacity(CellTriggerAnimation animation, double phase) {
  return ui_kit::blinkOpacity(cellTriggerBlinkMode(animation), phase);
}

bool cellTriggerUsesBlinkClock(CellTriggerAnimation animation, bool hasOwnPhase) {
  return animation == CellTriggerAnimation::fastBlinking ||
         (animation == CellTriggerAnimation::falling && !hasOwnPhase);
}

QColor cellTriggerIconColor(CellTriggerState state, bool accent, std::optional<QColor> cellColor,
                            const ui_kit::Theme& theme) {
  if (accent && state != CellTriggerState::inactive) return ui_kit::kMappingHighlightRed;
  if (!cellColor) return theme.icon;
  if (cellColor->rgba() == theme.cellFallback.rgba()) return theme.colors.primary;
  return ui_kit::contrastOverlayColor(*cellColor);
}

QColor cellTriggerTextColor(std::optional<QColor> cellColor, const ui_kit::Theme& theme) {
  return ui_kit::contrastOverlayColor(cellColor.value_or(theme.cellFallback));
}

double cellTriggerIconSize(const ui_kit::UiEnvironment& env) {
  return env.scaled(18);
}

void paintCellTrigger(QPainter& painter, const QRectF& rect, const ui_kit::UiEnvironment& env,
                      const CellTriggerContent& content, CellTriggerState state, bool accent,
                      std::optional<QColor> cellColor, double phase) {
  const auto& theme = env.currentTheme();
  painter.save();
  if (content.text) {
    QFont font = env.font(theme.text.label);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(cellTriggerTextColor(cellColor, theme));
    // One line: what does not fit is cut at the edges, never wrapped.
    painter.setClipRect(rect);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, *content.text);
  } else if (content.icon) {
    const double size = std::min({cellTriggerIconSize(env), rect.width(), rect.height()});
    painter.setFont(env.iconFont(size));
    // While the shell draws still, nothing blinks.
    const auto animation =
        env.stillDisplay.value() ? CellTriggerAnimation::none : cellTriggerAnimation(state);
    painter.setOpacity(painter.opacity() * cellTriggerIconOpacity(animation, phase));
    painter.setPen(cellTriggerIconColor(state, accent, cellColor, theme));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, ui_kit::iconText(*content.icon));
  }
  painter.restore();
}

}  // namespace vornakit::matrix

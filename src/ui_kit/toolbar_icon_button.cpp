/*
 * Draws one glyph of the icon font as a toolbar button and turns mouse events into the callbacks
 * of its Config. Presses, releases and double clicks are sorted here first; what is left goes on
 * to TappableWidget, whose onTap_ is kept equal to onPressed. setConfig and setOpacity change the
 * state that paintEvent reads, partly through shownIcon and iconColor.
 */
#include "ui_kit/toolbar_icon_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui_kit/help_hover.h"
#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

// The base is initialised first, so it gets its callback before config is moved into config_.
ToolbarIconButton::ToolbarIconButton(UiEnvironment& env, Config config, QWidget* parent)
    : TappableWidget(config.onPressed, parent), env_(env), config_(std::move(config)) {
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env_, this, config_.helpItem);
}

Icon ToolbarIconButton::shownIcon() const {
  return config_.selected && config_.selectedIcon ? *config_.selectedIcon : config_.icon;
}

// Disabled wins over selected, and selected over hover, so hovering recolours only an enabled,
// unselected button.
QColor ToolbarIconButton::iconColor() const {
  const Theme& theme = env_.currentTheme();
  if (!config_.enabled) return theme.disabled;
  if (config_.selected) return config_.selectedColor.value_or(theme.colors.primary);
  return isHovered() ? theme.colors.primary : theme.colors.onSurface;
}

QSize ToolbarIconButton::sizeHint() const {
  // At a size factor of 0.9, 32 gives 28.8 and so a side of 29.
  const int side = static_cast<int>(std::lround(env_.scaled(32)));
  return {side, side};
}

void ToolbarIconButton::setConfig(Config config) {
  // The comparisons must come before the move, which overwrites the old values they need.
  const bool looksSame = config.icon == config_.icon && config.selectedIcon == config_.selectedIcon &&
                         config.selected == config_.selected && config.enabled == config_.enabled &&
                         config.selectedColor == config_.selectedColor;
  const bool helpSame = config.helpItem == config_.helpItem;
  config_ = std::move(config);
  // onTap_ does not follow config_ by itself; left alone, it would keep the previous callback.
  onTap_ = config_.onPressed;
  if (!helpSame) HelpHover::attach(env_, this, config_.helpItem);
  if (!looksSame) update();
}

void ToolbarIconButton::setOpacity(double opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void ToolbarIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setOpacity(opacity_);
  paintIcon(painter, env_.iconFont(env_.scaled(20)), shownIcon(), rect(), iconColor());
}

void ToolbarIconButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && config_.actsOnPress) {
    event->accept();
    if (config_.enabled && config_.onPressed) config_.onPressed();
    return;
  }
  TappableWidget::mousePressEvent(event);
}

void ToolbarIconButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && config_.onSecondary &&
      rect().contains(event->position().toPoint())) {
    config_.onSecondary();
    return;
  }
  // A press-acting button already ran on the way down, so its release must not reach the base
  // class as a second tap. A disabled button's release stops here too.
  if (event->button() == Qt::LeftButton && (config_.actsOnPress || !config_.enabled)) return;
  TappableWidget::mouseReleaseEvent(event);
}

void ToolbarIconButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is one more press: a press-acting button acts now, any other on
  // the release that follows, so each click of a double click acts once.
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  event->accept();
  if (config_.actsOnPress && config_.enabled && config_.onPressed) config_.onPressed();
}

}  // namespace vornakit::ui_kit

/*
 * Paints a square button in layers: a hover or selection background, the icon, then a badge in the
 * top right corner. Setters store the new state and ask for a repaint; those that alter the size
 * hint also call updateGeometry(), without which the layout would keep the old size. A button can
 * hold a child view instead of an icon, and then the layout places the view.
 */
#include "ui_kit/nav_rail_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui_kit/help_hover.h"
#include "ui_kit/painters.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

NavRailButton::NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                             std::optional<HelpItem> helpItem, QWidget* parent)
    : TappableWidget(std::move(onPressed), parent), env_(env), icon_(icon), selected_(selected) {
  HelpHover::attach(env_, this, helpItem);
  // A new look can change the scale and so the size hint, hence the new layout besides the
  // repaint.
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

// Delegating sets up help and the look watch in one place. The icon passed on is a placeholder,
// cleared at once so that paintEvent() draws none behind the view.
NavRailButton::NavRailButton(UiEnvironment& env, QWidget* view, bool selected,
                             std::function<void()> onPressed, std::optional<HelpItem> helpItem,
                             QWidget* parent)
    : NavRailButton(env, Icon::help, selected, std::move(onPressed), std::move(helpItem), parent) {
  icon_.reset();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  view->setParent(this);
  // Otherwise the view would take the mouse events over it, and the button would miss those
  // clicks.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(view, 0, Qt::AlignCenter);
}

void NavRailButton::setSelected(bool selected) {
  selected_ = selected;
  update();
}

void NavRailButton::setBadge(std::optional<QString> text) {
  badge_ = std::move(text);
  update();
}

void NavRailButton::setIconSize(double size) {
  iconSize_ = size;
  updateGeometry();
  update();
}

// Disabled wins over selected, and selected over hovered.
QColor NavRailButton::iconColor() const {
  const auto& theme = env_.currentTheme();
  if (!isTappable()) return theme.disabled;
  // A host theme may make the secondary colour the background itself.
  if (selected_)
    return theme.colors.secondary != theme.background ? theme.colors.secondary : theme.colors.onSurface;
  return isHovered() ? theme.colors.onSurface : theme.icon;
}

QSize NavRailButton::sizeHint() const {
  // Adds 4 on each side: a scaled icon size of 36.7 is cut to 36 and gives 44.
  const int side = static_cast<int>(env_.scaled(iconSize_)) + 2 * 4;
  return {side, side};
}

void NavRailButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if ((isHovered() && isTappable()) || selected_) {
    painter.setPen(Qt::NoPen);
    // A selected button keeps 0.12 while hovered.
    painter.setBrush(withOpacity(env_.currentTheme().colors.onSurface, selected_ ? 0.12 : 0.08));
    painter.drawRoundedRect(rect(), 4, 4);
  }
  if (icon_) paintIcon(painter, env_.iconFont(env_.scaled(iconSize_)), *icon_, rect(), iconColor());
  if (badge_) {
    const auto& colors = env_.currentTheme().colors;
    QFont font = env_.font(env_.currentTheme().text.smallLabel);
    font.setPixelSize(9);
    const QFontMetrics metrics(font);
    // At least as wide as its height of 12, which with radius 6 makes a circle for short texts; a
    // text 20 wide gives a pill of 26.
    const int w = std::max(12, metrics.horizontalAdvance(*badge_) + 6);
    const QRect badge(width() - w, 0, w, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.error);
    painter.drawRoundedRect(badge, 6, 6);
    painter.setFont(font);
    painter.setPen(colors.onError);
    painter.drawText(badge, Qt::AlignCenter, *badge_);
  }
}

}  // namespace vornakit::ui_kit

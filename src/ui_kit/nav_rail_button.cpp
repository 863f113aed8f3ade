#include "ui_kit/nav_rail_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui_kit/help_hover.h"
#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

NavRailButton::NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                             std::optional<HelpItem> helpItem, QWidget* parent)
    : TappableWidget(std::move(onPressed), parent), env_(env), icon_(icon), selected_(selected) {
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env_, this, helpItem);
}

void NavRailButton::setSelected(bool selected) {
  selected_ = selected;
  update();
}

void NavRailButton::setBadge(std::optional<QString> text) {
  badge_ = std::move(text);
  update();
}

QSize NavRailButton::sizeHint() const {
  const int side = static_cast<int>(std::lround(env_.scaled(48)));
  return {side, side};
}

void NavRailButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
  if (selected_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.secondaryContainer);
    painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  }
  paintIcon(painter, env_.iconFont(env_.scaled(24)), icon_, r,
            selected_ ? colors.onSecondaryContainer : colors.onSurfaceVariant);
  if (badge_) {
    painter.setFont(env_.font(env_.currentTheme().text.smallLabel));
    const QFontMetricsF metrics(painter.font());
    const double h = metrics.height();
    const double w = std::max(h, metrics.horizontalAdvance(*badge_) + 6);
    const QRectF badge(r.right() - w, r.top(), w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.error);
    painter.drawRoundedRect(badge, h / 2, h / 2);
    painter.setPen(colors.onError);
    painter.drawText(badge, Qt::AlignCenter, *badge_);
  }
}

}  // namespace vornakit::ui_kit

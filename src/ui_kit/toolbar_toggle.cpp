/*
 * Paints a small tile that shows showToolbar and flips it on a click. toggle writes only to the
 * container; on_ changes when the settings listener hears of it, so the tile follows changes made
 * elsewhere too. paintPaneTile does the drawing and takes what it needs as arguments, so other
 * tiles can share it.
 */
#include "ui_kit/toolbar_toggle.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_hover.h"

namespace vornakit::ui_kit {

ToolbarToggle::ToolbarToggle(UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env, this,
                    HelpItem::titledOnly(QStringLiteral("Toolbar"))
                        .described(QStringLiteral("Shows or hides the toolbar at the top.")));
  settingsWatch_ = container.listen(
      settingsStateProvider,
      [this](const model::Settings& settings) {
        on_ = settings.main.showToolbar;
        update();
      },
      true);
  lookWatch_ = env.watchLook([this] { update(); });
}

void ToolbarToggle::toggle() {
  // A copy of the whole settings is changed and put back, so the other settings keep their values.
  auto settings = container_.read(settingsStateProvider);
  settings.main.showToolbar = !settings.main.showToolbar;
  container_.set(settingsStateProvider, settings);
}

void ToolbarToggle::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) toggle();
}

void ToolbarToggle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPaneTile(painter, env_, rect(), on_, QStringLiteral("Toolbar"));
}

void paintPaneTile(QPainter& painter, const UiEnvironment& env, const QRect& rect, bool on,
                   const QString& title) {
  const auto& colors = env.currentTheme().colors;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1-pixel outline inside the rect, with its centre line on pixel
  // centres.
  const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor outline = colors.primary;
  outline.setAlphaF(on ? 1.0f : 0.2f);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(on ? colors.primaryContainer : QColor(Qt::transparent));
  painter.drawRoundedRect(box, 3, 3);
  QFont font = env.font(env.currentTheme().text.smallLabel);
  // The fixed 9 replaces the size scaled by globalSizeFactor.
  font.setPixelSize(9);
  const double room = rect.width() - 2;
  const double natural = QFontMetricsF(font).horizontalAdvance(title);
  // A title 104 wide in a room of 78 gives 9 * 78 / 104 = 6.75, cut to 6. Text still too wide at
  // the floor of 6 is elided below.
  if (natural > room && room > 0) font.setPixelSize(std::max(6, static_cast<int>(9 * room / natural)));
  painter.setFont(font);
  painter.setPen(on ? colors.onPrimaryContainer : colors.onSurfaceVariant);
  painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine,
                   QFontMetricsF(font).elidedText(title, Qt::ElideRight, room));
  painter.restore();
}

}  // namespace vornakit::ui_kit

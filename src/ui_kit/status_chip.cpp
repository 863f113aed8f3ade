/*
 * Paints a text on a rounded rectangle whose colours and font are taken from the theme once, at
 * construction; sizeHint() measures with that same font.
 */
#include "ui_kit/status_chip.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

StatusChip::StatusChip(UiEnvironment& env, const QString& text, bool alert, QWidget* parent)
    : QWidget(parent), text_(text) {
  const auto& colors = env.currentTheme().colors;
  if (alert) {
    // Where the scheme has no valid container colour, the plain error colour stands in, tested
    // separately for background and text.
    background_ = colors.errorContainer.isValid() ? colors.errorContainer : colors.error;
    foreground_ = colors.onErrorContainer.isValid() ? colors.onErrorContainer : colors.onError;
  } else {
    background_ = withOpacity(colors.surfaceContainerHighest, 0.5);
    foreground_ = colors.onSurface;
  }
  setFont(env.font(env.currentTheme().text.smallLabel));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize StatusChip::sizeHint() const {
  const QFontMetrics metrics(font());
  // Leaves 4 pixels free left and right and 2 above and below: a text 40 wide asks for 48.
  return {metrics.horizontalAdvance(text_) + 8, metrics.height() + 4};
}

void StatusChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(background_);
  painter.drawRoundedRect(QRectF(rect()), 8, 8);
  painter.setPen(foreground_);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace vornakit::ui_kit

/*
 * Draws a fixed-size square holding a rounded box with a short text centred in it. Colours and
 * corner radius are read at paint time, the font in the constructor.
 */
#include "ui_kit/id_badge.h"

#include <QPainter>
#include <algorithm>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

IdBadge::IdBadge(UiEnvironment& env, QString text, int side, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)) {
  setFixedSize(side, side);
  setFont(env_.font(env_.currentTheme().text.smallLabel));
}

void IdBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.secondaryContainer);
  // The corner radius is capped at half the width before the division: a side of 25 with a corner
  // radius of 30 gives 12.5 / 3, about 4.2.
  const double radius = std::min(env_.cornerRadius(), width() / 2.0) / 3;
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
  painter.setPen(colors.onSecondaryContainer);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace vornakit::ui_kit

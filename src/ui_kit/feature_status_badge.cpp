/*
 * Shows a feature status as a label on a rounded, coloured background. The constructor takes
 * colour and text from featureStatusBadge(), picks a contrasting text colour and attaches the
 * help; paintEvent fills the shape and leaves the text to QLabel.
 */
#include "ui_kit/feature_status_badge.h"

#include <QPainter>
#include <algorithm>

#include "ui_kit/help_attach.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

FeatureStatusBadgeView::FeatureStatusBadgeView(UiEnvironment& env, FeatureStatus status, QWidget* parent)
    : QLabel(parent), env_(env) {
  const auto badge = featureStatusBadge(status, env.feedbackContact);
  color_ = badge.color;
  setText(badge.label);
  setTextFormat(Qt::PlainText);
  setFont(env.font(env.currentTheme().text.smallLabel));
  setContentsMargins(6, 2, 6, 2);
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, contrastOverlayColor(color_));
  setPalette(palette);
  HelpItem help;
  help.featureStatus = status;
  setHelpItemOf(env, this, help);
}

void FeatureStatusBadgeView::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends this painter before QLabel opens its own on the same widget; the
    // background must also come first, or it would cover the text.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    // A height of 16 gives a radius of 8, so fully round ends; from 20 up it stays at 10.
    const double radius = std::min(10.0, height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
  }
  QLabel::paintEvent(event);
}

}  // namespace vornakit::ui_kit

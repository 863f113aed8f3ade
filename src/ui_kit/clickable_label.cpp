/*
 * Composes a tappable text from a tap-handling base class, a label in a margin-free row and an
 * attached help item; the tap action goes straight to the base.
 */
#include "ui_kit/clickable_label.h"

#include <QHBoxLayout>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

ClickableLabel::ClickableLabel(UiEnvironment& env, const QString& text, std::function<void()> onTap,
                               bool highlight, const std::optional<HelpItem>& helpItem, QWidget* parent)
    : TappableWidget(std::move(onTap), parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  label_ = new FadingLabel(text, this);
  label_->setFont(env.font(env.currentTheme().text.body));
  // The colour is chosen once here, so a later theme change does not reach it through this class.
  label_->setColor(highlight ? env.currentTheme().accentText : env.currentTheme().colors.onSurface);
  row->addWidget(label_);
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env, this, helpItem);
}

}  // namespace vornakit::ui_kit

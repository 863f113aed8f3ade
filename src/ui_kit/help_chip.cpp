/*
 * Builds a small flat button whose whole setup happens in the constructor: style, click action and
 * help item.
 */
#include "ui_kit/help_chip.h"

#include "ui_kit/help_attach.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

HelpChip::HelpChip(UiEnvironment& env, const QString& text, std::optional<QColor> background,
                   std::function<void()> onPressed, const std::optional<HelpItem>& help, QWidget* parent)
    : QPushButton(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setFont(env.font(env.currentTheme().text.button));
  const QColor fill = background.value_or(env.currentTheme().colors.secondaryContainer);
  // The background is written with its alpha channel, so a translucent colour stays translucent.
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                               "padding: 2px 8px; }")
                    .arg(fill.name(QColor::HexArgb), contrastOverlayColor(fill).name()));
  // An empty callback leaves the chip disabled, so it can't be clicked.
  setEnabled(static_cast<bool>(onPressed));
  connect(this, &QPushButton::clicked, this, [onPressed] {
    if (onPressed) onPressed();
  });
  // The caller's fields win over the chip's own: a title in the given help replaces the button
  // text as title, and a tooltip flag of false means nothing is attached.
  setHelpItemOf(env, this, mergeHelpItem(HelpItem::titledOnly(text), help));
}

}  // namespace vornakit::ui_kit

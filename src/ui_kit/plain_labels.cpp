#include "ui_kit/plain_labels.h"

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

QLabel* makePlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QLabel* makeStyledLabel(UiEnvironment& env, const QString& text, const TextStyle& style,
                        std::optional<QColor> color, QWidget* parent) {
  QLabel* label = makePlainLabel(text, parent);
  applyTextStyle(env, label, style, color);
  return label;
}

void applyTextStyle(UiEnvironment& env, QLabel* label, const TextStyle& style, std::optional<QColor> color) {
  label->setFont(env.font(style));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   color.value_or(style.color.value_or(env.currentTheme().colors.onSurface)));
  label->setPalette(palette);
}

}  // namespace vornakit::ui_kit

/*
 * Builds a help box from a title row with an icon at its right end and a Markdown text below, and
 * paints a rounded background behind them. Fonts are set once in the constructor, while the
 * background colour is read from the theme at each paint.
 */
#include "ui_kit/click_sound_help.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui_kit/icons.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

ClickSoundHelpBox::ClickSoundHelpBox(UiEnvironment& env, QWidget* parent) : QWidget(parent), env_(env) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(0);
  auto* titleRow = new QHBoxLayout();
  // The stretch of 1 gives the title all spare width, which pushes the icon to the right edge.
  titleRow->addWidget(makeStyledLabel(env, QStringLiteral("How to change the click sound"),
                                      env.currentTheme().text.title, std::nullopt, this),
                      1);
  // The icon is a character of the icon font, so the label needs that font to show it.
  auto* link = new QLabel(iconText(Icon::openInNew), this);
  link->setFont(env.iconFont(env.scaled(18)));
  titleRow->addWidget(link);
  column->addLayout(titleRow);
  column->addSpacing(10);
  column->addWidget(new MarkdownText(
      env, MarkdownTextConfig{QString::fromUtf8(kClickSoundHelpMarkdown), {}, {}, {}, {}}, this));
}

void ClickSoundHelpBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(env_.currentTheme().colors.surfaceContainer);
  painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

}  // namespace vornakit::ui_kit

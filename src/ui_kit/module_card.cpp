/*
 * Lays out a module's logo and texts once, in the constructor, and paints the rounded background
 * behind them. Tapping and hover state come from TappableWidget, and the background reads them at
 * each paint together with the current theme and settings. The label colours, by contrast, are
 * chosen when the card is built.
 */
#include "ui_kit/module_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui_kit/plain_labels.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

// Only onTap is moved out of config here; the body still reads the other fields.
ModuleCard::ModuleCard(UiEnvironment& env, Config config, QWidget* parent)
    : TappableWidget(std::move(config.onTap), parent), env_(env) {
  const Theme& theme = env_.currentTheme();
  // One layout for every card: logo at the top left; title line, subtitle, description and note packed
  // at the top of the text column, whatever the card holds; spare height stays below them.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 16, 16, 16);
  row->setSpacing(16);
  auto* logoBox = new QWidget(this);
  // The box keeps its 48 × 48 even without a logo, so titles line up from card to card.
  logoBox->setFixedSize(48, 48);
  auto* logoLayout = new QVBoxLayout(logoBox);
  logoLayout->setContentsMargins(0, 0, 0, 0);
  if (config.logo) logoLayout->addWidget(config.logo, 0, Qt::AlignCenter);
  row->addWidget(logoBox, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* titleLine = new QHBoxLayout();
  titleLine->setSpacing(8);
  titleLine->addWidget(makeStyledLabel(env_, config.title, theme.text.title, theme.colors.onSurface, this));
  if (config.badge) {
    auto* badge =
        makeStyledLabel(env_, *config.badge, theme.text.smallLabel, theme.colors.onTertiaryContainer, this);
    // A label normally lets its parent show through; auto-fill makes it paint the palette's Window
    // colour, set just below, as the badge's background.
    badge->setAutoFillBackground(true);
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, theme.colors.tertiaryContainer);
    badge->setPalette(palette);
    badge->setContentsMargins(6, 2, 6, 2);
    titleLine->addWidget(badge, 0, Qt::AlignVCenter);
  }
  // Takes the spare width, so the badge stays next to the title instead of drifting to the right.
  titleLine->addStretch(1);
  column->addLayout(titleLine);
  column->addWidget(
      makeStyledLabel(env_, config.subtitle, theme.text.label, theme.colors.onSurfaceVariant, this));
  auto* description =
      makeStyledLabel(env_, config.description, theme.text.body, theme.colors.onSurface, this);
  description->setWordWrap(true);
  column->addWidget(description);
  if (config.note) {
    auto* note =
        makeStyledLabel(env_, *config.note, theme.text.bodySmall, theme.colors.onSurfaceVariant, this);
    note->setWordWrap(true);
    column->addWidget(note);
  }
  column->addStretch(1);
  // The factor 1 gives the text column all width beyond the logo box, and the wrapped labels break
  // at that width.
  row->addLayout(column, 1);
}

void ModuleCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor base = surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 2);
  painter.setPen(Qt::NoPen);
  // Hover counts only with a tap action, so a card that can't be clicked doesn't light up as if it
  // could.
  painter.setBrush(selectionTintedColor(env_.uiSettings(), isHovered() && isTappable(), base,
                                        SelectionStatus::unselected));
  painter.drawRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
}

}  // namespace vornakit::ui_kit

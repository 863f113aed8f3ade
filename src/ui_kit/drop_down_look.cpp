/*
 * Draws the closed drop-down field and sizes its menu entries from one set of measures.
 * dropDownLook derives colors and scaled sizes from the environment on each call, so theme and
 * scale changes take effect at the next paint. dropDownShownLabel chooses the text that a caller
 * can then pass to paintDropDownField, which paints the field, the arrow and the label in that
 * order.
 */
#include "ui_kit/drop_down_look.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui_kit/icons.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

double textPadding(const UiEnvironment& env) {
  return env.scaled(6);
}

}  // namespace

DropDownLook dropDownLook(const UiEnvironment& env) {
  const auto& theme = env.currentTheme();
  // The values fill DropDownLook by position, so their order must follow its fields; the three
  // sizes are all doubles and would swap unnoticed.
  return {surfaceColorForLevel(env.uiSettings(), theme, 8),
          theme.colors.onSurface,
          theme.icon,
          env.scaled(15),
          env.scaled(24),
          env.scaled(30)};
}

QString dropDownShownLabel(const UiEnvironment& env, double fieldWidth, const QString& label,
                           const QString& shortLabel) {
  if (shortLabel.isEmpty()) return label;
  const QFontMetricsF metrics(env.font(env.currentTheme().text.body));
  // With a scale of 1, a field 100 wide leaves 100 - 24 - 6 = 70 for text. The short label is not
  // measured, so it may still fade.
  const double room = fieldWidth - dropDownLook(env).arrowSize - textPadding(env);
  return metrics.horizontalAdvance(label) <= room ? label : shortLabel;
}

void paintDropDownField(QPainter& painter, const UiEnvironment& env, const QRectF& rect, const QString& label) {
  const auto look = dropDownLook(env);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Limits the corners on low fields: at height 20 the radius is 10 instead of 15, which gives
  // round ends.
  const double radius = std::min(look.cornerRadius, rect.height() / 2);
  QPainterPath field;
  field.addRoundedRect(rect, radius, radius);
  painter.fillPath(field, look.fill);

  const double arrow = std::min(look.arrowSize, rect.height());
  const QRectF arrowBox(rect.right() - arrow, rect.center().y() - arrow / 2, arrow, arrow);
  painter.setFont(env.iconFont(arrow));
  painter.setPen(look.arrow);
  painter.drawText(arrowBox, Qt::AlignCenter, iconText(Icon::dropDown));

  const QRectF textBox(rect.left() + textPadding(env), rect.top(),
                       std::max(0.0, arrowBox.left() - rect.left() - textPadding(env)), rect.height());
  painter.setFont(env.font(env.currentTheme().text.body));
  painter.setPen(look.text);
  // Set after the arrow is drawn, since the arrow lies outside this box; restore() lifts it again.
  painter.setClipRect(textBox);
  painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, label);
  // Text that does not fit fades out towards the arrow.
  if (QFontMetricsF(painter.font()).horizontalAdvance(label) > textBox.width()) {
    const double fade = std::min(textBox.width(), env.scaled(12));
    QLinearGradient gradient(textBox.right() - fade, 0, textBox.right(), 0);
    // Starts from the fill color with zero alpha, so the fade keeps the field's hue all the way
    // and blends into it at the arrow.
    QColor clear = look.fill;
    clear.setAlphaF(0);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(1, look.fill);
    painter.fillRect(QRectF(textBox.right() - fade, textBox.top(), fade, textBox.height()), gradient);
  }
  painter.restore();
}

// The environment is held by reference and read at each sizeHint, so it must outlive the delegate.
DropDownEntryDelegate::DropDownEntryDelegate(const UiEnvironment& env, QObject* parent)
    : QStyledItemDelegate(parent), env_(env) {}

QSize DropDownEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // Only the height is fixed; the width still comes from the entry's content.
  size.setHeight(static_cast<int>(std::lround(dropDownLook(env_).entryHeight)));
  return size;
}

}  // namespace vornakit::ui_kit

/*
 * Provides labels and painted texts that differ in how they treat size and change. The label
 * helpers configure a QLabel, EllipsisText shortens its text to the width it has, ObservableText
 * follows a value, and DisplayText draws up to two lines at its own spacing. In the two painted
 * classes the size hint and the painting use the same font, so the measured size matches what is
 * drawn.
 */
#include "ui_kit/text_views.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

QLabel* makePlainLabel(UiEnvironment& env, const QString& text, const TextStyle& style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Keeps QLabel from detecting markup, so characters such as angle brackets appear as typed.
  label->setTextFormat(Qt::PlainText);
  applyTextStyle(env, label, style);
  return label;
}

QLabel* makeCentredText(UiEnvironment& env, const QString& text, QWidget* parent) {
  auto* label = makePlainLabel(env, text, env.currentTheme().text.body, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

EllipsisText::EllipsisText(UiEnvironment& env, QString text, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)) {
  // Ignored lets a layout make the widget narrower than its hint; this is what leaves the ellipsis
  // something to do.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void EllipsisText::setText(const QString& text) {
  text_ = text;
  updateGeometry();
  update();
}

QString EllipsisText::shownText() const {
  return QFontMetricsF(env_.font(env_.currentTheme().text.label)).elidedText(text_, Qt::ElideRight, width());
}

// Measures the full text, not the shortened one; otherwise a narrow widget would ask to stay
// narrow.
QSize EllipsisText::sizeHint() const {
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.label));
  return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))),
               static_cast<int>(std::ceil(metrics.height())));
}

void EllipsisText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(env_.font(env_.currentTheme().text.label));
  painter.setPen(env_.currentTheme().colors.onSurface);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shownText());
}

ObservableText::ObservableText(UiEnvironment& env, platform::ObservableValue<std::optional<QString>>& source,
                               QWidget* parent)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(env.font(env.currentTheme().text.body));
  // Shows the present value at construction; the listener below handles changes, and a value that
  // goes away empties the label.
  setText(source.value().value_or(QString()));
  watch_ = source.listen([this](const std::optional<QString>& text) { setText(text.value_or(QString())); });
}

DisplayText::DisplayText(UiEnvironment& env, const QString& text, QColor color, double lineHeight,
                         QWidget* parent)
    : QWidget(parent), env_(env), text_(text), color_(std::move(color)), lineHeight_(lineHeight) {
  // The font is set once here, with the scale of that moment, and sizeHint() and paintEvent() both
  // read it back.
  QFont font(env_.currentTheme().fonts.display);
  font.setPixelSize(static_cast<int>(std::lround(env_.scaled(15))));
  setFont(font);
}

// Further lines are dropped: "a\nb\nc" shows a and b. An empty text still yields one empty line,
// so the hint keeps a line's height.
QStringList DisplayText::shownLines() const {
  return text_.split(QLatin1Char('\n')).mid(0, 2);
}

QSize DisplayText::sizeHint() const {
  const QFontMetricsF metrics(font());
  double w = 0;
  for (const QString& line : shownLines()) w = std::max(w, metrics.horizontalAdvance(line));
  // Rounding up avoids cutting the text: a font height of 18 with lineHeight_ 1.2 and two lines
  // gives 43.2, so 44.
  return {
      static_cast<int>(std::ceil(w)) + 1,
      static_cast<int>(std::ceil(metrics.height() * lineHeight_ * static_cast<double>(shownLines().size())))};
}

void DisplayText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(color_);
  const QFontMetricsF metrics(font());
  double y = 0;
  for (const QString& line : shownLines()) {
    painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::TextSingleLine, line);
    y += metrics.height() * lineHeight_;
  }
}

}  // namespace vornakit::ui_kit

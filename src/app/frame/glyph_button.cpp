/*
 * Paints a square button by hand from its stored config and a hover flag. The setters and the
 * enter and leave events only change that state and request a repaint; paintEvent then draws the
 * background, the glyph and the badge in that order. Size and colours are read from the
 * environment when needed, so a change of look needs just a new layout and a repaint.
 */
#include "app/frame/glyph_button.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui_kit/help_hover.h"

namespace vornakit::app {

QString glyphText(char32_t codePoint) {
  // A code point above 0xFFFF takes two UTF-16 units, which is why the result is a string and not
  // a single QChar.
  return QString::fromUcs4(&codePoint, 1);
}

GlyphButton::GlyphButton(ui_kit::UiEnvironment& env, Config config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  if (config_.onPressed) setCursor(Qt::PointingHandCursor);
  if (config_.view) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // From here on the button owns the view and deletes it as its child.
    config_.view->setParent(this);
    // Lets the mouse pass through the view, so that hovering and releasing reach the button
    // itself.
    config_.view->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(config_.view, 0, Qt::AlignCenter);
  }
  ui_kit::HelpHover::attach(env, this, config_.helpItem);
  // The scale can change along with the look, so the size hint has to be asked for again as well
  // as the painting.
  lookWatch_ = env.watchLook([this] {
    updateGeometry();
    update();
  });
}

int GlyphButton::side() const {
  // Four pixels on each side, the same as the layout margins around a view: a scaled size of 18
  // gives 26.
  return static_cast<int>(env_.scaled(config_.size)) + 2 * 4;
}

void GlyphButton::setSelected(bool selected) {
  config_.selected = selected;
  update();
}

void GlyphButton::setBadge(const std::optional<QString>& badge) {
  config_.badge = badge;
  update();
}

QSize GlyphButton::sizeHint() const {
  return QSize(side(), side());
}

QColor GlyphButton::glyphColor() const {
  const auto& theme = env_.currentTheme();
  // Checked first, so a button without an action looks disabled even when it is selected.
  if (!config_.onPressed) return theme.disabled;
  // A host theme may make the secondary colour the background itself.
  if (config_.selected)
    return theme.colors.secondary != theme.background ? theme.colors.secondary : theme.colors.onSurface;
  return hovered_ ? theme.colors.onSurface : theme.icon;
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Hovering shows only when there is an action, but a selection shows in either case and with the
  // stronger tint.
  if ((hovered_ && config_.onPressed) || config_.selected) {
    QColor hover = env_.currentTheme().colors.onSurface;
    hover.setAlphaF(config_.selected ? 0.12f : 0.08f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hover);
    painter.drawRoundedRect(rect(), 4, 4);
  }
  if (!config_.view) {
    painter.setFont(env_.iconFont(env_.scaled(config_.size)));
    painter.setPen(glyphColor());
    painter.drawText(rect(), Qt::AlignCenter, config_.glyph);
  }
  if (config_.badge) {
    const auto& colors = env_.currentTheme().colors;
    QFont font = env_.font(env_.currentTheme().text.smallLabel);
    font.setPixelSize(9);
    const QFontMetrics metrics(font);
    // At least 12 wide, which makes a circle at height 12; a text 9 pixels wide gives 15. The
    // badge is placed from the right edge, so longer text grows to the left.
    const int w = std::max(12, metrics.horizontalAdvance(*config_.badge) + 6);
    const QRect badge(width() - w, 0, w, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.error);
    painter.drawRoundedRect(badge, 6, 6);
    painter.setFont(font);
    painter.setPen(colors.onError);
    painter.drawText(badge, Qt::AlignCenter, *config_.badge);
  }
}

void GlyphButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QWidget::enterEvent(event);
}

void GlyphButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QWidget::leaveEvent(event);
}

void GlyphButton::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the button before letting go cancels the press.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
      !config_.onPressed)
    return;
  // The copy keeps the callable alive even if the button is deleted while it runs, so no member
  // may be used after run().
  auto run = config_.onPressed;  // the action may rebuild the bar that holds this button
  run();
}

}  // namespace vornakit::app

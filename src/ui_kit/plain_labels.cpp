/*
 * Creates labels that show text literally and keeps a widget's text colour in step with the theme.
 * followTextColor() hangs a helper object on the widget as a child; it sets the colour at once and
 * again on each look change, until other code sets a different colour. The styled label functions
 * build on it.
 */
#include "ui_kit/plain_labels.h"

#include <optional>

#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

// Holds the look watch as a child of the widget, so that it ends with it.
class TextColorFollower : public QObject {
 public:
  TextColorFollower(UiEnvironment& env, QWidget* widget, ThemeColor color, QPalette::ColorRole role)
      : QObject(widget), env_(env), widget_(widget), color_(std::move(color)), role_(role) {
    apply();
    watch_ = env_.watchLook([this] { apply(); });
  }
  QPalette::ColorRole role() const { return role_; }

 private:
  void apply() {
    QPalette palette = widget_->palette();
    // A colour set since by other code is that code's to keep.
    if (applied_ && palette.color(role_) != *applied_) return;
    applied_ = color_(env_.currentTheme());
    // A matching colour that the widget merely inherits is still set, so that a palette change in
    // the parent can't replace it.
    if (palette.color(role_) == *applied_ && palette.isBrushSet(QPalette::Active, role_)) return;
    palette.setColor(role_, *applied_);
    widget_->setPalette(palette);
  }

  UiEnvironment& env_;
  QWidget* widget_;
  ThemeColor color_;
  QPalette::ColorRole role_;
  std::optional<QColor> applied_;
  platform::Subscription watch_;
};

}  // namespace

void followTextColor(UiEnvironment& env, QWidget* widget, ThemeColor color, QPalette::ColorRole role) {
  // The old follower of this role goes first, and its watch with it; followers of other roles
  // stay. The list is a copy, so deleting while looping doesn't disturb it.
  for (auto* old : widget->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (auto* follower = dynamic_cast<TextColorFollower*>(old); follower && follower->role() == role)
      delete follower;
  }
  new TextColorFollower(env, widget, std::move(color), role);
}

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
  // Resolved once; only the onSurface fallback is looked up anew for each theme.
  const std::optional<QColor> fixed = color ? color : style.color;
  followTextColor(env, label, [fixed](const Theme& theme) { return fixed.value_or(theme.colors.onSurface); });
}

}  // namespace vornakit::ui_kit

/*
 * Watches a widget through an event filter and turns pointer enter and leave into hovered-help
 * messages and a delayed tooltip. The target owns its HelpHover as a child and also points to it
 * through a dynamic property, which is how attach() and of() find it again. HelpRegion applies the
 * same mechanism to a container around another widget.
 */
#include "ui_kit/help_hover.h"

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace vornakit::ui_kit {

namespace {
constexpr const char* kProperty = "vornakitHelpHover";
}

HelpHover::HelpHover(UiEnvironment& env, QWidget* target, HelpItem item)
    : QObject(target), env_(env), target_(target), item_(std::move(item)) {
  target->installEventFilter(this);
  // Stored as a QObject pointer, which is the type of() reads back before its qobject_cast.
  target->setProperty(kProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

HelpHover* HelpHover::attach(UiEnvironment& env, QWidget* target, const std::optional<HelpItem>& item) {
  if (!target) return nullptr;
  if (auto* existing = of(target)) {
    existing->setItem(item);
    // Looked up again because setItem() may just have detached the wrapper, in which case the
    // result must be null.
    return of(target);
  }
  if (!item || !item->tooltipEnabled()) return nullptr;
  return new HelpHover(env, target, *item);
}

HelpHover* HelpHover::of(QWidget* target) {
  if (!target) return nullptr;
  return qobject_cast<HelpHover*>(target->property(kProperty).value<QObject*>());
}

void HelpHover::setItem(const std::optional<HelpItem>& item) {
  if (!item || !item->tooltipEnabled()) {
    tooltipTimer_.reset();
    if (target_) {
      target_->removeEventFilter(this);
      // Deletion is deferred, so the property is cleared now: of() returns null at once and a new
      // wrapper can be attached before this one is gone.
      target_->setProperty(kProperty, QVariant());
    }
    deleteLater();
    return;
  }
  item_ = *item;
  if (hovered_) publishHovered(true);
}

void HelpHover::publishHovered(bool hovered) {
  env_.publishHoveredHelp(item_, hovered);
}

bool HelpHover::tooltipsApply() const {
  return !env_.helpPanelKey.isShown() && env_.uiSettings().displayTooltipIfHelpPanelHidden;
}

bool HelpHover::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Enter:
        entered();
        break;
      case QEvent::Leave:
      case QEvent::Hide:
        // A hide counts as leaving too; the check on hovered_ keeps a hide followed by a leave
        // from publishing twice.
        if (hovered_) left();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void HelpHover::entered() {
  hovered_ = true;
  publishHovered(true);
  tooltipTimer_.reset();
  if (tooltipsApply()) tooltipTimer_ = env_.clock().schedule(kTooltipWait, [this] { showTooltip(); });
}

void HelpHover::left() {
  hovered_ = false;
  tooltipTimer_.reset();
  publishHovered(false);
  if (!shownTooltip_.isEmpty()) {
    QToolTip::hideText();
    shownTooltip_.clear();
  }
}

void HelpHover::showTooltip() {
  if (!hovered_ || !target_) return;
  // The text has at least its enclosing tags, so it is never empty and left() can use emptiness to
  // mean that no tooltip was shown.
  shownTooltip_ = helpTooltipRichText(item_, env_.feedbackContact);
  QPoint at = QCursor::pos();
  // If the pointer is not over the target, the tooltip goes to the target's centre instead.
  if (!target_->rect().contains(target_->mapFromGlobal(at)))
    at = target_->mapToGlobal(target_->rect().center());
  QToolTip::showText(at, shownTooltip_, target_);
}

HelpRegion::HelpRegion(UiEnvironment& env, QWidget* child, const std::optional<HelpItem>& item,
                       QWidget* parent)
    : QWidget(parent), child_(child) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (child) layout->addWidget(child);
  HelpHover::attach(env, this, item);
}

}  // namespace vornakit::ui_kit

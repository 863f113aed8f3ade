/*
 * Implements a push button painted by hand, in an icon form and a text form, and a variant that
 * opens a menu. Mouse events update the hover and press flags; applyLook() carries hover, theme
 * and action changes into the label and requests a repaint. The icon and the filled background are
 * drawn in paintEvent, while text is drawn by a child FadingLabel, so label_ is null exactly for
 * icon buttons. Help goes through HelpHover, which is attached again whenever the text or the help
 * item changes.
 */
#include "ui_kit/icon_text_button.h"

#include <memory>
#include <stdexcept>

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

IconTextButton::IconTextButton(UiEnvironment& env, IconTextButtonConfig config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  const bool iconForm = config_.icon && !config_.leading && !config_.text;
  const bool textForm = !config_.icon && config_.text;
  if (!iconForm && !textForm) {
    // The button was to own the leading view, but the constructor is about to throw and no
    // destructor of this class will run, so the view is deleted here.
    delete config_.leading;
    throw std::invalid_argument("need at least text or icon");
  }
  setAttribute(Qt::WA_Hover);
  setCursor(config_.cursor);
  if (textForm) {
    auto* row = new QHBoxLayout(this);
    // A plain text button has side margins of 4, a filled one 12, because its background is itself
    // inset by 4 and the text needs room inside it.
    const int side = kPadding + (config_.filled ? 8 : 0);
    row->setContentsMargins(side, kPadding, side, kPadding);
    row->setSpacing(4);
    // This stretch and the one at the end keep leading view and label centred together when the
    // button is wider than they are.
    row->addStretch(1);
    if (config_.leading) row->addWidget(config_.leading, 0, Qt::AlignVCenter);
    label_ = new FadingLabel(*config_.text, this);
    label_->setAlignment(Qt::AlignCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // 100 plus 4 on each side makes 108, so the painted background is at least 100 wide.
    if (config_.filled) setMinimumWidth(kFilledMinWidth + 2 * kPadding);
  }
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  HelpHover::attach(env_, this, effectiveHelpItem());
  lookWatch_ = env_.watchLook([this] { applyLook(); });
  applyLook();
}

std::optional<HelpItem> IconTextButton::effectiveHelpItem() const {
  HelpItem base;
  // An icon button has no text, so its title can only come from the configured help item.
  base.title = config_.text;
  return mergeHelpItem(base, config_.helpItem);
}

QColor IconTextButton::contentColor() const {
  const Theme& theme = env_.currentTheme();
  // Only icons turn to the disabled colour when there is no action; text keeps its usual one.
  if (config_.icon && !hasAction() && !config_.activeWithoutAction) return theme.disabled;
  // The text of a filled button ignores hovering, which shows in the background's opacity instead.
  if (config_.filled && config_.text) {
    return env_.currentTheme().text.filledButton.color.value_or(theme.colors.onSecondaryContainer);
  }
  return hovered_ ? theme.colors.primary : theme.colors.onSurface;
}

void IconTextButton::applyLook() {
  if (label_) {
    const Theme& theme = env_.currentTheme();
    // The font is set again here because it comes from the theme, and it affects the size hint,
    // hence the geometry update below.
    label_->setFont(env_.font(config_.filled ? theme.text.filledButton : theme.text.button));
    label_->setColor(contentColor());
  }
  updateGeometry();
  update();
}

void IconTextButton::setIcon(Icon icon) {
  if (!isIconButton() || config_.icon == icon) return;
  config_.icon = icon;
  update();
}

void IconTextButton::setText(const QString& text) {
  if (!label_ || config_.text == text) return;
  config_.text = text;
  label_->setText(text);
  // The text is also the default help title, so the help has to be refreshed with it.
  HelpHover::attach(env_, this, effectiveHelpItem());
  updateGeometry();
}

void IconTextButton::setOnPressed(std::function<void()> onPressed) {
  config_.onPressed = std::move(onPressed);
  applyLook();
}

void IconTextButton::setHelpItem(std::optional<HelpItem> helpItem) {
  config_.helpItem = std::move(helpItem);
  HelpHover::attach(env_, this, effectiveHelpItem());
}

QSize IconTextButton::sizeHint() const {
  // A text button is measured by its row layout. An icon button has no layout and gives a fixed
  // square: 18 plus 4 on each side is 26.
  if (label_) return QWidget::sizeHint();
  const int side = static_cast<int>(std::ceil(kIconSize)) + 2 * kPadding;
  return {side, side};
}

QSize IconTextButton::minimumSizeHint() const {
  if (label_) return QWidget::minimumSizeHint();
  return sizeHint();
}

void IconTextButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF content = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
  if (config_.icon) {
    painter.setFont(env_.iconFont(kIconSize));
    painter.setPen(contentColor());
    painter.drawText(content, Qt::AlignCenter, iconText(*config_.icon));
    return;
  }
  if (config_.filled) {
    const QColor container = env_.currentTheme().colors.secondaryContainer;
    painter.setPen(Qt::NoPen);
    painter.setBrush(hovered_ ? container : withOpacity(container, 0.6));
    painter.drawRoundedRect(content, 3, 3);
  }
}

void IconTextButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  applyLook();
  QWidget::enterEvent(event);
}

void IconTextButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  pressed_ = false;
  applyLook();
  QWidget::leaveEvent(event);
}

void IconTextButton::mousePressEvent(QMouseEvent* event) {
  // Pressing a second button overwrites the flag: left down, right down, left up runs nothing.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void IconTextButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool tap =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // The action runs last, after the flag is cleared and the event accepted, so nothing here
  // touches the button once it returns.
  if (tap && config_.onPressed) config_.onPressed();
}

MenuButton::MenuButton(UiEnvironment& env, IconTextButtonConfig config, std::vector<MenuEntry> entries,
                       QWidget* parent)
    : IconTextButton(
          env,
          [&] {
            // This replaces any action the caller put in the config. It runs during base
            // construction but only stores the pointer; entries_ is first read on a click, when
            // the object is complete.
            config.onPressed = [this] {
              QMenu* menu = buildMenu(this);
              // Each click builds a new menu from the current entries, and the menu deletes itself
              // on closing.
              menu->setAttribute(Qt::WA_DeleteOnClose);
              menu->popup(mapToGlobal(rect().bottomLeft()));
            };
            return std::move(config);
          }(),
          parent),
      entries_(std::move(entries)) {}

QMenu* MenuButton::buildMenu(QWidget* parent) {
  return buildEntryMenu(environment(), entries_, parent);
}

QMenu* buildEntryMenu(UiEnvironment& env, const std::vector<MenuEntry>& entries, QWidget* parent) {
  auto* menu = new QMenu(parent);
  // The help of the entry under the pointer, published while the menu is open.
  auto published = std::make_shared<std::optional<HelpItem>>();
  // Withdraws the last item before publishing the next. Moving from entry A to B and closing gives
  // A on, A off, B on, B off. The environment must outlive the menu, which keeps a pointer to it.
  auto publish = [env = &env, published](const std::optional<HelpItem>& item) {
    if (*published) env->publishHoveredHelp(*published, false);
    *published = item;
    if (item) env->publishHoveredHelp(item, true);
  };
  for (const MenuEntry& entry : entries) {
    QAction* action = menu->addAction(entry.label);
    // A value of false still makes the entry checkable, just unchecked; only an absent value gives
    // a plain entry.
    if (entry.checked) {
      action->setCheckable(true);
      action->setChecked(*entry.checked);
    }
    if (entry.action) QObject::connect(action, &QAction::triggered, menu, [run = entry.action] { run(); });
    std::optional<HelpItem> help;
    if (entry.helpItem) help = mergeHelpItem(HelpItem::titledOnly(entry.label), entry.helpItem);
    // Connected for entries without help as well, so that hovering one withdraws the help of the
    // entry before it.
    QObject::connect(action, &QAction::hovered, menu, [publish, help] { publish(help); });
  }
  QObject::connect(menu, &QMenu::aboutToHide, menu, [publish] { publish(std::nullopt); });
  return menu;
}

}  // namespace vornakit::ui_kit

#include "controllers/small_views.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <QTextOption>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/icons.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers {

using ui_kit::UiEnvironment;

namespace {

constexpr int kCardPadding = 20;
constexpr int kCardGap = 15;
constexpr int kImageSide = 100;
constexpr int kCaptionGap = 5;
constexpr double kCardElevation = 5;

// The state layer Material draws over a hovered surface.
QColor hoverColor(const ui_kit::Theme& theme) {
  return ui_kit::withOpacity(theme.colors.onSurface, 0.08);
}

QIcon glyphIcon(UiEnvironment& env, ui_kit::Icon icon, double side) {
  const int px = std::max(1, static_cast<int>(std::lround(side)));
  QPixmap pixmap(px, px);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setFont(env.iconFont(side));
  painter.setPen(env.currentTheme().icon);
  painter.drawText(QRect(0, 0, px, px), Qt::AlignCenter, ui_kit::iconText(icon));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

// --- Hover card

HoverCard::HoverCard(UiEnvironment& env, Config config, QWidget* parent)
    : TappableWidget(std::move(config.onTap), parent),
      env_(env),
      config_(std::move(config)),
      scale_(env.clock(), std::chrono::milliseconds(100), 1.0, [this] { update(); }) {
  // TappableWidget took the tap action; keep it there only.
  config_.onTap = nullptr;
  if (!isTappable()) setCursor(Qt::ArrowCursor);
  setFixedSize(sizeHint());
  lookWatch_ = env.watchLook([this] { update(); });
}

int HoverCard::captionHeight() const {
  if (!config_.caption) return 0;
  return kCaptionGap + QFontMetrics(env_.font(env_.currentTheme().text.bodySmall)).height();
}

QSize HoverCard::sizeHint() const {
  return {kCardWidth + 2 * kMargin, kCardHeight + captionHeight()};
}

QRect HoverCard::cardRect() const {
  return {kMargin, 0, kCardWidth, kCardHeight};
}

void HoverCard::hoverChanged() {
  scale_.animateTo(isHovered() && isTappable() ? kHoverScale : 1.0);
  update();
}

void HoverCard::paintEvent(QPaintEvent*) {
  const auto& theme = env_.currentTheme();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(opacity());
  const QPointF centre = QRectF(rect()).center();
  painter.translate(centre);
  painter.scale(scale(), scale());
  painter.translate(-centre);

  const QRectF card = cardRect();
  const double radius = env_.cornerRadius();
  // A soft shadow under the elevated card.
  painter.setPen(Qt::NoPen);
  for (int i = 3; i >= 1; --i) {
    painter.setBrush(ui_kit::withOpacity(theme.colors.shadow, 0.06 * i));
    painter.drawRoundedRect(card.adjusted(-i + 1, -i + 2, i - 1, i + 1), radius, radius);
  }
  QColor surface = theme.colors.surfaceContainerLow;
  surface = ui_kit::laidOver(
      ui_kit::withOpacity(theme.colors.effectiveSurfaceTint(), ui_kit::surfaceTintOpacity(kCardElevation)),
      surface);
  painter.setBrush(surface);
  painter.drawRoundedRect(card, radius, radius);

  QRectF content = card.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
  double y = content.top();
  if (config_.leadingImage && !config_.leadingImage->isNull()) {
    const QPixmap image =
        config_.leadingImage->scaled(kImageSide, kImageSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(QPointF(content.left(), y), image);
    y += kImageSide + kCardGap;
  }
  auto line = [&](const QString& text, const ui_kit::TextStyle& style, const QColor& color) {
    const QFont font = env_.font(style);
    painter.setFont(font);
    painter.setPen(color);
    const double h = QFontMetricsF(font).height();
    painter.drawText(QRectF(content.left(), y, content.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text, Qt::ElideRight, static_cast<int>(content.width())));
    y += h;
  };
  line(config_.title, theme.text.title, theme.colors.onSurface);
  line(config_.subtitle, theme.text.label, theme.colors.onSurfaceVariant);
  if (config_.note) line(*config_.note, theme.text.bodySmall, theme.colors.onSurfaceVariant);
  if (config_.description) {
    y += kCardGap;
    painter.setFont(env_.font(theme.text.body));
    painter.setPen(theme.colors.onSurface);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    painter.save();
    const QRectF rest(content.left(), y, content.width(), std::max(0.0, content.bottom() - y));
    painter.setClipRect(rest);
    painter.drawText(rest, *config_.description, option);
    painter.restore();
  }
  if (config_.caption) {
    const QFont font = env_.font(theme.text.bodySmall);
    painter.setFont(font);
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(
        QRectF(card.left(), card.bottom() + kCaptionGap, card.width(), QFontMetricsF(font).height()),
        Qt::AlignCenter, *config_.caption);
  }
}

// --- Hover tile

HoverTile::HoverTile(UiEnvironment& env, QWidget* child, std::optional<QColor> color,
                     std::function<void()> onTap, QWidget* parent)
    : TappableWidget(std::move(onTap), parent), env_(env), color_(color) {
  if (!isTappable()) setCursor(Qt::ArrowCursor);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child) layout->addWidget(child);
}

std::optional<QColor> HoverTile::fill() const {
  if (isHovered() && isTappable()) return hoverColor(env_.currentTheme());
  return color_;
}

void HoverTile::paintEvent(QPaintEvent*) {
  const auto colour = fill();
  if (!colour) return;
  QPainter painter(this);
  painter.fillRect(rect(), *colour);
}

// --- Status badge

StatusBadge::StatusBadge(UiEnvironment& env, const QString& text, QColor color, QPen border,
                         QWidget* trailing, QWidget* parent)
    : QWidget(parent), env_(env), color_(color), border_(std::move(border)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 2, 8, 2);
  row->setSpacing(8);
  label_ = new ui_kit::FadingLabel(text, this);
  label_->setFont(env.font(env.currentTheme().text.label));
  label_->setColor(ui_kit::contrastOverlayColor(color));
  row->addWidget(label_, 1);
  if (trailing) row->addWidget(trailing);
}

void StatusBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(border_.widthF() > 0 ? border_ : QPen(Qt::NoPen));
  painter.setBrush(color_);
  const double inset = border_.widthF() / 2;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 15, 15);
}

// --- Menus

QMenu* buildPopupMenu(UiEnvironment& env, const std::vector<ui_kit::MenuEntry>& entries, QWidget* parent) {
  QMenu* menu = ui_kit::buildEntryMenu(env, entries, parent);
  const bool native = env.uiSettings().preferNativePopupMenus;
  const auto actions = menu->actions();
  for (int i = 0; i < actions.size() && i < static_cast<int>(entries.size()); ++i) {
    const auto& checked = entries[static_cast<std::size_t>(i)].checked;
    QAction* action = actions[i];
    if (!checked) continue;
    action->setCheckable(false);
    if (native) {
      if (*checked) action->setText(action->text() + QStringLiteral("*"));
    } else {
      action->setIcon(glyphIcon(env, *checked ? ui_kit::Icon::checkBox : ui_kit::Icon::checkBoxBlank,
                                kMenuIconSize * env.sizeFactor()));
    }
  }
  if (!native) {
    const int side = static_cast<int>(std::lround(kMenuIconSize * env.sizeFactor()));
    menu->setStyleSheet(QStringLiteral("QMenu { icon-size: %1px; }").arg(side));
    menu->setWindowOpacity(kOwnMenuOpacity);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

MenuButton::MenuButton(UiEnvironment& env, std::vector<ui_kit::MenuEntry> entries, QWidget* child,
                       bool openOnSecondaryTap, bool enabled, QWidget* parent)
    : QWidget(parent),
      env_(env),
      entries_(std::move(entries)),
      openOnSecondaryTap_(openOnSecondaryTap),
      enabled_(enabled) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child) {
    // The button takes the presses over the child.
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(child);
  }
  if (enabled_) setCursor(Qt::PointingHandCursor);
}

QMenu* MenuButton::openMenu(QPoint globalPos) {
  if (!enabled_) return nullptr;
  lastMenu_ = buildPopupMenu(env_, entries_, this);
  lastMenu_->popup(globalPos);
  return lastMenu_;
}

void MenuButton::mousePressEvent(QMouseEvent* event) {
  if (!enabled_) return QWidget::mousePressEvent(event);
  longPressed_ = false;
  if (event->button() == Qt::LeftButton) {
    pressPos_ = event->position().toPoint();
    longPress_ = env_.clock().schedule(
        std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()), [this] {
          longPressed_ = true;
          openMenu(mapToGlobal(pressPos_));
        });
  }
  event->accept();
}

void MenuButton::mouseMoveEvent(QMouseEvent* event) {
  if ((event->position().toPoint() - pressPos_).manhattanLength() >
      QGuiApplication::styleHints()->startDragDistance())
    longPress_.reset();
  QWidget::mouseMoveEvent(event);
}

void MenuButton::mouseReleaseEvent(QMouseEvent* event) {
  longPress_.reset();
  if (!enabled_ || longPressed_ || !rect().contains(event->position().toPoint()))
    return QWidget::mouseReleaseEvent(event);
  const Qt::MouseButton opening = openOnSecondaryTap_ ? Qt::RightButton : Qt::LeftButton;
  if (event->button() == opening) openMenu(event->globalPosition().toPoint());
}

// --- Select field

QString selectFieldText(const std::vector<SelectChoice>& choices, std::optional<int> current) {
  if (!current || *current < 0 || *current >= static_cast<int>(choices.size())) return {};
  const auto& choice = choices[static_cast<std::size_t>(*current)];
  return choice.shortLabel.value_or(choice.label);
}

namespace {

// The native form's face: the shown text, opening the menu on a tap.
class NativeSelectFace : public ui_kit::TappableWidget {
 public:
  NativeSelectFace(UiEnvironment& env, const QString& text, std::function<void()> onTap, QWidget* parent)
      : TappableWidget(std::move(onTap), parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new ui_kit::FadingLabel(text, this);
    label->setFont(env.font(env.currentTheme().text.body));
    row->addWidget(label, 1);
    auto* arrow = new QLabel(ui_kit::iconText(ui_kit::Icon::dropDown), this);
    arrow->setFont(env.iconFont(18 * env.sizeFactor()));
    row->addWidget(arrow);
  }
};

}  // namespace

SelectField::SelectField(UiEnvironment& env, std::vector<SelectChoice> choices, std::optional<int> current,
                         std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent),
      env_(env),
      choices_(std::move(choices)),
      current_(current),
      onChanged_(std::move(onChanged)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* face = nullptr;
  if (env.uiSettings().preferNativePopupMenus) {
    native_ = new NativeSelectFace(
        env, text(), [this] { openNativeMenu(mapToGlobal(rect().bottomLeft())); }, this);
    face = native_;
  } else {
    std::vector<ui_kit::DropDownSelectionField::Entry> entries;
    for (const auto& c : choices_) entries.push_back({c.label, c.helpItem});
    dropDown_ = new ui_kit::DropDownSelectionField(
        env, std::move(entries),
        [this](std::optional<int> index) {
          if (index && onChanged_) onChanged_(*index);
        },
        this);
    dropDown_->setText(text());
    face = dropDown_;
  }
  layout->addWidget(face);
  if (current_ && *current_ >= 0 && *current_ < static_cast<int>(choices_.size()))
    ui_kit::setHelpItemOf(env, face, choices_[static_cast<std::size_t>(*current_)].helpItem);
}

QMenu* SelectField::openNativeMenu(QPoint globalPos) {
  std::vector<ui_kit::MenuEntry> entries;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    entries.push_back({choices_[i].label, choices_[i].helpItem,
                       [this, i] {
                         if (onChanged_) onChanged_(static_cast<int>(i));
                       },
                       std::nullopt});
  }
  QMenu* menu = buildPopupMenu(env_, entries, this);
  menu->popup(globalPos);
  return menu;
}

}  // namespace vornakit::controllers

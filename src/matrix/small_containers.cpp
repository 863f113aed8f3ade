/*
 * Widgets that draw their own background and text, or arrange widgets handed to them in a Qt
 * layout. Colours and fonts are read from the environment while painting, so a change of look
 * mostly needs a repaint; what is stored outside the painting (a fixed size, a size hint, the
 * style of a child label) is refreshed by the look watch that each widget holds. The widgets share
 * no state with each other beyond that environment, which they keep by reference and which must
 * outlive them.
 */
#include "matrix/small_containers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "ui_kit/help_hover.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {

LetterBadge::LetterBadge(ui_kit::UiEnvironment& env, QString text, QColor color,
                         std::optional<QColor> textColor, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)), color_(color), textColor_(textColor) {
  applySize();
  lookWatch_ = env.watchLook([this] {
    applySize();
    update();
  });
}

void LetterBadge::applySize() {
  // At a size factor of 1.5 the side is 37.5, which lround takes to 38.
  const int side = static_cast<int>(std::lround(env_.scaled(25)));
  setFixedSize(side, side);
}

void LetterBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color_);
  painter.drawRoundedRect(QRectF(rect()), 1, 1);
  ui_kit::TextStyle style = env_.currentTheme().text.body;
  style.pixelSize = 12.5;
  painter.setFont(env_.font(style));
  painter.setPen(textColor_.value_or(env_.currentTheme().colors.onSurface));
  // At a side of 25 this leaves 15 × 19 for the text. The clip cuts off what is longer; it is set
  // after the background, which would otherwise lose its edges.
  const QRect inner = rect().adjusted(5, 3, -5, -3);
  painter.setClipRect(inner);
  painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

ToggleIconButton::ToggleIconButton(ui_kit::UiEnvironment& env, ui_kit::Icon icon, bool on, QColor color,
                                   std::function<void()> onTap, std::optional<ui_kit::HelpItem> help,
                                   QWidget* parent)
    : QWidget(parent), env_(env), icon_(icon), on_(on), color_(color), onTap_(std::move(onTap)) {
  if (onTap_) setCursor(Qt::PointingHandCursor);
  ui_kit::HelpHover::attach(env, this, help);
  lookWatch_ = env.watchLook([this] {
    // The size hint depends on the size factor, so the layout has to ask for it again.
    updateGeometry();
    update();
  });
}

// A tap only runs the action and leaves on_ alone; the owner switches the state here.
void ToggleIconButton::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  update();
}

QColor ToggleIconButton::iconColor() const {
  return on_ ? ui_kit::contrastOverlayColor(color_) : env_.currentTheme().icon;
}

QSize ToggleIconButton::sizeHint() const {
  const int side = static_cast<int>(std::lround(env_.scaled(24)));
  return {side, side};
}

void ToggleIconButton::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that was pressed even when the pointer has left it, so the
  // position test drops a press that was dragged off. Other releases go to the base class, which
  // ignores them and so lets the parent have them.
  if (event->button() == Qt::LeftButton && onTap_ && rect().contains(event->position().toPoint())) {
    onTap_();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void ToggleIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (on_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
  }
  // The smaller side decides: 30 × 24 gives an icon of 19.2.
  painter.setFont(env_.iconFont(std::min(width(), height()) * 0.8));
  painter.setPen(iconColor());
  painter.drawText(rect(), Qt::AlignCenter, ui_kit::iconText(icon_));
}

SideTabPanel::SideTabPanel(ui_kit::UiEnvironment& env, QWidget* content, int level, bool squareBottomLeft,
                           QWidget* parent)
    : QWidget(parent), env_(env), level_(level), squareBottomLeft_(squareBottomLeft) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 0);
  // The layout makes the panel the parent, and so the owner, of the content.
  layout->addWidget(content);
  lookWatch_ = env.watchLook([this] { update(); });
}

void SideTabPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(rect());
  // Half of each side is the limit, so that the two left arcs cannot overlap: a radius of 10 on a
  // height of 12 becomes 6.
  const double radius = std::min({env_.cornerRadius(), r.width() / 2, r.height() / 2});
  QPainterPath path;
  // Runs clockwise from the top right corner. Qt counts arc angles counter-clockwise from three
  // o'clock, so the bottom arc goes from 270 (bottom) by -90 to 180 (left), and the top one from
  // 180 to 90 (top).
  path.moveTo(r.right(), r.top());
  path.lineTo(r.right(), r.bottom());
  if (squareBottomLeft_ || radius <= 0) {
    path.lineTo(r.left(), r.bottom());
  } else {
    path.lineTo(r.left() + radius, r.bottom());
    path.arcTo(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
  }
  // With a radius of 0 this is the corner itself, and the arc is left out.
  path.lineTo(r.left(), r.top() + radius);
  if (radius > 0) path.arcTo(r.left(), r.top(), 2 * radius, 2 * radius, 180, -90);
  path.closeSubpath();
  painter.fillPath(path, ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), level_));
}

ui_kit::HelpItem ToolbarGroup::helpFor(const QString& title, const std::optional<ui_kit::HelpItem>& help) {
  auto base = ui_kit::HelpItem::titledOnly(title);
  base.tooltip = false;
  return ui_kit::mergeHelpItem(base, help);
}

ToolbarGroup::ToolbarGroup(ui_kit::UiEnvironment& env, const QString& title,
                           const std::vector<QWidget*>& controls, const std::optional<ui_kit::HelpItem>& help,
                           QWidget* parent)
    : QWidget(parent), env_(env) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 2, 6, 4);
  column->setSpacing(2);
  title_ = ui_kit::makePlainLabel(title);
  column->addWidget(title_);
  row_ = new QWidget;
  auto* row = new QHBoxLayout(row_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  for (auto* control : controls) row->addWidget(control);
  // The stretch gives spare height to the controls rather than to the title.
  column->addWidget(row_, 1);
  ui_kit::HelpHover::attach(env, this, helpFor(title, help));
  // The title is a child label that keeps its style until it is set again, while the box's colour
  // is read on painting: hence both a restyle and an update. The direct call below styles the
  // title before any change of look.
  const auto applyLook = [this] {
    ui_kit::applyTextStyle(env_, title_, env_.currentTheme().text.smallLabel,
                           env_.currentTheme().colors.onSurfaceVariant);
    update();
  };
  applyLook();
  lookWatch_ = env.watchLook(applyLook);
}

void ToolbarGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 0));
  painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

FramedValueField::FramedValueField(ui_kit::UiEnvironment& env, ui_kit::NumberFieldConfig config,
                                   QWidget* parent)
    : QWidget(parent), env_(env) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  field_ = new ui_kit::NumberField(env, std::move(config));
  layout->addWidget(field_);
  lookWatch_ = env.watchLook([this] { update(); });
}

void FramedValueField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 8));
  const double radius = std::min({env_.cornerRadius(), width() / 2.0, height() / 2.0});
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

KeyValueTable::KeyValueTable(ui_kit::UiEnvironment& env, std::vector<KeyValueEntry> entries, int columnCount,
                             QWidget* parent)
    : QWidget(parent), env_(env) {
  // Only whether the count is above 0 matters: 1 and 5 both give one column of labels and one of
  // values.
  if (columnCount > 0) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 0);
    grid->setColumnMinimumWidth(1, kValueColumnWidth);
    const int extent = static_cast<int>(std::lround(env.scaled(30)));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      auto* label = ui_kit::makePlainLabel(entries[i].label);
      label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
      entries[i].value->setFixedWidth(kValueColumnWidth);
      grid->setRowMinimumHeight(i, extent);
      grid->addWidget(label, i, 0, Qt::AlignVCenter);
      grid->addWidget(entries[i].value, i, 1, Qt::AlignVCenter);
      labels_.push_back(label);
    }
  } else {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (auto& entry : entries) {
      auto* rowView = new QWidget;
      auto* row = new QHBoxLayout(rowView);
      row->setContentsMargins(0, 4, 0, 4);
      auto* label = ui_kit::makePlainLabel(entry.label);
      row->addWidget(label);
      row->addWidget(entry.value, 1);
      column->addWidget(rowView);
      labels_.push_back(label);
    }
  }
  // Goes over labels_, so it has to wait until both branches have filled them.
  applyLook();
  lookWatch_ = env.watchLook([this] { applyLook(); });
}

void KeyValueTable::applyLook() {
  // A copy, so that the heavier weight stays out of the theme.
  ui_kit::TextStyle style = env_.currentTheme().text.label;
  style.weight = 700;
  for (auto* label : labels_)
    ui_kit::applyTextStyle(env_, label, style, env_.currentTheme().colors.onSurfaceVariant);
}

}  // namespace vornakit::matrix

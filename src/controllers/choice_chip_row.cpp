/*
 * Lays out and paints a row of chips that wraps to the width it is given. The row makes one chip
 * per entry and hands a tap callback only to chips that may be chosen; having one or not then
 * decides how a chip is enabled and painted. A chip's selection is fixed when it is built, so
 * showing another choice takes a new row. The layout measures and places with the same routine, so
 * the height it reports for a width is the height it then uses.
 */
#include "controllers/choice_chip_row.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui_kit/help_attach.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers {

WrapLayout::WrapLayout(int spacing, int runSpacing, QWidget* parent)
    : QLayout(parent), spacing_(spacing), runSpacing_(runSpacing) {
  setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
  // The layout owns its items until takeAt() hands one over; from then on the caller must delete
  // it.
  for (auto* item : items_) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) {
  items_.push_back(item);
}

QLayoutItem* WrapLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index) {
  // Null past the end is what stops the usual Qt loop that takes item 0 until nothing is left.
  if (index < 0 || index >= count()) return nullptr;
  auto* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  return item;
}

int WrapLayout::heightForWidth(int width) const {
  return arrange(QRect(0, 0, width, 0), false);
}

QSize WrapLayout::sizeHint() const {
  return minimumSize();
}

QSize WrapLayout::minimumSize() const {
  QSize size;
  // The widest single item sets the minimum width, as each item can have a run to itself; the
  // height of several runs comes only from heightForWidth().
  for (const auto* item : items_) size = size.expandedTo(item->minimumSize());
  const auto m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void WrapLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool apply) const {
  const auto area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int runHeight = 0;
  for (auto* item : items_) {
    // Items of hidden widgets are empty: they take neither room nor spacing.
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // QRect::right() is x + width - 1, hence the + 1. In an area 100 wide with spacing 4, a chip
    // of 48 is followed by one at 52: 48 wide it ends at 100 and stays, 49 wide it wraps. The
    // first item of a run is not wrapped, so an item wider than the area leaves no empty run
    // before it.
    if (x > area.x() && x + hint.width() > area.right() + 1) {
      x = area.x();
      y += runHeight + runSpacing_;
      runHeight = 0;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + spacing_;
    runHeight = std::max(runHeight, hint.height());
  }
  return y + runHeight - rect.y() + contentsMargins().bottom();
}

ChoiceChip::ChoiceChip(ui_kit::UiEnvironment& env, QString label, bool selected,
                       std::function<void()> onSelect, QWidget* parent)
    : TappableWidget(std::move(onSelect), parent), env_(env), label_(std::move(label)), selected_(selected) {
  setAccessibleName(label_);
  // The row gives the selected chip no callback, yet it must not count as disabled.
  setEnabled(isTappable() || selected_);
}

QSize ChoiceChip::sizeHint() const {
  const QFontMetrics metrics(env_.font(env_.currentTheme().text.label));
  return {metrics.horizontalAdvance(label_) + static_cast<int>(std::lround(env_.scaled(24))),
          static_cast<int>(std::lround(env_.scaled(30)))};
}

void ChoiceChip::paintEvent(QPaintEvent*) {
  const auto& theme = env_.currentTheme();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards, so that the outline of width 1 is not cut off at the widget's edge.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = env_.scaled(8);
  QColor fill = selected_ ? theme.colors.secondaryContainer : Qt::transparent;
  if (isHovered() && isTappable() && !selected_) {
    fill = theme.colors.onSurface;
    fill.setAlphaF(0.08F);
  }
  p.setPen(selected_ ? Qt::NoPen : QPen(theme.colors.outline, 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, radius, radius);
  p.setFont(env_.font(theme.text.label));
  QColor text = selected_ ? theme.colors.onSecondaryContainer : theme.colors.onSurfaceVariant;
  if (!isTappable() && !selected_) text = theme.disabled;
  p.setPen(text);
  p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, label_);
}

ChoiceChipRowBase::ChoiceChipRowBase(ui_kit::UiEnvironment& env, std::vector<ChoiceChipEntry> entries,
                                     std::optional<std::size_t> selected,
                                     std::function<void(std::size_t)> onSelect, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new WrapLayout(4, 6, this);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An empty selection equals no position, so then no chip is selected.
    const bool isSelected = selected == i;
    std::function<void()> tap;
    // The selected chip stays as it is; without a callback no chip is selectable.
    if (onSelect && !isSelected) tap = [onSelect, i] { onSelect(i); };
    auto* chip = new ChoiceChip(env, entries[i].label, isSelected, std::move(tap), this);
    if (entries[i].helpItem) ui_kit::setHelpItemOf(env, chip, entries[i].helpItem);
    layout->addWidget(chip);
    chips_.push_back(chip);
  }
}

}  // namespace vornakit::controllers

/*
 * Orders a slot's clips, builds one chip for each clip that has an entry, and places the chips in
 * centred, wrapping lines. Display position and clip index are separate: rebuild walks the sorted
 * positions, but each chip reports its own clip index to onPick. One routine, arrange, both
 * measures and places, so the height the layout announces matches the lines it later draws.
 */
#include "matrix/slot_clip_picker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QString>

namespace vornakit::matrix {

// Returns positions, not clips, so callers can still tell the primary one as position 0. For the
// names "Z", "b", "A" the result is 0, 2, 1: the first stays in front whatever its name.
std::vector<std::size_t> slotClipPickerOrder(const std::vector<SlotClip>& clips) {
  // Must come first, as size() - 1 below would wrap around for an empty list.
  if (clips.empty()) return {};
  std::vector<std::size_t> others(clips.size() - 1);
  std::iota(others.begin(), others.end(), std::size_t{1});
  // QString compares UTF-16 code units, which UTF-8 bytes do not always agree with.
  std::vector<QString> names;
  // Includes the first clip's name, though it is not sorted, so that names and clips share the
  // same positions.
  for (const auto& clip : clips)
    names.push_back(QString::fromStdString(clip.clip.name.value_or(std::string())));
  std::stable_sort(others.begin(), others.end(),
                   [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  std::vector<std::size_t> order{0};
  order.insert(order.end(), others.begin(), others.end());
  return order;
}

// The layout owns its items, and QLayout leaves deleting them to the subclass. Deleting a widget's
// item does not delete the widget, which belongs to its parent.
CentredFlowLayout::~CentredFlowLayout() {
  for (auto* item : items_) delete item;
}

void CentredFlowLayout::setGaps(double spacing, double verticalMargin) {
  spacing_ = static_cast<int>(std::lround(spacing));
  margin_ = static_cast<int>(std::lround(verticalMargin));
  invalidate();
}

QLayoutItem* CentredFlowLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// Ownership passes to the caller, as Qt expects of takeAt; the destructor no longer sees the item.
QLayoutItem* CentredFlowLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  auto* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  return item;
}

int CentredFlowLayout::heightForWidth(int width) const {
  return arrange(QRect(0, 0, width, 0), false);
}

QSize CentredFlowLayout::sizeHint() const {
  // One line of everything.
  int width = 0;
  for (auto* item : items_) width += item->sizeHint().width() + (width > 0 ? spacing_ : 0);
  return {width, arrange(QRect(0, 0, std::max(width, 1), 0), false)};
}

// Wide enough for the widest single item, since lines can wrap down to one item each.
QSize CentredFlowLayout::minimumSize() const {
  int width = 0;
  for (auto* item : items_) width = std::max(width, item->minimumSize().width());
  return {width, 2 * margin_};
}

void CentredFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

// With widths 50, 40 and 30, height 20, spacing 10 and margin 4, a width of 140 fits one line and
// gives 4 + 20 + 4 = 28. At 139 the third item wraps: 4 + 20 + 10 + 20 + 4 = 58.
int CentredFlowLayout::arrange(const QRect& rect, bool apply) const {
  int y = rect.top() + margin_;
  std::size_t first = 0;
  while (first < items_.size()) {
    // Fill a line: at least one item, more while they fit.
    std::size_t end = first;
    int lineWidth = 0;
    int lineHeight = 0;
    while (end < items_.size()) {
      const QSize size = items_[end]->sizeHint();
      const int next = lineWidth + (end > first ? spacing_ : 0) + size.width();
      // The first item of a line is taken even if too wide; without that, `first` would not
      // advance and the outer loop would never end.
      if (end > first && next > rect.width()) break;
      lineWidth = next;
      lineHeight = std::max(lineHeight, size.height());
      ++end;
    }
    if (apply) {
      // An overwide line starts at the left edge instead of at a negative offset.
      int x = rect.left() + std::max(0, (rect.width() - lineWidth) / 2);
      for (std::size_t i = first; i < end; ++i) {
        const QSize size = items_[i]->sizeHint();
        items_[i]->setGeometry(QRect(QPoint(x, y + (lineHeight - size.height()) / 2), size));
        x += size.width() + spacing_;
      }
    }
    y += lineHeight;
    first = end;
    if (first < items_.size()) y += spacing_;
  }
  return y + margin_ - rect.top();
}

SlotClipPicker::SlotClipPicker(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               SlotClipPickerInput input, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), input_(std::move(input)) {
  layout_ = new CentredFlowLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  // The callback uses layout_, so the layout has to exist before this. Only the spacing follows
  // the scale; the margin stays 4.
  lookWatch_ = env_.watchLook([this] { layout_->setGaps(env_.scaled(10), 4); });
  layout_->setGaps(env_.scaled(10), 4);
  rebuild();
}

void SlotClipPicker::rebuild() {
  for (auto* chip : chips_) delete chip;
  chips_.clear();
  for (const std::size_t position : slotClipPickerOrder(input_.clips)) {
    const auto& entry = input_.clips[position].entry;
    if (!entry) continue;
    // The primary chip stands for index 0; the others for their own clip index.
    const std::int64_t clipIndex = position == 0 ? 0 : entry->address.clipIndex;
    ClipChipInput chip{.clip = entry,
                       .matrixSettings = input_.matrixSettings,
                       .columnColor = input_.columnColor,
                       .picked = clipIndex == input_.pickedIndex,
                       .primary = position == 0,
                       .slotPlayState = input_.slotPlayState,
                       .onTap = [onPick = input_.onPick, clipIndex] {
                         // Captures copies of the handler and index, not the picker, and an unset
                         // handler makes the tap do nothing.
                         if (onPick) onPick(clipIndex);
                       }};
    auto* view = new ClipChip(env_, container_, std::move(chip), this);
    layout_->addWidget(view);
    chips_.push_back(view);
  }
}

}  // namespace vornakit::matrix

/*
 * Keeps the filtered order, the highlight and the scroll offset of a list in step with its keys.
 * Every refilter rebuilds a list of indices into the full key list, and positions elsewhere count
 * within that shorter list. The highlight is stored as a key, not a position, so it can outlive a
 * refilter that hides or moves its entry. Scrolling relies on the entry extent and viewport height
 * having been set beforehand.
 */
#include "ui_kit/selection_list_logic.h"

#include <algorithm>
#include <cmath>

namespace vornakit::ui_kit {

SelectionListLogic::SelectionListLogic(std::vector<std::optional<QString>> keys, Matches matches)
    : keys_(std::move(keys)), matches_(std::move(matches)) {
  refilter();
}

void SelectionListLogic::refilter() {
  filtered_.clear();
  for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
    // Without a matcher every value passes. If only the third of three values passes, filtered_ is
    // {2}: position 0 then stands for index 2.
    if (!matches_ || matches_(i, searchText_)) filtered_.push_back(i);
  }
}

void SelectionListLogic::open(const std::optional<QString>& initialKey) {
  highlightedKey_ = initialKey;
  searchText_.clear();
  refilter();
}

void SelectionListLogic::setSearchText(const QString& text) {
  searchText_ = text;
  refilter();
  highlightedKey_ = filtered_.empty() ? std::nullopt : keyAtPosition(0);
}

bool SelectionListLogic::setValues(std::vector<std::optional<QString>> keys, Matches matches) {
  matches_ = std::move(matches);
  if (keys == keys_) return false;
  keys_ = std::move(keys);
  refilter();
  return true;
}

std::optional<int> SelectionListLogic::highlightedPosition() const {
  // Two empty optionals compare equal, so without this return a missing highlight would match an
  // entry that has no key.
  if (!highlightedKey_) return std::nullopt;
  for (int p = 0; p < static_cast<int>(filtered_.size()); ++p) {
    if (keys_[static_cast<std::size_t>(filtered_[static_cast<std::size_t>(p)])] == highlightedKey_) return p;
  }
  return std::nullopt;
}

std::optional<QString> SelectionListLogic::keyAtPosition(int position) const {
  if (position < 0 || position >= static_cast<int>(filtered_.size())) return std::nullopt;
  return keys_[static_cast<std::size_t>(filtered_[static_cast<std::size_t>(position)])];
}

std::optional<int> SelectionListLogic::move(Step step) {
  const int count = static_cast<int>(filtered_.size());
  if (count == 0) return std::nullopt;
  const auto current = highlightedPosition();
  int next;
  if (!current) {
    next = step == Step::down ? 0 : count - 1;
  } else {
    // Wraps at both ends: with three entries, Down from 2 gives 3 and then 0, Up from 0 gives -1
    // and then 2.
    next = *current + (step == Step::down ? 1 : -1);
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
  }
  highlightedKey_ = keyAtPosition(next);
  ensureEntryVisible(next, step == Step::down ? 0.9 : 0);
  return next;
}

double SelectionListLogic::maxScrollOffset() const {
  const double content = (static_cast<double>(filtered_.size()) + trailingRows_) * entryExtent_;
  return std::max(0.0, content - viewportHeight_);
}

void SelectionListLogic::setScrollOffset(double offset) {
  // With 10 entries, one trailing row, extent 40 and viewport 300 the maximum is 440 - 300 = 140,
  // so scrolling to position 9 asks for 360 and stops at 140.
  scrollOffset_ = std::clamp(offset, 0.0, maxScrollOffset());
}

int SelectionListLogic::visibleEntryCount() const {
  if (entryExtent_ <= 0) return 0;
  // Rounds to the nearest row: 300 / 40 = 7.5 counts as 8.
  return static_cast<int>(std::lround(viewportHeight_ / entryExtent_));
}

bool SelectionListLogic::isEntryVisible(int position) const {
  const double top = position * entryExtent_;
  return top >= scrollOffset_ && top + entryExtent_ <= scrollOffset_ + viewportHeight_;
}

void SelectionListLogic::scrollToEntry(int position) {
  setScrollOffset(position * entryExtent_);
}

void SelectionListLogic::ensureEntryVisible(int position, double /*alignment*/) {
  if (isEntryVisible(position)) {
    if (visibleEntryCount() == static_cast<int>(filtered_.size())) setScrollOffset(0);
    return;
  }
  scrollToEntry(position);
}

}  // namespace vornakit::ui_kit

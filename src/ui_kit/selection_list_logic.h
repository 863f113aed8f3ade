#pragma once
// What a searchable selection list decides, without widgets: filtering, the highlighted entry, keyboard
// navigation with wrap-around and the scroll offsets that keep an entry in view. Entries are the positions
// of the caller's values; the list knows them by their keys.
#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace vornakit::ui_kit {

class SelectionListLogic {
 public:
  using Matches = std::function<bool(int index, const QString& filter)>;

  // Arrow Up and Arrow Down.
  enum class Step { up, down };

  SelectionListLogic(std::vector<std::optional<QString>> keys, Matches matches);

  // --- Filtering and highlight
  // Opening: highlight the initial key, filter with the empty text.
  void open(const std::optional<QString>& initialKey);
  // Typing: filter with the new text and highlight the first entry (none when empty).
  void setSearchText(const QString& text);
  // New values (keys in display order): filtered again with the current text; true when they differ.
  // `matches` replaces the filter (it usually reads the new values).
  bool setValues(std::vector<std::optional<QString>> keys, Matches matches);
  const QString& searchText() const { return searchText_; }
  // Indices into the full list of the values that pass the filter, in order.
  const std::vector<int>& filtered() const { return filtered_; }
  const std::optional<QString>& highlightedKey() const { return highlightedKey_; }
  void setHighlightedKey(const std::optional<QString>& key) { highlightedKey_ = key; }
  // Position in filtered() of the entry whose key is the highlighted one.
  std::optional<int> highlightedPosition() const;
  std::optional<QString> keyAtPosition(int position) const;
  // Moves the highlight with wrap-around; with nothing highlighted Down goes to the first entry, Up to the
  // last. Returns the new position (none when the list is empty).
  std::optional<int> move(Step step);

  // --- Scrolling (logical pixels)
  void setEntryExtent(double extent) { entryExtent_ = extent; }
  double entryExtent() const { return entryExtent_; }
  void setViewportHeight(double height) { viewportHeight_ = height; }
  double viewportHeight() const { return viewportHeight_; }
  // Extra rows after the entries (the none entry) that count for the scroll range.
  void setTrailingRows(int rows) { trailingRows_ = rows; }
  double scrollOffset() const { return scrollOffset_; }
  void setScrollOffset(double offset);
  double maxScrollOffset() const;
  int visibleEntryCount() const;
  bool isEntryVisible(int position) const;
  void scrollToEntry(int position);
  // Already wholly visible: to the top when every filtered entry fits, else unchanged; otherwise the entry
  // becomes the first one shown. The alignment does not change the result.
  void ensureEntryVisible(int position, double alignment = 0);

 private:
  void refilter();

  std::vector<std::optional<QString>> keys_;
  Matches matches_;
  QString searchText_;
  std::vector<int> filtered_;
  std::optional<QString> highlightedKey_;
  double entryExtent_ = 40;
  double viewportHeight_ = 0;
  double scrollOffset_ = 0;
  int trailingRows_ = 0;
};

}  // namespace vornakit::ui_kit

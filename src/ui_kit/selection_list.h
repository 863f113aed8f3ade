#pragma once
// The searchable selection list that every picker shares: a search line, a keyboard-navigable list of
// fixed-height entries and an optional detail panel beside it. Values are of any type; the list knows them
// by a text key and shows them through builders the caller supplies.
//
//   SelectionListConfig<Mode> config;
//   config.values = modes;
//   config.keyOf = [](const Mode& m) { return std::optional<QString>(m.id); };
//   config.matches = [](const Mode& m, const QString& f) { return m.label.contains(f, Qt::CaseInsensitive);
//   }; config.title = [](int, const Mode& m) { return new FadingLabel(m.label); }; config.onSelected =
//   [](std::optional<QString> key) { ... }; auto* list = new SelectionListView(env, config.toSpec(), parent);
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/selection_list_logic.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/ui_environment.h"

class QLabel;
class QVBoxLayout;
class QStackedWidget;

namespace vornakit::ui_kit {

// The list's configuration with the value type erased: builders take the index in the full list.
struct SelectionListSpec {
  int count = 0;
  std::function<std::optional<QString>(int index)> keyOf;
  std::function<bool(int index, const QString& filter)> matches;
  std::function<QWidget*(int index)> title;  // required
  std::function<QWidget*(int index)> leading, subtitle, trailing;
  std::optional<QString> initialKey;
  std::optional<QString> noneLabel;
  // Index of the highlighted value, or none.
  std::function<QWidget*(std::optional<int> index)> detail;
  QString emptyText;
  std::vector<QWidget*> extraSearchLineViews;  // owned by the list
  double baseEntryHeight = 40;
  std::function<void(const std::optional<QString>& key)> onSelected;
};

template <class T>
struct SelectionListConfig {
  std::vector<T> values;
  std::function<std::optional<QString>(const T&)> keyOf;
  std::function<bool(const T&, const QString&)> matches;
  std::function<QWidget*(int, const T&)> title, leading, subtitle, trailing;
  std::optional<QString> initialKey;
  std::optional<QString> noneLabel;
  std::function<QWidget*(const T*)> detail;
  QString emptyText;
  std::vector<QWidget*> extraSearchLineViews;
  double baseEntryHeight = 40;
  std::function<void(const std::optional<QString>&)> onSelected;

  SelectionListSpec toSpec() const {
    auto shared = std::make_shared<std::vector<T>>(values);
    auto at = [shared](int i) -> const T& { return (*shared)[static_cast<std::size_t>(i)]; };
    auto wrap = [at](const std::function<QWidget*(int, const T&)>& f) -> std::function<QWidget*(int)> {
      if (!f) return {};
      return [f, at](int i) { return f(i, at(i)); };
    };
    SelectionListSpec spec;
    spec.count = static_cast<int>(shared->size());
    spec.keyOf = [f = keyOf, at](int i) { return f ? f(at(i)) : std::nullopt; };
    if (matches) spec.matches = [f = matches, at](int i, const QString& text) { return f(at(i), text); };
    spec.title = wrap(title);
    spec.leading = wrap(leading);
    spec.subtitle = wrap(subtitle);
    spec.trailing = wrap(trailing);
    spec.initialKey = initialKey;
    spec.noneLabel = noneLabel;
    if (detail) {
      spec.detail = [f = detail, at](std::optional<int> i) { return f(i ? &at(*i) : nullptr); };
    }
    spec.emptyText = emptyText;
    spec.extraSearchLineViews = extraSearchLineViews;
    spec.baseEntryHeight = baseEntryHeight;
    spec.onSelected = onSelected;
    return spec;
  }
};

class SelectionListEntry;

class SelectionListView : public QWidget {
 public:
  static constexpr std::chrono::microseconds kOpenScrollDelay{1'000};

  SelectionListView(UiEnvironment& env, SelectionListSpec spec, QWidget* parent = nullptr);
  ~SelectionListView() override;

  // New values; when their keys differ from the previous ones the list is filtered again and the
  // highlighted entry (the first when none) is made visible after the frame. A different initial key is
  // highlighted and made visible as on opening. With `valuesChanged` the entries are built again also
  // for the same keys (what they show changed). The search line stays as the user left it.
  void setSpec(SelectionListSpec spec, bool valuesChanged = false);

  const SelectionListLogic& logic() const { return logic_; }
  QLineEdit* searchField() const { return search_; }
  double entryExtent() const;
  // The entry widgets shown now, in display order (the none entry last, when offered).
  std::vector<SelectionListEntry*> entries() const { return entries_; }
  bool showsEmptyText() const;
  QScrollArea* listArea() const { return listArea_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class SelectionListEntry;
  std::vector<std::optional<QString>> keys() const;
  void rebuildEntries();
  void refreshHighlight();
  void rebuildDetail();
  void syncScroll();
  void revealInitialEntry();
  void afterFrame(std::function<void()> action);
  void entryHovered(SelectionListEntry* entry, bool hovered);
  void entryTapped(SelectionListEntry* entry);

  UiEnvironment& env_;
  SelectionListSpec spec_;
  SelectionListLogic logic_;
  QLineEdit* search_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QLabel* empty_ = nullptr;
  QScrollArea* listArea_ = nullptr;
  QWidget* listContent_ = nullptr;
  QVBoxLayout* listLayout_ = nullptr;
  QScrollArea* detailArea_ = nullptr;
  std::vector<SelectionListEntry*> entries_;
  platform::Subscription pending_;
  platform::Subscription lookWatch_;
  bool opened_ = false;
};

// One dense list tile: the builders' views in a row, drawn selected while its key is the highlighted one.
class SelectionListEntry : public QWidget {
 public:
  SelectionListEntry(SelectionListView& list, std::optional<int> index, std::optional<QString> key);
  std::optional<int> index() const { return index_; }
  const std::optional<QString>& key() const { return key_; }
  bool isNoneEntry() const { return !index_; }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SelectionListView& list_;
  std::optional<int> index_;
  std::optional<QString> key_;
  bool selected_ = false;
};

// A text field with a menu of entries: typing filters the menu, arrows move the highlight, Enter takes the
// highlighted entry (its label into the field, cursor at the end) or none while the menu is open.
class DropDownSelectionField : public TextEntryField {
 public:
  struct Entry {
    QString label;
    std::optional<HelpItem> helpItem;
  };
  // The callback gets the index of the chosen entry, or none.
  DropDownSelectionField(UiEnvironment& env, std::vector<Entry> entries,
                         std::function<void(std::optional<int>)> onSelected, QWidget* parent = nullptr);
  void openMenu();
  void closeMenu();
  bool isMenuOpen() const { return menuOpen_; }
  const SelectionListLogic& logic() const { return logic_; }
  // The labels of the entries the menu lists now.
  QStringList menuLabels() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void submit();
  void rebuildMenu();

  UiEnvironment& env_;
  std::vector<Entry> entries_;
  std::function<void(std::optional<int>)> onSelected_;
  SelectionListLogic logic_;
  QPointer<QWidget> menu_;
  bool menuOpen_ = false;
};

// A drop area that never takes a drop: while something is dragged over it, the scroll bar moves by `step`
// pixels per frame (negative steps scroll back).
class DragAutoScrollZone : public QWidget {
 public:
  DragAutoScrollZone(UiEnvironment& env, class QScrollBar* scrollBar, int step, QWidget* parent = nullptr);
  bool isTicking() const { return ticker_.active(); }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  UiEnvironment& env_;
  QPointer<class QScrollBar> scrollBar_;
  int step_;
  platform::Subscription ticker_;
};

}  // namespace vornakit::ui_kit

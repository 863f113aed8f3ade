/*
 * Provides a searchable selection list, a text field with a drop-down menu, and a zone that
 * scrolls a bar while something is dragged over it. The list and the field both leave filtering
 * and highlighting to a SelectionListLogic and treat their widgets as a picture of it. Input such
 * as typing, arrow keys, hovering or a tap changes the logic first; the rows or the menu are then
 * rebuilt or marked to match. In the list, scrolling runs in both directions: syncScroll() pushes
 * the logic's offset to the scroll bar, and the bar reports its value back. Positions count
 * filtered rows while indices count all entries, so a position has to go through filtered() before
 * it is used as an index.
 */
#include "ui_kit/selection_list.h"

#include <cmath>

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui_kit/blink_clock.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icons.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

QLabel* iconLabel(UiEnvironment& env, Icon icon, double size, QWidget* parent) {
  auto* label = new QLabel(iconText(icon), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(env.iconFont(size));
  return label;
}

}  // namespace

// keys() reads spec_, so spec_ has to be initialised before logic_.
SelectionListView::SelectionListView(UiEnvironment& env, SelectionListSpec spec, QWidget* parent)
    : QWidget(parent), env_(env), spec_(std::move(spec)), logic_(keys(), spec_.matches) {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  outer->addLayout(column, 1);

  auto* searchLine = new QHBoxLayout();
  searchLine->setContentsMargins(16, 10, 16, 10);
  searchLine->setSpacing(0);
  searchLine->addWidget(iconLabel(env_, Icon::search, 24, this));
  searchLine->addSpacing(10);
  search_ = new TextEntryField(env_, {}, this);
  // The filter sees the arrow keys before the line edit does, so the list can be moved through
  // while the focus stays in the search field.
  search_->installEventFilter(this);
  searchLine->addWidget(search_, 1);
  for (QWidget* extra : spec_.extraSearchLineViews) {
    searchLine->addSpacing(8);
    extra->setParent(this);
    searchLine->addWidget(extra);
  }
  column->addLayout(searchLine);

  stack_ = new QStackedWidget(this);
  empty_ = new QLabel(stack_);
  empty_->setTextFormat(Qt::PlainText);
  empty_->setAlignment(Qt::AlignCenter);
  listArea_ = new QScrollArea(stack_);
  listArea_->setFrameShape(QFrame::NoFrame);
  // The content isn't resized by the scroll area: rebuildEntries() sets its size, and
  // eventFilter() keeps its width equal to the viewport's.
  listArea_->setWidgetResizable(false);
  listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listContent_ = new QWidget();
  listLayout_ = new QVBoxLayout(listContent_);
  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(0);
  listArea_->setWidget(listContent_);
  listArea_->viewport()->installEventFilter(this);
  stack_->addWidget(empty_);
  stack_->addWidget(listArea_);
  column->addWidget(stack_, 1);
  // Scrolling by wheel or bar has to reach the logic too, or the next arrow key would calculate
  // from an outdated offset.
  connect(listArea_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int value) { logic_.setScrollOffset(value); });

  // The second column is created only here; without it rebuildDetail() returns at once.
  if (spec_.detail) {
    detailArea_ = new QScrollArea(this);
    detailArea_->setFrameShape(QFrame::NoFrame);
    detailArea_->setWidgetResizable(true);
    outer->addWidget(detailArea_, 1);
  }

  // textEdited fires for the user's typing only, not for text set by code.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    logic_.setSearchText(text);
    rebuildEntries();
    // The jump to the top waits until the new rows have been laid out, since the scroll bar's
    // range still belongs to the old ones.
    afterFrame([this] {
      logic_.setScrollOffset(0);
      syncScroll();
    });
  });
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    // With nothing highlighted this reports a null key, the same as a tap on the none entry.
    if (spec_.onSelected) spec_.onSelected(logic_.highlightedKey());
  });
  // Entries read fonts, colours and height when they are built, so a changed look needs new ones
  // rather than a repaint.
  lookWatch_ = env_.watchLook([this] { rebuildEntries(); });

  // Opening.
  logic_.open(spec_.initialKey);
  rebuildEntries();
  search_->setFocus();
  revealInitialEntry();
}

void SelectionListView::revealInitialEntry() {
  // Once the list has been laid out.
  pending_ = env_.clock().schedule(kOpenScrollDelay, [this] {
    if (auto p = logic_.highlightedPosition()) logic_.ensureEntryVisible(*p, 0.5);
    syncScroll();
  });
}

SelectionListView::~SelectionListView() = default;

std::vector<std::optional<QString>> SelectionListView::keys() const {
  std::vector<std::optional<QString>> result;
  // A negative count would turn into a huge size in the cast, so it is held at 0; the loop then
  // adds nothing.
  result.reserve(static_cast<std::size_t>(std::max(0, spec_.count)));
  // Element i belongs to entry i, so an entry without a key still takes its place as a null.
  for (int i = 0; i < spec_.count; ++i) result.push_back(spec_.keyOf ? spec_.keyOf(i) : std::nullopt);
  return result;
}

// Replaces the configuration while the view stays open. Rows are rebuilt if the logic reports new
// values or if the caller passes valuesChanged, which serves for a change the keys don't show,
// such as a new title for the same key.
void SelectionListView::setSpec(SelectionListSpec spec, bool valuesChanged) {
  // The search-line views stay those of the first configuration.
  for (QWidget* extra : spec.extraSearchLineViews) {
    // The view takes over the widgets passed in: those that aren't its children already are
    // deleted, because the search line keeps its first set.
    if (extra && extra->parent() != this) delete extra;
  }
  spec.extraSearchLineViews = spec_.extraSearchLineViews;
  // A new initial key selects its entry as on opening; the same one leaves the user's highlight alone.
  const bool newInitialKey = spec.initialKey != spec_.initialKey;
  // The comparison of the initial keys above has to come before this line, which overwrites the
  // old one.
  spec_ = std::move(spec);
  const bool newValues = logic_.setValues(keys(), spec_.matches);
  if (newInitialKey) logic_.setHighlightedKey(spec_.initialKey);
  if (newValues || valuesChanged) {
    rebuildEntries();
  } else if (newInitialKey) {
    refreshHighlight();
  }
  if (newInitialKey) {
    revealInitialEntry();
    return;
  }
  if (!newValues) return;
  afterFrame([this] {
    // With nothing highlighted the list goes back to its first row.
    logic_.ensureEntryVisible(logic_.highlightedPosition().value_or(0));
    syncScroll();
  });
}

double SelectionListView::entryExtent() const {
  // A base height of 48 at a size factor of 1.25 gives 60.
  return spec_.baseEntryHeight * env_.sizeFactor();
}

bool SelectionListView::showsEmptyText() const {
  return stack_->currentWidget() == empty_;
}

void SelectionListView::afterFrame(std::function<void()> action) {
  pending_ = env_.clock().schedule(std::chrono::microseconds(0), std::move(action));
}

void SelectionListView::rebuildEntries() {
  // Deleting a widget also takes it out of its layout, so the layout is empty before the new rows
  // are added.
  for (SelectionListEntry* entry : entries_) delete entry;
  entries_.clear();
  logic_.setEntryExtent(entryExtent());
  empty_->setText(spec_.emptyText);
  // Only matching entries count here. With no match the empty text takes the place of the whole
  // list, the none entry included.
  const bool none = logic_.filtered().empty();
  stack_->setCurrentWidget(none ? static_cast<QWidget*>(empty_) : listArea_);
  const int extent = static_cast<int>(std::lround(entryExtent()));
  for (int index : logic_.filtered()) {
    auto* entry = new SelectionListEntry(*this, index, spec_.keyOf ? spec_.keyOf(index) : std::nullopt);
    entry->setFixedHeight(extent);
    listLayout_->addWidget(entry);
    entries_.push_back(entry);
  }
  // The none entry comes last and isn't part of filtered(), so the logic is told about it
  // separately as a trailing row.
  if (spec_.noneLabel) {
    auto* entry = new SelectionListEntry(*this, std::nullopt, std::nullopt);
    entry->setFixedHeight(extent);
    listLayout_->addWidget(entry);
    entries_.push_back(entry);
  }
  logic_.setTrailingRows(spec_.noneLabel ? 1 : 0);
  // Twelve matches plus the none entry at 48 each make the content 13 * 48 = 624 high.
  listContent_->resize(listArea_->viewport()->width(), extent * static_cast<int>(entries_.size()));
  // New rows start unselected, so the highlight has to be applied to them again.
  refreshHighlight();
}

void SelectionListView::refreshHighlight() {
  const auto& key = logic_.highlightedKey();
  const bool anyHighlighted = logic_.highlightedPosition().has_value();
  for (SelectionListEntry* entry : entries_) {
    // The none entry is marked when no visible entry is highlighted. The test for a key matters
    // because entries without one would otherwise all equal a null highlight and light up
    // together.
    entry->setSelected(entry->isNoneEntry() ? !anyHighlighted : (key && entry->key() == key));
  }
  rebuildDetail();
}

void SelectionListView::rebuildDetail() {
  if (!detailArea_) return;
  std::optional<int> index;
  // With filtered entries {2, 5, 7}, position 1 stands for entry 5. The index stays null when
  // nothing is highlighted, and the detail builder is called with that.
  if (auto p = logic_.highlightedPosition()) index = logic_.filtered()[static_cast<std::size_t>(*p)];
  auto* holder = new QWidget();
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(8, 8, 8, 8);
  if (QWidget* detail = spec_.detail(index)) layout->addWidget(detail);
  layout->addStretch(1);
  // takeWidget() hands the old content back to the caller, so it has to be deleted here.
  delete detailArea_->takeWidget();
  detailArea_->setWidget(holder);
}

void SelectionListView::syncScroll() {
  // The logic needs the current height to work out which offsets are possible, so it is set before
  // the offset is read.
  logic_.setViewportHeight(listArea_->viewport()->height());
  listArea_->verticalScrollBar()->setValue(static_cast<int>(std::lround(logic_.scrollOffset())));
}

bool SelectionListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      // The height is refreshed before the move, which may have to scroll the new row into view.
      logic_.setViewportHeight(listArea_->viewport()->height());
      logic_.move(key->key() == Qt::Key_Up ? SelectionListLogic::Step::up : SelectionListLogic::Step::down);
      refreshHighlight();
      syncScroll();
      // Swallows the key, so the line edit doesn't act on it as well.
      return true;
    }
  }
  if (watched == listArea_->viewport() && event->type() == QEvent::Resize) {
    logic_.setViewportHeight(listArea_->viewport()->height());
    // Only the width follows the viewport; the height depends on the number of rows.
    listContent_->resize(listArea_->viewport()->width(), listContent_->height());
  }
  return QWidget::eventFilter(watched, event);
}

void SelectionListView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  logic_.setViewportHeight(listArea_->viewport()->height());
}

void SelectionListView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show takes the focus; showing the view again later leaves it where it is.
  if (!opened_) {
    opened_ = true;
    search_->setFocus();
  }
}

void SelectionListView::entryHovered(SelectionListEntry* entry, bool hovered) {
  // The pointer entering or leaving the none entry doesn't touch the highlight.
  if (entry->isNoneEntry()) return;
  // Leaving an entry clears the highlight, which marks the none entry, if there is one, until
  // another entry is entered.
  logic_.setHighlightedKey(hovered ? entry->key() : std::nullopt);
  refreshHighlight();
}

void SelectionListView::entryTapped(SelectionListEntry* entry) {
  // Null for the none entry, which is how the callback learns that nothing was chosen. It is a
  // copy, so it stays valid even if the callback has the rows rebuilt.
  const auto key = entry->key();
  if (!entry->isNoneEntry()) {
    logic_.setHighlightedKey(key);
    refreshHighlight();
  }
  if (spec_.onSelected) spec_.onSelected(key);
}

// Builds one row from the spec's builders, each of which may be absent or return null. The row
// starts without a parent and gets one when the caller adds it to the list's layout. A null index
// makes it the none entry, which shows a plain label and skips the builders.
SelectionListEntry::SelectionListEntry(SelectionListView& list, std::optional<int> index,
                                       std::optional<QString> key)
    : QWidget(nullptr), list_(list), index_(index), key_(std::move(key)) {
  setCursor(Qt::PointingHandCursor);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 0, 16, 0);
  row->setSpacing(12);
  const SelectionListSpec& spec = list.spec_;
  if (!index_) {
    auto* label = new FadingLabel(spec.noneLabel.value_or(QString()), this);
    label->setFont(list.env_.font(list.env_.currentTheme().text.body));
    label->setColor(list.env_.currentTheme().colors.onSurface);
    row->addWidget(label, 1);
    return;
  }
  if (spec.leading) {
    if (QWidget* w = spec.leading(*index_)) row->addWidget(w);
  }
  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  if (QWidget* w = spec.title ? spec.title(*index_) : nullptr) texts->addWidget(w);
  if (spec.subtitle) {
    if (QWidget* w = spec.subtitle(*index_)) texts->addWidget(w);
  }
  row->addLayout(texts, 1);
  if (spec.trailing) {
    if (QWidget* w = spec.trailing(*index_)) row->addWidget(w);
  }
}

void SelectionListEntry::setSelected(bool selected) {
  // Lets refreshHighlight() go through all the rows cheaply: moving the highlight repaints just
  // the two rows that changed.
  if (selected == selected_) return;
  selected_ = selected;
  update();
}

void SelectionListEntry::paintEvent(QPaintEvent*) {
  if (!selected_) return;
  QPainter painter(this);
  painter.fillRect(rect(), list_.env_.currentTheme().selection);
}

void SelectionListEntry::enterEvent(QEnterEvent* event) {
  list_.entryHovered(this, true);
  QWidget::enterEvent(event);
}

void SelectionListEntry::leaveEvent(QEvent* event) {
  list_.entryHovered(this, false);
  QWidget::leaveEvent(event);
}

void SelectionListEntry::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the row that was pressed even if the pointer has left it, so dragging
  // off the row before letting go cancels the tap.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  list_.entryTapped(this);
}

namespace {

// One entry of the drop-down menu.
class MenuRow : public QWidget {
 public:
  MenuRow(UiEnvironment& env, const QString& label, bool highlighted, std::function<void()> onTap,
          QWidget* parent)
      : QWidget(parent), env_(env), highlighted_(highlighted), onTap_(std::move(onTap)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    auto* text = new FadingLabel(label, this);
    text->setFont(env.font(env.currentTheme().text.body));
    text->setColor(env.currentTheme().colors.onSurface);
    row->addWidget(text);
    setFixedHeight(static_cast<int>(std::lround(env.scaled(30))));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(
        rect(), highlighted_ ? env_.currentTheme().selection : env_.currentTheme().colors.surfaceContainer);
  }
  void mouseReleaseEvent(QMouseEvent*) override { onTap_(); }

 private:
  UiEnvironment& env_;
  bool highlighted_;
  std::function<void()> onTap_;
};

// Keys are the indices as text, "0", "1" and so on, so entries with equal labels stay distinct.
std::vector<std::optional<QString>> indexKeys(std::size_t count) {
  std::vector<std::optional<QString>> keys;
  for (std::size_t i = 0; i < count; ++i) keys.emplace_back(QString::number(i));
  return keys;
}

}  // namespace

// The parameter `entries` has been moved from by the time logic_ is set up, so the keys are
// counted from the member entries_, which has to be initialised first. The matcher also reads that
// member, and an empty filter lets each entry through.
DropDownSelectionField::DropDownSelectionField(UiEnvironment& env, std::vector<Entry> entries,
                                               std::function<void(std::optional<int>)> onSelected,
                                               QWidget* parent)
    : TextEntryField(env, {}, parent),
      env_(env),
      entries_(std::move(entries)),
      onSelected_(std::move(onSelected)),
      logic_(indexKeys(entries_.size()), [this](int i, const QString& filter) {
        return filter.isEmpty() ||
               entries_[static_cast<std::size_t>(i)].label.contains(filter, Qt::CaseInsensitive);
      }) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    logic_.setSearchText(text);
    openMenu();
  });
  connect(this, &QLineEdit::returnPressed, this, [this] { submit(); });
}

void DropDownSelectionField::openMenu() {
  menuOpen_ = true;
  rebuildMenu();
}

void DropDownSelectionField::closeMenu() {
  menuOpen_ = false;
  // Deferred, because a tapped MenuRow gets here from its own mouse handler and is a child of this
  // menu; deleting it at once would destroy the row while it is still running.
  if (menu_) menu_->deleteLater();
  menu_ = nullptr;
}

QStringList DropDownSelectionField::menuLabels() const {
  QStringList labels;
  if (!menuOpen_) return labels;
  for (int i : logic_.filtered()) labels << entries_[static_cast<std::size_t>(i)].label;
  return labels;
}

void DropDownSelectionField::rebuildMenu() {
  if (menu_) menu_->deleteLater();
  // The menu is an ordinary child of the window, not a window of its own, so the field keeps the
  // focus and typing goes on while it is open.
  QWidget* host = window();
  auto* menu = new QWidget(host);
  menu_ = menu;
  auto* column = new QVBoxLayout(menu);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const auto highlighted = logic_.highlightedPosition();
  int position = 0;
  for (int i : logic_.filtered()) {
    const Entry& entry = entries_[static_cast<std::size_t>(i)];
    auto* row = new MenuRow(
        env_, entry.label, highlighted && *highlighted == position,
        [this, i] {
          // A tap goes the same way as the Return key: it highlights its entry and then submits.
          logic_.setHighlightedKey(QString::number(i));
          submit();
        },
        menu);
    HelpHover::attach(env_, row, entry.helpItem);
    column->addWidget(row);
    ++position;
  }
  menu->adjustSize();
  const QPoint below = mapTo(host, QPoint(0, height()));
  // At least as wide as the field: with a field of 120 and rows that need 150 the menu is 150
  // wide, with rows that need 90 it is 120.
  menu->setGeometry(
      QRect(below, QSize(std::max(width(), menu->sizeHint().width()), menu->sizeHint().height())));
  menu->raise();
  menu->show();
}

void DropDownSelectionField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    logic_.move(event->key() == Qt::Key_Up ? SelectionListLogic::Step::up : SelectionListLogic::Step::down);
    openMenu();
    return;
  }
  // Escape is taken only while the menu is open; otherwise it goes on to the line edit.
  if (event->key() == Qt::Key_Escape && menuOpen_) {
    closeMenu();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void DropDownSelectionField::submit() {
  // Position and open state are read first, because the next two calls clear them.
  const auto position = logic_.highlightedPosition();
  const bool wasOpen = menuOpen_;
  logic_.setHighlightedKey(std::nullopt);
  closeMenu();
  if (position) {
    const int index = logic_.filtered()[static_cast<std::size_t>(*position)];
    // setText() doesn't emit textEdited, so filling in the label doesn't open the menu again.
    setText(entries_[static_cast<std::size_t>(index)].label);
    setCursorPosition(static_cast<int>(text().size()));
    if (onSelected_) onSelected_(index);
  } else if (wasOpen && onSelected_) {
    // Submitting an open menu with nothing highlighted reports null. With the menu closed and no
    // highlight, nothing is reported.
    onSelected_(std::nullopt);
  }
}

DragAutoScrollZone::DragAutoScrollZone(UiEnvironment& env, QScrollBar* scrollBar, int step, QWidget* parent)
    : QWidget(parent), env_(env), scrollBar_(scrollBar), step_(step) {
  setAcceptDrops(true);
}

void DragAutoScrollZone::dragEnterEvent(QDragEnterEvent* event) {
  // Accepting the enter is what makes Qt report the leave; the moves refuse the drop.
  event->accept();
  // Scrolls one step per frame for as long as the drag stays, even if the pointer rests. A step of
  // -8 takes the bar from 100 to 92; QScrollBar stops at its own limits.
  ticker_ = env_.clock().every(BlinkClock::kFrameInterval, [this] {
    if (scrollBar_) scrollBar_->setValue(scrollBar_->value() + step_);
  });
}

void DragAutoScrollZone::dragMoveEvent(QDragMoveEvent* event) {
  event->ignore();
}

void DragAutoScrollZone::dragLeaveEvent(QDragLeaveEvent* event) {
  ticker_.reset();
  QWidget::dragLeaveEvent(event);
}

void DragAutoScrollZone::dropEvent(QDropEvent* event) {
  // A drop ends the drag without a leave event, so the ticker has to be stopped here as well or
  // the scrolling would go on.
  ticker_.reset();
  event->ignore();
}

}  // namespace vornakit::ui_kit

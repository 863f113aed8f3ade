/*
 * Lays the columns out as one flat list of widgets, with items at even entry numbers, separators
 * at odd ones and the add control last. Geometry, hit testing and drops all rely on that parity,
 * so entry 2k is column k. The list is built once in the constructor; later size changes only move
 * the widgets. A drop goes from payload to entry number to column move and ends as a command to
 * the host, without reordering any widget here.
 */
#include "matrix/reorderable_row.h"

#include <cmath>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/drag_payloads.h"
#include "matrix/grid_scroll_state.h"
#include "matrix/page_layout_rules.h"
#include "platform/logger.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/themed_surface.h"

namespace vornakit::matrix {

QMimeData* columnEntryMimeData(std::int64_t entry) {
  return indexDragMime(QString::fromLatin1(kColumnEntryMimeType), entry);
}

std::optional<std::int64_t> columnEntryFromMimeData(const QMimeData* data) {
  return readIndexDragMime(data, QString::fromLatin1(kColumnEntryMimeType));
}

ReorderableRow::ReorderableRow(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               ReorderableRowConfig config, QWidget* parent)
    : QScrollArea(parent), env_(env), container_(container), config_(std::move(config)) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bars are hidden but still hold the scroll position, which entryAt reads and the linked
  // controller attaches to.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(false);
  setAcceptDrops(true);
  viewport()->setAutoFillBackground(false);
  // The content paints the page's background itself: opaque, it is blitted when the row scrolls,
  // where a see-through one makes every scroll repaint the whole row.
  content_ = new ui_kit::ThemedSurface(env_, [](const ui_kit::Theme& theme) { return theme.background; });
  // The content must exist by now, because build() makes it the parent of every entry.
  build();
  setWidget(content_);
  // setWidget fills the content with the palette's colour, which does not follow the theme.
  content_->setAutoFillBackground(false);
  if (config_.scroll) config_.scroll->attach(horizontalScrollBar());
}

void ReorderableRow::build() {
  // Without a grid the row has no columns and consists of the add control alone, at entry 0.
  const std::int64_t columns = config_.grid ? config_.grid->columnCount() : 0;
  const auto registry = container_.read(host_api::trackStateRegistryProvider);
  for (std::int64_t k = 0; k < columns; ++k) {
    if (k > 0) {
      auto* separator = new QWidget;
      // The key's number equals the separator's index in entries_: the one before column 1 gets 1,
      // the one before column 2 gets 3.
      separator->setObjectName(QString::fromStdString(reorderableSeparatorKey(2 * k - 1)));
      entries_.push_back(separator);
    }
    QWidget* item = nullptr;
    if (auto* column = host_api::columnAt(*config_.grid, k)) {
      const auto& track = column->settings.value().clipPlaySettings.track;
      // The cell builder gets a null state when the column has no playback track or there is no
      // registry, so it has to cope with null.
      host_api::TrackLiveState* state = track && registry ? &registry->trackStateFor(*track) : nullptr;
      if (config_.buildCell) item = config_.buildCell(*column, state, columns);
      if (item) item->setObjectName(QString::fromStdString(column->id()));
    }
    // An empty widget stands in when the column is absent or the builder returns null. Skipping
    // the slot would shift all later entries and break the even and odd numbering.
    entries_.push_back(item ? item : new QWidget);
  }
  // Keeps the add control at an even index: with 3 columns this separator is entry 5 and the
  // control entry 6.
  if (columns > 0) {
    auto* separator = new QWidget;
    separator->setObjectName(QString::fromStdString(reorderableSeparatorKey(2 * columns - 1)));
    entries_.push_back(separator);
  }
  ui_kit::IconTextButtonConfig add;
  add.icon = ui_kit::Icon::add;
  add.helpItem =
      ui_kit::HelpItem{.key = config_.addColumnHelpKey}
          .titled(QStringLiteral("Add column"))
          .described(QStringLiteral(
              "Adds a new column to the matrix and associates it with a newly created REAPER track."))
          .withLevel(3);
  // The column count is the one from build time. It serves as the insert index, so with 3 columns
  // the new one is requested at index 3, after the last.
  add.onPressed = [this, columns] {
    host_api::triggerColumn(host_api::matrixCommandContext(container_), columns,
                            generated::TRIGGER_COLUMN_ACTION_INSERT);
    if (config_.afterInsert) config_.afterInsert();
  };
  auto* addButton = new ui_kit::IconTextButton(env_, add);
  addButton->setObjectName(QStringLiteral("add"));
  entries_.push_back(addButton);
  // Giving the entries their parent before the content is first shown lets them appear together
  // with it; Qt keeps a child added to a visible parent hidden until it is shown explicitly.
  for (auto* entry : entries_) entry->setParent(content_);
  applyWidths();
}

void ReorderableRow::applyWidths() {
  // Items W wide, separators 1: the pitch W + 1 of the slot grid, with its rounding of column x, so
  // the rows line up with the grid however many columns there are.
  const double w = std::max(0.0, config_.cellWidth);
  const double pitch = w + 1;
  const int height = std::max(1, viewport()->height());
  // Edges are rounded, not widths, so neighbours meet without gap or overlap. For a width of 100.4
  // the pitch is 101.4: item 0 spans 0 to 100, its separator 100 to 101, and item 1 spans 101 to
  // 202, one pixel wider than item 0.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const double k = static_cast<double>(i / 2);
    const double left = i % 2 == 0 ? k * pitch : k * pitch + w;
    const double right = i % 2 == 0 ? k * pitch + w : (k + 1) * pitch;
    const int x = static_cast<int>(std::lround(left));
    entries_[i]->setGeometry(x, 0, static_cast<int>(std::lround(right)) - x, height);
  }
  // Counts the columns plus the add control: 7 entries give 4 items.
  const auto items = static_cast<double>((entries_.size() + 1) / 2);
  content_->resize(static_cast<int>(std::lround(items * pitch)), height);
}

void ReorderableRow::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  applyWidths();
}

void ReorderableRow::setCellWidth(double width) {
  if (width == config_.cellWidth) return;
  config_.cellWidth = width;
  applyWidths();
}

// Reverses the layout, using unrounded positions. With a width of 100 and 3 columns, a content
// position of 150 falls 49 into the second pitch and gives entry 2, while 100.5 lies on the first
// separator and gives entry 1. Positions before the start give 0, and those past the end give the
// add control's entry.
std::int64_t ReorderableRow::entryAt(double viewportX) const {
  const double pitch = config_.cellWidth + 1;
  const auto last = static_cast<std::int64_t>(entries_.size()) - 1;
  // Also keeps a zero or negative cell width from reaching the division below.
  if (pitch <= 1 || last < 0) return 0;
  const double x = viewportX + horizontalScrollBar()->value();
  if (x <= 0) return 0;
  const auto k = static_cast<std::int64_t>(std::floor(x / pitch));
  const std::int64_t entry = (x - static_cast<double>(k) * pitch < config_.cellWidth) ? 2 * k : 2 * k + 1;
  return std::min(entry, last);
}

void ReorderableRow::dropEntry(std::int64_t from, std::int64_t to) {
  // Translates entry numbers into column indexes; an empty result means the drop moves no column,
  // and no command is sent.
  const auto move = columnMoveForDrop(from, to);
  if (!move) return;
  platform::Logger::root().info("old " + std::to_string(move->from) + " new " + std::to_string(move->to));
  host_api::dragColumn(host_api::matrixCommandContext(container_), move->from, move->to,
                       generated::DRAG_COLUMN_ACTION_REORDER);
}

namespace {

void acceptColumnEntries(QDragMoveEvent* event) {
  // The payload must actually parse; a matching type name alone is not enough. The range of the
  // entry is checked later, at the drop.
  if (columnEntryFromMimeData(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

}  // namespace

void ReorderableRow::dragEnterEvent(QDragEnterEvent* event) {
  acceptColumnEntries(event);
}

void ReorderableRow::dragMoveEvent(QDragMoveEvent* event) {
  acceptColumnEntries(event);
}

void ReorderableRow::dropEvent(QDropEvent* event) {
  const auto from = columnEntryFromMimeData(event->mimeData());
  // Only entries of this row: the add-column control and anything past it cannot move.
  const auto last = static_cast<std::int64_t>(entries_.size()) - 1;
  if (!from || *from >= last) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Passes the plain event position, since entryAt adds the scroll offset itself.
  dropEntry(*from, entryAt(event->position().x()));
}

}  // namespace vornakit::matrix

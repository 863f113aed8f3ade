#pragma once
// The horizontally reorderable rows of the matrix body (column header cells, track panels): one item
// per column, W wide and named by the column's id, a 1-wide separator after each, and the trailing
// "Add column" control. The row scrolls with its linked controller and clips at its edges. Dropping
// an entry (dragged with columnEntryMimeData) on another asks the host to move the column; the host's
// next matrix update moves the cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QMimeData>
#include <QScrollArea>

#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

class ScrollController;

inline constexpr const char* kColumnEntryMimeType = "application/x-vornakit-column-entry";
// The payload of a dragged row entry.
QMimeData* columnEntryMimeData(std::int64_t entry);
// The entry a payload carries; none for foreign or unparsable data.
std::optional<std::int64_t> columnEntryFromMimeData(const QMimeData* data);

// Makes the view of one column: (column, live state of its playback track or null, column count).
using ReorderableCellBuilder =
    std::function<QWidget*(host_api::ColumnEntry&, host_api::TrackLiveState*, std::int64_t columnCount)>;

struct ReorderableRowConfig {
  std::shared_ptr<host_api::MatrixGrid> grid;
  double cellWidth = 0;
  ScrollController* scroll = nullptr;
  ui_kit::HelpKey addColumnHelpKey;
  ReorderableCellBuilder buildCell;
  // Runs right after the add-column control sent its insert command.
  std::function<void()> afterInsert;
};

class ReorderableRow : public QScrollArea {
 public:
  ReorderableRow(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                 ReorderableRowConfig config, QWidget* parent = nullptr);

  // Item and separator widgets in entry order (2 x (C + 1) - 1).
  const std::vector<QWidget*>& entries() const { return entries_; }
  QWidget* addColumnControl() const { return entries_.back(); }
  void setCellWidth(double width);
  double cellWidth() const { return config_.cellWidth; }
  // The entry under x of the viewport.
  std::int64_t entryAt(double viewportX) const;
  // A drop of entry `from` on entry `to`: sends DragColumn when it moves a column.
  void dropEntry(std::int64_t from, std::int64_t to);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void applyWidths();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  ReorderableRowConfig config_;
  QWidget* content_;
  std::vector<QWidget*> entries_;
};

}  // namespace vornakit::matrix

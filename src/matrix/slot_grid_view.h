#pragma once
// The slot grid of the clip matrix: one scroll area that paints the visible slot cells of the current
// MatrixGrid (no widget per cell) and turns pointer gestures on their hit zones into commands. The
// owner gives the cell width W and row height H; columns and rows are W + 1 and H + 1 apart (the 1 is
// the gap, row separators are 1 wide too), and the table holds one empty column and row past the last.
// Only the visible cells' observable values are watched: a change repaints its cell, scrolling blits.
//
//   auto* grid = new matrix::SlotGridView(container, env, parent);
//   grid->setCellSize(width, rowHeight);
//   // Its scroll bars are plain QScrollBars, for the page to link with the header and track rows.
//   grid->horizontalScrollBar();
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QRectF>
#include <QRegion>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/slot_cell_model.h"
#include "matrix/slot_drop.h"
#include "model/matrix.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/ui_environment.h"

class QMenu;
class QPainter;
class QMimeData;

namespace vornakit::matrix {

// The x (or y) of grid line `index` for a pitch: the one rounding rule of the grid.
double gridLine(std::int64_t index, double pitch);

// Paints `color` over a lower corner piece of an area outside the quarter circle whose centre lies at
// the piece's inner top corner: the area's corner looks rounded.
void paintLowerCornerPiece(QPainter& painter, const QRect& piece, bool right, const QColor& color);

class SlotGridView : public QAbstractScrollArea {
 public:
  // The entries of a slot's context menu (the slot menu's, once it is built).
  using MenuEntriesFor = std::function<std::vector<ui_kit::MenuEntry>(model::SlotAddress)>;

  enum class Zone { button, content };
  struct Hit {
    model::SlotAddress address;
    Zone zone;
    friend bool operator==(const Hit&, const Hit&) = default;
  };

  SlotGridView(platform::ProviderContainer& container, ui_kit::UiEnvironment& env, QWidget* parent = nullptr);
  ~SlotGridView() override;

  void setCellSize(double width, double height);
  double cellWidth() const { return cellWidth_; }
  double rowHeight() const { return rowHeight_; }
  void setMenuEntries(MenuEntriesFor entries) { menuEntries_ = std::move(entries); }
  // Paints the four scroll indicators over the cells, in the theme's text colour seen through, while
  // the grid can scroll that way.
  void showScrollIndicators();
  const ui_kit::ViewportScrollIndicators* scrollIndicators() const { return indicators_.get(); }
  // Rounds the two lower corners by the look's corner radius, painting the page's background there.
  void roundLowerCorners();

  // Size of the whole table, (C + 1) × (W + 1) by (R + 1) × (H + 1).
  QSizeF contentSize() const;
  // A cell in viewport coordinates (scrolled).
  QRectF cellRect(model::SlotAddress address) const;
  QRectF buttonRect(model::SlotAddress address) const;
  // The slot and zone under a viewport point; none in the gaps and outside the grid.
  std::optional<Hit> hitTest(QPointF viewportPos) const;

  // Paints the cells that meet `region` (viewport coordinates) as paintEvent does.
  void paintCells(QPainter& painter, const QRegion& region);

  // The slot menu for a slot (opened by the secondary click and the menu key).
  QMenu* openSlotMenu(model::SlotAddress address, QPoint globalPos);
  QMenu* lastMenu() const { return lastMenu_; }

  // What a drag from a slot carries and shows; none for an empty slot.
  QMimeData* slotDragData(model::SlotAddress address) const;
  QPixmap slotDragImage(model::SlotAddress address) const;

  std::optional<model::SlotAddress> dragOverSlot() const { return dragOver_; }
  // Cells whose observable values are watched now (the visible ones).
  std::size_t watchedCellCount() const { return cellWatches_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct CellLook;
  struct CellWatch;
  struct ColumnWatch;
  struct TextCache;
  struct Press {
    Hit hit;
    QPointF position;
    bool fired = false;  // acted on press (momentary mode)
  };

  void gridChanged();
  void updateScrollBars();
  void refreshWatches();
  void watchCell(model::SlotAddress address);
  void repaintCell(model::SlotAddress address);
  void repaintMovingCell(model::SlotAddress address);
  void repaintButton(model::SlotAddress address);
  void repaintColumn(std::int64_t column);
  QRect columnStrip(std::int64_t column) const;
  QRect rowStrip(std::int64_t row) const;
  static std::optional<model::SlotAddress> selectedSlot(const host_api::MatrixSelection& selection);
  // The column and (or) row of a selected slot, where a change of that selection touches the cells' look.
  QRegion selectionAxes(const host_api::MatrixSelection& selection, bool column, bool row) const;
  void selectionChanged(const host_api::MatrixSelection& selection);
  void updateAnimation();
  struct VisibleRange {
    std::int64_t firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;
  };
  VisibleRange visibleRange(const QRectF& viewportRegion) const;
  // What every cell reads from the page, read once for a paint.
  struct PageState;
  PageState pageState() const;
  CellLook lookOf(const host_api::SlotEntry& slot, const host_api::ColumnEntry& column) const;
  CellLook lookOf(const host_api::SlotEntry& slot, const host_api::ColumnEntry& column,
                  const PageState& page) const;
  void paintCell(QPainter& painter, const QRectF& rect, const CellLook& look) const;
  void paintGaps(QPainter& painter, const QRect& region, const VisibleRange& range) const;
  void paintUnitFrame(QPainter& painter, const QRectF& cell, const model::ControlUnit& unit, std::int64_t column,
                      std::int64_t row, const model::ColorPalette& palette) const;
  std::optional<bool> recordArmed(const host_api::ColumnEntry& column, const PageState& page) const;
  std::optional<QColor> columnColor(const host_api::ColumnEntry& column, const PageState& page) const;

  struct ButtonAt {
    SlotButton button;
    TriggerButtonActions actions;
  };
  // The button under a hit in the button zone; none on content or where the slot has no button.
  std::optional<ButtonAt> buttonAt(const Hit& hit) const;
  void press(QPointF position);
  void tap(const Hit& hit);
  void doubleTap(const Hit& hit);
  void sendTrigger(model::SlotAddress address, generated::TriggerSlotAction action);
  void holdTap(std::function<void()> action);
  void startSlotDrag(model::SlotAddress address, QPointF position);
  void setDragOver(std::optional<model::SlotAddress> address);
  void setHover(std::optional<Hit> hit);

  platform::ProviderContainer& container_;
  ui_kit::UiEnvironment& env_;
  std::shared_ptr<host_api::MatrixGrid> grid_;
  double cellWidth_ = 100;
  double rowHeight_ = 40;
  std::unique_ptr<TextCache> texts_;
  MenuEntriesFor menuEntries_;
  QMenu* lastMenu_ = nullptr;

  std::map<std::pair<std::int64_t, std::int64_t>, std::unique_ptr<CellWatch>> cellWatches_;
  std::map<std::int64_t, std::unique_ptr<ColumnWatch>> columnWatches_;
  std::vector<platform::Subscription> stateWatches_;
  platform::Subscription animationWatch_;
  double blinkPhase_ = 0;
  // Cells whose positions moved since the last animation frame.
  QRegion pendingMoves_;

  std::optional<Press> press_;
  bool swallowRelease_ = false;
  platform::Subscription pendingTap_;
  std::optional<model::SlotAddress> dragOver_;
  std::optional<Hit> hover_;
  host_api::MatrixSelection paintedSelection_;
  std::unique_ptr<ui_kit::ViewportScrollIndicators> indicators_;
  bool roundLowerCorners_ = false;
  // The lower corner pieces of the viewport; empty while not rounded.
  QRegion lowerCorners() const;
  int lowerCornerRadius() const;
};

}  // namespace vornakit::matrix

#pragma once
// The scene column's cells: the matrix cell on top ("Stop matrix", "Matrix settings") and the row list
// below it, one row cell per row ("Play scene", the row's name) after a grip with the row's number,
// and "Add row" at the end. A tap selects the cell, a double tap renames a row, the secondary button
// opens the cell's menu, and a row dragged by its grip or its cell and let go in another place asks the
// host to move it; the host's next matrix shows the new order.
//
//   auto* rows = new SceneRowList(env, container, scroll);  // scrolls with the slot grid
//   rows->setRowHeight(h);
#include <cstdint>
#include <optional>
#include <vector>

#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include "host_api/matrix_grid.h"
#include "matrix/cell_trigger_button.h"
#include "matrix/midi_trigger.h"
#include "matrix/midi_trigger_label.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/ui_environment.h"

class QMenu;

namespace vornakit::matrix {

class GridScrollState;

inline constexpr const char* kRowMimeType = "application/x-vornakit-row";
QMimeData* rowMimeData(std::int64_t rowIndex);
// The row a payload carries; none for foreign or unparsable data.
std::optional<std::int64_t> rowFromMimeData(const QMimeData* data);

// What the matrix and row cells share: a cell frame holding the cell's trigger button, its label and
// its MIDI-trigger label; taps, double taps, the menu and (for rows) the start of a drag.
class SceneCell : public QWidget {
 public:
  // The trigger button, the label's help and the learn target of a cell.
  struct Parts {
    ui_kit::Icon icon;
    ui_kit::HelpItem buttonHelp;
    std::function<void()> onPress;
    std::function<void()> onDoublePress;
    ui_kit::HelpItem labelHelp;
    model::SimpleMappingTarget target;
    MidiTriggerActions learnActions;
  };
  ui_kit::CellFrame* frame() const { return frame_; }
  CellTriggerButton* triggerButton() const { return button_; }
  MidiTriggerLabel* midiTriggerLabel() const { return midiLabel_; }
  QString labelText() const;
  ui_kit::SelectionStatus selectionStatus() const { return frame_->config().selectionStatus; }
  bool isLearning() const { return frame_->config().mappingHighlighted; }
  // Opens the cell's menu at a global position (the secondary button does so at the pointer).
  QMenu* openMenu(QPoint globalPos);

 protected:
  SceneCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, Parts parts,
            std::function<void()> onTap, std::function<void()> onDoubleTap, QWidget* parent);
  // Puts the frame in the cell, after what the cell lays out at its left (the row's grip); the first
  // setState fills it.
  void placeFrame(QWidget* leading);
  void setState(const QString& label, ui_kit::SelectionStatus status, bool learning);
  virtual std::vector<ui_kit::MenuEntry> menuEntries() = 0;
  // A press and a move past the drag distance start a drag of the cell.
  virtual bool draggable() const { return false; }
  virtual void startDrag() {}

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;

 private:
  void addBuilders(ui_kit::CellFrameConfig& config);

  Parts parts_;
  ui_kit::CellFrame* frame_;
  QPointer<CellTriggerButton> button_;
  QPointer<MidiTriggerLabel> midiLabel_;
  QString label_;
  ui_kit::TapGesture taps_;
  std::optional<QPoint> pressedAt_;
};

class MatrixCell : public SceneCell {
 public:
  MatrixCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent = nullptr);

 protected:
  std::vector<ui_kit::MenuEntry> menuEntries() override;

 private:
  void refresh();
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// The matrix cell while the scene pane is shown, else an empty box.
class MatrixCellPlace : public QWidget {
 public:
  MatrixCellPlace(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                  QWidget* parent = nullptr);
  MatrixCell* cell() const { return cell_; }

 private:
  void refresh();
  platform::ProviderContainer& container_;
  MatrixCell* cell_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

class RowCell : public SceneCell {
 public:
  // The row entry must outlive the cell. `startDrag` runs the drag of this row (none: no drag).
  RowCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, host_api::RowEntry& row,
          std::function<void(std::int64_t row)> startDrag = {}, QWidget* parent = nullptr);
  std::int64_t rowIndex() const { return row_.index; }
  QWidget* grip() const { return grip_; }
  // From the current selection, learn target and row name.
  void refresh();

 protected:
  std::vector<ui_kit::MenuEntry> menuEntries() override;
  bool draggable() const override { return true; }
  void startDrag() override;

 private:
  host_api::RowEntry& row_;
  QWidget* grip_;
  std::function<void(std::int64_t)> startDrag_;
  platform::Subscription rowWatch_;
};

class SceneRowList : public QScrollArea {
 public:
  SceneRowList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, GridScrollState& scroll,
               QWidget* parent = nullptr);

  void setRowHeight(double height);
  double rowHeight() const { return rowHeight_; }
  // The row cells in row order (none while the scene pane is hidden).
  const std::vector<RowCell*>& rowCells() const { return rows_; }
  QWidget* addRowButton() const { return addRow_; }
  // The gap nearest to y of the viewport: 0 above the first row, the row count below the last.
  std::int64_t gapAt(double viewportY) const;
  // A row let go in a gap: sends DragRow when it moves.
  void dropRow(std::int64_t source, std::int64_t gap);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Shape {
    std::shared_ptr<host_api::MatrixGrid> grid;
    bool shown;
    bool operator==(const Shape&) const = default;
  };
  Shape currentShape() const;
  void refresh();
  void rebuild();
  void place();
  void addRow();
  // Runs the drag of a row; the list keeps its cells until it is over.
  void startRowDrag(std::int64_t row);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  GridScrollState& scroll_;
  std::optional<Shape> shape_;
  double rowHeight_ = 0;
  QWidget* content_;
  std::vector<RowCell*> rows_;
  QWidget* addRow_ = nullptr;
  platform::Subscription scrollDelay_;
  bool dragging_ = false;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::matrix

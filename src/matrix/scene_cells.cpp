/*
 * Turns container state into the scene column's widgets, and pointer input on them into host
 * commands or a new selection. Watchers call refresh(), which reads the providers again. A cell
 * passes its label, selection status and learning flag to setState, and the row list either
 * refreshes its cells or rebuilds them when the grid or the pane's visibility has changed. A row
 * drag starts in the cell's mouse handlers, blocks in startRowDrag and ends in dropEvent, which
 * asks the host for the move. Nothing is reordered locally: the new order shows when another grid
 * arrives in the container.
 */
#include "matrix/scene_cells.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/cell_trigger_button.h"
#include "matrix/drag_payloads.h"
#include "matrix/grid_scroll_state.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/page_views.h"
#include "matrix/scene_cell_model.h"
#include "matrix/slot_grid_view.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/text_views.h"

namespace vornakit::matrix {

// Uses the same type string as rowFromMimeData, so the two must change together. The QDrag it is
// given to takes ownership of the result.
QMimeData* rowMimeData(std::int64_t rowIndex) {
  return indexDragMime(QString::fromLatin1(kRowMimeType), rowIndex);
}

std::optional<std::int64_t> rowFromMimeData(const QMimeData* data) {
  return readIndexDragMime(data, QString::fromLatin1(kRowMimeType));
}

namespace {

// Pointer input on the frame itself (not on its button or MIDI-trigger label) is the cell's: the frame
// would otherwise take the release.
class FrameInput : public QObject {
 public:
  // The frame is the filter's QObject parent and deletes it, so the creator keeps no pointer.
  FrameInput(QWidget* frame, QWidget* cell) : QObject(frame), cell_(cell) { frame->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Mapped through global coordinates because the frame need not be a direct child of the
        // cell: a row's frame sits in a side strip beside the grip.
        const QPointF at = cell_->mapFromGlobal(mouse->globalPosition());
        QMouseEvent forwarded(mouse->type(), at, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                              mouse->modifiers());
        QApplication::sendEvent(cell_, &forwarded);
        // Consumes the event, so the frame's own mouse handling does not see it and the cell gets
        // it once.
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QWidget* cell_;
};

}  // namespace

SceneCell::SceneCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, Parts parts,
                     std::function<void()> onTap, std::function<void()> onDoubleTap, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      parts_(std::move(parts)),
      frame_(new ui_kit::CellFrame(env, {})),
      taps_(env, std::move(onTap), std::move(onDoubleTap)) {
  setMinimumSize(0, 0);
  // Installed before any state is set; the frame gets its builders with the first setState.
  new FrameInput(frame_, this);
}

// Call once per cell, since it installs the layout. The frame is created without a parent and gets
// one here.
void SceneCell::placeFrame(QWidget* leading) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(leading ? wrapInSideStrip(env_, leading, frame_) : frame_);
}

QString SceneCell::labelText() const {
  return label_;
}

// The stored content builder doubles as the mark that the frame is built: while it is empty, the
// call goes through even if all three values equal the defaults. Later calls with unchanged values
// return early and leave the frame alone.
void SceneCell::setState(const QString& label, ui_kit::SelectionStatus status, bool learning) {
  const auto& config = frame_->config();
  // The first state builds the frame's children, with it.
  const bool built = static_cast<bool>(config.content);
  if (built && label == label_ && config.selectionStatus == status && config.mappingHighlighted == learning)
    return;
  // Set before setConfig, because the content builder reads label_ when it runs.
  label_ = label;
  // A copy of the current config, so the builders added the first time stay in place on later
  // updates.
  auto next = config;
  next.selectionStatus = status;
  next.mappingHighlighted = learning;
  if (!built) addBuilders(next);
  frame_->setConfig(std::move(next));
}

// The builders capture this and copy from parts_ without moving, so they can run more than once.
// Each run stores the new button or MIDI-trigger label in a QPointer, which turns null when that
// widget is destroyed; callers of the accessors must expect null.
void SceneCell::addBuilders(ui_kit::CellFrameConfig& config) {
  config.handle = [this](ui_kit::Brightness) -> QWidget* {
    CellTriggerButtonConfig button;
    button.content.icon = parts_.icon;
    button.onPress = parts_.onPress;
    button.onDoublePress = parts_.onDoublePress;
    button.helpItem = parts_.buttonHelp;
    auto* view = new CellTriggerButton(env_, std::move(button));
    button_ = view;
    return view;
  };
  config.content = [this](const QColor& textColor) -> QWidget* {
    auto* label = ui_kit::makePlainLabel(env_, label_, env_.currentTheme().text.label);
    label->setObjectName(QStringLiteral("sceneCellLabel"));
    // The horizontal size hint is ignored, so a long row name does not widen the cell.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    ui_kit::setHelpItemOf(env_, label, parts_.labelHelp);
    return label;
  };
  config.mappingLabel = [this](ui_kit::Brightness) -> QWidget* {
    auto* label = new MidiTriggerLabel(env_, container_, parts_.target, parts_.learnActions);
    midiLabel_ = label;
    return label;
  };
}

// popup() returns at once, while the menu is still open. The menu deletes itself on closing, so
// the returned pointer must not be kept beyond that.
QMenu* SceneCell::openMenu(QPoint globalPos) {
  QMenu* menu = ui_kit::buildEntryMenu(env_, menuEntries(), this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
  return menu;
}

void SceneCell::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedAt_ = event->position().toPoint();
}

// The distance is the sum of both axes: with a start distance of 10, a move by 6 and 4 counts as a
// drag, one by 5 and 4 does not.
void SceneCell::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  // Cleared before the draggable() test, so moving too far also ends the tap on a cell that cannot
  // be dragged.
  pressedAt_.reset();
  if (!draggable()) return;
  // Must come before startDrag(), which for a listed row blocks until the drop; a tap still
  // pending from an earlier click is dropped first.
  taps_.cancel();
  startDrag();
}

// A tap needs a left press that has not become a drag and a release inside the cell. Letting go
// outside cancels it.
void SceneCell::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const bool tapped = pressedAt_ && rect().contains(event->position().toPoint());
  pressedAt_.reset();
  if (tapped) taps_.released();
}

void SceneCell::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // Qt delivers the second press of a double click as this event instead of a press. Without
  // storing the point here, the release that follows would not count and no drag could start from
  // the second press. The gesture thus sees released, doubleClicked, released.
  pressedAt_ = event->position().toPoint();
  taps_.doubleClicked();
}

void SceneCell::contextMenuEvent(QContextMenuEvent* event) {
  openMenu(event->globalPos());
}

namespace {

// The column is left empty; with no row either, the selection means the matrix itself.
void selectCell(platform::ProviderContainer& container, std::optional<std::int64_t> rowIndex) {
  container.set(host_api::cellSelectionProvider,
                host_api::MatrixSelection{host_api::CellSelection{std::nullopt, rowIndex}});
}

}  // namespace

// The callbacks hold the container by reference, so it must outlive the cell. The button stops all
// clips on a press and sends the panic action on a double press; the cell has no double-tap
// action.
MatrixCell::MatrixCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
    : SceneCell(
          env, container,
          {ui_kit::Icon::stop, stopMatrixHelp(),
           [&container] {
             host_api::triggerMatrix(host_api::matrixCommandContext(container),
                                     generated::TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS);
           },
           [&container] {
             host_api::triggerMatrix(host_api::matrixCommandContext(container),
                                     generated::TRIGGER_MATRIX_ACTION_PANIC);
           },
           matrixSettingsLabelHelp(), matrixTriggerTarget(), matrixMidiTriggerActions(container)},
          [&container] { selectCell(container, std::nullopt); }, {}, parent) {
  setObjectName(QStringLiteral("matrixCell"));
  setProperty("pageArea", QStringLiteral("matrixArea"));
  ui_kit::setHelpItemOf(env, this, matrixCellHelp());
  placeFrame(nullptr);
  watcher_.watch(container, host_api::cellSelectionProvider, host_api::learnTargetProvider);
  // Gives the cell its first state and with it the frame's children; the watcher serves later
  // changes.
  refresh();
}

std::vector<ui_kit::MenuEntry> MatrixCell::menuEntries() {
  return matrixMenuEntries(container_);
}

void MatrixCell::refresh() {
  setState(QString::fromUtf8(kMatrixSettingsLabel),
           matrixSelectionStatus(container_.read(host_api::cellSelectionProvider)),
           isLearningMatrix(container_.read(host_api::learnTargetProvider)));
}

MatrixCellPlace::MatrixCellPlace(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 QWidget* parent)
    : QWidget(parent), container_(container), cell_(new MatrixCell(env, container)) {
  setMinimumSize(0, 0);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cell_);
  watcher_.watch(container, ui_kit::settingsStateProvider);
  // Runs after the layout has adopted the cell: setVisible(true) on a widget without a parent
  // would open it as a window.
  refresh();
}

void MatrixCellPlace::refresh() {
  cell_->setVisible(container_.read(ui_kit::settingsStateProvider).rondelay.showScenePane);
}

namespace {

// The grip of a row: its number from one, with the grab cursor; a drag from it is the row's.
QWidget* rowGrip(ui_kit::UiEnvironment& env, std::int64_t rowIndex) {
  auto* grip = ui_kit::makePlainLabel(env, QString::number(rowIndex + 1), env.currentTheme().text.smallLabel);
  grip->setObjectName(QStringLiteral("rowGrip"));
  grip->setAlignment(Qt::AlignCenter);
  grip->setCursor(Qt::OpenHandCursor);
  return grip;
}

// The row index is captured by value, so the play command keeps the index the cell was built with.
// The empty callback is the double press.
SceneCell::Parts rowCellParts(platform::ProviderContainer& container, std::int64_t rowIndex) {
  return {ui_kit::Icon::play,
          playSceneHelp(),
          [&container, rowIndex] {
            host_api::triggerRow(host_api::matrixCommandContext(container), rowIndex,
                                 generated::TRIGGER_ROW_ACTION_PLAY);
          },
          {},
          rowLabelHelp(),
          rowTriggerTarget(rowIndex),
          rowMidiTriggerActions(container, rowIndex)};
}

}  // namespace

// The base class is constructed before row_, grip_ and startDrag_, so the double-tap callback may
// capture this but must not run during construction. The tap callback takes a copy of the index
// instead.
RowCell::RowCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, host_api::RowEntry& row,
                 std::function<void(std::int64_t)> startDrag, QWidget* parent)
    : SceneCell(
          env, container, rowCellParts(container, row.index),
          [&container, index = row.index] { selectCell(container, index); },
          [this] {
            renameRow({env_, container_, this}, row_.index);
          },
          parent),
      row_(row),
      grip_(rowGrip(env, row.index)),
      startDrag_(std::move(startDrag)) {
  setObjectName(QStringLiteral("rowCell"));
  ui_kit::setHelpItemOf(env, this, rowCellHelp());
  placeFrame(grip_);
  // Covers changes to the row itself, such as its name. Selection and learn target are not watched
  // here; the list's watcher passes those on by calling refresh() on its cells.
  rowWatch_ = row.row.listen([this](const model::Row&) { refresh(); });
  refresh();
}

// A row without a name shows an empty label.
void RowCell::refresh() {
  const auto& name = row_.row.value().name;
  setState(name ? QString::fromStdString(*name) : QString(),
           rowSelectionStatus(container_.read(host_api::cellSelectionProvider), row_.index),
           isLearningRow(container_.read(host_api::learnTargetProvider), row_.index));
}

void RowCell::startDrag() {
  // Calling an empty std::function would throw, and the constructor allows none.
  if (startDrag_) startDrag_(row_.index);
}

std::vector<ui_kit::MenuEntry> RowCell::menuEntries() {
  return rowMenuEntries({env_, container_, this}, row_.index);
}

SceneRowList::SceneRowList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                           GridScrollState& scroll, QWidget* parent)
    : QScrollArea(parent), env_(env), container_(container), scroll_(scroll) {
  setObjectName(QStringLiteral("sceneRowList"));
  setProperty("pageArea", QStringLiteral("matrixArea"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar is hidden but still holds the scroll offset, which gapAt reads.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // place() sizes the content itself.
  setWidgetResizable(false);
  setAcceptDrops(true);
  setMinimumSize(0, 0);
  viewport()->setAutoFillBackground(false);
  content_ = new QWidget;
  setWidget(content_);
  // The gaps between the rows show the page (setWidget fills the content's background).
  content_->setAutoFillBackground(false);
  scroll.sceneRows().attach(this, Qt::Vertical);
  watcher_.watch(container, host_api::matrixGridProvider, ui_kit::settingsStateProvider,
                 host_api::cellSelectionProvider, host_api::learnTargetProvider);
  rebuild();
}

// Grids compare by pointer, so a new grid object counts as a change even when its rows are equal.
SceneRowList::Shape SceneRowList::currentShape() const {
  return {container_.read(host_api::matrixGridProvider),
          container_.read(ui_kit::settingsStateProvider).rondelay.showScenePane};
}

void SceneRowList::refresh() {
  if (shape_ != currentShape()) {
    // A new order may arrive while a row is dragged: its cell stays until the drag is over.
    if (!dragging_) rebuild();
    return;
  }
  for (auto* row : rows_) row->refresh();
}

// exec() runs its own event loop until the drop, so watcher calls can arrive meanwhile. The
// dragged cell's mouseMoveEvent is still on the stack then, and a rebuild would delete that cell
// under it; dragging_ makes refresh() hold back.
void SceneRowList::startRowDrag(std::int64_t row) {
  dragging_ = true;
  auto* drag = new QDrag(this);
  drag->setMimeData(rowMimeData(row));
  drag->exec(Qt::MoveAction);
  dragging_ = false;
  // After the dragged cell's handler has returned.
  QMetaObject::invokeMethod(
      this, [this] { refresh(); }, Qt::QueuedConnection);
}

// With the pane hidden there are neither rows nor button; with the pane shown but no grid yet,
// just the button.
void SceneRowList::rebuild() {
  shape_ = currentShape();
  for (auto* row : rows_) delete row;
  rows_.clear();
  delete addRow_;
  addRow_ = nullptr;
  if (shape_->shown && shape_->grid) {
    for (auto& row : shape_->grid->rows()) {
      auto* cell = new RowCell(
          env_, container_, row, [this](std::int64_t r) { startRowDrag(r); }, content_);
      rows_.push_back(cell);
    }
  }
  if (shape_->shown) {
    ui_kit::IconTextButtonConfig config;
    config.icon = ui_kit::Icon::add;
    config.helpItem = addRowHelp();
    config.onPressed = [this] { addRow(); };
    addRow_ = new ui_kit::IconTextButton(env_, std::move(config), content_);
    addRow_->setObjectName(QStringLiteral("addRow"));
  }
  // New children of a visible parent stay hidden until show(), so placing them first avoids a
  // flash at the wrong position.
  place();
  for (auto* row : rows_) row->show();
  if (addRow_) addRow_->show();
}

void SceneRowList::setRowHeight(double height) {
  if (height == rowHeight_) return;
  rowHeight_ = height;
  place();
}

void SceneRowList::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  place();
}

// Three rows of height 60 plus the button give a pitch of 61, four items and a content height of
// 244.
void SceneRowList::place() {
  const double pitch = rowHeight_ + 1;
  const int width = viewport()->width();
  const auto items = static_cast<std::int64_t>(rows_.size()) + (addRow_ ? 1 : 0);
  content_->resize(width, static_cast<int>(std::ceil(double(items) * pitch)));
  // The grid's lines: rows level with the slot rows, gaps of one pixel.
  for (std::int64_t k = 0; k < items; ++k) {
    // The button takes the slot after the last row. Without a button, items equals the row count
    // and this branch is not reached.
    QWidget* item = k < static_cast<std::int64_t>(rows_.size()) ? rows_[k] : addRow_;
    const double top = gridLine(k, pitch), bottom = gridLine(k + 1, pitch) - 1;
    item->setGeometry(0, static_cast<int>(top), width, static_cast<int>(std::max(0.0, bottom - top)));
  }
  // At least 1, since the row height is 0 until setRowHeight is called.
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(rowHeight_))));
}

// Inserts at the row count, which is after the last row, or at 0 while there is no grid.
void SceneRowList::addRow() {
  const auto grid = container_.read(host_api::matrixGridProvider);
  host_api::triggerRow(host_api::matrixCommandContext(container_), grid ? grid->rowCount() : 0,
                       generated::TRIGGER_ROW_ACTION_INSERT);
  // The new row comes with the host's next matrix: scroll once it is likely there.
  scrollDelay_ = env_.clock().schedule(std::chrono::milliseconds(200), [this] {
    auto& rows = scroll_.sceneRows();
    if (rows.hasPosition()) rows.jumpTo(rows.maxOffset());
  });
}

// Adds the scroll offset, then rounds to the nearest line. With pitch 61 and offset 122, y = 40
// gives 162 / 61 + 0.5 = 3.16, so gap 3; y = 20 gives 2.83, so gap 2. The clamp turns a drop over
// the add button into the gap below the last row.
std::int64_t SceneRowList::gapAt(double viewportY) const {
  const double pitch = rowHeight_ + 1;
  if (pitch <= 0) return 0;
  const double y = viewportY + verticalScrollBar()->value();
  const auto gap = static_cast<std::int64_t>(std::floor(y / pitch + 0.5));
  return std::clamp<std::int64_t>(gap, 0, static_cast<std::int64_t>(rows_.size()));
}

// Gaps count the places between rows before the move. For row 1, gaps 1 and 2 are its own upper
// and lower edge, so nothing is sent; row 0 dropped in gap 3 of three rows ends at index 2.
void SceneRowList::dropRow(std::int64_t source, std::int64_t gap) {
  const auto destination = rowDropDestination(source, gap, static_cast<std::int64_t>(rows_.size()));
  if (!destination) return;
  host_api::dragRow(host_api::matrixCommandContext(container_), source, *destination,
                    generated::DRAG_ROW_ACTION_REORDER);
}

// Qt sends move and drop events only after the enter event is accepted, so foreign payloads end
// here.
void SceneRowList::dragEnterEvent(QDragEnterEvent* event) {
  if (rowFromMimeData(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

// Accepts at every position, as gapAt finds a gap for any y.
void SceneRowList::dragMoveEvent(QDragMoveEvent* event) {
  if (rowFromMimeData(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SceneRowList::dropEvent(QDropEvent* event) {
  const auto source = rowFromMimeData(event->mimeData());
  // An index past the current rows is refused, so while the pane is hidden and the list is empty
  // no drop is taken.
  if (!source || *source >= static_cast<std::int64_t>(rows_.size())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  dropRow(*source, gapAt(event->position().y()));
}

}  // namespace vornakit::matrix

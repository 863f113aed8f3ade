/*
 * Turns one column entry and its optional track state into a header widget that paints its own
 * background and lays a stop button, a text label, status lights and a MIDI label over it. Free
 * functions work out the label text, the selection status and the learn match, and the refresh
 * methods call them again when a watch fires. A left press is held in pressedAt_ until movement
 * makes it a drag or a release hands it to the tap gesture. Taps, stop button and menu entries do
 * not change the cell directly: they write shared state, open the rename or send a command for the
 * column's index.
 */
#include "matrix/column_header_cell.h"

#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/cell_trigger_button.h"
#include "matrix/midi_trigger.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/page_views.h"
#include "matrix/reorderable_row.h"
#include "matrix/rondelay_help.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/text_views.h"

namespace vornakit::matrix {

namespace {

model::SimpleMappingTarget columnTriggerTarget(std::int64_t columnIndex) {
  return {model::SimpleMappingTarget::TriggerColumn{{.index = columnIndex}, {}}};
}

// A rounded rectangle whose corners are rounded on the right side only.
QPainterPath rightRoundedRect(const QRectF& rect, double radius) {
  QPainterPath path;
  // The clamp keeps the two arcs from overlapping: a radius of 10 on a 30 by 12 rectangle becomes
  // 6, which turns the right side into a plain half circle.
  const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
  path.moveTo(rect.topLeft());
  path.lineTo(rect.right() - r, rect.top());
  // Qt counts arc angles counter-clockwise from three o'clock, so starting at 90 with a sweep of
  // -90 runs clockwise from the top edge to the right edge. The second arc continues from 0 down
  // to the bottom edge.
  path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
  path.lineTo(rect.right(), rect.bottom() - r);
  path.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
  path.lineTo(rect.bottomLeft());
  path.closeSubpath();
  return path;
}

}  // namespace

QString columnLabelText(const model::ColumnSettings& settings,
                        const std::optional<host_api::TrackInfo>& track) {
  // Only the presence of the name is tested, so a name that is set but empty still wins over the
  // track's name.
  if (settings.name) return QString::fromStdString(*settings.name);
  if (track) return QString::fromStdString(track->name);
  return QStringLiteral("-");
}

ui_kit::SelectionStatus columnHeaderSelectionStatus(const host_api::MatrixSelection& selection,
                                                    std::int64_t columnIndex) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  if (!cell) return ui_kit::SelectionStatus::unselected;
  // For column 3, a selection of column 3 without a row gives selected, column 3 with row 2 gives
  // axisSelected, column 5 without a row gives axisSelected, and column 5 with row 2 gives
  // unselected.
  const bool thisColumn = cell->columnIndex == columnIndex;
  const bool noRow = !cell->rowIndex;
  if (thisColumn && noRow) return ui_kit::SelectionStatus::selected;
  if (thisColumn || noRow) return ui_kit::SelectionStatus::axisSelected;
  return ui_kit::SelectionStatus::unselected;
}

bool isLearningColumn(const std::optional<model::SimpleMappingTarget>& learnTarget,
                      std::int64_t columnIndex) {
  if (!learnTarget) return false;
  // get_if yields null for a learn target of another kind, so such a target leaves the column
  // unlit even if it carries the same index.
  const auto* column = std::get_if<model::SimpleMappingTarget::TriggerColumn>(&learnTarget->variant);
  return column && column->value.index == columnIndex;
}

ui_kit::HelpItem columnCellHelp() {
  return rondelayHelp("column-cell", "Column cell",
                      "This cell represents the complete column, including all of its slots.");
}

ui_kit::HelpItem columnLabelHelp() {
  return rondelayHelp(
             "column-cell/label", "Column label",
             "Selects this column cell. This makes the inspector show settings related to this column.")
      .withLevel(3);
}

ui_kit::HelpItem columnStopHelp() {
  return rondelayHelp(
             "column-cell/stop", "Stop column",
             "A single click stops all playing clips in this column according to their stop timing.\n\n"
             "A double click stops all playing clips in this column instantly.")
      .withLevel(3);
}

std::vector<ui_kit::MenuEntry> columnMenuEntries(const SmallDialogContext& context,
                                                 std::int64_t columnIndex) {
  // The actions below keep a reference to the container, so it must outlive the menu.
  auto& container = context.container;
  // The menu may outlive the grid it was opened on: act only on a column that is still there.
  const auto columnExists = [&container, columnIndex] {
    const auto grid = container.read(host_api::matrixGridProvider);
    return grid && host_api::columnAt(*grid, columnIndex);
  };
  // Builds the action for an entry without running it. The grid check and the command context are
  // evaluated at the click, and the small values are captured by copy because the action runs
  // after this function has returned.
  const auto trigger = [&container, columnExists, columnIndex](generated::TriggerColumnAction action,
                                                               std::int64_t offset = 0) {
    return [&container, columnExists, columnIndex, action, offset] {
      if (!columnExists()) return;
      // The check covers the clicked column, while the command may address its neighbour. For
      // column 2, "Insert column left" sends an insert at 2 and "Insert column right" an insert at
      // 3, which works as an address even when column 2 is the last one.
      host_api::triggerColumn(host_api::matrixCommandContext(container), columnIndex + offset, action);
    };
  };
  const auto entry = [](const char* label, const char* topic, const char* description,
                        std::function<void()> action) {
    return ui_kit::MenuEntry{QString::fromUtf8(label), rondelayHelp(topic, label, description),
                             std::move(action), std::nullopt};
  };
  return {
      entry("Rename column or track...", "column/rename-column-or-track",
            "Renames this column of the associated track.\n\nIf the track associated with this column is not "
            "associated with any other column, the track will be renamed. In all other cases, the column "
            "itself.",
            [context, columnIndex] { renameColumnOrTrack(context, columnIndex); }),
      entry("Duplicate column", "column/duplicate",
            "Creates a copy of this column and its associated track and inserts it to the right.",
            trigger(generated::TRIGGER_COLUMN_ACTION_DUPLICATE)),
      entry("Insert column left", "column/insert-column-left",
            "Inserts a new empty column to the left and associates it with a newly created REAPER track.",
            trigger(generated::TRIGGER_COLUMN_ACTION_INSERT)),
      entry("Insert column right", "column/insert-column-right",
            "Inserts a new empty column to the right and associates it with a newly created REAPER track.",
            trigger(generated::TRIGGER_COLUMN_ACTION_INSERT, 1)),
      entry("Insert column for each selected track", "column/insert-column-for-each-selected-track",
            "Inserts new empty columns to the right, one for each selected REAPER track.",
            trigger(generated::TRIGGER_COLUMN_ACTION_INSERT_FOR_EACH_SELECTED_TRACK)),
      entry("Remove column", "column/remove", "Removes this column, including the associated REAPER track.",
            trigger(generated::TRIGGER_COLUMN_ACTION_REMOVE)),
      entry("Remove column (keep track)", "column/remove-keep-track",
            "Removes this column but keeps the associated REAPER track.",
            trigger(generated::TRIGGER_COLUMN_ACTION_REMOVE_WITHOUT_TRACK)),
      entry("Export column to arrangement", "column/export-to-arrangement",
            "Exports all clips in this column to the REAPER arrangement.",
            trigger(generated::TRIGGER_COLUMN_ACTION_EXPORT_TO_ARRANGEMENT)),
      entry("Export column to clipboard as Lua", "column/export-to-clipboard-as-lua",
            "Exports the column to the clipboard as Lua code.",
            trigger(generated::TRIGGER_COLUMN_ACTION_EXPORT_TO_CLIPBOARD)),
  };
}

ColumnHeaderCell::ColumnHeaderCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   host_api::ColumnEntry& column, host_api::TrackLiveState* track,
                                   QWidget* indexView, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      column_(column),
      track_(track),
      taps_(
          env,
          [this] {
            // A tap only writes the shared selection, with no row to mean the whole column. The
            // cell's own status_ changes in refreshSelection, the same route a selection made
            // elsewhere takes.
            container_.set(host_api::cellSelectionProvider,
                           host_api::MatrixSelection{host_api::CellSelection{column_.index, std::nullopt}});
          },
          [this] {
            renameColumnOrTrack({env_, container_, this}, column_.index);
          }) {
  setObjectName(QStringLiteral("columnHeaderCell"));
  setCursor(Qt::OpenHandCursor);
  setMinimumSize(0, 0);
  ui_kit::setHelpItemOf(env, this, columnCellHelp());

  label_ = new ui_kit::EllipsisText(env, QString(), this);
  label_->setObjectName(QStringLiteral("columnLabel"));
  // The label leaves its presses to the cell, which tells a tap on it from a drag of the whole cell.
  ui_kit::setHelpItemOf(env, label_, columnLabelHelp());

  // The stop callbacks capture this copy and the container instead of the cell, so they send the
  // index the column had at construction.
  const auto index = column.index;
  CellTriggerButtonConfig stop;
  stop.content.icon = ui_kit::Icon::stop;
  stop.onPress = [&container, index] {
    host_api::triggerColumn(host_api::matrixCommandContext(container), index,
                            generated::TRIGGER_COLUMN_ACTION_STOP);
  };
  // The double press sends a different action, PANIC, instead of a second STOP.
  stop.onDoublePress = [&container, index] {
    host_api::triggerColumn(host_api::matrixCommandContext(container), index,
                            generated::TRIGGER_COLUMN_ACTION_PANIC);
  };
  stop.helpItem = columnStopHelp();
  stop_ = new CellTriggerButton(env, std::move(stop), this);
  stop_->setObjectName(QStringLiteral("columnStop"));

  // The label is given the same kind of target that isLearningColumn compares with the host's
  // learn target, which ties the red highlight to this label.
  midiLabel_ = new MidiTriggerLabel(env, container, columnTriggerTarget(index),
                                    columnMidiTriggerActions(container, index), this);
  lights_ = new ColumnStatusLights(env, container, column, indexView, this);

  // The watches start only after the children exist, because their callbacks use label_ and
  // midiLabel_. As members they are also destroyed before the QWidget base deletes those children.
  settingsWatch_ = column.settings.listen([this](const model::ColumnSettings&) { refreshLabel(); });
  // Without a track there is nothing to watch, and the label falls back to the column's name or
  // the dash.
  if (track_) {
    trackWatch_ = track_->info.listen([this](const std::optional<host_api::TrackInfo>&) { refreshLabel(); });
  }
  selectionWatch_ =
      container.listen(host_api::cellSelectionProvider, [this](const auto&) { refreshSelection(); });
  learnWatch_ = container.listen(host_api::learnTargetProvider, [this](const auto&) { refreshLearning(); });
  // A settings change can show or hide the MIDI label as well as alter the painted frame, hence
  // both a new layout and a repaint.
  uiWatch_ = env.settings.listen([this](const ui_kit::UiSettings&) {
    placeChildren();
    update();
  });
  // The MIDI label's text colour depends on whether the theme is dark, so it is worked out again
  // here. refreshLearning also requests the repaint.
  lookWatch_ = env.watchLook([this] {
    placeChildren();
    refreshLearning();
  });
  // These calls take in the current values once, before any change arrives. Geometry is left to
  // resizeEvent, which Qt delivers before the widget is first shown.
  refreshLabel();
  refreshSelection();
  refreshLearning();
}

QWidget* ColumnHeaderCell::label() const {
  return label_;
}

// Runs for changes of the column's settings and of the track alike. A renamed track leaves the
// text as it is while the column has a name of its own.
void ColumnHeaderCell::refreshLabel() {
  labelText_ = columnLabelText(column_.settings.value(),
                               track_ ? track_->info.value() : std::optional<host_api::TrackInfo>{});
  label_->setText(labelText_);
}

void ColumnHeaderCell::refreshSelection() {
  const auto status =
      columnHeaderSelectionStatus(container_.read(host_api::cellSelectionProvider), column_.index);
  // The selection is shared by the whole matrix, so many changes leave this column's status alone,
  // and returning early spares a repaint.
  if (status == status_) return;
  status_ = status;
  update();
}

// Unlike refreshSelection, this has no early return: after a theme change the text colour may
// differ although learning_ does not.
void ColumnHeaderCell::refreshLearning() {
  learning_ = isLearningColumn(container_.read(host_api::learnTargetProvider), column_.index);
  // White on the learning red, else the frame's quiet mapping colour.
  const QColor text =
      learning_
          ? QColor(255, 255, 255)
          : ui_kit::withOpacity(env_.currentTheme().isDark() ? QColor(255, 255, 255) : QColor(0, 0, 0), 0.3);
  QPalette palette = midiLabel_->palette();
  palette.setColor(QPalette::WindowText, text);
  midiLabel_->setPalette(palette);
  update();
}

// Splits the width into stop button, text area and MIDI label, from left to right. If scaled()
// returns its argument unchanged, a 120 wide cell gives the stop button's area 27, the MIDI label
// 40.5 at the right edge, and the text 44.5 starting at 31.
void ColumnHeaderCell::placeChildren() {
  const QRectF body = rect();
  // In a cell narrower than the handle, the stop button's area takes the full width. The max(0.0,
  // ...) terms here and below then give the other parts zero width instead of a negative one.
  const double handle = std::min(body.width(), env_.scaled(27));
  stop_->setGeometry(
      QRectF(body.left() + 0.75, body.top(), std::max(0.0, handle - 1.5), body.height()).toRect());
  double right = body.right();
  const bool mappings = env_.uiSettings().showMappings;
  midiLabel_->setVisible(mappings);
  if (mappings) {
    const double w = std::min(env_.scaled(27 * 1.5), std::max(0.0, right - handle));
    midiLabel_->setGeometry(QRectF(right - w, body.top(), w, body.height()).toRect());
    // Taken off only while mappings are shown; otherwise the text area extends to the cell's right
    // edge.
    right -= w;
  }
  const double padding = env_.scaled(4);
  const QRectF content(handle + padding, body.top(), std::max(0.0, right - handle - 2 * padding),
                       body.height());
  // The label over the status lights, which take what the label's line leaves.
  const double line = std::min<double>(label_->sizeHint().height(), content.height() / 2);
  label_->setGeometry(QRectF(content.left(), content.top(), content.width(), line).toRect());
  lights_->setGeometry(
      QRectF(content.left(), content.top() + line, content.width(), content.height() - line).toRect());
}

void ColumnHeaderCell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChildren();
}

void ColumnHeaderCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& settings = env_.uiSettings();
  const auto& theme = env_.currentTheme();
  // A column that exists is a filled cell of the default colour.
  const auto colors = ui_kit::cellFrameColors(settings, theme, std::nullopt, status_, true, hovered_);
  // The square background goes first so that it shows in the corners the rounded body leaves free.
  painter.fillRect(rect(), colors.background);
  const auto decoration = ui_kit::cellBodyDecoration(settings, colors, status_, true, hovered_, std::nullopt);
  QPainterPath body;
  body.addRoundedRect(QRectF(rect()), decoration.cornerRadius, decoration.cornerRadius);
  painter.fillPath(body, decoration.color);
  // Qt paints child widgets after their parent, so this red ends up beneath the MIDI label's white
  // text. The label's geometry is already in the cell's coordinates.
  if (learning_ && midiLabel_->isVisible()) {
    painter.fillPath(rightRoundedRect(QRectF(midiLabel_->geometry()), ui_kit::cellCornerRadius(settings)),
                     ui_kit::kMappingHighlightRed);
  }
  if (ui_kit::selectionShownAsFullCell(settings) && status_ == ui_kit::SelectionStatus::selected) {
    painter.setPen(QPen(ui_kit::contrastOverlayColor(colors.body), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide reaches 1 to each side of its path, so the inset of 1 keeps the outline from
    // being cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), decoration.cornerRadius,
                            decoration.cornerRadius);
  }
}

void ColumnHeaderCell::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QWidget::enterEvent(event);
}

void ColumnHeaderCell::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QWidget::leaveEvent(event);
}

bool ColumnHeaderCell::onLabel(QPointF at) const {
  return label_->geometry().contains(at.toPoint());
}

// A press does nothing but record its position. From then on, a set pressedAt_ means that a left
// press is under way and has not become a drag.
void ColumnHeaderCell::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedAt_ = event->position().toPoint();
}

void ColumnHeaderCell::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  // Movement is measured as horizontal plus vertical distance. With a drag distance of 10, moving
  // 6 across and 3 down still counts as a tap, while 6 and 4 starts the drag.
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  // A drag is no tap of the label.
  pressedAt_.reset();
  taps_.cancel();
  auto* drag = new QDrag(this);
  drag->setMimeData(dragPayload());
  drag->setPixmap(grab());
  // exec() runs its own event loop until the drop, so the press and the pending tap have to be
  // cleared before this call.
  drag->exec(Qt::MoveAction);
}

void ColumnHeaderCell::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const bool pressed = pressedAt_.has_value();
  pressedAt_.reset();
  // A release after a drag finds pressedAt_ empty and is no tap. The label is tested at the
  // release position, not at the press.
  if (pressed && onLabel(event->position())) taps_.released();
}

void ColumnHeaderCell::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // Qt sends this event in place of the second press, so the position is recorded here too and the
  // second press can still become a drag. On the label, taps_ receives released, doubleClicked and
  // then released again.
  pressedAt_ = event->position().toPoint();
  if (onLabel(event->position())) taps_.doubleClicked();
}

QMimeData* ColumnHeaderCell::dragPayload() const {
  // Entries are numbered in steps of two, so column 3 travels as entry 6 and an odd number never
  // comes from a header cell.
  return columnEntryMimeData(2 * column_.index);
}

QMenu* ColumnHeaderCell::buildMenu(QWidget* parent) {
  return ui_kit::buildEntryMenu(env_, columnMenuEntries({env_, container_, this}, column_.index), parent);
}

// popup() returns at once, so the menu must delete itself on closing. The returned pointer is
// valid only until then, whereas a menu taken from buildMenu does not get this attribute here.
QMenu* ColumnHeaderCell::openMenu(QPoint globalPos) {
  QMenu* menu = buildMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
  return menu;
}

void ColumnHeaderCell::contextMenuEvent(QContextMenuEvent* event) {
  // Accepting keeps the event from travelling on to the parent widget.
  event->accept();
  openMenu(event->globalPos());
}

QWidget* buildColumnHeaderCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               host_api::ColumnEntry& column, host_api::TrackLiveState* track,
                               std::int64_t /*columnCount*/) {
  // Read once while building, without a watch, so a changed setting takes effect in cells built
  // afterwards.
  const bool numbersAbove = container.read(ui_kit::settingsStateProvider).rondelay.showColumnNumbers;
  // Called exactly once on either path below, for the strip or for the cell. Indexes start at 0,
  // so column 0 is shown as "1".
  const auto numberView = [&] {
    auto* number =
        ui_kit::makePlainLabel(env, QString::number(column.index + 1), env.currentTheme().text.smallLabel);
    number->setAlignment(Qt::AlignCenter);
    // Quieter than the names, yet readable on every theme's surface.
    ui_kit::followTextColor(env, number,
                            [](const ui_kit::Theme& theme) { return theme.colors.onSurfaceVariant; });
    return number;
  };
  auto* cell = new ColumnHeaderCell(env, container, column, track, numbersAbove ? nullptr : numberView());
  return wrapInColumnNumberStrip(env, numbersAbove ? numberView() : nullptr, numbersAbove, cell);
}

}  // namespace vornakit::matrix

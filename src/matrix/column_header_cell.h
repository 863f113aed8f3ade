#pragma once
// The header cell above a column's slots: it stands for the whole column. Its label (the column's
// name, else its track's, else "-") selects the column on a tap and renames it on a double tap; its
// stop button stops the column (a double click at once); its MIDI-trigger label learns a key for the
// column; its status lights show and toggle the column's exclusive and follow-scenes settings. The
// whole cell drags the column within the header row and opens the column menu. It follows the
// column's settings, the track's name, the selection and the learn target in place.
//
//   row config.buildCell = [&](ColumnEntry& column, TrackLiveState* track, std::int64_t count) {
//     return buildColumnHeaderCell(env, container, column, track, count);
//   };
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "matrix/small_dialogs.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/styling.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/ui_environment.h"

class QMenu;
class QMimeData;

namespace vornakit::ui_kit {
class EllipsisText;
}

namespace vornakit::matrix {

class CellTriggerButton;
class ColumnStatusLights;
class MidiTriggerLabel;

// The column's own name when set, else its playback track's name, else "-".
QString columnLabelText(const model::ColumnSettings& settings,
                        const std::optional<host_api::TrackInfo>& track);
// Selected when the selection is this column alone; in the selected axis when a slot of this column,
// another column or the matrix is selected; else unselected.
ui_kit::SelectionStatus columnHeaderSelectionStatus(const host_api::MatrixSelection& selection,
                                                    std::int64_t columnIndex);
// Whether the host learns a MIDI trigger for this column.
bool isLearningColumn(const std::optional<model::SimpleMappingTarget>& learnTarget, std::int64_t columnIndex);

ui_kit::HelpItem columnCellHelp();
ui_kit::HelpItem columnLabelHelp();
ui_kit::HelpItem columnStopHelp();

// The nine entries of the column menu. Each reads the command context when it runs and sends nothing
// when the grid no longer has the column.
std::vector<ui_kit::MenuEntry> columnMenuEntries(const SmallDialogContext& context, std::int64_t columnIndex);

class ColumnHeaderCell : public QWidget {
 public:
  // The column entry and the track state must outlive the cell (the grid and the registry keep them).
  ColumnHeaderCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   host_api::ColumnEntry& column, host_api::TrackLiveState* track,
                   QWidget* indexView = nullptr, QWidget* parent = nullptr);

  QString labelText() const { return labelText_; }
  QWidget* label() const;
  CellTriggerButton* stopButton() const { return stop_; }
  MidiTriggerLabel* midiTriggerLabel() const { return midiLabel_; }
  ColumnStatusLights* statusLights() const { return lights_; }
  ui_kit::SelectionStatus selectionStatus() const { return status_; }
  bool isLearning() const { return learning_; }
  // What a drag of the cell carries: the column's entry in the header row.
  QMimeData* dragPayload() const;
  // The context menu, as a right click opens it (tests pick an entry without a popup).
  QMenu* buildMenu(QWidget* parent);
  QMenu* openMenu(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void refreshLabel();
  void refreshSelection();
  void refreshLearning();
  void placeChildren();
  bool onLabel(QPointF at) const;

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  host_api::ColumnEntry& column_;
  host_api::TrackLiveState* track_;
  QString labelText_;
  ui_kit::EllipsisText* label_;
  CellTriggerButton* stop_;
  MidiTriggerLabel* midiLabel_;
  ColumnStatusLights* lights_;
  ui_kit::SelectionStatus status_ = ui_kit::SelectionStatus::unselected;
  bool learning_ = false;
  bool hovered_ = false;
  std::optional<QPoint> pressedAt_;
  ui_kit::TapGesture taps_;
  platform::Subscription settingsWatch_;
  platform::Subscription trackWatch_;
  platform::Subscription selectionWatch_;
  platform::Subscription learnWatch_;
  platform::Subscription uiWatch_;
  platform::Subscription lookWatch_;
};

// The header cell in its column number strip (the column's number above it while column numbers are
// shown; otherwise the number stands beside the status lights).
QWidget* buildColumnHeaderCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               host_api::ColumnEntry& column, host_api::TrackLiveState* track,
                               std::int64_t columnCount);

}  // namespace vornakit::matrix

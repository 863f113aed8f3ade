#pragma once
// What a slot cell shows and does, as pure functions of the slot's state: its colour, selection status,
// badge, trigger button, count-in number, progress and learning flag. The painted grid reads these for
// each visible cell; tests check them without widgets.
#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/cell_trigger_style.h"
#include "model/clip.h"
#include "model/control_units.h"
#include "model/matrix_settings.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/help_item.h"
#include "ui_kit/styling.h"
#include "ui_kit/theme.h"

namespace generated {
enum TriggerSlotAction : int;
}

namespace vornakit::matrix {

enum class TriggerBehavior { togglePlayStop, momentaryPlayStop, retrigger };

TriggerBehavior triggerBehaviorOf(const model::TriggerSlotBehavior& behavior);
// The column's own behaviour when it has one, else the matrix's.
TriggerBehavior effectiveTriggerBehavior(const model::ColumnSettings& column,
                                         const model::MatrixSettings& matrix);

enum class TriggerClickAction { play, stop, record };
enum class TriggerIcon { play, autoPlay, stop, record };

struct TriggerButtonModel {
  bool stopShaped = false;
  TriggerClickAction clickAction = TriggerClickAction::play;
  TriggerIcon icon = TriggerIcon::play;
  bool recording = false;
  bool countingIn = false;
  CellTriggerState state = CellTriggerState::inactive;
  friend bool operator==(const TriggerButtonModel&, const TriggerButtonModel&) = default;
};

// A play state the host may add later counts as "stop-shaped, inactive".
TriggerButtonModel triggerButtonModel(generated::SlotPlayState playState, TriggerBehavior behavior);

// What the trigger button sends: the click (on press in momentary mode, where the release stops),
// and a double click only where one stops everything at once.
struct TriggerButtonActions {
  generated::TriggerSlotAction click;
  std::optional<generated::TriggerSlotAction> doubleClick;
  std::optional<generated::TriggerSlotAction> release;
  bool clickOnPress = false;
};
TriggerButtonActions triggerButtonActions(const TriggerButtonModel& model, TriggerBehavior behavior);

// The primary clip's colour as the cell shows it; none for an empty slot or a palette index outside
// the palette.
std::optional<QColor> slotCellColor(const model::Clip* primaryClip, const model::ColorPalette& palette,
                                    std::optional<QColor> columnColor, model::ColorIntensity intensity,
                                    bool darkTheme);

// Only a selected slot (both indexes) selects or axis-selects slot cells.
ui_kit::SelectionStatus slotSelectionStatus(const host_api::MatrixSelection& selection,
                                            model::SlotAddress address);

// "!" when any clip is offline, else the number of clips from two on, else none.
std::optional<ui_kit::CellBadge> slotBadge(std::size_t clipCount, bool anyClipOffline,
                                           const ui_kit::Theme& theme);

// The note values of the time signature's denominator still to go before the start; none once it
// started (p >= 0) or when a figure is not a number.
std::optional<std::int64_t> countInNumber(double positionInSeconds, double tempo, std::int64_t denominator);

enum class ProgressSource { none, recording, primaryClip };
// The slot's own continuous state (a recording) or its primary clip's; none while stopped or ignited.
ProgressSource slotProgressSource(generated::SlotPlayState playState, bool recording, bool hasPrimaryClip);
std::optional<ui_kit::CellProgress> slotProgress(const host_api::SlotEntry& slot,
                                                 generated::SlotPlayState playState);
// The progress a cell or chip draws from the host's continuous figures.
ui_kit::CellProgress cellProgressOf(const host_api::ContinuousClipValue& value);
// The continuous figures the progress source reports; none without one.
std::optional<host_api::ContinuousClipValue> slotContinuousValue(const host_api::SlotEntry& slot,
                                                                 ProgressSource source);

bool isLearningSlot(const std::optional<model::SimpleMappingTarget>& learnTarget, model::SlotAddress address);

enum class SlotButton { none, trigger, record };
// The trigger button for a slot with a continuous state (a clip or a recording), else the record
// button while the column's record-arm source reports armed (none: the column has no such source).
SlotButton slotButtonChoice(bool hasContinuousState, std::optional<bool> recordArmed);

enum class SlotDoubleTap { editInHost, openClipEditor, createEmptyMidiClip };
SlotDoubleTap slotDoubleTap(const model::Clip* primaryClip);

// The primary clip's name, empty when it has none.
QString slotContentText(const model::Clip* primaryClip);

ui_kit::HelpItem slotCellHelp();
ui_kit::HelpItem slotContentHelp();
ui_kit::HelpItem slotTriggerHelp();
ui_kit::HelpItem slotRecordHelp();

}  // namespace vornakit::matrix

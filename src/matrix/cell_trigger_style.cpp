/*
 * Maps a trigger state to its animation and its icon colour, without keeping any state between
 * calls.
 */
#include "matrix/cell_trigger_style.h"

#include "ui_kit/cell_frame.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {

CellTriggerAnimation cellTriggerAnimation(CellTriggerState state) {
  switch (state) {
    case CellTriggerState::active:
      return CellTriggerAnimation::falling;
    case CellTriggerState::scheduled:
      return CellTriggerAnimation::fastBlinking;
    case CellTriggerState::inactive:
      break;
  }
  return CellTriggerAnimation::none;
}

QColor cellTriggerIconColor(CellTriggerState state, bool accent, std::optional<QColor> cellColor,
                            const ui_kit::Theme& theme) {
  // The accent is tested before the cell colour, so an active accented cell is red on every
  // background. An inactive one falls through to the rules below, as if it had no accent.
  if (accent && state != CellTriggerState::inactive) return ui_kit::kMappingHighlightRed;
  if (cellColor) {
    if (*cellColor == theme.cellFallback) return theme.colors.primary;
    return ui_kit::estimateBrightness(*cellColor) == ui_kit::Brightness::dark ? QColor(Qt::white)
                                                                              : QColor(Qt::black);
  }
  return theme.icon;
}

}  // namespace vornakit::matrix

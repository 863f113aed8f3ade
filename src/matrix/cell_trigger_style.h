#pragma once
// How a cell's trigger button looks: its icon colour and the animation of its state. Pure rules, so the
// painted grid and the single-cell button draw alike.
#include <optional>

#include <QColor>

#include "ui_kit/theme.h"

namespace vornakit::matrix {

enum class CellTriggerState { inactive, active, scheduled };
enum class CellTriggerAnimation { none, falling, fastBlinking };

CellTriggerAnimation cellTriggerAnimation(CellTriggerState state);

// Accent red when active or scheduled with the accent on; on a cell colour: the theme's highlight on
// the theme's default cell colour, else white on dark and black on light; else the theme's default.
QColor cellTriggerIconColor(CellTriggerState state, bool accent, std::optional<QColor> cellColor,
                            const ui_kit::Theme& theme);

}  // namespace vornakit::matrix

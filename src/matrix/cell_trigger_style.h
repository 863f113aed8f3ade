#pragma once
// How a cell's trigger button looks, as pure rules that the button widget and the painted slot grid
// share: the icon's colour and animation by the button's state, and the one routine that draws it.
#include <optional>

#include <QColor>
#include <QRectF>
#include <QString>

#include "ui_kit/blinking_icon.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"

class QPainter;

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::matrix {

enum class CellTriggerState { inactive, active, scheduled };
enum class CellTriggerAnimation { none, falling, fastBlinking };

// Active falls, scheduled blinks fast, inactive stays still.
CellTriggerAnimation cellTriggerAnimation(CellTriggerState state);
ui_kit::BlinkMode cellTriggerBlinkMode(CellTriggerAnimation animation);
// The icon's opacity at a phase of its animation (1 without one).
double cellTriggerIconOpacity(CellTriggerAnimation animation, double phase);
// Whether the phase comes from the app-wide blink clock rather than the owner's own stream (the
// matrix's beat position): fast blinking always does, falling only without a stream of its own.
bool cellTriggerUsesBlinkClock(CellTriggerAnimation animation, bool hasOwnPhase);

// The icon colour: accent red when active/scheduled with accent; with a cell colour: theme highlight for
// the theme's default cell colour, else white on dark / black on light; else the theme default.
QColor cellTriggerIconColor(CellTriggerState state, bool accent, std::optional<QColor> cellColor,
                            const ui_kit::Theme& theme);
// The colour of a text in place of the icon: white on dark cell colours, black on light ones.
QColor cellTriggerTextColor(std::optional<QColor> cellColor, const ui_kit::Theme& theme);

// What the button shows: its text when it has one, else its icon.
struct CellTriggerContent {
  std::optional<ui_kit::Icon> icon;
  std::optional<QString> text;
};

// The glyph size of the icon, scaled.
double cellTriggerIconSize(const ui_kit::UiEnvironment& env);

// Draws the content centred in `rect`: the text in bold on one line, or the icon in `iconColor` at the
// opacity of its animation's phase (none while the shell draws still).
void paintCellTrigger(QPainter& painter, const QRectF& rect, const ui_kit::UiEnvironment& env,
                      const CellTriggerContent& content, CellTriggerState state, bool accent,
                      std::optional<QColor> cellColor, double phase);

}  // namespace vornakit::matrix

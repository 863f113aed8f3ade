#pragma once
// Enumerations of the app that no host document carries. Their text form (toString) is the type name, a
// point and the value name, e.g. "PageMode.edit"; their JSON text, where a document of the app stores one,
// is the value name.

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

// Shape of a control of the projection layout.
enum class ControlShape { rectangle, circle };
VORNAKIT_ENUM_NAMED(ControlShape, rectangle, circle)

// Where a control's label sits relative to the control.
enum class ControlLabelPosition {
  aboveTop,
  belowTop,
  center,
  aboveBottom,
  belowBottom,
  leftOfLeft,
  rightOfLeft,
  leftOfRight,
  rightOfRight
};
VORNAKIT_ENUM_NAMED(ControlLabelPosition, aboveTop, belowTop, center, aboveBottom, belowBottom, leftOfLeft,
                    rightOfLeft, leftOfRight, rightOfRight)

// Mode of the projection page.
enum class PageMode { view, edit, editMulti };
VORNAKIT_ENUM_NAMED(PageMode, view, edit, editMulti)

// Curved label text of round projection controls.
enum class Direction { clockwise, counterClockwise };
VORNAKIT_ENUM_NAMED(Direction, clockwise, counterClockwise)
enum class Placement { inside, outside };
VORNAKIT_ENUM_NAMED(Placement, inside, outside)

// The page kinds of the shell.
enum class AppPageKind { home, rondelay, projection };
VORNAKIT_ENUM_NAMED(AppPageKind, home, rondelay, projection)

// Important screen areas (shell and help panel).
enum class Area {
  contentPanel,
  infoPanel,
  inspector,
  matrixArea,
  navBar,
  toolbar,
  trackArea,
  windowTitleBar
};
VORNAKIT_ENUM_NAMED(Area, contentPanel, infoPanel, inspector, matrixArea, navBar, toolbar, trackArea,
                    windowTitleBar)

// How a property form places a value relative to its label.
enum class EntryWrapMode { sameLine, nextLine, sameOrNextLine };
VORNAKIT_ENUM_NAMED(EntryWrapMode, sameLine, nextLine, sameOrNextLine)

}  // namespace vornakit::model

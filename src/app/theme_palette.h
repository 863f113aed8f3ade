#pragma once
// The theme's colours as a widget palette, for the app's own windows (dialogs) that do not inherit
// the main frame's colours.
#include <QWidget>

#include "ui_kit/theme.h"

namespace vornakit::app {

// Sets the palette roles from `theme` and fills the background.
void applyThemePalette(QWidget* widget, const ui_kit::Theme& theme);

}  // namespace vornakit::app

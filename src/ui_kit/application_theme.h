#pragma once
// The theme applied to the whole application, so that windows of their own (menus, tooltips, combo
// popups, message boxes, dialogs) look like the page they open over: the palette of every colour group,
// the Fusion style that draws from it on every platform, and one style sheet for what the palette does
// not reach (the edges of tooltips and menus).
//
//   applyThemeToApplication(env.currentTheme());   // again whenever the theme changes
#include <QPalette>
#include <QString>

#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

// Every role of every colour group, disabled text included.
QPalette themePalette(const Theme& theme);
QString applicationStyleSheet(const Theme& theme);
// Sets style, palette, tooltip palette and style sheet of the running QApplication; what did not change
// is left alone, so calling it on every settings change costs nothing.
void applyThemeToApplication(const Theme& theme);

}  // namespace vornakit::ui_kit

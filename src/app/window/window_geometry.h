#pragma once
// Where the app window first opens: on which display, how large, and whether bounds that the host
// stored may be used. Pure functions over a screen layout, so that any arrangement of displays can
// be tried; the overloads without a layout read the current screens.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "app/startup/command_line.h"
#include "platform/window_facade.h"

namespace vornakit::app {

// Share of the display's visible size that a window without stored bounds takes.
inline constexpr double kInitialWindowSizeFactor = 0.75;

struct ScreenLayout {
  platform::Display primary;
  std::vector<platform::Display> displays;
  QPointF cursor;
};

ScreenLayout currentScreenLayout();

// The display's visible position with its full size (left and top edges inside, right and bottom
// edges outside).
QRectF displayArea(const platform::Display& display);
bool areaContains(const QRectF& area, QPointF point);

// The first display whose area holds the cursor; the primary display when none does.
platform::Display displayUnderCursor(const ScreenLayout& layout);
platform::Display displayUnderCursor();

// The host's width and height; else 0.75 of the visible size (the full size when there is none)
// of the display under the cursor.
QSizeF initialWindowSize(const std::optional<WindowBounds>& hostBounds, const ScreenLayout& layout);
QSizeF initialWindowSize(const std::optional<WindowBounds>& hostBounds);

// True when some display's area holds both the top-left and the bottom-right corner.
bool isOnSomeDisplay(const QRectF& rect, const std::vector<platform::Display>& displays);
bool isOnSomeDisplay(const QRectF& rect);

// Bounds from the host are used only when every number is finite, the size is positive and they
// lie on a current display.
bool areUsableHostBounds(const WindowBounds& bounds, const std::vector<platform::Display>& displays);
QRectF toRect(const WindowBounds& bounds);
WindowBounds toWindowBounds(const QRectF& rect);

// The top-left corner that centres a window of `size` in the display's visible area.
QPointF centredPosition(const platform::Display& display, QSizeF size);

// What the start-up hands to the show sequence.
struct WindowOptions {
  QSizeF size;
  bool center = true;
  bool fullScreen = false;
  QColor backgroundColor = QColor(0, 0, 0, 0);
  platform::TitleBarStyle titleBarStyle = platform::TitleBarStyle::hidden;
  bool windowButtonVisible = false;
};

// The options of the start-up: centred exactly when there are no host bounds, full screen as the
// host stored it, transparent, without title bar and window buttons.
WindowOptions startupWindowOptions(QSizeF size, const CommandLineResult& commandLine);

// Sizes, places and styles the window, then shows and focuses it. The host bounds, when given,
// place it; otherwise `options.center` centres it on the display under the cursor.
void runShowSequence(platform::WindowFacade& window, const WindowOptions& options,
                     const std::optional<WindowBounds>& hostBounds);

}  // namespace vornakit::app

/*
 * Works out the size and place of the window at start-up and then applies them in a fixed order.
 * The calculations take a ScreenLayout, a snapshot of displays and cursor, while the overloads
 * without one take a fresh snapshot. Hit tests use a display's full size, whereas the initial size
 * and the centring use its visible size where it is known. Host bounds are expected to have passed
 * areUsableHostBounds() before they reach the sizing and the show sequence, which do not check
 * them again.
 */
#include "app/window/window_geometry.h"

#include <cmath>

namespace vornakit::app {

ScreenLayout currentScreenLayout() {
  return ScreenLayout{platform::primaryDisplay(), platform::allDisplays(), platform::cursorPosition()};
}

QRectF displayArea(const platform::Display& display) {
  return QRectF(display.visiblePosition.value_or(QPointF(0, 0)), display.size);
}

// The half-open edges give a shared border to one display: with areas from 0 to 1920 and from 1920
// to 3840, x = 1920 belongs to the second. QRectF::contains() would count it in both.
bool areaContains(const QRectF& area, QPointF point) {
  return point.x() >= area.left() && point.x() < area.left() + area.width() && point.y() >= area.top() &&
         point.y() < area.top() + area.height();
}

platform::Display displayUnderCursor(const ScreenLayout& layout) {
  for (const auto& display : layout.displays) {
    if (areaContains(displayArea(display), layout.cursor)) return display;
  }
  return layout.primary;
}

platform::Display displayUnderCursor() {
  return displayUnderCursor(currentScreenLayout());
}

QSizeF initialWindowSize(const std::optional<WindowBounds>& hostBounds, const ScreenLayout& layout) {
  if (hostBounds) return QSizeF(hostBounds->width, hostBounds->height);
  const platform::Display display = displayUnderCursor(layout);
  // A visible size of 1920 x 1040 gives a window of 1440 x 780.
  return display.visibleSize.value_or(display.size) * kInitialWindowSizeFactor;
}

QSizeF initialWindowSize(const std::optional<WindowBounds>& hostBounds) {
  return initialWindowSize(hostBounds, currentScreenLayout());
}

bool isOnSomeDisplay(const QRectF& rect, const std::vector<platform::Display>& displays) {
  const QPointF topLeft(rect.x(), rect.y());
  const QPointF bottomRight(rect.x() + rect.width(), rect.y() + rect.height());
  for (const auto& display : displays) {
    const QRectF area = displayArea(display);
    // Both corners must lie in the same area, so a window that spans two displays is refused.
    if (areaContains(area, topLeft) && areaContains(area, bottomRight)) return true;
  }
  return false;
}

bool isOnSomeDisplay(const QRectF& rect) {
  return isOnSomeDisplay(rect, platform::allDisplays());
}

bool areUsableHostBounds(const WindowBounds& b, const std::vector<platform::Display>& displays) {
  for (double v : {b.x, b.y, b.width, b.height}) {
    if (!std::isfinite(v)) return false;
  }
  return b.width > 0 && b.height > 0 && isOnSomeDisplay(toRect(b), displays);
}

QRectF toRect(const WindowBounds& b) {
  return QRectF(b.x, b.y, b.width, b.height);
}

WindowBounds toWindowBounds(const QRectF& r) {
  return WindowBounds{r.x(), r.y(), r.width(), r.height()};
}

QPointF centredPosition(const platform::Display& display, QSizeF size) {
  const QPointF origin = display.visiblePosition.value_or(QPointF(0, 0));
  const QSizeF visible = display.visibleSize.value_or(display.size);
  // A window of 1440 x 780 on a display with origin (0, 40) and visible size 1920 x 1040 goes to
  // (240, 170). A window larger than the visible area starts before the origin: 1200 in a width of
  // 1000 gives an offset of -100.
  return QPointF(origin.x() + (visible.width() - size.width()) / 2,
                 origin.y() + (visible.height() - size.height()) / 2);
}

WindowOptions startupWindowOptions(QSizeF size, const CommandLineResult& commandLine) {
  WindowOptions options;
  options.size = size;
  options.center = !commandLine.hostWindowBounds.has_value();
  options.fullScreen = commandLine.hostFullScreen;
  return options;
}

void runShowSequence(platform::WindowFacade& window, const WindowOptions& options,
                     const std::optional<WindowBounds>& hostBounds) {
  window.waitUntilReadyToShow();
  window.setTitleBarStyle(options.titleBarStyle, options.windowButtonVisible);
  // The size and position below are meant for the normal window, so the special states are left
  // first.
  if (window.isFullScreen()) window.setFullScreen(false);
  if (window.isMaximized()) window.unmaximize();
  if (window.isMinimized()) window.restore();
  window.setSize(options.size);
  // Should `center` be set together with host bounds, the host's position wins because it is set
  // later.
  if (options.center) window.setPosition(centredPosition(displayUnderCursor(), options.size));
  // Qt drops the full-screen state of a window that is moved, so the host's position comes first;
  // leaving full screen then returns to it.
  if (hostBounds) window.setPosition(QPointF(hostBounds->x, hostBounds->y));
  window.setFullScreen(options.fullScreen);
  window.setBackgroundColor(options.backgroundColor);
  // Comes after the size, place and style, so that the window does not first appear with other
  // ones.
  window.show();
  window.focus();
}

}  // namespace vornakit::app

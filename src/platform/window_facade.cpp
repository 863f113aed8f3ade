/*
 * Wraps one top-level QWidget, turns its Qt events into WindowEvent notifications, and reports
 * screens and the cursor as plain values. Two objects pass through the same eventFilter(): the
 * widget, for focus, geometry, state and close events, and the native QWindow behind it, for the
 * mouse events that resize a frameless window. The native window may appear late or be replaced,
 * so show() and applyWindowFlags() end in watchNativeWindow(). State setters only ask Qt for a
 * change; listeners hear of it when the matching event reaches the filter.
 */
#include "platform/window_facade.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <stdexcept>

#include "platform/error_sink.h"

namespace vornakit::platform {
namespace {

// Width of the band along the edges of a frameless window that resizes it.
constexpr int kResizeBorder = 5;

// Set only by initialize(); a facade constructed directly does not become the shared instance.
WindowFacade* gInstance = nullptr;

// In an 800 by 600 window the point (3, 598) gives left and bottom, because 3 < 5 and 598 >= 595.
// Two edges at once mean a corner, which resizes both dimensions.
Qt::Edges edgesAt(const QWindow& window, QPointF point) {
  Qt::Edges edges;
  if (point.x() < kResizeBorder) edges |= Qt::LeftEdge;
  if (point.x() >= window.width() - kResizeBorder) edges |= Qt::RightEdge;
  if (point.y() < kResizeBorder) edges |= Qt::TopEdge;
  if (point.y() >= window.height() - kResizeBorder) edges |= Qt::BottomEdge;
  return edges;
}

// Expects at least one edge: an empty set would fall through to the vertical cursor.
Qt::CursorShape cursorFor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool mainDiagonal = (edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
    return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

Display displayOf(const QScreen& screen) {
  Display display;
  display.id = screen.name();
  display.size = screen.geometry().size().toSizeF();
  // A 40 pixel panel along the top of a 1920 by 1080 screen gives position (0, 40) and visible
  // size 1920 by 1040, while size stays 1920 by 1080.
  const QRect visible = screen.availableGeometry();
  display.visiblePosition = visible.topLeft().toPointF();
  if (!visible.isEmpty()) display.visibleSize = visible.size().toSizeF();
  display.scaleFactor = screen.devicePixelRatio();
  return display;
}

Display primaryDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? displayOf(*screen) : Display{};
}

std::vector<Display> allDisplays() {
  std::vector<Display> displays;
  for (const QScreen* screen : QGuiApplication::screens()) displays.push_back(displayOf(*screen));
  return displays;
}

QPointF cursorPosition() {
  return QCursor::pos().toPointF();
}

const char* toString(WindowEvent event) {
  // There is no default case, so a compiler that checks enum switches can report a new enumerator;
  // the final return covers values outside the enumeration.
  switch (event) {
    case WindowEvent::focus:
      return "focus";
    case WindowEvent::blur:
      return "blur";
    case WindowEvent::enterFullScreen:
      return "enter-full-screen";
    case WindowEvent::leaveFullScreen:
      return "leave-full-screen";
    case WindowEvent::maximize:
      return "maximize";
    case WindowEvent::unmaximize:
      return "unmaximize";
    case WindowEvent::minimize:
      return "minimize";
    case WindowEvent::restore:
      return "restore";
    case WindowEvent::move:
      return "move";
    case WindowEvent::resize:
      return "resize";
    case WindowEvent::close:
      return "close";
  }
  return "unknown";
}

WindowFacade::WindowFacade() : window_(std::make_unique<QWidget>()) {
  window_->setObjectName(QStringLiteral("appWindow"));
  auto* layout = new QVBoxLayout(window_.get());
  // Without margins the content reaches the window's edges, so the resize band lies over the
  // content and its mouse events have to be caught at the native window.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  window_->installEventFilter(this);
}

// The listener list is closed and the filter removed before hide(), so the events caused by hiding
// are not reported. Clearing gInstance makes instance() throw rather than return a dangling
// reference.
WindowFacade::~WindowFacade() {
  if (listeners_) listeners_->close();
  if (gInstance == this) gInstance = nullptr;
  window_->removeEventFilter(this);
  // Hidden while its content is whole: views that react to being hidden (the hovered help that the side
  // pane rebuilds on) must not do so inside the window's destructor.
  window_->hide();
}

WindowFacade& WindowFacade::initialize() {
  if (!gInstance) gInstance = new WindowFacade();  // lives until the process ends
  return *gInstance;
}

WindowFacade& WindowFacade::instance() {
  if (!gInstance) throw std::logic_error("The window manager is not initialised");
  return *gInstance;
}

bool WindowFacade::isInitialized() {
  return gInstance != nullptr;
}

// Setting the same widget again must return early, or it would be deleted while still in use.
// content_ is a QPointer, so content destroyed elsewhere reads as null here and is not deleted
// twice. deleteLater() lets a handler of the old content that led to this call finish first. Null
// leaves the window empty.
void WindowFacade::setContent(QWidget* content) {
  if (content_ == content) return;
  if (content_) {
    window_->layout()->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = content;
  if (content) window_->layout()->addWidget(content);
}

void WindowFacade::waitUntilReadyToShow() {
  // The native window is made on the first show, so that flags and translucency set before then
  // shape it.
  window_->ensurePolished();
  watchNativeWindow();
}

// Safe to call repeatedly: it does nothing without a native window or when the current one is
// already filtered. filteredHandle_ becomes null when its window is destroyed, so a replacement
// gets a filter of its own.
void WindowFacade::watchNativeWindow() {
  QWindow* handle = window_->windowHandle();
  if (handle && filteredHandle_ != handle) {
    handle->installEventFilter(this);
    filteredHandle_ = handle;
  }
}

QRectF WindowFacade::bounds() const {
  return window_->frameGeometry().toRectF();
}

void WindowFacade::setBounds(const QRectF& bounds) {
  // Bounds include the frame (none when the title bar is hidden); resize() takes the inner size.
  const QRect r = bounds.toRect();
  // With a 30 pixel title bar and no side borders the frame is 0 by 30, so bounds of 800 by 600
  // give an inner size of 800 by 570. move() already takes the frame's corner.
  const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
  window_->resize(r.size() - frame);
  window_->move(r.topLeft());
}

QSizeF WindowFacade::size() const {
  return window_->frameGeometry().size().toSizeF();
}

void WindowFacade::setSize(const QSizeF& size) {
  const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
  window_->resize(size.toSize() - frame);
}

QPointF WindowFacade::position() const {
  return window_->frameGeometry().topLeft().toPointF();
}

void WindowFacade::setPosition(const QPointF& position) {
  window_->move(position.toPoint());
}

void WindowFacade::center() {
  QScreen* screen = window_->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window_->frameGeometry().size();
  // For an area of 1920 by 1040 at (0, 40), an 800 by 600 window goes to x = 560 and y = 40 + 220
  // = 260.
  window_->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void WindowFacade::show() {
  // Showing keeps the window state, so a minimised window has to be restored first.
  if (isMinimized()) restore();
  window_->show();
  window_->raise();
  window_->activateWindow();
  watchNativeWindow();
}

void WindowFacade::hide() {
  window_->hide();
}

bool WindowFacade::isVisible() const {
  return window_->isVisible();
}

void WindowFacade::focus() {
  window_->raise();
  window_->activateWindow();
}

bool WindowFacade::isFocused() const {
  return window_->isActiveWindow();
}

void WindowFacade::close() {
  window_->close();
}

void WindowFacade::setPreventClose(bool prevent) {
  preventClose_ = prevent;
}

bool WindowFacade::hasState(Qt::WindowState state) const {
  return window_->windowState() & state;
}

// Window states are flags that can be combined. Changing one bit and keeping the rest lets a
// maximised window that was minimised come back maximised.
void WindowFacade::setState(Qt::WindowState state, bool on) {
  window_->setWindowState(window_->windowState().setFlag(state, on));
}

bool WindowFacade::isFullScreen() const {
  return hasState(Qt::WindowFullScreen);
}
void WindowFacade::setFullScreen(bool fullScreen) {
  setState(Qt::WindowFullScreen, fullScreen);
}
bool WindowFacade::isMaximized() const {
  return hasState(Qt::WindowMaximized);
}
void WindowFacade::maximize() {
  setState(Qt::WindowMaximized, true);
}
void WindowFacade::unmaximize() {
  setState(Qt::WindowMaximized, false);
}
bool WindowFacade::isMinimized() const {
  return hasState(Qt::WindowMinimized);
}
void WindowFacade::minimize() {
  setState(Qt::WindowMinimized, true);
}
void WindowFacade::restore() {
  setState(Qt::WindowMinimized, false);
}

double WindowFacade::opacity() const {
  return window_->windowOpacity();
}

void WindowFacade::setOpacity(double opacity) {
  window_->setWindowOpacity(opacity);
}

void WindowFacade::setBackgroundColor(const QColor& color) {
  backgroundColor_ = color;
  // Translucency shapes only a native window made after this (the first show); the content
  // paints its own background.
  const bool translucent = color.alpha() < 255;
  window_->setAttribute(Qt::WA_TranslucentBackground, translucent);
  // An opaque colour is painted by the window itself through its palette; with any alpha below 255
  // that fill is switched off, as it would cover what lies behind.
  window_->setAutoFillBackground(!translucent);
  if (!translucent) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, color);
    window_->setPalette(palette);
  }
}

void WindowFacade::setTitleBarStyle(TitleBarStyle style, bool /*windowButtonVisible*/) {
  // Applying unchanged flags would needlessly hide and show the window again.
  if (style == titleBarStyle_) return;
  titleBarStyle_ = style;
  applyWindowFlags();
}

void WindowFacade::applyWindowFlags() {
  // Read before the flags change, because afterwards a shown window already counts as hidden.
  const bool visible = window_->isVisible();
  window_->setWindowFlag(Qt::FramelessWindowHint, titleBarStyle_ == TitleBarStyle::hidden);
  // Changing the flags hides a shown window and may replace its native window.
  if (visible) window_->show();
  watchNativeWindow();
}

void WindowFacade::startDragging() {
  if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
}

// The listener is captured by reference, so it must outlive the returned handle.
Subscription WindowFacade::addListener(WindowListener& listener) {
  return listen([&listener](WindowEvent event) { listener.onWindowEvent(event); });
}

Subscription WindowFacade::listen(std::function<void(WindowEvent)> listener) {
  return ListenerList<WindowEvent>::listen(listeners_, std::move(listener));
}

void WindowFacade::emitEvent(WindowEvent event) {
  if (!listeners_) return;
  runGuarded([&] { listeners_->notify(event); });
}

// Called only for mouse presses and moves, which makes the cast below valid. Resizing by the edges
// applies only to a frameless window in its normal state; otherwise the event passes through
// untouched.
bool WindowFacade::handleEdgeResize(QEvent* event) {
  auto* handle = window_->windowHandle();
  if (!handle || titleBarStyle_ != TitleBarStyle::hidden || isFullScreen() || isMaximized()) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const Qt::Edges edges = edgesAt(*handle, mouse->position());
  if (event->type() == QEvent::MouseMove) {
    // While a button is held the cursor stays as it is, so a drag that crosses the band does not
    // make it flicker.
    if (mouse->buttons() != Qt::NoButton) return false;
    if (edges) {
      handle->setCursor(cursorFor(edges));
    } else if (handle->cursor().shape() != window_->cursor().shape()) {
      handle->setCursor(window_->cursor());
    }
    return false;
  }
  // A true result consumes the press, so the widget under the edge does not also react. If the
  // platform cannot start a resize, the result is false and the press is delivered normally.
  if (edges && mouse->button() == Qt::LeftButton) return handle->startSystemResize(edges);
  return false;
}

bool WindowFacade::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filteredHandle_ && filteredHandle_) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
      return handleEdgeResize(event);
    }
    return false;
  }
  if (watched != window_.get()) return false;
  switch (event->type()) {
    case QEvent::WindowActivate:
      emitEvent(WindowEvent::focus);
      break;
    case QEvent::WindowDeactivate:
      emitEvent(WindowEvent::blur);
      break;
    case QEvent::Move:
      emitEvent(WindowEvent::move);
      break;
    case QEvent::Resize:
      emitEvent(WindowEvent::resize);
      break;
    case QEvent::WindowStateChange: {
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      const Qt::WindowStates after = window_->windowState();
      // Only bits that differ are reported. Minimising a maximised window emits minimize alone,
      // since the maximised bit is set before and after; one change of several bits emits several
      // events, in the order below.
      const auto changed = [&](Qt::WindowState s) { return bool(before & s) != bool(after & s); };
      if (changed(Qt::WindowMinimized)) {
        emitEvent(after & Qt::WindowMinimized ? WindowEvent::minimize : WindowEvent::restore);
      }
      if (changed(Qt::WindowMaximized)) {
        emitEvent(after & Qt::WindowMaximized ? WindowEvent::maximize : WindowEvent::unmaximize);
      }
      if (changed(Qt::WindowFullScreen)) {
        emitEvent(after & Qt::WindowFullScreen ? WindowEvent::enterFullScreen : WindowEvent::leaveFullScreen);
      }
      break;
    }
    case QEvent::Close:
      emitEvent(WindowEvent::close);
      // The flag is read after the event is emitted. Both steps are needed to refuse: ignore()
      // tells Qt that the close was rejected, and returning true keeps the widget from handling
      // the event itself.
      if (preventClose_) {
        event->ignore();
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

DragToMoveArea::DragToMoveArea(QWidget* child, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child) layout->addWidget(child);
}

void DragToMoveArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The window system takes over the pointer from here, so no move events need tracking. Before a
  // native window exists the press is just accepted.
  if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
  event->accept();
}

void DragToMoveArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  QWidget* top = window();
  // Flipping one bit toggles maximised and leaves the other states alone.
  top->setWindowState(top->windowState() ^ Qt::WindowMaximized);
  event->accept();
}

}  // namespace vornakit::platform

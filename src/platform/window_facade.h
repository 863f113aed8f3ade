#pragma once
// The app's desktop window and the screen information, over QWidget, QWindow and QScreen. The
// window is one top-level widget made hidden by initialise(); the root view puts its content into
// it. Coordinates are Qt's logical (device-independent) pixels, origin top left of the virtual
// desktop. GUI thread only.
//
// A hidden title bar with visible window buttons exists natively only on macOS. On Linux a hidden
// title bar gives a frameless window: the app's own title bar moves it (DragToMoveArea) and the
// window's edges resize it; the visibility of native window buttons has nothing to act on there.
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/listener_list.h"
#include "platform/subscription.h"

class QScreen;

namespace vornakit::platform {

struct Display {
  QString id;  // the screen's name
  QSizeF size;
  std::optional<QPointF> visiblePosition;  // top left of the area not taken by panels and docks
  std::optional<QSizeF> visibleSize;       // none when the platform reports no such area
  double scaleFactor = 1.0;
  friend bool operator==(const Display&, const Display&) = default;
};

Display displayOf(const QScreen& screen);
// The primary display; a 0 by 0 display when the platform has none.
Display primaryDisplay();
std::vector<Display> allDisplays();
QPointF cursorPosition();

enum class WindowEvent {
  focus,
  blur,
  enterFullScreen,
  leaveFullScreen,
  maximize,
  unmaximize,
  minimize,
  restore,
  move,
  resize,
  close,
};

const char* toString(WindowEvent event);

class WindowListener {
 public:
  virtual ~WindowListener() = default;
  virtual void onWindowEvent(WindowEvent event) = 0;
};

enum class TitleBarStyle { normal, hidden };

class WindowFacade : public QObject {
  Q_OBJECT
 public:
  // Makes the hidden top-level window. Prefer initialize() for the app's one window.
  WindowFacade();
  ~WindowFacade() override;

  // Makes the app-wide window manager once; later calls return the same one.
  static WindowFacade& initialize();
  // The app-wide window manager; throws std::logic_error before initialize().
  static WindowFacade& instance();
  static bool isInitialized();

  QWidget* window() const { return window_.get(); }
  // Puts the root view's widget into the window (the window takes ownership; the previous
  // content is deleted).
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }

  // Nothing to wait for with Qt: the window is ready once polished.
  void waitUntilReadyToShow();

  QRectF bounds() const;
  void setBounds(const QRectF& bounds);
  QSizeF size() const;
  void setSize(const QSizeF& size);
  QPointF position() const;
  void setPosition(const QPointF& position);
  // Centres the window in the visible area of the screen it is on.
  void center();

  void show();
  void hide();
  bool isVisible() const;
  void focus();
  bool isFocused() const;
  // Asks the window to close: with close prevented, this only raises the close event.
  void close();
  void setPreventClose(bool prevent);
  bool isPreventClose() const { return preventClose_; }

  bool isFullScreen() const;
  void setFullScreen(bool fullScreen);
  bool isMaximized() const;
  void maximize();
  void unmaximize();
  bool isMinimized() const;
  void minimize();
  void restore();

  double opacity() const;
  void setOpacity(double opacity);
  void setBackgroundColor(const QColor& color);
  QColor backgroundColor() const { return backgroundColor_; }

  void setTitleBarStyle(TitleBarStyle style, bool windowButtonVisible = true);
  TitleBarStyle titleBarStyle() const { return titleBarStyle_; }

  // Lets the window system move the window with the pointer, from a pointer press.
  void startDragging();

  // The listener stays attached while the handle lives (and the facade too).
  [[nodiscard]] Subscription addListener(WindowListener& listener);
  [[nodiscard]] Subscription listen(std::function<void(WindowEvent)> listener);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void emitEvent(WindowEvent event);
  bool hasState(Qt::WindowState state) const;
  void setState(Qt::WindowState state, bool on);
  void applyWindowFlags();
  void watchNativeWindow();
  bool handleEdgeResize(QEvent* event);

  std::unique_ptr<QWidget> window_;
  QPointer<QWidget> content_;
  QPointer<QObject> filteredHandle_;
  bool preventClose_ = false;
  TitleBarStyle titleBarStyle_ = TitleBarStyle::normal;
  QColor backgroundColor_;
  std::shared_ptr<ListenerList<WindowEvent>> listeners_;
};

// Wraps a child (the title bar's centre): pressing the left button on it and dragging moves the
// window; a double click maximises or unmaximises it.
class DragToMoveArea : public QWidget {
  Q_OBJECT
 public:
  explicit DragToMoveArea(QWidget* child = nullptr, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace vornakit::platform

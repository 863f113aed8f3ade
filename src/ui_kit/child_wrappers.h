#pragma once
// Wrappers that give one child a behaviour: taps, moving the window, a deferred show, dragging.
#include <QTimer>
#include <QWidget>
#include <functional>

class QMimeData;

namespace vornakit::ui_kit {

// Reports taps of a series: the first tap of a series runs onTap, the second onDoubleTap. Given only a
// tap action every tap runs it. A double-tap action without a tap action is refused (std::invalid_argument).
class TapWrapper : public QWidget {
  Q_OBJECT

 public:
  TapWrapper(QWidget* child, std::function<void()> onTap, std::function<void()> onDoubleTap = {},
             QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onTap_;
  std::function<void()> onDoubleTap_;
};

// Dragging the wrapped child moves the window (the title bar's move-window button).
class WindowGrabHandle : public QWidget {
  Q_OBJECT

 public:
  explicit WindowGrabHandle(QWidget* child, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// Shows its child only from the next frame on (an empty box until then).
class DeferredChild : public QWidget {
  Q_OBJECT

 public:
  explicit DeferredChild(QWidget* child, QWidget* parent = nullptr);
  QWidget* child() const { return child_; }

 private:
  QWidget* child_;
};

// Makes the child draggable after a press of 500 ms when a payload is given.
class DragSourceWrapper : public QWidget {
  Q_OBJECT

 public:
  DragSourceWrapper(QWidget* child, std::function<QMimeData*()> payload, QWidget* parent = nullptr);
  bool dragArmed() const { return armed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<QMimeData*()> payload_;
  QTimer hold_;
  bool armed_ = false;
};

}  // namespace vornakit::ui_kit

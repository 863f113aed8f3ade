/*
 * Each wrapper puts one child into a margin-free layout and adds a behaviour from outside. Three
 * of them watch the child's mouse events through an event filter, which lets the events go on to
 * the child, except for the move that starts a drag. The deferred one uses no filter: it hides its
 * child and shows it again from a zero timer.
 */
#include "ui_kit/child_wrappers.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

namespace vornakit::ui_kit {

namespace {

QVBoxLayout* fillLayout(QWidget* owner, QWidget* child) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (child) {
    child->setParent(owner);
    layout->addWidget(child);
  }
  return layout;
}

}  // namespace

TapWrapper::TapWrapper(QWidget* child, std::function<void()> onTap, std::function<void()> onDoubleTap,
                       QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)), onDoubleTap_(std::move(onDoubleTap)) {
  // Reads the members because the parameters have been moved from. It runs before the child is
  // reparented, so a throw leaves the child with the caller.
  if (onDoubleTap_ && !onTap_) {
    throw std::invalid_argument("Either provide onTapDown only or onTapDown and onDoubleTapDown!");
  }
  fillLayout(this, child);
  if (child) child->installEventFilter(this);
  installEventFilter(this);
}

bool TapWrapper::eventFilter(QObject*, QEvent* event) {
  // Reported on the press of each tap, as the series counts them.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (onTap_) onTap_();
    return false;
  }
  // Qt sends the second press of a quick pair as a double click in place of a press. Three quick
  // clicks arrive as press, double click, press, and run onTap, onDoubleTap, onTap; without a
  // double-tap action, onTap runs three times.
  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (onDoubleTap_) {
      onDoubleTap_();
    } else if (onTap_) {
      onTap_();
    }
    return false;
  }
  return false;
}

WindowGrabHandle::WindowGrabHandle(QWidget* child, QWidget* parent) : QWidget(parent) {
  fillLayout(this, child);
  setCursor(Qt::OpenHandCursor);
  if (child) {
    child->setCursor(Qt::OpenHandCursor);
    child->installEventFilter(this);
  }
}

bool WindowGrabHandle::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // windowHandle() is null until the top-level window has a native window.
    if (auto* handle = window()->windowHandle()) handle->startSystemMove();
  }
  return false;
}

void WindowGrabHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (auto* handle = window()->windowHandle()) handle->startSystemMove();
  }
  event->accept();
}

DeferredChild::DeferredChild(QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
  fillLayout(this, child_);
  if (child_) {
    // An explicitly hidden child stays hidden when its parent is shown, until the timer fires.
    child_->hide();
    // The child may be deleted before the timer fires, which turns the guard null. If the wrapper
    // goes first, its role as the timer's context drops the call.
    QPointer<QWidget> guard(child_);
    QTimer::singleShot(0, this, [guard] {
      if (guard) guard->show();
    });
  }
}

DragSourceWrapper::DragSourceWrapper(QWidget* child, std::function<QMimeData*()> payload, QWidget* parent)
    : QWidget(parent), payload_(std::move(payload)) {
  fillLayout(this, child);
  hold_.setSingleShot(true);
  hold_.setInterval(500);
  connect(&hold_, &QTimer::timeout, this, [this] { armed_ = true; });
  if (payload_ && child) child->installEventFilter(this);
}

// A press starts the 500 ms timer, and only its timeout arms the drag: a move after 300 ms does
// nothing, the first move after 500 ms starts the drag. A release in between stops the timer.
bool DragSourceWrapper::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      armed_ = false;
      hold_.start();
      break;
    case QEvent::MouseMove:
      if (armed_ && payload_) {
        // Disarmed before exec(), which runs its own event loop until the drop.
        armed_ = false;
        auto* drag = new QDrag(this);
        drag->setMimeData(payload_());
        drag->exec(Qt::CopyAction | Qt::MoveAction);
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      hold_.stop();
      armed_ = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vornakit::ui_kit

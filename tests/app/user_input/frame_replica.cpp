/*
 * Builds a second main frame in the test process and turns positions of its widgets into window
 * coordinates to click at in the app under test. The constructor fills the container before it
 * creates the views, then lays the window out and processes events until the gate opens, so the
 * lookups start from a loaded page.
 */
#include "app/user_input/frame_replica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <stdexcept>

#include "app/frame/root_view.h"
#include "app/frame/title_bar.h"
#include "app/pages/routes.h"
#include "app/startup/startup_gate_view.h"
#include "host_api/connection_providers.h"

namespace vornakit::app::testing {

FrameReplica::FrameReplica(test::TestHost& host, const std::string& location, QSize windowSize)
    : env_(std::make_unique<ui_kit::UiEnvironment>()) {
  // As the start-up fills the container from the command line.
  container_.set(initialLocationProvider, location);
  container_.set(host_api::connectionTargetProvider,
                 host_api::ConnectionTarget{host_api::GrpcConnection{"127.0.0.1", host.port()}});
  frame_ = dynamic_cast<MainFrame*>(createRootView(*env_, container_, window_));
  if (!frame_) throw std::logic_error("the root view is no MainFrame");
  window_.setContent(frame_);
  // Set before show(), which then lays the window out without putting it on the screen.
  window_.window()->setAttribute(Qt::WA_DontShowOnScreen);
  window_.setSize(QSizeF(windowSize));
  window_.show();
  if (!waitUntil([this] { return frame_->gate()->showsChild(); }))
    throw std::runtime_error("the replica's start-up gate stays closed: " +
                             frame_->gate()->statusText().toStdString());
}

FrameReplica::~FrameReplica() {
  // The views before the container they watch.
  window_.setContent(nullptr);
  // The members go after this body in reverse order of declaration: window, environment,
  // container.
  delete frame_;
}

bool FrameReplica::waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents returns once nothing is pending, so the sleep keeps this loop from
    // busy-waiting.
    QThread::msleep(2);
  }
  // Whatever the change scheduled for the next turn (the title bar rebuilds after the event).
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  return true;
}

QPoint FrameReplica::centreOf(const QWidget* widget) const {
  if (!widget) throw std::invalid_argument("no widget");
  return widget->mapTo(window_.window(), widget->rect().center());
}

QPoint FrameReplica::toWindow(const QWidget* widget, QPointF local) const {
  if (!widget) throw std::invalid_argument("no widget");
  // Mapped in floating point and rounded at the very end.
  return widget->mapTo(window_.window(), local).toPoint();
}

QPoint FrameReplica::titleBarControlCentre(const QString& helpKey) const {
  const QWidget* control = frame_->titleBar()->control(helpKey);
  if (!control) throw std::invalid_argument("the title bar has no control " + helpKey.toStdString());
  return centreOf(control);
}

}  // namespace vornakit::app::testing

#pragma once
// Pointer and wheel events of a chosen device kind, sent straight to a widget.
#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>

namespace vornakit::testing {

inline const QPointingDevice* touchScreen() {
  // Left alive at exit: Qt's device registry is gone by then.
  static const auto* device =
      new QPointingDevice(QStringLiteral("test touch"), 1001, QInputDevice::DeviceType::TouchScreen,
                          QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
  return device;
}

inline const QPointingDevice* mouse() {
  return QPointingDevice::primaryPointingDevice();
}

inline void sendMouse(QWidget* widget, QEvent::Type type, QPointF pos,
                      const QPointingDevice* device = mouse(), Qt::KeyboardModifiers modifiers = {},
                      Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons buttons =
      type == QEvent::MouseButtonRelease
          ? Qt::NoButton
          : Qt::MouseButtons(type == QEvent::MouseMove ? Qt::LeftButton : button);
  QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                    buttons, modifiers, device);
  QApplication::sendEvent(widget, &event);
}

// A drag from `from` by `dy` pixels in `steps` moves, then a release.
inline void drag(QWidget* widget, QPointF from, double dy, int steps, const QPointingDevice* device,
                 Qt::KeyboardModifiers modifiers = {}) {
  sendMouse(widget, QEvent::MouseButtonPress, from, device, modifiers);
  for (int i = 1; i <= steps; ++i)
    sendMouse(widget, QEvent::MouseMove, from + QPointF(0, dy * i / steps), device, modifiers);
  sendMouse(widget, QEvent::MouseButtonRelease, from + QPointF(0, dy), device, modifiers);
}

// One wheel notch per call: positive `notches` turn the wheel towards the user (scrolling down).
inline void wheel(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers = {}) {
  const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace vornakit::testing

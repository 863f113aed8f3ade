#include "platform/guarded_application.h"

#include <QAbstractEventDispatcher>

#include "platform/error_sink.h"

namespace vornakit::platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  // With the GLib dispatcher, a nested loop inside a queued call does not deliver the events that
  // were already queued behind it (a host's reply, say) unless the dispatcher was woken since.
  if (event->type() == QEvent::MetaCall) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  }
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The event counts as handled: nothing else should act on it half-way through.
    reportError(std::current_exception());
    return true;
  }
}

}  // namespace vornakit::platform

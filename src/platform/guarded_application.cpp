#include "platform/guarded_application.h"

#include "platform/error_sink.h"

namespace vornakit::platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The event counts as handled: nothing else should act on it half-way through.
    reportError(std::current_exception());
    return true;
  }
}

}  // namespace vornakit::platform

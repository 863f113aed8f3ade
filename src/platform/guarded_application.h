#pragma once
// The app's QApplication: an exception that escapes an event handler, a timer or a queued call ends
// in reportError instead of ending the process, and a nested event loop inside a queued call still
// delivers the events queued before it.
#include <QApplication>

namespace vornakit::platform {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vornakit::platform

#include "platform/main_thread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include "platform/error_sink.h"

namespace vornakit::platform {

void postToMainThread(QObject* context, std::function<void()> fn) {
  // The guard is taken here, on the calling thread, while the context is known to be alive.
  postToMainThread(QPointer<QObject>(context), context != nullptr, std::move(fn));
}

void postToMainThread(const QPointer<QObject>& context, bool guarded, std::function<void()> fn) {
  auto* app = QCoreApplication::instance();
  if (!app || !fn) return;
  // The receiver is the application, so the closure runs on the GUI thread whatever thread the
  // context lives in; the guard is checked there.
  QMetaObject::invokeMethod(
      app,
      [guard = context, guarded, fn = std::move(fn)] {
        if (guarded && guard.isNull()) return;
        runGuarded(fn);
      },
      Qt::QueuedConnection);
}

bool isMainThread() {
  auto* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace vornakit::platform

/*
 * Reports directly on the GUI thread, or without an application, where postToMainThread would drop
 * the closure; otherwise posts it.
 */
#include "platform/future.h"

#include <QCoreApplication>

#include "platform/error_sink.h"

namespace vornakit::platform::detail {

void reportUnobservedError(std::exception_ptr error) {
  if (isMainThread() || !QCoreApplication::instance()) {
    reportError(std::move(error));
  } else {
    postToMainThread(nullptr, [error] { reportError(error); });
  }
}

}  // namespace vornakit::platform::detail

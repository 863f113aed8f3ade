/*
 * Sorts an uncaught exception into a text for the user and a handled flag, then acts on both. The
 * decision is kept apart from the showing, so it can be had without a container or a page.
 */
#include "app/startup/error_reporter.h"

#include <cstdio>

#include "host_api/grpc_status_error.h"
#include "host_api/notifications.h"
#include "platform/app_container.h"
#include "platform/error_sink.h"

namespace vornakit::app {

// The pointer must hold an exception, since rethrowing a null one is undefined. Rethrowing is how
// the stored error gets back its type for the catch clauses.
ErrorReport describeUncaughtError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const host_api::GrpcStatusError& e) {
    switch (e.code()) {
      case 2:
        return {e.message().empty() ? "An unknown domain error was reported." : e.message(), true};
      case 5:
        return {"Not found: " + e.message(), true};
      case 14:
        // UNAVAILABLE counts as handled but has no text, so it leaves neither a notification nor a
        // line on standard error.
        return {std::nullopt, true};
      default:
        return {"An unusual error was reported by the Vornakit Plug-In: " + e.statusName() + ": " + e.message(), false};
    }
  } catch (...) {
    return {"An error occurred in the Vornakit App itself: " + platform::describeError(std::current_exception()),
            false};
  }
}

bool reportUncaughtError(std::exception_ptr error) {
  const ErrorReport report = describeUncaughtError(error);
  // Before the container and a page exist there is nowhere to show it; the error is only passed on.
  if (report.notificationText && platform::hasAppContainer()) {
    host_api::showNotification(platform::appContainer(), host_api::errorNotification(*report.notificationText));
  }
  // Independent of the notification: an unhandled error is printed even when it was also shown.
  if (!report.handled) {
    std::fprintf(stderr, "Uncaught error: %s\n", platform::describeError(error).c_str());
  }
  return report.handled;
}

}  // namespace vornakit::app

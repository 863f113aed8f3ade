#pragma once
// The one app-wide reporter of uncaught errors: failed commands, failing update streams and errors
// of the app's own code end here and become a short error notification.
#include <exception>
#include <optional>
#include <string>

namespace vornakit::app {

struct ErrorReport {
  std::optional<std::string> notificationText;  // none: nothing is shown
  bool handled = false;                         // false: also goes to the default error output
};

// How an error is reported, without showing anything.
ErrorReport describeUncaughtError(std::exception_ptr error);

// Shows at most one error notification (4 s, no Undo) and returns whether the error is handled.
// An error that is not handled is also written to standard error.
bool reportUncaughtError(std::exception_ptr error);

}  // namespace vornakit::app

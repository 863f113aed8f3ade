#pragma once
// The one place where errors that escape an event handler, a posted closure or an asynchronous
// call end up. The app installs its reporter at start-up; before that, errors go to stderr.
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace vornakit::platform {

using ErrorHandler = std::function<void(std::exception_ptr)>;

void setErrorHandler(ErrorHandler handler);
// Never throws.
void reportError(std::exception_ptr error) noexcept;

// Runs `fn`, handing anything it throws to reportError.
template <class F>
void runGuarded(F&& fn) noexcept {
  try {
    std::forward<F>(fn)();
  } catch (...) {
    reportError(std::current_exception());
  }
}

// The text form of an error: what() for std::exception, "Unknown error" otherwise.
std::string describeError(std::exception_ptr error);

}  // namespace vornakit::platform

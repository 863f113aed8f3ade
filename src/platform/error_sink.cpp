/*
 * Keeps one process-wide handler behind a mutex and passes errors to it, or to stderr when none is
 * set or the handler throws.
 */
#include "platform/error_sink.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace vornakit::platform {
namespace {
std::mutex gMutex;
ErrorHandler gHandler;
}  // namespace

void setErrorHandler(ErrorHandler handler) {
  std::lock_guard lock(gMutex);
  gHandler = std::move(handler);
}

std::string describeError(std::exception_ptr error) {
  try {
    // Rethrowing a null pointer is undefined, so null skips to the generic text.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "Unknown error";
}

void reportError(std::exception_ptr error) noexcept {
  ErrorHandler handler;
  {
    std::lock_guard lock(gMutex);
    // Copied so the handler runs unlocked and may itself call setErrorHandler without deadlock.
    handler = gHandler;
  }
  try {
    if (handler) {
      handler(error);
      return;
    }
  } catch (...) {
    // A failing reporter must not take the app down; fall through to stderr.
  }
  std::fprintf(stderr, "Uncaught error: %s\n", describeError(error).c_str());
}

}  // namespace vornakit::platform

#pragma once
// Event-loop helpers and an error-reporter capture for the runtime tests.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include "platform/error_sink.h"

namespace vornakit::platform::testing {

// Runs the posted work of the current event (and what it posts in turn).
inline void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Processes events until `done` or a generous time-out; returns `done()`.
inline bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Collects what reaches reportError while the fixture lives.
class ErrorCapture {
 public:
  ErrorCapture() {
    setErrorHandler([this](std::exception_ptr error) {
      std::lock_guard lock(mutex_);
      texts_.push_back(describeError(error));
    });
  }
  ~ErrorCapture() { setErrorHandler(nullptr); }
  std::vector<std::string> texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};

}  // namespace vornakit::platform::testing

/*
 * Checks how values and errors travel from a Promise through then-chains to an observer, and how
 * closures posted from another thread reach the GUI thread. Callbacks run from the event loop and
 * not inside the completing call, so the tests run the loop before they look at what a callback
 * did. The fixture captures reported errors, which separates failures that somebody observed from
 * those that nobody did.
 */
#include "platform/future.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include <gtest/gtest.h>

#include "platform/main_thread.h"
#include "runtime_test_support.h"

namespace vornakit::platform {
namespace {

using testing::ErrorCapture;
using testing::settle;
using testing::waitUntil;

class FutureTest : public ::testing::Test {
 protected:
  ErrorCapture errors;
};

TEST_F(FutureTest, ContinuationsRunOnTheGuiThreadAfterTheCompletingCall) {
  Promise<int> promise;
  std::vector<std::string> steps;
  std::optional<AsyncValue<std::string>> outcome;
  // The first step turns 21 into 42. The second returns a Future, which the chain unwraps, so the
  // observer receives the string itself.
  promise.future()
      .then([&](const int& v) {
        steps.push_back(isMainThread() ? "main" : "other");
        return v * 2;
      })
      .then([&](const int& v) { return Future<std::string>::ready("got " + std::to_string(v)); })
      .whenComplete(nullptr, [&](const AsyncValue<std::string>& v) { outcome = v; });
  // The thread gets its own copy of the promise; copies complete the same future.
  std::thread([promise] { promise.setValue(21); }).join();
  ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome->value(), "got 42");
  EXPECT_EQ(steps, std::vector<std::string>{"main"});

  // Even a Future that is already complete calls back only from the event loop.
  bool called = false;
  Future<int>::ready(1).whenComplete(nullptr, [&](const AsyncValue<int>&) { called = true; });
  EXPECT_FALSE(called);
  settle();
  EXPECT_TRUE(called);
}

TEST_F(FutureTest, ErrorsTravelDownTheChain) {
  struct Case {
    const char* name;
    bool failSource;
    bool failStep;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"success", false, false, "value 2"},
      {"source fails", true, false, "error source failed"},
      {"step throws", false, true, "error step failed"},
  };
  for (const auto& c : cases) {
    Promise<int> promise;
    bool stepRan = false;
    std::string result;
    promise.future()
        .then([&](const int& v) {
          stepRan = true;
          // An exception thrown in a step becomes the error of the Future that then() returned.
          if (c.failStep) throw std::runtime_error("step failed");
          return v + 1;
        })
        .whenComplete(nullptr, [&](const AsyncValue<int>& v) {
          result = v.hasError() ? "error " + v.errorText() : "value " + std::to_string(v.value());
        });
    if (c.failSource) {
      promise.setError(std::make_exception_ptr(std::runtime_error("source failed")));
    } else {
      promise.setValue(1);
    }
    // Delivers the callbacks while the locals of this round, which they hold by reference, still
    // exist.
    settle();
    EXPECT_EQ(result, c.expected) << c.name;
    // A failed source skips the step, and its error goes straight to the end of the chain.
    EXPECT_EQ(stepRan, !c.failSource) << c.name;
  }
  EXPECT_TRUE(errors.texts().empty());
}

TEST_F(FutureTest, AContinuationWhoseContextIsGoneDoesNotRun) {
  Promise<int> promise;
  auto context = std::make_unique<QObject>();
  bool ran = false;
  promise.future().whenComplete(context.get(), [&](const AsyncValue<int>&) { ran = true; });
  promise.setValue(1);
  // The promise is already complete but the loop has not run, so the continuation is still due
  // when its context goes.
  context.reset();
  settle();
  EXPECT_FALSE(ran);
}

TEST_F(FutureTest, AnUnobservedFailureReachesTheErrorReporter) {
  {
    // No handle to these failures is left after the block, so nobody can observe them later. Only
    // the one with a callback stays out of the report.
    auto failed = Future<int>::failed(std::make_exception_ptr(std::runtime_error("command failed")));
    auto observed = Future<int>::failed(std::make_exception_ptr(std::runtime_error("observed")));
    observed.whenComplete(nullptr, [](const AsyncValue<int>&) {});
    // A then-chain passes the error on: the end of the chain is what nobody observed.
    Future<int>::failed(std::make_exception_ptr(std::runtime_error("chained"))).then([](const int& v) {
      return v;
    });
  }
  settle();
  auto texts = errors.texts();
  // Sorted because the order of the reports is not part of the check.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"chained", "command failed"}));
}

TEST_F(FutureTest, ADroppedPromiseAbandonsItsFuture) {
  std::optional<AsyncValue<int>> outcome;
  {
    Promise<int> promise;
    // Both copies end with the block, and with no Promise left nothing can complete the future any
    // more.
    auto copy = promise;
    promise.future().whenComplete(nullptr, [&](const AsyncValue<int>& v) { outcome = v; });
  }
  { Promise<int> unobserved; }
  settle();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_THROW(outcome->value(), AbandonedOperation);
  // Abandonment is not reported even when nobody observes it, unlike a failure set with an
  // exception.
  EXPECT_TRUE(errors.texts().empty());
}

TEST_F(FutureTest, OnlyTheFirstCompletionCounts) {
  Promise<int> promise;
  EXPECT_TRUE(promise.setValue(1));
  EXPECT_FALSE(promise.setValue(2));
  EXPECT_FALSE(promise.setError(std::make_exception_ptr(std::runtime_error("late"))));
  // peek() shows a completed result without the event loop; the fatal check protects the
  // dereference below.
  ASSERT_NE(promise.future().peek(), nullptr);
  EXPECT_EQ(promise.future().peek()->value(), 1);
}

TEST_F(FutureTest, PostingFromAnotherThread) {
  auto alive = std::make_unique<QObject>();
  auto doomed = std::make_unique<QObject>();
  std::vector<std::string> ran;
  std::thread([&] {
    postToMainThread(alive.get(),
                     [&] { ran.push_back(isMainThread() ? "alive on main" : "alive elsewhere"); });
    postToMainThread(doomed.get(), [&] { ran.push_back("doomed"); });
    postToMainThread(nullptr, [] { throw std::runtime_error("closure failed"); });
  }).join();
  // All three closures are queued by now but none has run, so the one bound to this object must be
  // dropped.
  doomed.reset();
  settle();
  EXPECT_EQ(ran, std::vector<std::string>{"alive on main"});
  EXPECT_EQ(errors.texts(), std::vector<std::string>{"closure failed"});
}

}  // namespace
}  // namespace vornakit::platform

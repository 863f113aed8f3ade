#pragma once
// A one-shot asynchronous result: a Promise completes it (from any thread), its Future hands the
// outcome to continuations that always run later on the GUI thread, never inside the completing call.
//
//   Promise<HostInfo> promise;                        // copyable; share it with the gRPC callback
//   Future<HostInfo> info = promise.future();
//   info.then(widget, [](const HostInfo& i) { return i.apiVersion; })   // Future<std::string>
//       .whenComplete(widget, [](const AsyncValue<std::string>& v) { ... });
//   promise.setValue(reply);                          // e.g. on a gRPC thread
//
// A continuation whose context object is gone does not run. An error travels down a `then` chain;
// a failed Future that nobody ever observed reaches reportError when its last handle goes away, so
// errors of operations that are not awaited are not lost. A Promise whose every copy is dropped
// without completing fails its Future with AbandonedOperation (not reported when unobserved).
// For an operation without a result use Future<std::monostate>.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <QPointer>

#include "platform/async_value.h"
#include "platform/main_thread.h"

namespace vornakit::platform {

// The error of a Future whose Promise was dropped without completing it.
class AbandonedOperation : public std::runtime_error {
 public:
  AbandonedOperation() : std::runtime_error("The operation was abandoned before it completed") {}
};

template <class T>
class Future;
template <class T>
class Promise;

namespace detail {

// Posts reportError of an error that no continuation observed.
void reportUnobservedError(std::exception_ptr error);

template <class T>
class FutureState {
 public:
  using Continuation = std::function<void(const std::shared_ptr<FutureState>&)>;

  ~FutureState() {
    if (result_ && result_->hasError() && !observed_ && reportUnobserved_)
      reportUnobservedError(result_->error());
  }

  // False when already completed.
  bool complete(const std::shared_ptr<FutureState>& self, AsyncValue<T> result, bool reportUnobserved) {
    std::vector<Continuation> continuations;
    {
      std::lock_guard lock(mutex_);
      if (result_) return false;
      result_.emplace(std::move(result));
      reportUnobserved_ = reportUnobserved;
      continuations.swap(continuations_);
    }
    for (auto& continuation : continuations) continuation(self);
    return true;
  }

  void addContinuation(const std::shared_ptr<FutureState>& self, Continuation continuation) {
    {
      std::lock_guard lock(mutex_);
      observed_ = true;
      if (!result_) {
        continuations_.push_back(std::move(continuation));
        return;
      }
    }
    continuation(self);
  }

  // Set once and never changed after, so it may be read without the lock once seen.
  const AsyncValue<T>* result() const {
    std::lock_guard lock(mutex_);
    return result_ ? &*result_ : nullptr;
  }

  void markObserved() {
    std::lock_guard lock(mutex_);
    observed_ = true;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<AsyncValue<T>> result_;
  std::vector<Continuation> continuations_;
  bool observed_ = false;
  bool reportUnobserved_ = true;
};

template <class T>
struct FutureTraits {
  static constexpr bool isFuture = false;
};
template <class T>
struct FutureTraits<Future<T>> {
  static constexpr bool isFuture = true;
  using Value = T;
};

}  // namespace detail

template <class T>
class Future {
 public:
  using ValueType = T;

  // An invalid future: no continuation ever runs.
  Future() = default;

  static Future ready(T value) {
    Promise<T> promise;
    promise.setValue(std::move(value));
    return promise.future();
  }
  static Future failed(std::exception_ptr error) {
    Promise<T> promise;
    promise.setError(std::move(error));
    return promise.future();
  }

  bool valid() const { return state_ != nullptr; }
  bool isReady() const { return state_ && state_->result(); }
  // The outcome once completed, else null. Reading it counts as observing it.
  const AsyncValue<T>* peek() const {
    if (!state_) return nullptr;
    const auto* result = state_->result();
    if (result) state_->markObserved();
    return result;
  }

  // Calls `fn` with the outcome, on the GUI thread, unless `context` (when not null) is gone by then.
  void whenComplete(QObject* context, std::function<void(const AsyncValue<T>&)> fn) const {
    if (!state_) return;
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    state_->addContinuation(state_, [guard, guarded, fn = std::move(fn)](const auto& state) {
      postToMainThread(guard, guarded, [state, fn] { fn(*state->result()); });
    });
  }

  // Runs `fn(value)` on the GUI thread once this succeeds; the returned Future holds its result (a
  // Future returned by `fn` is waited for), or the error of this Future or of `fn`.
  template <class F>
  auto then(QObject* context, F fn) const;
  template <class F>
  auto then(F fn) const {
    return then(nullptr, std::move(fn));
  }

 private:
  friend class Promise<T>;
  explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

  template <class U, class Step>
  Future<U> chain(QObject* context, Step step) const;

  std::shared_ptr<detail::FutureState<T>> state_;
};

template <class T>
class Promise {
 public:
  Promise() : core_(std::make_shared<Core>()) {}

  Future<T> future() const { return Future<T>(core_->state); }

  // Each returns false when the Future was already completed. Safe from any thread.
  bool setValue(T value) const { return complete(AsyncValue<T>::data(std::move(value))); }
  bool setError(std::exception_ptr error) const { return complete(AsyncValue<T>::error(std::move(error))); }
  // `result` must not be loading.
  bool complete(AsyncValue<T> result) const {
    if (result.isLoading())
      result = AsyncValue<T>::error(std::make_exception_ptr(std::logic_error("Completed with loading")));
    return core_->state->complete(core_->state, std::move(result), true);
  }

 private:
  // Shared by the copies of one Promise; the last copy to go fails an incomplete Future.
  struct Core {
    std::shared_ptr<detail::FutureState<T>> state = std::make_shared<detail::FutureState<T>>();
    ~Core() {
      state->complete(state, AsyncValue<T>::error(std::make_exception_ptr(AbandonedOperation())), false);
    }
  };
  std::shared_ptr<Core> core_;
};

template <class T>
template <class F>
auto Future<T>::then(QObject* context, F fn) const {
  using R = std::invoke_result_t<F&, const T&>;
  if constexpr (std::is_void_v<R>) {
    return chain<std::monostate>(context, [fn](const T& value, Promise<std::monostate>& next) mutable {
      fn(value);
      next.setValue({});
    });
  } else if constexpr (detail::FutureTraits<R>::isFuture) {
    using U = typename detail::FutureTraits<R>::Value;
    return chain<U>(context, [fn](const T& value, Promise<U>& next) mutable {
      fn(value).whenComplete(nullptr, [next](const AsyncValue<U>& inner) mutable { next.complete(inner); });
    });
  } else {
    return chain<R>(context, [fn](const T& value, Promise<R>& next) mutable { next.setValue(fn(value)); });
  }
}

template <class T>
template <class U, class Step>
Future<U> Future<T>::chain(QObject* context, Step step) const {
  Promise<U> next;
  auto future = next.future();
  whenComplete(context, [next, step](const AsyncValue<T>& result) mutable {
    if (result.hasError()) {
      next.setError(result.error());
      return;
    }
    try {
      step(*result.valueOrNull(), next);
    } catch (...) {
      next.setError(std::current_exception());
    }
  });
  return future;
}

}  // namespace vornakit::platform

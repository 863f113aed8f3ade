#pragma once
// The value of an asynchronous provider or of a completed Future: loading, data, or an error.
//
//   const auto& info = ref.watch(hostInfoProvider);   // AsyncValue<HostInfo>
//   if (info.isLoading()) return showStatus("Checking host version...");
//   if (info.hasError()) return showError(info.errorText());
//   use(info.value());
#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "platform/error_sink.h"

namespace vornakit::platform {

template <class T>
class AsyncValue {
 public:
  // A default value is loading.
  AsyncValue() = default;

  static AsyncValue loading() { return AsyncValue(); }
  static AsyncValue data(T value) { return AsyncValue(std::in_place_index<1>, std::move(value)); }
  static AsyncValue error(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(std::logic_error("Missing error"));
    return AsyncValue(std::in_place_index<2>, std::move(error));
  }

  bool isLoading() const { return state_.index() == 0; }
  bool hasValue() const { return state_.index() == 1; }
  bool hasError() const { return state_.index() == 2; }

  // The data; rethrows the error, and throws std::logic_error while loading.
  const T& value() const {
    if (const T* data = std::get_if<1>(&state_)) return *data;
    if (hasError()) std::rethrow_exception(std::get<2>(state_));
    throw std::logic_error("The value is still loading");
  }
  const T* valueOrNull() const { return std::get_if<1>(&state_); }

  // Null unless this holds an error.
  std::exception_ptr error() const { return hasError() ? std::get<2>(state_) : nullptr; }
  // The error's text form, empty unless this holds an error.
  std::string errorText() const { return hasError() ? describeError(std::get<2>(state_)) : std::string(); }

  // Equal when both are loading, hold equal data, or hold the same error object.
  friend bool operator==(const AsyncValue& a, const AsyncValue& b) requires std::equality_comparable<T> {
    return a.state_ == b.state_;
  }

 private:
  template <std::size_t I, class V>
  AsyncValue(std::in_place_index_t<I> index, V&& value) : state_(index, std::forward<V>(value)) {}

  std::variant<std::monostate, T, std::exception_ptr> state_;
};

}  // namespace vornakit::platform

#pragma once
// The kinds of provider of the state container (see state_container.h for the rules):
//
//   // Computed: built from other providers, rebuilt when they change.
//   inline const Provider<std::string> greetingProvider{"greetingProvider",
//       [](Ref& ref) { return "Hello " + ref.watch(nameProvider); }};
//   // Writable state, kept for the container's lifetime; set/update notify only on a real change.
//   inline const StateProvider<std::string> nameProvider{"nameProvider", [] { return std::string("x"); }};
//   container.set(nameProvider, "y");
//   container.update(counterProvider, [](int n) { return n + 1; });
//   // Asynchronous: the create function returns a Future; the value is an AsyncValue that is loading,
//   // then holds data or an error. A completion of an older build is dropped.
//   inline const AsyncProvider<HostInfo> hostInfoProvider{"hostInfoProvider",
//       [](Ref& ref) { return ref.watch(queryTransportProvider)->getHostInfo(); }};
//   // Families: one provider per argument, each with its own state.
//   inline const ProviderFamily<std::shared_ptr<RowHolder>, std::uint32_t> rowProvider{"rowProvider",
//       [](Ref& ref, const std::uint32_t& index) { ... }};
//   ref.watch(rowProvider(3));
//
// Create functions take `Ref&` (or nothing). Tests replace providers per container:
//   ProviderContainer container({nameProvider.overrideWithValue("test"),
//                                hostInfoProvider.overrideWith([](Ref&) { return
//                                Future<HostInfo>::ready(info); })});
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/async_value.h"
#include "platform/future.h"
#include "platform/state_container.h"

namespace vornakit::platform {

namespace detail {

// Accepts create functions written with or without the Ref parameter.
template <class R, class F>
std::function<R(Ref&)> bindCreate(F create) {
  if constexpr (std::is_invocable_v<F&, Ref&>) {
    return std::function<R(Ref&)>(std::move(create));
  } else {
    static_assert(std::is_invocable_v<F&>, "A create function takes Ref& or nothing");
    return [create = std::move(create)](Ref&) -> R { return create(); };
  }
}

template <class T>
std::function<T(Ref&)> constantBuild(T value) {
  return [value = std::move(value)](Ref&) -> T { return value; };
}

}  // namespace detail

// The value of `future` for the provider build that `ref` belongs to: its outcome when already
// complete, else loading until it completes (a completion after a rebuild or disposal is dropped).
template <class T>
AsyncValue<T> asyncValueOf(Ref& ref, const Future<T>& future) {
  if (!future.valid()) return AsyncValue<T>::error(std::make_exception_ptr(std::logic_error("No future")));
  if (const auto* done = future.peek()) return *done;
  auto self = ref.self<AsyncValue<T>>();
  future.whenComplete(ref.container().context(), [self](const AsyncValue<T>& result) { self.set(result); });
  return AsyncValue<T>::loading();
}

namespace detail {

// A provider whose value is what its create function returns.
template <class T>
class FunctionProvider : public ProviderOf<T> {
 public:
  using Result = T;
  template <class F>
  FunctionProvider(std::string name, F create)
      : ProviderOf<T>(std::move(name)), create_(bindCreate<T>(std::move(create))) {}

  T build(Ref& ref) const override { return create_(ref); }

  // For a state provider: the state starts from this value and stays writable.
  Override overrideWithValue(T value) const {
    return Override::of<T>(*this, constantBuild(std::move(value)));
  }
  template <class F>
  Override overrideWith(F create) const {
    return Override::of<T>(*this, bindCreate<T>(std::move(create)));
  }

 private:
  std::function<T(Ref&)> create_;
};

}  // namespace detail

template <class T>
class Provider final : public detail::FunctionProvider<T> {
 public:
  using detail::FunctionProvider<T>::FunctionProvider;
};

// The create function gives the first value (and the value after a rebuild, should it watch
// something).
template <class T>
class StateProvider final : public detail::FunctionProvider<T> {
  static_assert(std::equality_comparable<T>, "State is compared by value to decide whether it changed");

 public:
  using detail::FunctionProvider<T>::FunctionProvider;
  bool keptAlive() const override { return true; }
};

template <class T>
class AsyncProvider final : public ProviderOf<AsyncValue<T>> {
 public:
  using Result = Future<T>;
  template <class F>
  AsyncProvider(std::string name, F create)
      : ProviderOf<AsyncValue<T>>(std::move(name)),
        create_(detail::bindCreate<Future<T>>(std::move(create))) {}

  AsyncValue<T> build(Ref& ref) const override { return asyncValueOf(ref, create_(ref)); }

  // A fixed value (loading, data or error).
  Override overrideWithValue(AsyncValue<T> value) const {
    return Override::of<AsyncValue<T>>(*this, detail::constantBuild(std::move(value)));
  }
  // Another function returning a Future.
  template <class F>
  Override overrideWith(F create) const {
    auto build = detail::bindCreate<Future<T>>(std::move(create));
    return Override::of<AsyncValue<T>>(*this, [build](Ref& ref) { return asyncValueOf(ref, build(ref)); });
  }

 private:
  std::function<Future<T>(Ref&)> create_;
};

// One provider of kind P per argument. Instances are made on first use and kept (arguments are
// small sets such as instance or unit ids); each has its own state in every container.
template <class P, class Arg>
class Family {
 public:
  using Create = std::function<typename P::Result(Ref&, const Arg&)>;

  template <class F>
  Family(std::string name, F create) : name_(std::move(name)), create_(std::move(create)) {}
  Family(const Family&) = delete;
  Family& operator=(const Family&) = delete;

  const P& operator()(const Arg& arg) const {
    auto it = instances_.find(arg);
    if (it == instances_.end()) {
      auto create = create_;
      auto instance = std::make_unique<P>(name_ + "(" + argText(arg) + ")",
                                          [create, arg](Ref& ref) { return create(ref, arg); });
      it = instances_.emplace(arg, std::move(instance)).first;
    }
    return *it->second;
  }

  const std::string& name() const { return name_; }

 private:
  static std::string argText(const Arg& arg) {
    if constexpr (requires(std::ostream & out) { out << arg; }) {
      std::ostringstream out;
      out << arg;
      return out.str();
    } else {
      return "...";
    }
  }

  std::string name_;
  Create create_;
  mutable std::map<Arg, std::unique_ptr<P>> instances_;
};

template <class T, class Arg>
using ProviderFamily = Family<Provider<T>, Arg>;
template <class T, class Arg>
using StateProviderFamily = Family<StateProvider<T>, Arg>;
template <class T, class Arg>
using AsyncProviderFamily = Family<AsyncProvider<T>, Arg>;

template <class T>
void ProviderContainer::set(const StateProvider<T>& provider, std::type_identity_t<T> value) {
  auto& node = nodeFor<T>(provider);
  ensureFresh(node);
  assign(node, std::move(value));
}

template <class T, class F>
void ProviderContainer::update(const StateProvider<T>& provider, F&& fn) {
  auto& node = nodeFor<T>(provider);
  ensureFresh(node);
  T next = std::forward<F>(fn)(node.get());
  assign(node, std::move(next));
}

}  // namespace vornakit::platform

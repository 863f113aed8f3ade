#pragma once
// The state container: it owns the app's long-lived objects (channel, services, state holders) as
// the values of providers. Providers are global declarations (see providers.h); a container keeps the
// state of each provider it has met:
//
//   inline const StateProvider<int> instanceIdProvider{"instanceIdProvider", [] { return 0; }};
//   inline const Provider<std::shared_ptr<MatrixService>> matrixServiceProvider{
//       "matrixServiceProvider", [](Ref& ref) {
//         auto service = std::make_shared<MatrixService>(ref.watch(instanceIdProvider));
//         ref.onDispose([service] { service->cancelSubscriptions(); });
//         return service;
//       }};
//
//   // In a widget: the member subscription keeps the service alive while the widget lives.
//   serviceWatch_ = container.listen(matrixServiceProvider, [this](const auto&) { refresh(); });
//   container.read(matrixServiceProvider)->triggerSlot(...);
//
// Rules:
// - A provider is built on its first watch, listen or read.
// - It is rebuilt when a provider it watched gets a different value (by operator== where the type has
//   one) or is invalidated; the old build's dispose callbacks run first. Rebuilding is lazy: a read
//   brings a value up to date, and providers that have listeners are brought up to date right after
//   the current event, their listeners being called when the value changed.
// - It is disposed (its dispose callbacks run) when nothing watches or listens to it any more and it
//   is not kept alive. Disposal waits until after the current event, so a page replaced within one
//   event keeps its services; dependents are disposed before what they depend on.
// - A value read by reference stays valid until that provider's next change; copy what you keep.
// - Everything runs on the GUI thread; the deferred work is posted to the Qt event loop, so it needs a
//   QCoreApplication. Errors of a build are kept and rethrown by read and watch.
// - Code that runs after a build (a completion, a state callback) acts on it through a BuildHandle
//   or SelfHandle taken from the Ref: both do nothing once that build is over.
// - Each test builds a fresh container, with overrides for the providers it replaces.
#include <concepts>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/error_sink.h"
#include "platform/listener_list.h"
#include "platform/subscription.h"

class QObject;

namespace vornakit::platform {

class ProviderContainer;
class Ref;
template <class T>
class StateProvider;

// Identity of a provider. Declare providers as global or static objects: the container keys its
// state by their address.
class ProviderBase {
 public:
  explicit ProviderBase(std::string name) : name_(std::move(name)) {}
  ProviderBase(const ProviderBase&) = delete;
  ProviderBase& operator=(const ProviderBase&) = delete;
  virtual ~ProviderBase() = default;

  const std::string& name() const { return name_; }
  // True for writable state, which lives as long as the container.
  virtual bool keptAlive() const { return false; }

 private:
  std::string name_;
};

// A provider whose value has type T.
template <class T>
class ProviderOf : public ProviderBase {
 public:
  using ValueType = T;
  using ProviderBase::ProviderBase;
  virtual T build(Ref& ref) const = 0;
};

// A provider replaced for one container (tests): built by another function.
class Override {
 public:
  template <class T>
  static Override of(const ProviderOf<T>& provider, std::function<T(Ref&)> build) {
    return Override(&provider, std::make_shared<const std::function<T(Ref&)>>(std::move(build)));
  }
  const ProviderBase& provider() const { return *provider_; }

 private:
  friend class ProviderContainer;
  Override(const ProviderBase* provider, std::shared_ptr<const void> build)
      : provider_(provider), build_(std::move(build)) {}
  const ProviderBase* provider_;
  std::shared_ptr<const void> build_;
};

namespace detail {

enum class Freshness { clean, check, dirty };

class NodeBase : public Unsubscribable, public std::enable_shared_from_this<NodeBase> {
 public:
  NodeBase(ProviderContainer* container, const ProviderBase* provider)
      : container(container), provider(provider) {}

  void unsubscribe(std::uint64_t token) override;

  // Runs the create function; true when the value (or error) differs from the previous one.
  virtual bool build(Ref& ref) = 0;
  virtual bool hasListeners() const = 0;
  virtual void notifyListeners() = 0;
  virtual void removeListener(std::uint64_t token) = 0;
  virtual void closeListeners() = 0;

  ProviderContainer* container;  // null once disposed
  const ProviderBase* provider;
  std::vector<NodeBase*> dependencies;  // watched by the current build
  std::vector<NodeBase*> dependents;    // nodes whose current build watched this one
  std::vector<std::function<void()>> disposeCallbacks;
  std::exception_ptr error;
  std::uint64_t generation = 0;
  Freshness freshness = Freshness::clean;
  bool built = false;
  bool building = false;
  bool keepAlive = false;
};

template <class T>
class Node final : public NodeBase {
 public:
  Node(ProviderContainer* container, const ProviderOf<T>* provider,
       const std::function<T(Ref&)>* overrideBuild)
      : NodeBase(container, provider), overrideBuild_(overrideBuild) {}

  bool build(Ref& ref) override {
    std::optional<T> next;
    std::exception_ptr failure;
    try {
      if (overrideBuild_) {
        next.emplace((*overrideBuild_)(ref));
      } else {
        next.emplace(static_cast<const ProviderOf<T>*>(provider)->build(ref));
      }
    } catch (...) {
      failure = std::current_exception();
    }
    const bool changed = failure != error || differs(value, next);
    replace(std::move(next));
    error = failure;
    return changed;
  }

  // Stores a value set from outside a build; true when it differs.
  bool assign(T next) {
    if constexpr (std::equality_comparable<T>) {
      if (!error && value && *value == next) return false;
    }
    replace(std::optional<T>(std::move(next)));
    error = nullptr;
    return true;
  }

  const T& get() const {
    if (error) std::rethrow_exception(error);
    return *value;
  }

  Subscription listen(std::type_identity_t<std::function<void(const T&)>> callback) {
    if (!listeners_) listeners_ = std::make_shared<ListenerList<const T&>>();
    // A throwing listener must not keep the others from hearing of the change.
    const auto token =
        listeners_->add([callback = std::move(callback)](const T& v) { runGuarded([&] { callback(v); }); });
    return Subscription(std::weak_ptr<Unsubscribable>(shared_from_this()), token);
  }

  bool hasListeners() const override { return listeners_ && !listeners_->empty(); }
  void notifyListeners() override {
    if (listeners_ && value && !error) listeners_->notify(*value);
  }
  void removeListener(std::uint64_t token) override {
    if (listeners_) listeners_->unsubscribe(token);
  }
  void closeListeners() override {
    if (listeners_) listeners_->close();
  }

  std::optional<T> value;

 private:
  static bool differs(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return true;
    if (!a) return false;
    if constexpr (std::equality_comparable<T>) {
      return !(*a == *b);
    } else {
      return true;
    }
  }
  void replace(std::optional<T> next) {
    value.reset();
    if (next) value.emplace(std::move(*next));
  }

  const std::function<T(Ref&)>* overrideBuild_;
  std::shared_ptr<ListenerList<const T&>> listeners_;
};

}  // namespace detail

// Lets code that runs after a build (a completion, a stream or timer callback) act on the provider
// build that created it. Copyable; does nothing once that build is replaced or disposed, or the
// container is gone.
class BuildHandle {
 public:
  BuildHandle() = default;
  // True while the build that took this handle is the provider's current one.
  bool isCurrent() const;
  // Marks the provider for a rebuild (as ProviderContainer::invalidate); false when not current.
  bool invalidate() const;

 protected:
  friend class Ref;
  BuildHandle(std::weak_ptr<detail::NodeBase> node, std::uint64_t generation)
      : node_(std::move(node)), generation_(generation) {}
  std::shared_ptr<detail::NodeBase> current() const;

  std::weak_ptr<detail::NodeBase> node_;
  std::uint64_t generation_ = 0;
};

// A BuildHandle that can also set the provider's value.
template <class T>
class SelfHandle : public BuildHandle {
 public:
  SelfHandle() = default;
  // Stores `value` (notifying when it differs); false, doing nothing, when no longer current.
  bool set(T value) const;

 private:
  friend class Ref;
  using BuildHandle::BuildHandle;
};

// What a provider's create function gets. Valid only during that call: keep a handle() or self<T>()
// for later (or the container, which outlives the providers' dispose callbacks).
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  // The value of `provider`; this provider is rebuilt when it changes.
  template <class T>
  const T& watch(const ProviderOf<T>& provider);
  // The current value of `provider`, without depending on it.
  template <class T>
  const T& read(const ProviderOf<T>& provider);
  // Listens to `provider` for as long as this build lives.
  template <class T>
  void listen(const ProviderOf<T>& provider, std::type_identity_t<std::function<void(const T&)>> callback,
              bool fireImmediately = false);
  // Runs when this build is replaced or disposed, in the order registered.
  void onDispose(std::function<void()> callback);
  // Keeps this build even when nothing watches it any more.
  void keepAlive();
  // A handle on this build for later use; self<T>() also sets the value (T: the provider's type).
  BuildHandle handle();
  template <class T>
  SelfHandle<T> self();
  ProviderContainer& container() { return container_; }

 private:
  friend class ProviderContainer;
  Ref(ProviderContainer& container, detail::NodeBase& node) : container_(container), node_(node) {}
  void checkActive() const;

  ProviderContainer& container_;
  detail::NodeBase& node_;
};

class ProviderContainer {
 public:
  explicit ProviderContainer(std::vector<Override> overrides = {});
  ProviderContainer(const ProviderContainer&) = delete;
  ProviderContainer& operator=(const ProviderContainer&) = delete;
  // Disposes every provider, dependents first.
  ~ProviderContainer();

  // The current value, built if needed. A provider that nothing watches is disposed after the event.
  template <class T>
  const T& read(const ProviderOf<T>& provider);

  // Keeps `provider` built while the returned subscription lives and calls `callback` with each new
  // value (and with the current one at once when `fireImmediately`).
  template <class T>
  [[nodiscard]] Subscription listen(const ProviderOf<T>& provider,
                                    std::type_identity_t<std::function<void(const T&)>> callback,
                                    bool fireImmediately = false);

  // Writes a state provider; listeners and dependents hear of it only when the value differs.
  template <class T>
  void set(const StateProvider<T>& provider, std::type_identity_t<T> value);
  // Writes `fn(current value)`.
  template <class T, class F>
  void update(const StateProvider<T>& provider, F&& fn);

  // Marks `provider` for a rebuild on its next read (right after the event when it has listeners).
  void invalidate(const ProviderBase& provider);

  // True while the container holds a build of `provider`.
  bool exists(const ProviderBase& provider) const;

  // The object that posted work of this container is bound to: it goes with the container.
  QObject* context() const { return context_.get(); }

 private:
  friend class Ref;
  friend class BuildHandle;
  template <class T>
  friend class SelfHandle;
  friend class detail::NodeBase;

  template <class T>
  detail::Node<T>& nodeFor(const ProviderOf<T>& provider);
  template <class T>
  void assign(detail::Node<T>& node, T value);

  detail::NodeBase* find(const ProviderBase* provider) const;
  void insert(std::shared_ptr<detail::NodeBase> node);
  const void* overrideFor(const ProviderBase* provider) const;
  void ensureFresh(detail::NodeBase& node);
  void rebuild(detail::NodeBase& node);
  void runDisposeCallbacks(detail::NodeBase& node);
  void link(detail::NodeBase& dependent, detail::NodeBase& dependency);
  void unlinkDependencies(detail::NodeBase& node);
  void valueChanged(detail::NodeBase& node);
  void markDirty(detail::NodeBase& node);
  void markCheck(detail::NodeBase& node);
  void requestRefresh(detail::NodeBase& node);
  void requestDisposeCheck(detail::NodeBase& node);
  bool disposable(const detail::NodeBase& node) const;
  void dispose(detail::NodeBase& node);
  void scheduleFlush();
  void flush();

  std::unordered_map<const ProviderBase*, std::shared_ptr<const void>> overrides_;
  std::unordered_map<const ProviderBase*, std::shared_ptr<detail::NodeBase>> nodes_;
  std::deque<std::weak_ptr<detail::NodeBase>> refreshQueue_;
  std::deque<std::weak_ptr<detail::NodeBase>> disposeQueue_;
  std::unique_ptr<QObject> context_;
  bool flushScheduled_ = false;
  bool destroying_ = false;
};

// ---- templates ----

template <class T>
detail::Node<T>& ProviderContainer::nodeFor(const ProviderOf<T>& provider) {
  if (auto* existing = find(&provider)) return static_cast<detail::Node<T>&>(*existing);
  if (destroying_) throw std::logic_error("The state container is being destroyed: " + provider.name());
  auto node = std::make_shared<detail::Node<T>>(
      this, &provider, static_cast<const std::function<T(Ref&)>*>(overrideFor(&provider)));
  auto& result = *node;
  insert(std::move(node));
  return result;
}

template <class T>
const T& ProviderContainer::read(const ProviderOf<T>& provider) {
  auto& node = nodeFor(provider);
  ensureFresh(node);
  requestDisposeCheck(node);
  return node.get();
}

template <class T>
Subscription ProviderContainer::listen(const ProviderOf<T>& provider,
                                       std::type_identity_t<std::function<void(const T&)>> callback,
                                       bool fireImmediately) {
  auto& node = nodeFor(provider);
  auto keep = node.shared_from_this();
  ensureFresh(node);
  auto subscription = node.listen(callback);
  if (fireImmediately && node.value && !node.error) callback(*node.value);
  return subscription;
}

template <class T>
void ProviderContainer::assign(detail::Node<T>& node, T value) {
  if (node.assign(std::move(value))) valueChanged(node);
}

template <class T>
const T& Ref::watch(const ProviderOf<T>& provider) {
  checkActive();
  auto& dependency = container_.nodeFor(provider);
  container_.ensureFresh(dependency);
  container_.link(node_, dependency);
  return dependency.get();
}

template <class T>
const T& Ref::read(const ProviderOf<T>& provider) {
  checkActive();
  return container_.read(provider);
}

template <class T>
void Ref::listen(const ProviderOf<T>& provider, std::type_identity_t<std::function<void(const T&)>> callback,
                 bool fireImmediately) {
  checkActive();
  auto subscription =
      std::make_shared<Subscription>(container_.listen(provider, std::move(callback), fireImmediately));
  onDispose([subscription] { subscription->reset(); });
}

template <class T>
SelfHandle<T> Ref::self() {
  checkActive();
  if (!dynamic_cast<detail::Node<T>*>(&node_)) {
    throw std::logic_error("Wrong value type for the self handle of " + node_.provider->name());
  }
  return SelfHandle<T>(node_.weak_from_this(), node_.generation);
}

template <class T>
bool SelfHandle<T>::set(T value) const {
  auto node = current();
  if (!node) return false;
  node->container->assign(static_cast<detail::Node<T>&>(*node), std::move(value));
  return true;
}

}  // namespace vornakit::platform

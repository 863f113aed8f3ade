#include "platform/state_container.h"

#include <algorithm>

#include <QObject>

#include "platform/main_thread.h"

namespace vornakit::platform {

namespace detail {

void NodeBase::unsubscribe(std::uint64_t token) {
  removeListener(token);
  if (container) container->requestDisposeCheck(*this);
}

}  // namespace detail

using detail::Freshness;
using detail::NodeBase;

namespace {

void eraseOne(std::vector<NodeBase*>& nodes, NodeBase* node) {
  auto it = std::find(nodes.begin(), nodes.end(), node);
  if (it != nodes.end()) nodes.erase(it);
}

}  // namespace

void Ref::checkActive() const {
  if (!node_.building || node_.container != &container_) {
    throw std::logic_error("The ref of " + node_.provider->name() + " was used after its build");
  }
}

void Ref::onDispose(std::function<void()> callback) {
  checkActive();
  node_.disposeCallbacks.push_back(std::move(callback));
}

void Ref::keepAlive() {
  checkActive();
  node_.keepAlive = true;
}

BuildHandle Ref::handle() {
  checkActive();
  return BuildHandle(node_.weak_from_this(), node_.generation);
}

std::shared_ptr<NodeBase> BuildHandle::current() const {
  auto node = node_.lock();
  if (!node || !node->container || node->generation != generation_ || node->building) return nullptr;
  return node;
}

bool BuildHandle::isCurrent() const {
  return current() != nullptr;
}

bool BuildHandle::invalidate() const {
  auto node = current();
  if (!node) return false;
  node->container->invalidate(*node->provider);
  return true;
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
    : context_(std::make_unique<QObject>()) {
  for (auto& entry : overrides) overrides_[entry.provider_] = std::move(entry.build_);
}

ProviderContainer::~ProviderContainer() {
  destroying_ = true;
  refreshQueue_.clear();
  disposeQueue_.clear();
  // Dependents first: a node goes only when nothing depends on it any more.
  while (!nodes_.empty()) {
    NodeBase* next = nullptr;
    for (auto& [provider, node] : nodes_) {
      if (node->dependents.empty()) {
        next = node.get();
        break;
      }
    }
    if (!next) next = nodes_.begin()->second.get();
    for (auto* dependent : next->dependents) eraseOne(dependent->dependencies, next);
    next->dependents.clear();
    dispose(*next);
  }
}

bool ProviderContainer::exists(const ProviderBase& provider) const {
  auto* node = find(&provider);
  return node && node->built;
}

void ProviderContainer::invalidate(const ProviderBase& provider) {
  auto* node = find(&provider);
  if (!node || !node->built) return;
  markDirty(*node);
  requestDisposeCheck(*node);
}

NodeBase* ProviderContainer::find(const ProviderBase* provider) const {
  auto it = nodes_.find(provider);
  return it == nodes_.end() ? nullptr : it->second.get();
}

void ProviderContainer::insert(std::shared_ptr<NodeBase> node) {
  auto* provider = node->provider;
  nodes_.emplace(provider, std::move(node));
}

const void* ProviderContainer::overrideFor(const ProviderBase* provider) const {
  auto it = overrides_.find(provider);
  return it == overrides_.end() ? nullptr : it->second.get();
}

void ProviderContainer::ensureFresh(NodeBase& node) {
  if (node.building) throw std::logic_error("Cyclic dependency on " + node.provider->name());
  if (node.built && node.freshness == Freshness::check) {
    // Something upstream changed or was invalidated: rebuild only if a dependency's value differs.
    auto dependencies = node.dependencies;
    for (auto* dependency : dependencies) {
      ensureFresh(*dependency);
      if (node.freshness == Freshness::dirty) break;
    }
    if (node.freshness == Freshness::check) node.freshness = Freshness::clean;
  }
  if (!node.built || node.freshness == Freshness::dirty) rebuild(node);
}

void ProviderContainer::rebuild(NodeBase& node) {
  auto keep = node.shared_from_this();
  runDisposeCallbacks(node);
  unlinkDependencies(node);
  node.freshness = Freshness::clean;
  node.building = true;
  node.keepAlive = node.provider->keptAlive();
  ++node.generation;
  const bool wasBuilt = node.built;
  bool changed;
  {
    Ref ref(*this, node);
    changed = node.build(ref);
  }
  node.building = false;
  node.built = true;
  if (wasBuilt && changed) valueChanged(node);
}

void ProviderContainer::runDisposeCallbacks(NodeBase& node) {
  auto callbacks = std::move(node.disposeCallbacks);
  node.disposeCallbacks.clear();
  for (auto& callback : callbacks) runGuarded(callback);
}

void ProviderContainer::link(NodeBase& dependent, NodeBase& dependency) {
  if (std::find(dependent.dependencies.begin(), dependent.dependencies.end(), &dependency) !=
      dependent.dependencies.end()) {
    return;
  }
  dependent.dependencies.push_back(&dependency);
  dependency.dependents.push_back(&dependent);
}

void ProviderContainer::unlinkDependencies(NodeBase& node) {
  auto dependencies = std::move(node.dependencies);
  node.dependencies.clear();
  for (auto* dependency : dependencies) {
    eraseOne(dependency->dependents, &node);
    requestDisposeCheck(*dependency);
  }
}

void ProviderContainer::valueChanged(NodeBase& node) {
  // Dependents first, so that a listener reading one of them sees it out of date, not stale.
  auto dependents = node.dependents;
  for (auto* dependent : dependents) markDirty(*dependent);
  auto keep = node.shared_from_this();
  node.notifyListeners();
}

void ProviderContainer::markDirty(NodeBase& node) {
  if (node.freshness == Freshness::dirty) return;
  node.freshness = Freshness::dirty;
  requestRefresh(node);
  for (auto* dependent : node.dependents) markCheck(*dependent);
}

void ProviderContainer::markCheck(NodeBase& node) {
  if (node.freshness != Freshness::clean) return;
  node.freshness = Freshness::check;
  requestRefresh(node);
  for (auto* dependent : node.dependents) markCheck(*dependent);
}

void ProviderContainer::requestRefresh(NodeBase& node) {
  if (destroying_ || !node.hasListeners()) return;
  refreshQueue_.push_back(node.weak_from_this());
  scheduleFlush();
}

void ProviderContainer::requestDisposeCheck(NodeBase& node) {
  if (destroying_ || !disposable(node)) return;
  disposeQueue_.push_back(node.weak_from_this());
  scheduleFlush();
}

bool ProviderContainer::disposable(const NodeBase& node) const {
  return node.container == this && !node.building && !node.keepAlive && node.dependents.empty() &&
         !node.hasListeners();
}

void ProviderContainer::dispose(NodeBase& node) {
  auto keep = node.shared_from_this();
  runDisposeCallbacks(node);
  unlinkDependencies(node);
  node.closeListeners();
  node.container = nullptr;
  nodes_.erase(node.provider);
}

void ProviderContainer::scheduleFlush() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  postToMainThread(context_.get(), [this] { flush(); });
}

void ProviderContainer::flush() {
  flushScheduled_ = false;
  for (;;) {
    if (!refreshQueue_.empty()) {
      auto node = refreshQueue_.front().lock();
      refreshQueue_.pop_front();
      if (!node || node->container != this || !node->hasListeners()) continue;
      const auto generation = node->generation;
      try {
        ensureFresh(*node);
      } catch (...) {
        reportError(std::current_exception());
      }
      // Nobody else would see the failure of a rebuild that only listeners wait for.
      if (node->error && node->generation != generation) reportError(node->error);
      continue;
    }
    if (!disposeQueue_.empty()) {
      auto node = disposeQueue_.front().lock();
      disposeQueue_.pop_front();
      if (node && disposable(*node)) dispose(*node);
      continue;
    }
    break;
  }
}

}  // namespace vornakit::platform

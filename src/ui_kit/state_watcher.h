#pragma once
// How a view follows state: the watcher listens to providers, observable values and the look, and
// calls the view's update once after any of them changed, however many changed in the same turn of
// the event loop. The update runs after the current event, so a control whose handler caused the
// change is never replaced under that handler. Destroying the watcher unwatches and drops a pending
// update; what the update throws goes to the error reporter, as for any event handler.
//
//   class SettingsSectionView : public QWidget {
//     ...
//     ui_kit::StateWatcher watcher_{[this] { refresh(); }};  // last member: it goes first
//   };
//   watcher_.watch(container, ui_kit::settingsStateProvider, host_api::engineSettingsProvider);
//
// The update compares what the view shows with the state: it sets texts, flags and values of the
// controls it has, and builds widgets again only where the view's shape (its rows, entries, panes)
// changed, so that focus, a caret, typed text and a drag survive an update from the host.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/error_sink.h"
#include "platform/observable_value.h"
#include "platform/state_container.h"
#include "platform/subscription.h"

class QObject;

namespace vornakit::ui_kit {

class UiEnvironment;
class StateWatcher;

// The values that a watcher follows through a provider's current value (see watchThrough).
class WatchSet {
 public:
  template <class T>
  void watch(platform::ObservableValue<T>& value);

 private:
  friend class StateWatcher;
  explicit WatchSet(StateWatcher& owner) : owner_(owner) {}
  void clear() { watches_.clear(); }

  StateWatcher& owner_;
  std::vector<platform::Subscription> watches_;
};

class StateWatcher {
 public:
  explicit StateWatcher(std::function<void()> update);
  ~StateWatcher();
  StateWatcher(const StateWatcher&) = delete;
  StateWatcher& operator=(const StateWatcher&) = delete;

  // Providers of `container` (which must outlive the watcher's subscriptions or end them itself).
  template <class... Providers>
  StateWatcher& watch(platform::ProviderContainer& container, const Providers&... providers) {
    (watches_.push_back(container.listen(providers, [this](const auto&) { schedule(); })), ...);
    return *this;
  }
  template <class T>
  StateWatcher& watch(platform::ObservableValue<T>& value) {
    watches_.push_back(value.listen([this](const T&) { schedule(); }));
    return *this;
  }
  // The settings and the theme of the kit.
  StateWatcher& watchLook(UiEnvironment& env);
  // What a provider's value holds, such as the observable values of a state holder: `select(value,
  // set)` adds them to `set`. When the provider gets a new value (it was built again), the values of
  // the old one are dropped and `select` runs for the new one; that counts as a change too.
  template <class T, class Select>
  StateWatcher& watchThrough(platform::ProviderContainer& container, const platform::ProviderOf<T>& provider,
                             Select select);

  // Asks for an update after the current event (once, however often asked before it runs).
  void schedule();
  bool isPending() const { return pending_; }
  // Forgets a pending update: the view has just brought itself up to date.
  void discardPending() { pending_ = false; }

 private:
  void run();

  std::function<void()> update_;
  // Posted updates are bound to it, so they go with the watcher.
  std::unique_ptr<QObject> context_;
  std::vector<platform::Subscription> watches_;
  bool pending_ = false;
};

template <class T>
void WatchSet::watch(platform::ObservableValue<T>& value) {
  watches_.push_back(value.listen([owner = &owner_](const T&) { owner->schedule(); }));
}

template <class T, class Select>
StateWatcher& StateWatcher::watchThrough(platform::ProviderContainer& container,
                                         const platform::ProviderOf<T>& provider, Select select) {
  auto set = std::shared_ptr<WatchSet>(new WatchSet(*this));
  auto reselect = [set, select = std::move(select)](const T& value) {
    set->clear();
    select(value, *set);
  };
  watches_.push_back(container.listen(provider, [this, reselect](const T& value) {
    reselect(value);
    schedule();
  }));
  // A provider whose build failed has nothing to select until it is built again.
  platform::runGuarded([&] { reselect(container.read(provider)); });
  watches_.push_back(platform::Subscription([set] { set->clear(); }));
  return *this;
}

}  // namespace vornakit::ui_kit

// The watcher of views: one update per turn of the event loop after any number of changes, never one
// after the watcher is gone, and the values behind a provider followed into its next build.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/providers.h"
#include "platform/runtime/runtime_test_support.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

using platform::ObservableValue;
using platform::ProviderContainer;

const platform::StateProvider<int> countProvider{"countProvider", [] { return 0; }};
const platform::StateProvider<std::string> nameProvider{"nameProvider", [] { return std::string(); }};
const platform::Provider<int> doubledProvider{
    "doubledProvider", [](platform::Ref& ref) { return 2 * ref.watch(countProvider); }};

// A state holder with a live value, built again whenever the generation changes.
struct Holder {
  ObservableValue<int> level{0};
};
const platform::StateProvider<int> generationProvider{"generationProvider", [] { return 0; }};
const platform::Provider<std::shared_ptr<Holder>> holderProvider{"holderProvider", [](platform::Ref& ref) {
                                                                   ref.watch(generationProvider);
                                                                   return std::make_shared<Holder>();
                                                                 }};

// Runs what is posted now and what that posts in turn (the container's refresh, then the watcher).
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(StateWatcher, ManyChangesInOneTurnMakeOneUpdateAfterIt) {
  ProviderContainer container;
  auto env = UiEnvironment::forTests();
  ObservableValue<bool> flag{false};
  int updates = 0;
  StateWatcher watcher([&] { ++updates; });
  watcher.watch(container, countProvider, nameProvider, doubledProvider).watch(flag).watchLook(*env);

  container.set(countProvider, 1);  // also changes doubledProvider
  container.set(countProvider, 2);
  container.set(nameProvider, "a");
  flag.set(true);
  auto settings = env->uiSettings();
  settings.globalSizeFactor = 1.2;
  env->settings.set(settings);
  EXPECT_EQ(updates, 0) << "never inside the handler that made the change";
  settle();
  EXPECT_EQ(updates, 1);

  // A value set to what it already is is no change.
  container.set(nameProvider, "a");
  flag.set(true);
  settle();
  EXPECT_EQ(updates, 1);
  flag.set(false);
  settle();
  EXPECT_EQ(updates, 2);
}

TEST(StateWatcher, AChangeMadeByTheUpdateGetsAnUpdateOfItsOwnLater) {
  ObservableValue<int> value{0};
  int updates = 0;
  int depth = 0;
  int deepest = 0;
  StateWatcher watcher([&] {
    deepest = std::max(deepest, ++depth);
    ++updates;
    if (value.value() < 3) value.set(value.value() + 1);
    --depth;
  });
  watcher.watch(value);
  value.set(1);
  for (int i = 0; i < 4; ++i) settle();
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(value.value(), 3);
  EXPECT_EQ(deepest, 1) << "an update never runs inside another";
}

TEST(StateWatcher, NoUpdateOnceTheWatcherIsGone) {
  ProviderContainer container;
  ObservableValue<int> value{0};
  int updates = 0;
  auto watcher = std::make_unique<StateWatcher>([&] { ++updates; });
  watcher->watch(container, doubledProvider).watch(value);
  value.set(1);  // pending when the watcher goes
  watcher.reset();
  value.set(2);
  container.set(countProvider, 5);
  settle();
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(value.listenerCount(), 0u);
  EXPECT_FALSE(container.exists(doubledProvider));

  // A pending update that the view already caught up with is dropped.
  StateWatcher kept([&] { ++updates; });
  kept.watch(value);
  value.set(3);
  EXPECT_TRUE(kept.isPending());
  kept.discardPending();
  settle();
  EXPECT_EQ(updates, 0);
}

TEST(StateWatcher, FollowsTheValuesOfEachNewBuildOfAProvider) {
  ProviderContainer container;
  int updates = 0;
  StateWatcher watcher([&] { ++updates; });
  watcher.watchThrough(container, holderProvider, [](const std::shared_ptr<Holder>& holder, WatchSet& set) {
    set.watch(holder->level);
  });
  const auto first = container.read(holderProvider);
  first->level.set(1);
  settle();
  EXPECT_EQ(updates, 1);

  // Built again: the new holder is followed, the old one no longer.
  container.set(generationProvider, 1);
  settle();
  EXPECT_EQ(updates, 2) << "a new build is a change";
  const auto second = container.read(holderProvider);
  ASSERT_NE(second, first);
  EXPECT_EQ(first->level.listenerCount(), 0u);
  first->level.set(2);
  settle();
  EXPECT_EQ(updates, 2);
  second->level.set(1);
  settle();
  EXPECT_EQ(updates, 3);
}

TEST(StateWatcher, WhatTheUpdateThrowsGoesToTheErrorReporter) {
  platform::testing::ErrorCapture errors;
  ProviderContainer container;
  int updates = 0;
  StateWatcher watcher([&] {
    ++updates;
    throw std::runtime_error("view failed");
  });
  watcher.watch(container, countProvider);
  container.set(countProvider, 1);
  settle();
  container.set(countProvider, 2);
  settle();
  EXPECT_EQ(updates, 2) << "a failed update does not stop the next one";
  EXPECT_EQ(errors.texts(), (std::vector<std::string>{"view failed", "view failed"}));
}

}  // namespace
}  // namespace vornakit::ui_kit

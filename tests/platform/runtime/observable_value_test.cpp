/*
 * Checks a value holder that calls its listeners from within set() when the new value differs from
 * the current one, and the Subscription that ends listening when it is reset or destroyed. No
 * event loop is involved, so effects are checked right after set(). The later tests change things
 * from inside a callback: they unsubscribe, subscribe, destroy the holder or set it again.
 */
#include "platform/observable_value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vornakit::platform {
namespace {

TEST(ObservableValueTest, NotifiesOnlyWhenTheValueChanges) {
  struct Case {
    const char* name;
    std::vector<std::string> writes;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"same as initial", {"a"}, {}},
      {"one change", {"b"}, {"b"}},
      {"repeated value", {"b", "b", "b"}, {"b"}},
      {"back and forth", {"b", "a", "b"}, {"b", "a", "b"}},
  };
  for (const auto& c : cases) {
    // Writes are compared with the current value and not with everything heard before, so "b",
    // "a", "b" gives three calls.
    ObservableValue<std::string> value{"a"};
    std::vector<std::string> heard;
    auto subscription = value.listen([&](const std::string& v) { heard.push_back(v); });
    for (const auto& write : c.writes) value.set(write);
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_EQ(value.value(), c.writes.back()) << c.name;
  }
}

TEST(ObservableValueTest, SubscriptionEndsListening) {
  ObservableValue<int> value;
  int calls = 0;
  auto subscription = value.listen([&](const int&) { ++calls; });
  value.set(1);
  // Moving hands the registration over without ending it, so the count still rises from 1 to 2.
  Subscription moved = std::move(subscription);
  value.set(2);
  EXPECT_EQ(calls, 2);
  moved.reset();
  value.set(3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(value.listenerCount(), 0u);
  {
    auto scoped = value.listen([&](const int&) { ++calls; });
  }
  value.set(4);
  EXPECT_EQ(calls, 2);
}

TEST(ObservableValueTest, SubscriptionMayOutliveTheHolder) {
  Subscription subscription;
  {
    ObservableValue<int> value;
    subscription = value.listen([](const int&) {});
    EXPECT_TRUE(subscription.active());
  }
  EXPECT_FALSE(subscription.active());
  // Resetting after the holder has gone must do nothing.
  subscription.reset();
}

TEST(ObservableValueTest, ListenersMayUnsubscribeDuringNotification) {
  ObservableValue<int> value;
  std::vector<std::string> heard;
  // Declared ahead of the listen() calls because the first listener resets two of them, itself
  // included.
  Subscription first, second, third;
  first = value.listen([&](const int& v) {
    heard.push_back("first " + std::to_string(v));
    first.reset();  // itself
    third.reset();  // one not yet called
  });
  second = value.listen([&](const int& v) { heard.push_back("second " + std::to_string(v)); });
  third = value.listen([&](const int& v) { heard.push_back("third " + std::to_string(v)); });
  value.set(1);
  value.set(2);
  // set(1) calls first, which removes itself and third, and then second; set(2) finds only second.
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
  EXPECT_EQ(value.listenerCount(), 1u);
}

TEST(ObservableValueTest, ListenerAddedDuringNotificationHearsOnlyLaterChanges) {
  ObservableValue<int> value;
  std::vector<int> late;
  std::optional<Subscription> added;
  auto subscription = value.listen([&](const int&) {
    // The check on added keeps the second change from registering another listener.
    if (!added) added = value.listen([&](const int& v) { late.push_back(v); });
  });
  value.set(1);
  value.set(2);
  EXPECT_EQ(late, std::vector<int>{2});
}

TEST(ObservableValueTest, HolderDestroyedDuringNotificationStopsIt) {
  auto value = std::make_unique<ObservableValue<int>>();
  int laterCalls = 0;
  // set() is still running at this point. After the callback it has to notice that its object is
  // gone and neither touch it nor call the next listener.
  auto killer = value->listen([&](const int&) { value.reset(); });
  auto later = value->listen([&](const int&) { ++laterCalls; });
  value->set(1);
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(laterCalls, 0);
}

TEST(ObservableValueTest, NestedSetDeliversOnlyTheNewestValueToTheRest) {
  ObservableValue<int> value;
  std::vector<int> heard;
  auto clamp = value.listen([&](const int& v) {
    // set(42) calls this listener first, and its set(10) delivers 10 to both listeners. The outer
    // round must then drop the outdated 42 instead of passing it to record.
    if (v > 10) value.set(10);
  });
  auto record = value.listen([&](const int& v) { heard.push_back(v); });
  value.set(42);
  EXPECT_EQ(value.value(), 10);
  EXPECT_EQ(heard, std::vector<int>{10});
}

TEST(ObservableValueTest, MovingCarriesTheListeners) {
  ObservableValue<int> value;
  int calls = 0;
  auto subscription = value.listen([&](const int&) { ++calls; });
  std::vector<ObservableValue<int>> holders;
  holders.push_back(std::move(value));
  // The subscription was made on the old object, yet it follows the listeners to the new one.
  holders.front().set(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vornakit::platform

/*
 * Checks a container of values that are built on first use, rebuilt after something they watch has
 * changed, and disposed once nothing needs them. The providers at the top lead from a route
 * through an id to a service that also needs a channel, and they log their work in a global vector
 * whose order the tests compare. A change reaches listeners of the written state at once and
 * leaves dependents stale: a read rebuilds them immediately, otherwise those with listeners catch
 * up when settle() runs the event loop. Overrides, families, failures and the app-wide container
 * slot follow at the end.
 */
#include "platform/state_container.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app_container.h"
#include "platform/providers.h"
#include "runtime_test_support.h"

namespace vornakit::platform {
namespace {

using testing::ErrorCapture;
using testing::settle;

// What the providers below did, in order.
std::vector<std::string> events;

// A small graph shaped like the app's: a route, an instance id taken from it, a channel that can be
// invalidated, and a service built from the channel and the id.
const StateProvider<std::string> routeProvider{"routeProvider", [] { return std::string("/instances/7"); }};
// Parses what follows the last slash: in "/instances/7" the slash is at index 10, so substr(11) is
// "7". "/other/7" gives 7 as well, which a test below relies on. std::stoi throws if no number
// follows.
const Provider<int> instanceIdProvider{"instanceIdProvider", [](Ref& ref) {
                                         const auto& route = ref.watch(routeProvider);
                                         events.push_back("build instanceId");
                                         return std::stoi(route.substr(route.rfind('/') + 1));
                                       }};
// Numbers the channels in order of creation, so the log tells a new channel from one that was
// kept.
int channelCount = 0;
const Provider<int> channelProvider{
    "channelProvider", [](Ref& ref) {
      const int channel = ++channelCount;
      events.push_back("create channel " + std::to_string(channel));
      // Captures the number by value, because the callback runs long after this build function has
      // returned.
      ref.onDispose([channel] { events.push_back("dispose channel " + std::to_string(channel)); });
      return channel;
    }};
const Provider<std::string> serviceProvider{"serviceProvider", [](Ref& ref) {
                                              // The order of the two watches shows in the log: the
                                              // id is built before the channel is created.
                                              const int id = ref.watch(instanceIdProvider);
                                              const int channel = ref.watch(channelProvider);
                                              auto name = "service " + std::to_string(id) + " on " +
                                                          std::to_string(channel);
                                              events.push_back("create " + name);
                                              ref.onDispose([name] { events.push_back("dispose " + name); });
                                              return name;
                                            }};

// Lets pingProvider name pongProvider before its definition. The build functions run only when a
// container needs them, and by then both objects exist.
extern const Provider<int> pongProvider;
const Provider<int> pingProvider{"pingProvider", [](Ref& ref) { return ref.watch(pongProvider) + 1; }};
const Provider<int> pongProvider{"pongProvider", [](Ref& ref) { return ref.watch(pingProvider) + 1; }};

class StateContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and the counter are globals and would otherwise carry over from the test before.
    events.clear();
    channelCount = 0;
  }
  ErrorCapture errors;
};

TEST_F(StateContainerTest, BuildsOnFirstUseOnly) {
  ProviderContainer container;
  EXPECT_FALSE(container.exists(serviceProvider));
  EXPECT_TRUE(events.empty());
  // Listening builds the whole chain at once, and the subscription then keeps it alive. The two
  // reads below add nothing to the log.
  auto watch = container.listen(serviceProvider, [](const std::string&) {});
  EXPECT_EQ(container.read(serviceProvider), "service 7 on 1");
  EXPECT_EQ(container.read(serviceProvider), "service 7 on 1");
  EXPECT_EQ(events,
            (std::vector<std::string>{"build instanceId", "create channel 1", "create service 7 on 1"}));
}

TEST_F(StateContainerTest, RebuildsWhenAWatchedValueChanges) {
  ProviderContainer container;
  std::vector<std::string> heard;
  auto watch = container.listen(serviceProvider, [&](const std::string& s) { heard.push_back(s); });
  // Drops the entries of the first build, so that only the rebuild is compared.
  events.clear();

  container.set(routeProvider, std::string("/instances/9"));
  // A read brings the value up to date at once; the old build is disposed before the new one.
  EXPECT_EQ(container.read(serviceProvider), "service 9 on 1");
  // The channel does not depend on the route, so it is neither disposed nor created and the
  // service stays on 1.
  EXPECT_EQ(events, (std::vector<std::string>{"build instanceId", "dispose service 7 on 1",
                                              "create service 9 on 1"}));
  // The read has already told the listener; no settle() was needed.
  EXPECT_EQ(heard, std::vector<std::string>{"service 9 on 1"});

  // Without a read, a provider that has listeners is brought up to date after the event.
  events.clear();
  container.set(routeProvider, std::string("/instances/3"));
  // set() by itself rebuilds nothing that merely depends on the state.
  EXPECT_TRUE(events.empty());
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"build instanceId", "dispose service 9 on 1",
                                              "create service 3 on 1"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"service 9 on 1", "service 3 on 1"}));
}

TEST_F(StateContainerTest, AListenerOfAChangeReadsUpToDateDependents) {
  ProviderContainer container;
  auto watch = container.listen(serviceProvider, [](const std::string&) {});
  std::string seen;
  auto routeWatch =
      container.listen(routeProvider, [&](const std::string&) { seen = container.read(serviceProvider); });
  // Dependents have to be marked stale before the listeners of the route run. Otherwise the read
  // in the callback would still return "service 7 on 1".
  container.set(routeProvider, std::string("/instances/8"));
  EXPECT_EQ(seen, "service 8 on 1");
}

TEST_F(StateContainerTest, AnUnchangedIntermediateValueStopsTheRebuild) {
  ProviderContainer container;
  auto watch = container.listen(serviceProvider, [](const std::string&) {});
  events.clear();
  // Another route of the same instance: the id is recomputed, the service is kept.
  container.set(routeProvider, std::string("/other/7"));
  settle();
  // The recomputed id equals the old one, 7, so the change ends there and the service is not
  // touched.
  EXPECT_EQ(events, std::vector<std::string>{"build instanceId"});
  EXPECT_EQ(container.read(serviceProvider), "service 7 on 1");
}

TEST_F(StateContainerTest, StateNotifiesOnlyOnARealChange) {
  const StateProvider<int> counterProvider{"counterProvider", [] { return 0; }};
  ProviderContainer container;
  std::vector<int> heard;
  auto watch = container.listen(counterProvider, [&](const int& v) { heard.push_back(v); });
  container.set(counterProvider, 0);
  container.set(counterProvider, 2);
  container.set(counterProvider, 2);
  container.update(counterProvider, [](int n) { return n + 1; });
  container.update(counterProvider, [](int n) { return n; });
  // Of the five writes, 0 to 0, 2 to 2 and the update that returns its argument are silent; 0 to 2
  // and 2 to 3 are heard.
  EXPECT_EQ(heard, (std::vector<int>{2, 3}));
  EXPECT_EQ(container.read(counterProvider), 3);
}

TEST_F(StateContainerTest, ListenCanFireImmediately) {
  ProviderContainer container;
  std::vector<std::string> heard;
  auto quiet = container.listen(routeProvider, [&](const std::string& s) { heard.push_back("quiet " + s); });
  // The last argument asks for one call with the current value during listen(); without it a
  // listener waits for the first change.
  auto eager = container.listen(
      routeProvider, [&](const std::string& s) { heard.push_back("eager " + s); }, true);
  EXPECT_EQ(heard, std::vector<std::string>{"eager /instances/7"});
}

TEST_F(StateContainerTest, DisposesAfterTheEventWhenNothingWatches) {
  ProviderContainer container;
  auto watch = container.listen(serviceProvider, [](const std::string&) {});
  events.clear();
  watch.reset();
  EXPECT_TRUE(container.exists(serviceProvider)) << "disposal waits for the end of the event";
  EXPECT_TRUE(events.empty());
  settle();
  // Dependents before what they depend on; writable state stays.
  EXPECT_EQ(events, (std::vector<std::string>{"dispose service 7 on 1", "dispose channel 1"}));
  EXPECT_FALSE(container.exists(serviceProvider));
  EXPECT_FALSE(container.exists(channelProvider));
  EXPECT_FALSE(container.exists(instanceIdProvider));
  EXPECT_TRUE(container.exists(routeProvider));

  // Coming back builds anew.
  events.clear();
  auto again = container.listen(serviceProvider, [](const std::string&) {});
  // The counter goes on, so the new channel is number 2, while the route kept its value and yields
  // id 7 again.
  EXPECT_EQ(events,
            (std::vector<std::string>{"build instanceId", "create channel 2", "create service 7 on 2"}));
}

TEST_F(StateContainerTest, APageReplacedWithinOneEventKeepsItsServices) {
  ProviderContainer container;
  // Held by pointer so that the listener can be dropped at a chosen moment, before its successor
  // subscribes.
  auto oldPage = std::make_unique<Subscription>(container.listen(serviceProvider, [](const std::string&) {}));
  events.clear();
  oldPage.reset();
  // For a moment the service had no listener. As disposal waits for the end of the event, this one
  // takes over the existing build.
  auto newPage = container.listen(serviceProvider, [](const std::string&) {});
  settle();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(container.exists(serviceProvider));
}

TEST_F(StateContainerTest, AProviderThatIsOnlyReadGoesAfterTheEvent) {
  ProviderContainer container;
  EXPECT_EQ(container.read(channelProvider), 1);
  EXPECT_EQ(container.read(channelProvider), 1);
  // Both reads fell within one event and shared channel 1. A read leaves no lasting claim, so the
  // channel is disposed here.
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"create channel 1", "dispose channel 1"}));
}

TEST_F(StateContainerTest, KeepAliveSurvivesWithoutWatchers) {
  const Provider<int> cachedProvider{"cachedProvider", [](Ref& ref) {
                                       ref.keepAlive();
                                       ref.onDispose([] { events.push_back("dispose cached"); });
                                       return 5;
                                     }};
  {
    ProviderContainer container;
    container.read(cachedProvider);
    // This would dispose a provider that is only read; keepAlive() holds it until the container
    // itself is destroyed at the end of the block.
    settle();
    EXPECT_TRUE(container.exists(cachedProvider));
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(events, std::vector<std::string>{"dispose cached"});
}

TEST_F(StateContainerTest, InvalidateRebuildsOnNextUse) {
  ProviderContainer container;
  std::vector<std::string> heard;
  auto watch = container.listen(serviceProvider, [&](const std::string& s) { heard.push_back(s); });
  events.clear();
  // As after a channel shutdown: the channel and everything built on it is made anew.
  container.invalidate(channelProvider);
  settle();
  // The order differs from a full disposal, where dependents go first. Here the channel is remade
  // first, and the service follows because its number changed from 1 to 2. The id is not rebuilt.
  EXPECT_EQ(events, (std::vector<std::string>{"dispose channel 1", "create channel 2",
                                              "dispose service 7 on 1", "create service 7 on 2"}));
  EXPECT_EQ(heard, std::vector<std::string>{"service 7 on 2"});

  // Without listeners the rebuild waits for the next read.
  const Provider<int> plainProvider{"plainProvider", [](Ref& ref) {
                                      // Without keepAlive() the provider would be disposed in
                                      // settle(), and the second read would build anew for that
                                      // reason instead of the invalidation.
                                      ref.keepAlive();
                                      return ++channelCount;
                                    }};
  EXPECT_EQ(container.read(plainProvider), 3);
  container.invalidate(plainProvider);
  settle();
  // The invalidated provider has no listener, so the event loop alone does not run its build
  // function again.
  EXPECT_EQ(channelCount, 3);
  EXPECT_EQ(container.read(plainProvider), 4);
}

TEST_F(StateContainerTest, AHandleActsOnlyOnItsOwnBuild) {
  // Like a channel whose state handler invalidates its provider on shutdown.
  std::vector<BuildHandle> handles;
  std::vector<SelfHandle<int>> selves;
  // Each build stores its own handles and returns its number: 1 for the first, 2 for the second.
  const Provider<int> selfProvider{"selfProvider", [&](Ref& ref) {
                                     handles.push_back(ref.handle());
                                     selves.push_back(ref.self<int>());
                                     // The requested type is checked while running: this provider
                                     // holds an int, so asking for a string handle throws.
                                     EXPECT_THROW(ref.self<std::string>(), std::logic_error);
                                     return static_cast<int>(handles.size());
                                   }};
  ProviderContainer container;
  std::vector<int> heard;
  auto watch = container.listen(selfProvider, [&](const int& v) { heard.push_back(v); });
  // Replaces the value without a rebuild, and the listener hears 10.
  EXPECT_TRUE(selves[0].set(10));
  EXPECT_EQ(container.read(selfProvider), 10);
  EXPECT_TRUE(handles[0].invalidate());
  settle();
  // The rebuild discards the 10 that was set from outside and returns the build number again.
  EXPECT_EQ(container.read(selfProvider), 2);
  EXPECT_FALSE(handles[0].isCurrent());
  // The first build has been replaced, so its handles refuse and report false. A late callback of
  // an old build thus cannot disturb the new one.
  EXPECT_FALSE(handles[0].invalidate());
  EXPECT_FALSE(selves[0].set(99));
  EXPECT_TRUE(handles[1].isCurrent());
  EXPECT_EQ(heard, (std::vector<int>{10, 2}));
  watch.reset();
  settle();
  EXPECT_FALSE(selves[1].set(5)) << "disposed";
}

TEST_F(StateContainerTest, FamiliesKeepOneStatePerArgument) {
  const StateProviderFamily<std::string, unsigned> labelProvider{
      "labelProvider", [](Ref&, const unsigned& unit) { return "unit " + std::to_string(unit); }};
  // Equal arguments have to give the same provider object, or two callers asking for unit 1 would
  // not share one state.
  EXPECT_EQ(&labelProvider(1), &labelProvider(1));
  EXPECT_NE(&labelProvider(1), &labelProvider(2));
  EXPECT_EQ(labelProvider(4).name(), "labelProvider(4)");

  ProviderContainer container;
  container.set(labelProvider(1), std::string("changed"));
  EXPECT_EQ(container.read(labelProvider(1)), "changed");
  EXPECT_EQ(container.read(labelProvider(2)), "unit 2");
  // A fresh container starts from the initial values again.
  ProviderContainer other;
  EXPECT_EQ(other.read(labelProvider(1)), "unit 1");
}

TEST_F(StateContainerTest, OverridesReplaceProvidersOfOneContainer) {
  ProviderContainer container({
      channelProvider.overrideWithValue(40),
      routeProvider.overrideWithValue(std::string("/instances/5")),
      instanceIdProvider.overrideWith(
          [](Ref& ref) { return static_cast<int>(ref.watch(routeProvider).size()); }),
  });
  // The replaced id is the length of the route text: "/instances/5" has 12 characters. Overrides
  // can watch other providers, so setting "/x" makes it 2.
  EXPECT_EQ(container.read(serviceProvider), "service 12 on 40");
  container.set(routeProvider, std::string("/x"));
  EXPECT_EQ(container.read(serviceProvider), "service 2 on 40");
  // The original channel function never ran, as its value was fixed at 40.
  EXPECT_EQ(channelCount, 0);

  ProviderContainer plain;
  // Overrides belong to the container that was given them; this one uses the original providers.
  EXPECT_EQ(plain.read(serviceProvider), "service 7 on 1");
}

TEST_F(StateContainerTest, BuildErrorsAreKeptAndRethrown) {
  const StateProvider<int> inputProvider{"inputProvider", [] { return -1; }};
  const Provider<int> checkedProvider{"checkedProvider", [&](Ref& ref) {
                                        const int input = ref.watch(inputProvider);
                                        if (input < 0) throw std::runtime_error("negative input");
                                        return input;
                                      }};
  const Provider<int> doubledProvider{"doubledProvider",
                                      [&](Ref& ref) { return 2 * ref.watch(checkedProvider); }};
  ProviderContainer container;
  // The first build already fails with input -1. listen() does not throw for it, and the error is
  // kept for the read below.
  auto watch = container.listen(doubledProvider, [](const int&) {});
  // The error comes from checkedProvider and passes through the watch() in doubledProvider to the
  // reader.
  EXPECT_THROW(container.read(doubledProvider), std::runtime_error);
  container.set(inputProvider, 4);
  settle();
  // With input 4 the kept error is gone, and the value is 2 * 4 = 8.
  EXPECT_EQ(container.read(doubledProvider), 8);
  // A rebuild that fails while only listeners wait for it is reported.
  container.set(inputProvider, -2);
  settle();
  EXPECT_EQ(errors.texts(), std::vector<std::string>{"negative input"});
}

TEST_F(StateContainerTest, CyclesAreErrors) {
  ProviderContainer container;
  // Building ping needs pong, which in turn watches ping while that is still being built. This has
  // to end in an error and not in endless recursion.
  EXPECT_THROW(container.read(pingProvider), std::logic_error);
}

TEST_F(StateContainerTest, FailingListenersAndDisposeCallbacksAreReported) {
  const Provider<int> fragileProvider{"fragileProvider", [](Ref& ref) {
                                        // The callback registered first throws, which must not
                                        // keep the second one from running.
                                        ref.onDispose([] { throw std::runtime_error("dispose failed"); });
                                        ref.onDispose([] { events.push_back("second dispose callback"); });
                                        return 1;
                                      }};
  const StateProvider<int> stateProvider{"stateProvider", [] { return 0; }};
  ProviderContainer container;
  int calls = 0;
  // Registered before the good listener, so the count below shows that its exception does not stop
  // the round.
  auto bad = container.listen(stateProvider, [](const int&) { throw std::runtime_error("listener failed"); });
  auto good = container.listen(stateProvider, [&](const int&) { ++calls; });
  container.set(stateProvider, 1);
  EXPECT_EQ(calls, 1);
  container.read(fragileProvider);
  settle();
  // The listener fails during set() and the disposal only in settle(), which fixes the order of
  // the two texts.
  EXPECT_EQ(errors.texts(), (std::vector<std::string>{"listener failed", "dispose failed"}));
  EXPECT_EQ(events, std::vector<std::string>{"second dispose callback"});
}

TEST_F(StateContainerTest, DestroyingTheContainerDisposesEverythingDependentsFirst) {
  // Declared outside the block so that it survives the container; the reset at the end must then
  // be harmless.
  Subscription outliving;
  {
    ProviderContainer container;
    outliving = container.listen(serviceProvider, [](const std::string&) {});
    events.clear();
  }
  // Compared without settle(): the destructor disposes at once, and again the service goes before
  // the channel it was built on.
  EXPECT_EQ(events, (std::vector<std::string>{"dispose service 7 on 1", "dispose channel 1"}));
  outliving.reset();
}

TEST_F(StateContainerTest, AppContainerSlotIsAssignedOnce) {
  EXPECT_THROW(appContainer(), std::logic_error);
  auto& installed = installAppContainer(std::make_unique<ProviderContainer>());
  EXPECT_EQ(&appContainer(), &installed);
  EXPECT_THROW(installAppContainer(std::make_unique<ProviderContainer>()), std::logic_error);
  // The refused second container must leave the installed one in place.
  EXPECT_EQ(&appContainer(), &installed);
  destroyAppContainer();
  EXPECT_FALSE(hasAppContainer());
  // Destruction does not free the slot for reuse. One process can install a container once, so no
  // other test in this program can install its own.
  EXPECT_THROW(installAppContainer(std::make_unique<ProviderContainer>()), std::logic_error);
}

}  // namespace
}  // namespace vornakit::platform

/*
 * Checks how a container turns an asynchronous build into a loading, data or error value, and
 * which completions it drops. A writable connection number feeds a query that returns a Future,
 * and a third provider renders the state of that query as text, so one chain covers rebuild,
 * completion and propagation. The tests hold the promises in a global vector and answer them by
 * index: 0 belongs to the first build, 1 to the rebuild. After answering a pending promise they
 * run the event loop before they check the outcome.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/providers.h"
#include "runtime_test_support.h"

namespace vornakit::platform {
namespace {

using testing::ErrorCapture;
using testing::settle;
using testing::waitUntil;

// Each build of the host query asks anew; the test answers the promises.
std::vector<Promise<int>> pendingQueries;
const StateProvider<int> connectionProvider{"connectionProvider", [] { return 1; }};
// Watching the connection makes a change of it start a new build, which appends its own promise.
// Older promises stay in the vector, so a test can still answer a superseded build.
const AsyncProvider<int> hostVersionProvider{"hostVersionProvider", [](Ref& ref) {
                                               ref.watch(connectionProvider);
                                               pendingQueries.emplace_back();
                                               return pendingQueries.back().future();
                                             }};
const Provider<std::string> gateProvider{"gateProvider", [](Ref& ref) -> std::string {
                                           const auto& version = ref.watch(hostVersionProvider);
                                           // Loading and error are ruled out first because value()
                                           // throws in both states.
                                           if (version.isLoading()) return "Checking host version...";
                                           if (version.hasError()) return "error: " + version.errorText();
                                           return "version " + std::to_string(version.value());
                                         }};

class AsyncProviderTest : public ::testing::Test {
 protected:
  // Promises left by an earlier test would shift the indexes used below.
  void SetUp() override { pendingQueries.clear(); }
  ErrorCapture errors;
};

TEST_F(AsyncProviderTest, LoadsThenHoldsData) {
  ProviderContainer container;
  std::vector<std::string> heard;
  auto watch = container.listen(gateProvider, [&](const std::string& s) { heard.push_back(s); });
  EXPECT_EQ(container.read(gateProvider), "Checking host version...");
  // The listen and the read share one build, so there is one query. The check is fatal because the
  // thread indexes the vector.
  ASSERT_EQ(pendingQueries.size(), 1u);
  // Completed from another thread, as a gRPC reply would be.
  std::thread([] { pendingQueries[0].setValue(16); }).join();
  ASSERT_TRUE(waitUntil([&] { return !heard.empty(); }));
  // The loading text is missing because a listener hears changes, not the value that was current
  // when it subscribed.
  EXPECT_EQ(heard, std::vector<std::string>{"version 16"});
  EXPECT_EQ(container.read(hostVersionProvider).value(), 16);
}

TEST_F(AsyncProviderTest, HoldsTheErrorWithItsText) {
  ProviderContainer container;
  auto watch = container.listen(gateProvider, [](const std::string&) {});
  pendingQueries[0].setError(std::make_exception_ptr(std::runtime_error("host went away")));
  ASSERT_TRUE(waitUntil([&] { return container.read(hostVersionProvider).hasError(); }));
  EXPECT_EQ(container.read(gateProvider), "error: host went away");
  EXPECT_TRUE(errors.texts().empty()) << "an error held by a provider is not an uncaught error";
}

TEST_F(AsyncProviderTest, DropsTheCompletionOfAnOlderBuild) {
  ProviderContainer container;
  auto watch = container.listen(gateProvider, [](const std::string&) {});
  container.set(connectionProvider, 2);
  // This read rebuilds the chain at once, so the second promise exists before the event loop has
  // run.
  EXPECT_EQ(container.read(gateProvider), "Checking host version...");
  ASSERT_EQ(pendingQueries.size(), 2u);
  pendingQueries[0].setValue(15);
  settle();
  EXPECT_TRUE(container.read(hostVersionProvider).isLoading());
  pendingQueries[1].setValue(16);
  settle();
  EXPECT_EQ(container.read(gateProvider), "version 16");
  // A late answer of the old build changes nothing either.
  pendingQueries[0].setValue(14);
  settle();
  EXPECT_EQ(container.read(gateProvider), "version 16");
}

TEST_F(AsyncProviderTest, ACompletionAfterDisposalIsDropped) {
  ProviderContainer container;
  auto watch = container.listen(gateProvider, [](const std::string&) {});
  // Dropping the only listener leaves the whole chain unwatched, and settle() then disposes it
  // while its query is still open.
  watch.reset();
  settle();
  EXPECT_FALSE(container.exists(hostVersionProvider));
  pendingQueries[0].setValue(16);
  settle();
  // The late answer must neither bring the state back nor count as an error.
  EXPECT_FALSE(container.exists(hostVersionProvider));
  EXPECT_TRUE(errors.texts().empty());
}

TEST_F(AsyncProviderTest, OverridesGiveFixedOrReadyValues) {
  ProviderContainer fixed({hostVersionProvider.overrideWithValue(AsyncValue<int>::data(17))});
  EXPECT_EQ(fixed.read(gateProvider), "version 17");
  // A Future that is already complete gives its value on the first read, with no turn of the event
  // loop.
  ProviderContainer ready({hostVersionProvider.overrideWith([] { return Future<int>::ready(18); })});
  EXPECT_EQ(ready.read(gateProvider), "version 18");
  ProviderContainer loading({hostVersionProvider.overrideWithValue(AsyncValue<int>::loading())});
  EXPECT_EQ(loading.read(gateProvider), "Checking host version...");
  // None of the three overrides ran the original build function, which would have added a promise.
  EXPECT_TRUE(pendingQueries.empty());
}

TEST(AsyncValueTest, StatesAndEquality) {
  const auto loading = AsyncValue<int>::loading();
  const auto data = AsyncValue<int>::data(3);
  const auto error = AsyncValue<int>::error(std::make_exception_ptr(std::runtime_error("boom")));
  EXPECT_TRUE(loading.isLoading());
  EXPECT_THROW(loading.value(), std::logic_error);
  EXPECT_EQ(data.value(), 3);
  EXPECT_EQ(*data.valueOrNull(), 3);
  EXPECT_EQ(error.errorText(), "boom");
  EXPECT_THROW(error.value(), std::runtime_error);
  EXPECT_EQ(error.valueOrNull(), nullptr);
  EXPECT_EQ(data, AsyncValue<int>::data(3));
  EXPECT_NE(data, loading);
  EXPECT_EQ(error, error);
  // Errors compare by the exception object and not by its text: two separate "boom" errors differ.
  EXPECT_NE(error, AsyncValue<int>::error(std::make_exception_ptr(std::runtime_error("boom"))));
}

}  // namespace
}  // namespace vornakit::platform

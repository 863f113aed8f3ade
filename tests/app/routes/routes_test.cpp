/*
 * Checks how paths turn into pages and how pages turn into shared state. The route table reads the
 * current instance, the current unit and the known lists from the container to replace selectors
 * such as .current and .first by redirects. The router provider adds the other direction: building
 * a page posts work that records its location, instance and unit in the container, where later
 * selectors find them. The tests therefore process posted events between a navigation and the
 * checks on recorded state. Pages are told apart by their object names.
 */
#include "app/pages/routes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "host_api/connection_providers.h"
#include "host_api/unit_state.h"

namespace vornakit::app {
namespace {

using platform::ProviderContainer;

// Page builds post the recording of their location instead of doing it on the spot. A test that
// reads the recorded state has to call this first.
void processPostedWork() {
  QCoreApplication::processEvents();
}

// What the selectors can draw on. An empty optional or an empty list means that there is nothing
// to choose, and the selector then falls back to 0.
struct State {
  std::optional<std::string> currentKey;
  std::optional<std::int64_t> currentUnit;
  std::vector<host_api::KnownInstance> instances;
  std::vector<host_api::KnownUnit> units;
};

void apply(ProviderContainer& container, const State& state) {
  container.set(host_api::currentInstanceKeyProvider, state.currentKey);
  container.set(host_api::currentUnitIdProvider, state.currentUnit);
  container.set(host_api::knownInstancesProvider, state.instances);
  container.set(host_api::unitsProvider, state.units);
}

TEST(RouteTableTest, SelectorsAndRedirectsResolve) {
  struct Case {
    const char* path;
    State state;
    const char* expected;  // nullptr: the not-found page
    // The number of redirects followed, one for each selector replaced.
    int redirects;
  };
  const State none;
  // Instance keys are text and may be names such as "abc"; unit ids are numbers.
  const State current{"7", 3, {}, {}};
  const State lists{
      std::nullopt, std::nullopt, {{5, "abc"}, {9, "def"}}, {{5, "u5", "Unit 5"}, {9, "u9", "Unit 9"}}};
  // With key "7" and unit 3, ".current" is replaced once for the instance and once for the unit,
  // giving /instance/7/unit/3/projection after two redirects. A segment that starts with a dot but
  // is no known selector, such as ".other", "." or ".bogus", becomes 0. "a.b" has its dot inside
  // and the unit "x" is no number, so both lead to the not-found page. The unit list is not tied
  // to an instance: ".first" under "abc" takes unit 5.
  const std::vector<Case> cases = {
      {"/", none, "/", 0},
      {"/instance/4/rondelay", none, "/instance/4/rondelay", 0},
      {"/instance/abc/rondelay", none, "/instance/abc/rondelay", 0},
      {"/instance/4/unit/12/projection", none, "/instance/4/unit/12/projection", 0},
      {"/instance/.current/unit/.current/projection", current, "/instance/7/unit/3/projection", 2},
      {"/instance/.current/rondelay", current, "/instance/7/rondelay", 1},
      {"/instance/.current/rondelay", none, "/instance/0/rondelay", 1},
      {"/instance/.current/unit/.current/projection", none, "/instance/0/unit/0/projection", 2},
      {"/instance/.first/rondelay", none, "/instance/0/rondelay", 1},
      {"/instance/.first/rondelay", lists, "/instance/5/rondelay", 1},
      {"/instance/.host/rondelay", current, "/instance/0/rondelay", 1},  // stand-alone
      {"/instance/abc/unit/.first/projection", lists, "/instance/abc/unit/5/projection", 1},
      {"/instance/abc/unit/.first/projection", none, "/instance/abc/unit/0/projection", 1},
      {"/instance/./rondelay", current, "/instance/0/rondelay", 1},
      {"/instance/.other/rondelay", current, "/instance/0/rondelay", 1},
      {"/instance/4/unit/.bogus/projection", current, "/instance/4/unit/0/projection", 1},
      {"/instance/a.b/rondelay", none, nullptr, 0},
      {"/instance/4/unit/x/projection", none, nullptr, 0},
      {"/instance/4", none, nullptr, 0},
      {"/instance/.current", current, nullptr, 0},
      {"/settings", none, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A new container for each case keeps the state of one from leaking into the next.
    ProviderContainer container;
    apply(container, c.state);
    platform::Router router(buildRouteTable(container, placeholderPageViews()), "/");
    // resolve() works out the target, so the location can be compared without building pages.
    const auto r = router.resolve(c.path);
    if (c.expected) {
      EXPECT_TRUE(r.found()) << r.error.toStdString();
      EXPECT_EQ(r.location.toStdString(), c.expected);
    } else {
      EXPECT_FALSE(r.found());
    }
    // Checked for unknown paths too: "/instance/.current" has a selector that could be replaced,
    // but it fits no route and must not redirect.
    EXPECT_EQ(r.redirects.size(), c.redirects);
  }
}

TEST(RouteTableTest, HostSelectorNamesTheEmbeddingInstance) {
  ProviderContainer container;
  // With an embedding instance set, ".host" yields its id; in the table test above, where none is
  // set, the same path leads to instance 0.
  container.set(host_api::connectionModeProvider, host_api::ConnectionMode{12});
  platform::Router router(buildRouteTable(container, placeholderPageViews()), "/");
  EXPECT_EQ(router.resolve("/instance/.host/rondelay").location, "/instance/12/rondelay");
}

TEST(RouteTableTest, LocationsPathsAndNavigationBarDestinations) {
  EXPECT_EQ(pathOf(HomeLocation{}), "/");
  EXPECT_EQ(pathOf(RondelayLocation{"4"}), "/instance/4/rondelay");
  EXPECT_EQ(pathOf(ProjectionLocation{"abc", "3"}), "/instance/abc/unit/3/projection");
  EXPECT_EQ(withInstanceKey(ProjectionLocation{"abc", "3"}, "k"), PageLocation(ProjectionLocation{"k", "3"}));
  // Without a key the location stays as it is, and home stays home because it has no instance to
  // replace.
  EXPECT_EQ(withInstanceKey(RondelayLocation{"abc"}, std::nullopt), PageLocation(RondelayLocation{"abc"}));
  EXPECT_EQ(withInstanceKey(HomeLocation{}, "k"), PageLocation(HomeLocation{}));
  EXPECT_EQ(pathForDestinationIndex(0), "/");
  // The destinations use selectors, not fixed ids, so the redirects pick the instance and unit at
  // the moment of the click. Indexes outside the bar, such as 3 and -1, lead home.
  EXPECT_EQ(pathForDestinationIndex(1), "/instance/.current/unit/.current/projection");
  EXPECT_EQ(pathForDestinationIndex(2), "/instance/.current/rondelay");
  EXPECT_EQ(pathForDestinationIndex(3), "/");
  EXPECT_EQ(pathForDestinationIndex(-1), "/");
}

// An empty name stands for a view without a page, which keeps the comparisons from dereferencing
// null.
QString pageName(const platform::RouterView& view) {
  return view.page() ? view.page()->objectName() : QString();
}

TEST(RouterProviderTest, PageBuildsRecordTheLocationAfterTheBuild) {
  ProviderContainer container;
  auto router = container.read(routerProvider);
  platform::RouterView view(*router);
  EXPECT_EQ(pageName(view), "homePage");

  router->go("/instance/4/rondelay");
  // The page is swapped within go() itself, so its name can be checked before any events are
  // processed.
  EXPECT_EQ(pageName(view), "rondelayPage");
  EXPECT_EQ(container.read(host_api::currentInstanceKeyProvider), std::nullopt);  // not during the build
  processPostedWork();
  EXPECT_EQ(container.read(host_api::currentInstanceKeyProvider), std::optional<std::string>("4"));
  EXPECT_EQ(container.read(currentPageProvider), PageLocation(RondelayLocation{"4"}));

  // Home keeps the last instance; the navigation bar's clip-launcher entry goes back to it.
  router->go("/");
  processPostedWork();
  EXPECT_EQ(container.read(currentPageProvider), PageLocation(HomeLocation{}));
  EXPECT_EQ(container.read(host_api::currentInstanceKeyProvider), std::optional<std::string>("4"));
  // This path holds the .current selector, which now resolves to the recorded "4".
  router->go(pathForPageKind(PageKind::rondelay));
  EXPECT_EQ(router->location(), "/instance/4/rondelay");

  router->go("/instance/4/unit/9/projection");
  processPostedWork();
  EXPECT_EQ(pageName(view), "projectionPage");
  EXPECT_EQ(container.read(host_api::currentUnitIdProvider), std::optional<std::int64_t>(9));
  EXPECT_EQ(container.read(currentPageProvider), PageLocation(ProjectionLocation{"4", "9"}));

  // A unit id beyond 64 bits names no unit.
  router->go("/instance/4/unit/99999999999999999999999/projection");
  processPostedWork();
  // The number does not fit, so the last valid unit, 9, stays current. The page location still
  // keeps the long text as it was given, as the last check of this test shows.
  EXPECT_EQ(container.read(host_api::currentUnitIdProvider), std::optional<std::int64_t>(9));

  // An unknown path shows the not-found page and records nothing.
  router->go("/instance/a.b/rondelay");
  processPostedWork();
  EXPECT_EQ(pageName(view), "notFoundPage");
  EXPECT_EQ(container.read(currentPageProvider),
            PageLocation(ProjectionLocation{"4", "99999999999999999999999"}));
}

TEST(RouterProviderTest, StartsAtTheInitialLocationReadOnceAndServesNavigateToPath) {
  ProviderContainer container;
  container.set(initialLocationProvider, std::string("/instance/.host/rondelay"));
  auto router = container.read(routerProvider);
  // No embedding instance is set in this container, so ".host" gives 0.
  EXPECT_EQ(router->location(), "/instance/0/rondelay");
  container.set(initialLocationProvider, std::string("/"));
  // The initial location is used when the router is created. Changing it later must neither
  // replace the router nor move it.
  EXPECT_EQ(container.read(routerProvider), router);
  EXPECT_EQ(router->location(), "/instance/0/rondelay");

  // The path goes to the router held by the provider. Both lists are empty, so each ".first"
  // becomes 0.
  platform::navigateToPath(container, "/instance/.first/unit/.first/projection");
  EXPECT_EQ(router->location(), "/instance/0/unit/0/projection");
}

TEST(RouterProviderTest, WithoutARouterNavigationIsDropped) {
  ProviderContainer container;
  platform::navigateToPath(container, "/instance/1/rondelay");
  // Navigating must not create the router as a side effect, since that would also fix the initial
  // location too early.
  EXPECT_FALSE(container.exists(routerProvider));
}

}  // namespace
}  // namespace vornakit::app

#pragma once
// The app's pages and the paths that lead to them: home, the clip launcher of an instance, the
// Projection page of a control unit. Symbolic paths ("/instance/.current/rondelay") use selectors
// that redirects resolve from the current state; every page build records where the app is.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/providers.h"
#include "platform/router.h"

namespace vornakit::app {

struct HomeLocation {
  friend bool operator==(const HomeLocation&, const HomeLocation&) = default;
};

struct RondelayLocation {
  std::string instanceKeyOrId;
  // A copy with another instance key (none keeps this one).
  RondelayLocation withInstanceKey(const std::optional<std::string>& key) const;
  friend bool operator==(const RondelayLocation&, const RondelayLocation&) = default;
};

struct ProjectionLocation {
  std::string instanceKeyOrId;
  std::string unitId;  // decimal digits
  // A copy with another instance key (none keeps this one); the unit id is kept.
  ProjectionLocation withInstanceKey(const std::optional<std::string>& key) const;
  friend bool operator==(const ProjectionLocation&, const ProjectionLocation&) = default;
};

using PageLocation = std::variant<HomeLocation, RondelayLocation, ProjectionLocation>;

// The path a location stands for.
QString pathOf(const PageLocation& location);
QString projectionRoutePath(const ProjectionLocation& location);
// The location with another instance key; home stays home.
PageLocation withInstanceKey(const PageLocation& location, const std::optional<std::string>& key);
// None for home.
std::optional<std::string> instanceKeyOf(const PageLocation& location);

// The entries of the navigation bar, in this order.
enum class PageKind { home = 0, projection = 1, rondelay = 2 };
QString pathForPageKind(PageKind kind);
// A destination index with no entry counts as home.
QString pathForDestinationIndex(int index);

// The first page: "/" unless the command line gave another; read once, when the router is built.
extern const platform::StateProvider<std::string> initialLocationProvider;
// The page shown last; written on the turn of the event loop after each page build.
extern const platform::StateProvider<PageLocation> currentPageProvider;

// The views of the pages. Until the shell provides them, each page is a placeholder naming it.
struct PageViews {
  std::function<QWidget*()> home;
  std::function<QWidget*(const RondelayLocation&)> rondelay;
  std::function<QWidget*(const ProjectionLocation&)> projection;
};
PageViews placeholderPageViews();
// The placeholders until the shell sets its own, before the router is built (which reads them once).
extern const platform::StateProvider<std::shared_ptr<const PageViews>> pageViewsProvider;

// What a selector stands for: an instance key or id as text, a unit id. Unknown selectors, and
// known ones without a value, give "0" and 0.
std::string resolveInstanceSelector(platform::ProviderContainer& container, const std::string& selector);
std::int64_t resolveUnitSelector(platform::ProviderContainer& container, const std::string& selector);

// The five routes, tried in order: the instance and unit selector redirects, then home, the
// Projection page and the clip launcher.
std::vector<platform::Route> buildRouteTable(platform::ProviderContainer& container, PageViews views);

// The app's one router: built once per container on first use, with the page views of
// pageViewsProvider and at initialLocationProvider's value; registered as the target of
// navigateToPath.
extern const platform::Provider<std::shared_ptr<platform::Router>> routerProvider;

}  // namespace vornakit::app

/*
 * Maps paths to pages and locations back to paths. A path with a selector is first rewritten by
 * the redirects, which read the current values from the container; the plain path then builds a
 * view and posts a task that records instance, unit and page. A later .current resolves to those
 * records, so navigation and selectors feed each other through the container. Other views or
 * another start path must be set before routerProvider is first read.
 */
#include "app/pages/routes.h"

#include <QLabel>
#include <charconv>

#include "host_api/connection_providers.h"
#include "host_api/unit_state.h"
#include "platform/main_thread.h"

namespace vornakit::app {
namespace {

using platform::ProviderContainer;
using platform::Route;
using platform::RouteMatch;

QString q(const std::string& s) {
  return QString::fromStdString(s);
}
std::string s(const QString& q) {
  return q.toStdString();
}

// No key keeps the old one, whereas an empty string is a value and replaces it.
template <class L>
L replacedKey(L location, const std::optional<std::string>& key) {
  if (key) location.instanceKeyOrId = *key;
  return location;
}

QWidget* placeholderPage(const QString& objectName, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Records where the app is, on a later turn of the event loop than the build.
void recordPageLater(ProviderContainer& container, PageLocation location) {
  // These providers change after the page build, not during it. The task holds the container by
  // reference, so the container must still exist when it runs.
  platform::postToMainThread(container.context(), [&container, location = std::move(location)] {
    // Home has no key and leaves the last one in place. A recorded selector would make .current
    // resolve to itself.
    if (auto key = instanceKeyOf(location); key && !key->starts_with('.')) {
      container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>(*key));
    }
    if (const auto* projection = std::get_if<ProjectionLocation>(&location);
        projection && !projection->unitId.starts_with('.')) {
      std::int64_t unitId = 0;
      const auto& text = projection->unitId;
      // The whole text has to be read as a number: 12 is recorded, while 12a stops early and is
      // passed over.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), unitId);
      // Digits beyond the 64-bit range name no unit: the last unit id stays.
      if (error == std::errc() && end == text.data() + text.size()) {
        container.set(host_api::currentUnitIdProvider, std::optional<std::int64_t>(unitId));
      }
    }
    // Set last, so whoever reacts to the page finds its key and unit already recorded.
    container.set(currentPageProvider, location);
  });
}

}  // namespace

RondelayLocation RondelayLocation::withInstanceKey(const std::optional<std::string>& key) const {
  return replacedKey(*this, key);
}

ProjectionLocation ProjectionLocation::withInstanceKey(const std::optional<std::string>& key) const {
  return replacedKey(*this, key);
}

QString projectionRoutePath(const ProjectionLocation& location) {
  return "/instance/" + q(location.instanceKeyOrId) + "/unit/" + q(location.unitId) + "/projection";
}

// A location type without a branch here ends up as home, and instanceKeyOf() gives none for it;
// neither is a compile error.
QString pathOf(const PageLocation& location) {
  if (const auto* r = std::get_if<RondelayLocation>(&location))
    return "/instance/" + q(r->instanceKeyOrId) + "/rondelay";
  if (const auto* p = std::get_if<ProjectionLocation>(&location)) return projectionRoutePath(*p);
  return QStringLiteral("/");
}

PageLocation withInstanceKey(const PageLocation& location, const std::optional<std::string>& key) {
  return std::visit(
      [&](const auto& l) -> PageLocation {
        // HomeLocation has no withInstanceKey(), so the call must not be compiled for it. A new
        // location type without that method fails to compile here.
        if constexpr (std::is_same_v<std::decay_t<decltype(l)>, HomeLocation>) {
          return l;
        } else {
          return l.withInstanceKey(key);
        }
      },
      location);
}

std::optional<std::string> instanceKeyOf(const PageLocation& location) {
  if (const auto* r = std::get_if<RondelayLocation>(&location)) return r->instanceKeyOrId;
  if (const auto* p = std::get_if<ProjectionLocation>(&location)) return p->instanceKeyOrId;
  return std::nullopt;
}

QString pathForPageKind(PageKind kind) {
  switch (kind) {
    case PageKind::projection:
      return QStringLiteral("/instance/.current/unit/.current/projection");
    case PageKind::rondelay:
      return QStringLiteral("/instance/.current/rondelay");
    case PageKind::home:
      break;
  }
  return QStringLiteral("/");
}

QString pathForDestinationIndex(int index) {
  // Tested before the cast, so an index such as 7 or -1 does not become a PageKind and leads home.
  if (index == static_cast<int>(PageKind::projection) || index == static_cast<int>(PageKind::rondelay)) {
    return pathForPageKind(static_cast<PageKind>(index));
  }
  return pathForPageKind(PageKind::home);
}

const platform::StateProvider<std::string> initialLocationProvider{"initialLocationProvider",
                                                                   [] { return std::string("/"); }};
const platform::StateProvider<PageLocation> currentPageProvider{"currentPageProvider",
                                                                [] { return PageLocation{HomeLocation{}}; }};

PageViews placeholderPageViews() {
  return PageViews{
      [] { return placeholderPage("homePage", "Home"); },
      [](const RondelayLocation& l) {
        return placeholderPage("rondelayPage", "Rondelay of instance " + q(l.instanceKeyOrId));
      },
      [](const ProjectionLocation& l) {
        return placeholderPage("projectionPage",
                               "Projection of unit " + q(l.unitId) + " of instance " + q(l.instanceKeyOrId));
      },
  };
}

const platform::StateProvider<std::shared_ptr<const PageViews>> pageViewsProvider{
    "pageViewsProvider", [] { return std::make_shared<const PageViews>(placeholderPageViews()); }};

// .host and .first give an id as text, .current the key or id recorded last. With known ids 5 and
// 9, in that order, .first gives 5.
std::string resolveInstanceSelector(ProviderContainer& container, const std::string& selector) {
  if (selector == ".host") {
    const auto& host = container.read(host_api::connectionModeProvider).embeddedInstanceId;
    return host ? std::to_string(*host) : "0";
  }
  if (selector == ".current") return container.read(host_api::currentInstanceKeyProvider).value_or("0");
  if (selector == ".first") {
    const auto& instances = container.read(host_api::knownInstancesProvider);
    return instances.empty() ? "0" : std::to_string(instances.front().id);
  }
  return "0";
}

// Units have no .host: it gives 0 like an unknown selector.
std::int64_t resolveUnitSelector(ProviderContainer& container, const std::string& selector) {
  if (selector == ".current") return container.read(host_api::currentUnitIdProvider).value_or(0);
  if (selector == ".first") {
    const auto& units = container.read(host_api::unitsProvider);
    return units.empty() ? 0 : units.front().id;
  }
  return 0;
}

// A redirect replaces one selector, so a path with two needs both: with key abc and first unit 3,
// /instance/.current/unit/.first/projection becomes /instance/abc/unit/.first/projection, then
// /instance/abc/unit/3/projection, which the Projection route takes.
std::vector<Route> buildRouteTable(ProviderContainer& container, PageViews views) {
  // The three page routes share one copy of the views. Each function in it must be set, as calling
  // an empty std::function throws.
  auto shared = std::make_shared<PageViews>(std::move(views));
  return {
      Route::redirectTo("/instance/:selector(\\.\\w*)/:rest(.+)",
                        [&container](const RouteMatch& m) {
                          return "/instance/" +
                                 q(resolveInstanceSelector(container, s(m.param("selector")))) + "/" +
                                 m.param("rest");
                        }),
      Route::redirectTo("/instance/:instanceKeyOrId/unit/:selector(\\.\\w*)/:rest(.+)",
                        [&container](const RouteMatch& m) {
                          return "/instance/" + m.param("instanceKeyOrId") + "/unit/" +
                                 QString::number(resolveUnitSelector(container, s(m.param("selector")))) +
                                 "/" + m.param("rest");
                        }),
      Route::page("/",
                  [&container, shared](const RouteMatch&) {
                    recordPageLater(container, HomeLocation{});
                    return shared->home();
                  }),
      Route::page("/instance/:instanceKeyOrId(\\w+)/unit/:unitId(\\d+)/projection",
                  [&container, shared](const RouteMatch& m) {
                    ProjectionLocation location{s(m.param("instanceKeyOrId")), s(m.param("unitId"))};
                    recordPageLater(container, location);
                    return shared->projection(location);
                  }),
      Route::page("/instance/:instanceKeyOrId(\\w+)/rondelay",
                  [&container, shared](const RouteMatch& m) {
                    RondelayLocation location{s(m.param("instanceKeyOrId"))};
                    recordPageLater(container, location);
                    return shared->rondelay(location);
                  }),
  };
}

const platform::Provider<std::shared_ptr<platform::Router>> routerProvider{
    "routerProvider", [](platform::Ref& ref) {
      ref.keepAlive();
      auto& container = ref.container();
      // Both values are read, not watched: a later change of the views or the start path does not
      // reach this router.
      auto router = std::make_shared<platform::Router>(
          buildRouteTable(container, *ref.read(pageViewsProvider)), q(ref.read(initialLocationProvider)));
      // Makes this router the target of navigateToPath, so routerProvider has to be read before
      // the first navigation by path.
      ref.read(platform::navigateToPathProvider)->attach(router);
      return router;
    }};

}  // namespace vornakit::app

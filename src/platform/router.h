#pragma once
// A small path router: a table of routes tried in order (first match wins), path patterns whose
// parameters may carry regular expressions, redirect routes, a bounded redirect chain and a
// not-found page. Navigation is by path only and replaces the current page (no stack).
//
//   Router router({
//       Route::redirectTo("/old/:id(\\d+)", [](const RouteMatch& m) { return "/new/" + m.param("id"); }),
//       Route::page("/new/:id(\\d+)", [](const RouteMatch& m) { return new ItemPage(m.param("id")); }),
//   }, "/");
//   RouterView view(router);   // shows the page of the current location
//   router.go("/old/7");       // ends at /new/7
//
// Pattern syntax: literal text, and parameters ":name" (one path segment) or ":name(regex)" (the
// regex decides, and may span slashes). A pattern matches the whole path; a query or fragment
// ("?..." / "#...") is not part of the match. GUI thread only.
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/listener_list.h"
#include "platform/path_navigator.h"
#include "platform/subscription.h"

namespace vornakit::platform {

class PathPattern {
 public:
  // Throws std::invalid_argument for a malformed pattern (unbalanced parentheses, a parameter
  // without a name, a duplicate name or an invalid regular expression).
  explicit PathPattern(const QString& pattern);

  // The parameters by name when the whole path matches.
  std::optional<std::map<QString, QString>> match(const QString& path) const;

  const QString& pattern() const { return pattern_; }
  const QStringList& parameterNames() const { return names_; }

 private:
  QString pattern_;
  QStringList names_;
  QRegularExpression regex_;
};

struct RouteMatch {
  QString path;  // the location without query and fragment
  std::map<QString, QString> params;

  // The parameter's value; empty when the route has no such parameter.
  QString param(const QString& name) const;
};

// Ownership of the returned widget passes to the caller (the RouterView).
using PageBuilder = std::function<QWidget*(const RouteMatch&)>;
// The location to go to instead.
using RedirectFn = std::function<QString(const RouteMatch&)>;

struct Route {
  static Route page(const QString& pattern, PageBuilder builder);
  static Route redirectTo(const QString& pattern, RedirectFn redirect);

  std::shared_ptr<const PathPattern> pattern;
  PageBuilder builder;  // set for a page route
  RedirectFn redirect;  // set for a redirect route
};

// Where a location ends after its redirects.
struct RouteResolution {
  QString requestedLocation;
  QString location;       // the final location (the requested one when nothing redirected)
  QStringList redirects;  // the locations redirected to, in order
  int routeIndex = -1;    // index of the page route; -1 when nothing matched or redirecting failed
  RouteMatch match;
  QString error;  // why no page was found; empty when one was

  bool found() const { return routeIndex >= 0; }
};

class Router final : public PathTarget {
 public:
  static constexpr int kDefaultRedirectLimit = 5;

  Router(std::vector<Route> routes, const QString& initialLocation,
         int redirectLimit = kDefaultRedirectLimit);
  Router(const Router&) = delete;
  Router& operator=(const Router&) = delete;
  ~Router();

  // Follows the redirects of `location` without going there. A redirect function that throws
  // passes its exception on.
  RouteResolution resolve(const QString& location) const;

  // Makes `location` (after its redirects) the current one, replacing the page shown so far.
  // Listeners hear of it only when the final location differs from the current one.
  void go(const QString& location) override;

  const RouteResolution& current() const { return current_; }
  const QString& location() const { return current_.location; }
  const std::vector<Route>& routes() const { return routes_; }

  // The page of a resolution: the route's builder, or the not-found page.
  QWidget* buildPage(const RouteResolution& resolution) const;
  void setNotFoundBuilder(std::function<QWidget*(const RouteResolution&)> builder);

  [[nodiscard]] Subscription listen(std::function<void(const RouteResolution&)> listener);

 private:
  RouteResolution resolveOrError(const QString& location) const;

  std::vector<Route> routes_;
  int redirectLimit_;
  RouteResolution current_;
  std::function<QWidget*(const RouteResolution&)> notFoundBuilder_;
  std::shared_ptr<ListenerList<const RouteResolution&>> listeners_;
};

// The router's own page for a location that matches no route.
QWidget* buildNotFoundPage(const RouteResolution& resolution);

// Shows the page of the router's current location and replaces it on every navigation.
class RouterView : public QWidget {
  Q_OBJECT
 public:
  explicit RouterView(Router& router, QWidget* parent = nullptr);

  Router& router() const { return *router_; }
  QWidget* page() const { return page_; }

 private:
  void showPage(const RouteResolution& resolution);

  Router* router_;
  QPointer<QWidget> page_;
  Subscription subscription_;
};

// The router that serves `widget`: that of the nearest RouterView around it; null when none.
Router* routerOf(const QWidget* widget);

}  // namespace vornakit::platform

/*
 * Tests routing in three layers: patterns that match paths and capture parameters, a router that
 * follows redirects to a final location, and a view that shows the page for that location. A
 * resolution carries the matched route, the redirects taken and an error when no page was found.
 * Failures such as unknown paths, loops or throwing callbacks end on a not-found page instead of
 * escaping to the caller. The router and view tests mostly share one sample route table, whose
 * order matters to an index check.
 */
#include "platform/router.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace vornakit::platform {
namespace {

using Params = std::map<QString, QString>;

// A pattern must cover the whole path. A parameter without an expression takes exactly one
// non-empty segment, while one with (.+) may span slashes, as "a/b" shows. Groups nested in an
// expression do not disturb the capture: v is "abba", not its last letter. Outside expressions a
// dot is literal, so "xzy" does not match "x.y".
TEST(PathPatternTest, MatchesWholePathsAndCapturesParameters) {
  struct Case {
    QString pattern;
    QString path;
    std::optional<Params> expected;
  };
  const std::vector<Case> cases = {
      {"/", "/", Params{}},
      {"/", "/x", std::nullopt},
      {"/a/:id", "/a/x7", Params{{"id", "x7"}}},
      {"/a/:id", "/a/x/y", std::nullopt},  // a plain parameter is one segment
      {"/a/:id", "/a/", std::nullopt},
      {"/n/:id(\\d+)", "/n/42", Params{{"id", "42"}}},
      {"/n/:id(\\d+)", "/n/4x", std::nullopt},
      {"/s/:sel(\\.\\w*)/:rest(.+)", "/s/.current/a/b", Params{{"sel", ".current"}, {"rest", "a/b"}}},
      {"/s/:sel(\\.\\w*)/:rest(.+)", "/s/./a", Params{{"sel", "."}, {"rest", "a"}}},
      {"/s/:sel(\\.\\w*)/:rest(.+)", "/s/7/a", std::nullopt},
      // Groups inside a parameter's expression and regex characters in literal text.
      {"/g/:v((a|b)+)/x.y", "/g/abba/x.y", Params{{"v", "abba"}}},
      {"/g/:v((a|b)+)/x.y", "/g/abba/xzy", std::nullopt},
      {"/c/:v([()]+)", "/c/()(", Params{{"v", "()("}}},
      // Case matters.
      {"/Home", "/home", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.pattern + " ~ " + c.path).toStdString());
    EXPECT_EQ(PathPattern(c.pattern).match(c.path), c.expected);
  }
}

// Refused when constructed, in this order: a parameter without a name, an unclosed parenthesis, a
// name used twice, and a character class that never closes.
TEST(PathPatternTest, RefusesMalformedPatterns) {
  for (const QString pattern : {"/a/:(\\d+)", "/a/:id(\\d+", "/a/:id/:id", "/a/:id([)"}) {
    SCOPED_TRACE(pattern.toStdString());
    EXPECT_THROW(PathPattern{pattern}, std::invalid_argument);
  }
}

QWidget* labelPage(const QString& text) {
  return new QLabel(text);
}

// Keep the order: the item route must stay at index 6, which a test checks. The two loop routes
// point at each other, and the chain route moves on to the next number each time, so it never
// revisits a location and only the redirect limit stops it.
std::vector<Route> sampleRoutes() {
  return {
      Route::redirectTo("/alias/:rest(.+)", [](const RouteMatch& m) { return "/item/" + m.param("rest"); }),
      Route::redirectTo("/twice/:rest(.+)", [](const RouteMatch& m) { return "/alias/" + m.param("rest"); }),
      Route::redirectTo("/loop/a", [](const RouteMatch&) { return QStringLiteral("/loop/b"); }),
      Route::redirectTo("/loop/b", [](const RouteMatch&) { return QStringLiteral("/loop/a"); }),
      Route::redirectTo(
          "/chain/:n(\\d+)",
          [](const RouteMatch& m) { return "/chain/" + QString::number(m.param("n").toInt() + 1); }),
      Route::page("/", [](const RouteMatch&) { return labelPage("home"); }),
      Route::page("/item/:id(\\w+)", [](const RouteMatch& m) { return labelPage("item " + m.param("id")); }),
  };
}

TEST(RouterTest, FollowsRedirectChainsToAPage) {
  Router router(sampleRoutes(), "/");
  const auto r = router.resolve("/twice/x7");
  EXPECT_TRUE(r.found());
  EXPECT_EQ(r.location, "/item/x7");
  // The list holds the target of each redirect, not the location first asked for.
  EXPECT_EQ(r.redirects, QStringList({"/alias/x7", "/item/x7"}));
  EXPECT_EQ(r.routeIndex, 6);
  EXPECT_EQ(r.match.param("id"), "x7");
}

TEST(RouterTest, QueryIsNotPartOfTheMatch) {
  Router router(sampleRoutes(), "/");
  const auto r = router.resolve("/item/a?tab=2");
  EXPECT_TRUE(r.found());
  EXPECT_EQ(r.match.param("id"), "a");
  // The query is left out of matching but kept in the resolved location.
  EXPECT_EQ(r.location, "/item/a?tab=2");
}

TEST(RouterTest, UnknownPathsLoopsAndLongChainsFindNoPage) {
  Router router(sampleRoutes(), "/");
  // "/item/a.b" fails because the item expression \w+ does not accept a dot.
  for (const QString path : {"/nowhere", "/item/a.b", "/loop/a", "/chain/1"}) {
    SCOPED_TRACE(path.toStdString());
    const auto r = router.resolve(path);
    EXPECT_FALSE(r.found());
    EXPECT_FALSE(r.error.isEmpty());
  }
  // The chain is cut off at the limit, and the redirects taken up to then are still reported.
  EXPECT_EQ(router.resolve("/chain/1").redirects.size(), Router::kDefaultRedirectLimit);
  EXPECT_TRUE(router.resolve("/loop/a").error.startsWith("Redirect loop"));
}

TEST(RouterTest, EmptyLocationIsTheRoot) {
  Router router(sampleRoutes(), "");
  EXPECT_EQ(router.location(), "/");
  EXPECT_TRUE(router.current().found());
}

// Locations are compared after redirects. "/alias/a", "/item/a" and "/twice/a" all end at
// "/item/a", so the three calls give one notification.
TEST(RouterTest, GoNotifiesOnlyWhenTheFinalLocationChanges) {
  Router router(sampleRoutes(), "/");
  QStringList seen;
  auto sub = router.listen([&](const RouteResolution& r) { seen.append(r.location); });
  router.go("/alias/a");
  router.go("/item/a");   // the same page
  router.go("/twice/a");  // the same page again
  router.go("/");
  EXPECT_EQ(seen, QStringList({"/item/a", "/"}));
}

TEST(RouterTest, AThrowingRedirectEndsOnTheNotFoundPage) {
  // The initial location is resolved during construction, so the exception is already turned into
  // an error text by then.
  Router router(
      {Route::redirectTo("/bad", [](const RouteMatch&) -> QString { throw std::runtime_error("boom"); })},
      "/bad");
  EXPECT_FALSE(router.current().found());
  EXPECT_EQ(router.current().error, "boom");
}

// Returns the label's own text if the page is a label; otherwise joins the texts of all labels
// inside it with "|", which suits the not-found page with its several labels.
QString shownText(const RouterView& view) {
  if (auto* label = qobject_cast<QLabel*>(view.page())) return label->text();
  QStringList texts;
  for (auto* label : view.page()->findChildren<QLabel*>()) texts.append(label->text());
  return texts.join('|');
}

TEST(RouterViewTest, ShowsThePageOfEachNavigationAndTheNotFoundPage) {
  Router router(sampleRoutes(), "/alias/first");
  RouterView view(router);
  EXPECT_EQ(shownText(view), "item first");
  EXPECT_EQ(routerOf(view.page()), &router);

  // A QPointer turns null when its widget is destroyed, which lets the test observe the old page's
  // deletion.
  QPointer<QWidget> old = view.page();
  router.go("/somewhere/else");
  EXPECT_EQ(view.page()->objectName(), "notFoundPage");
  EXPECT_TRUE(shownText(view).startsWith("Page not found|/somewhere/else"));
  // No event loop runs here, so pending deferred deletions have to be delivered by hand before the
  // old page is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());

  router.go("/");
  EXPECT_EQ(shownText(view), "home");
}

TEST(RouterViewTest, APageMayNavigateFromItsOwnHandler) {
  std::vector<Route> routes = sampleRoutes();
  routes.push_back(Route::page("/button", [](const RouteMatch&) {
    auto* button = new QPushButton("go");
    // The page finds its router through the widget itself, with no pointer passed to the builder.
    QObject::connect(button, &QPushButton::clicked, button, [button] { routerOf(button)->go("/item/z"); });
    return button;
  }));
  Router router(std::move(routes), "/button");
  RouterView view(router);
  auto* button = qobject_cast<QPushButton*>(view.page());
  ASSERT_NE(button, nullptr);
  // The click replaces the very page whose signal is being handled. Deleting the button on the
  // spot would destroy it while it is still emitting, so its deletion has to wait.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(shownText(view), "item z");
}

TEST(RouterViewTest, APageBuilderThatThrowsShowsTheNotFoundPage) {
  Router router(
      {Route::page("/", [](const RouteMatch&) -> QWidget* { throw std::runtime_error("no page"); })}, "/");
  RouterView view(router);
  EXPECT_EQ(view.page()->objectName(), "notFoundPage");
  // The exception's message is the last text on the not-found page.
  EXPECT_TRUE(shownText(view).endsWith("no page"));
}

}  // namespace
}  // namespace vornakit::platform

/*
 * Resolves locations against a route table and keeps a view on the page of the current one.
 * Router::go() strips the query, tries the patterns in order and follows redirect routes until a
 * page route or an error ends the chain. A changed result is stored and passed to the listeners;
 * RouterView is one of them and asks buildPage() for the new widget. Exceptions from redirects and
 * page builders are reported and end at the not-found page.
 */
#include "platform/router.h"

#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/error_sink.h"

namespace vornakit::platform {
namespace {

bool isNameChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_';
}

// The index just past the ')' that closes the '(' at `open`. Escapes and character classes are
// skipped so that "\(" or "[()]" inside a parameter's expression do not count.
qsizetype closingParen(const QString& pattern, qsizetype open) {
  // The depth counts nested groups, so "(a(b)c)" closes at its last character and gives 7. The
  // escape test comes first so that "\]" does not end a class.
  int depth = 0;
  bool inClass = false;
  for (qsizetype i = open; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\\') {
      ++i;
    } else if (inClass) {
      if (c == u']') inClass = false;
    } else if (c == u'[') {
      inClass = true;
    } else if (c == u'(') {
      ++depth;
    } else if (c == u')') {
      if (--depth == 0) return i + 1;
    }
  }
  throw std::invalid_argument("Unbalanced parentheses in route pattern " + pattern.toStdString());
}

QString withoutQuery(const QString& location) {
  const auto end = location.indexOf(QRegularExpression(QStringLiteral("[?#]")));
  return end < 0 ? location : location.left(end);
}

}  // namespace

// Builds one regular expression from escaped literal text and a named group per parameter. For
// "/old/:id(\d+)" the literal "/old/" is escaped, the name is "id", and the text inside the
// parentheses, "\d+", becomes group p0.
PathPattern::PathPattern(const QString& pattern) : pattern_(pattern) {
  QString expression;
  qsizetype i = 0;
  while (i < pattern.size()) {
    if (pattern[i] != u':') {
      const auto next = pattern.indexOf(u':', i);
      const auto end = next < 0 ? pattern.size() : next;
      expression += QRegularExpression::escape(pattern.mid(i, end - i));
      i = end;
      continue;
    }
    qsizetype nameEnd = i + 1;
    while (nameEnd < pattern.size() && isNameChar(pattern[nameEnd])) ++nameEnd;
    const QString name = pattern.mid(i + 1, nameEnd - i - 1);
    if (name.isEmpty()) {
      throw std::invalid_argument("Route parameter without a name in " + pattern.toStdString());
    }
    if (names_.contains(name)) {
      throw std::invalid_argument("Duplicate route parameter " + name.toStdString());
    }
    QString parameterExpression = QStringLiteral("[^/]+");
    i = nameEnd;
    if (i < pattern.size() && pattern[i] == u'(') {
      const auto close = closingParen(pattern, i);
      parameterExpression = pattern.mid(i + 1, close - i - 2);
      i = close;
    }
    // Named groups keep the numbering of groups inside a parameter's own expression irrelevant.
    expression += QStringLiteral("(?<p%1>%2)").arg(names_.size()).arg(parameterExpression);
    // Appended after the group is made, so the group's number equals the index that match() reads
    // it back with.
    names_.append(name);
  }
  // Anchored at both ends, so "/new/:id" matches "/new/7" but not "/new/7/edit".
  regex_.setPattern(QRegularExpression::anchoredPattern(expression));
  if (!regex_.isValid()) {
    throw std::invalid_argument("Invalid route pattern " + pattern.toStdString() + ": " +
                                regex_.errorString().toStdString());
  }
}

std::optional<std::map<QString, QString>> PathPattern::match(const QString& path) const {
  const auto m = regex_.match(path);
  if (!m.hasMatch()) return std::nullopt;
  std::map<QString, QString> params;
  for (qsizetype k = 0; k < names_.size(); ++k) {
    params[names_[k]] = m.captured(QStringLiteral("p%1").arg(k));
  }
  return params;
}

QString RouteMatch::param(const QString& name) const {
  const auto it = params.find(name);
  return it == params.end() ? QString() : it->second;
}

// The pattern is parsed here, so a malformed one throws while the route table is built. The null
// redirect is what marks a page route for resolve().
Route Route::page(const QString& pattern, PageBuilder builder) {
  return Route{std::make_shared<const PathPattern>(pattern), std::move(builder), nullptr};
}

Route Route::redirectTo(const QString& pattern, RedirectFn redirect) {
  return Route{std::make_shared<const PathPattern>(pattern), nullptr, std::move(redirect)};
}

Router::Router(std::vector<Route> routes, const QString& initialLocation, int redirectLimit)
    : routes_(std::move(routes)), redirectLimit_(redirectLimit), notFoundBuilder_(buildNotFoundPage) {
  current_ = resolveOrError(initialLocation);
}

Router::~Router() {
  if (listeners_) listeners_->close();
}

RouteResolution Router::resolve(const QString& location) const {
  RouteResolution result;
  result.requestedLocation = location;
  QString current = location.isEmpty() ? QStringLiteral("/") : location;
  // The start counts as visited, so "/a" redirecting to "/b" and back to "/a" is reported as a
  // loop. Whole locations are compared, query included, so a chain whose query keeps changing is
  // stopped by the limit instead.
  QStringList visited{current};
  for (;;) {
    const QString path = withoutQuery(current);
    std::optional<std::map<QString, QString>> params;
    std::size_t index = 0;
    for (; index < routes_.size(); ++index) {
      params = routes_[index].pattern->match(path);
      if (params) break;
    }
    // Set on each round before any return, so an error keeps the last location tried.
    result.location = current;
    if (!params) {
      result.error = QStringLiteral("No route matches ") + current;
      return result;
    }
    RouteMatch match{path, std::move(*params)};
    const Route& route = routes_[index];
    if (!route.redirect) {
      result.routeIndex = static_cast<int>(index);
      result.match = std::move(match);
      return result;
    }
    QString next = route.redirect(match);
    if (visited.contains(next)) {
      result.error = QStringLiteral("Redirect loop: ") + visited.join(QStringLiteral(" => ")) +
                     QStringLiteral(" => ") + next;
      return result;
    }
    // With a limit of 5, five redirects are followed and a sixth is the error.
    if (result.redirects.size() >= redirectLimit_) {
      result.error = QStringLiteral("Too many redirects: ") + visited.join(QStringLiteral(" => ")) +
                     QStringLiteral(" => ") + next;
      return result;
    }
    result.redirects.append(next);
    visited.append(next);
    current = std::move(next);
  }
}

RouteResolution Router::resolveOrError(const QString& location) const {
  try {
    return resolve(location);
  } catch (...) {
    reportError(std::current_exception());
    RouteResolution failed;
    failed.requestedLocation = location;
    failed.location = location;
    failed.error = QString::fromStdString(describeError(std::current_exception()));
    return failed;
  }
}

void Router::go(const QString& location) {
  RouteResolution next = resolveOrError(location);
  // The final locations are compared: while "/new/7" is current, going to an "/old/7" that
  // redirects there does nothing. A changed query counts as a new location and notifies the
  // listeners.
  if (next.location == current_.location && next.routeIndex == current_.routeIndex) return;
  current_ = std::move(next);
  if (listeners_) listeners_->notify(current_);
}

QWidget* Router::buildPage(const RouteResolution& resolution) const {
  if (resolution.found()) {
    try {
      return routes_[static_cast<std::size_t>(resolution.routeIndex)].builder(resolution.match);
    } catch (...) {
      reportError(std::current_exception());
      // Only a copy is marked as failed; the router's current resolution still names the route.
      RouteResolution failed = resolution;
      failed.routeIndex = -1;
      failed.error = QString::fromStdString(describeError(std::current_exception()));
      return notFoundBuilder_(failed);
    }
  }
  return notFoundBuilder_(resolution);
}

void Router::setNotFoundBuilder(std::function<QWidget*(const RouteResolution&)> builder) {
  // buildPage() calls the builder unchecked, so an empty one puts the default back. A page already
  // shown stays as it is.
  notFoundBuilder_ = builder ? std::move(builder) : buildNotFoundPage;
}

Subscription Router::listen(std::function<void(const RouteResolution&)> listener) {
  return ListenerList<const RouteResolution&>::listen(listeners_, std::move(listener));
}

QWidget* buildNotFoundPage(const RouteResolution& resolution) {
  auto* page = new QWidget();
  page->setObjectName(QStringLiteral("notFoundPage"));
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  for (const QString& text : {QStringLiteral("Page not found"), resolution.location, resolution.error}) {
    if (text.isEmpty()) continue;
    auto* label = new QLabel(text, page);
    // The location and the error may contain markup characters; plain text shows them as they are.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  layout->addStretch();
  return page;
}

RouterView::RouterView(Router& router, QWidget* parent) : QWidget(parent), router_(&router) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  subscription_ = router.listen([this](const RouteResolution& resolution) { showPage(resolution); });
  // The router tells listeners only of changes, so the first page is shown directly. The layout
  // must exist by now, as showPage() adds to it.
  showPage(router.current());
}

void RouterView::showPage(const RouteResolution& resolution) {
  // Built while the old page is still in place; a null page leaves the view empty.
  QWidget* next = router_->buildPage(resolution);
  if (page_) {
    // The old page may be running the handler that navigated: delete it once that returns.
    layout()->removeWidget(page_);
    page_->hide();
    page_->deleteLater();
  }
  page_ = next;
  if (next) layout()->addWidget(next);
}

Router* routerOf(const QWidget* widget) {
  // The search starts at the widget itself, so a RouterView gives its own router, and with nested
  // views the innermost one wins.
  for (auto* w = widget; w; w = w->parentWidget()) {
    if (auto* view = qobject_cast<const RouterView*>(w)) return &view->router();
  }
  return nullptr;
}

}  // namespace vornakit::platform

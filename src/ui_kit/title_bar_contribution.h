#pragma once
// What a page adds to the main frame's title bar: undo and redo, a title view, extra items, the
// toolbar toggle, keys and their actions. The page shown brings its own through a provider of its
// contribution, which the frame watches; the frame knows no page by name.
//
//   extern const platform::Provider<TitleBarContribution> myPageContributionProvider;  // the page's
//   // A member of the page's view: the page contributes while the view lives.
//   PageContribution contribution_{container, myPageContributionProvider};
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "platform/providers.h"
#include "ui_kit/ui_environment.h"

class QWidget;

namespace vornakit::ui_kit {

struct HistoryEntry {
  QString label;
  std::function<void()> action;
};

// A key without modifiers (or the platform's undo and redo keys) that raises an intent.
struct KeyBinding {
  enum class Match { key, undo, redo };
  Match match = Match::key;
  int key = 0;  // Qt::Key for Match::key
  bool repeats = false;
  std::string intent;
};

struct TitleBarContribution {
  std::optional<HistoryEntry> undo;
  std::optional<HistoryEntry> redo;
  // Views are made each time the title bar builds; empty: no title view of its own.
  std::function<QWidget*(UiEnvironment&)> titleView;
  // Names the title view: the bar builds it again only when this changes.
  std::string titleViewKey;
  std::vector<std::function<QWidget*(UiEnvironment&)>> extraItems;
  bool showToolbarToggle = false;
  std::vector<KeyBinding> shortcuts;
  std::map<std::string, std::function<void()>> actions;
};

using TitleBarContributionSource = platform::ProviderOf<TitleBarContribution>;

// The page that contributes now: its provider, and the object that made it the contributor (a page
// replaced by another of its kind must not take its successor's contribution away).
struct TitleBarContributor {
  const TitleBarContributionSource* source = nullptr;
  const void* owner = nullptr;
  friend bool operator==(const TitleBarContributor&, const TitleBarContributor&) = default;
};
extern const platform::StateProvider<TitleBarContributor> titleBarContributorProvider;

// The contribution of the page shown; the empty contribution while no page contributes.
extern const platform::Provider<TitleBarContribution> titleBarContributionProvider;

// Makes `source` the contributor while this object lives.
class PageContribution {
 public:
  PageContribution(platform::ProviderContainer& container, const TitleBarContributionSource& source);
  ~PageContribution();
  PageContribution(const PageContribution&) = delete;
  PageContribution& operator=(const PageContribution&) = delete;

 private:
  platform::ProviderContainer& container_;
  // Null once the container is gone (a view may outlive it in tests).
  QPointer<QObject> containerAlive_;
};

}  // namespace vornakit::ui_kit

#pragma once
// The side pane beside the clip matrix: the inspectors of the current selection above, and, when the
// help panel is on, the help area below a movable divider (the help panel, the update notice and a
// one-line summary of the instance's warnings).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "inspectors/inspector_views.h"
#include "platform/providers.h"
#include "platform/semantic_version.h"
#include "platform/subscription.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

class QScrollArea;
class QVBoxLayout;

namespace vornakit::ui_kit {
struct SplitPaneState;
class SplitView;
class HelpPanelView;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

struct IssueSummary {
  QString text;
  std::optional<QColor> color;
  friend bool operator==(const IssueSummary&, const IssueSummary&) = default;
};

// From the warnings, the first that applies: serious issues (red), issues (yellow), tips (no colour);
// none without warnings. Severities: 0 low, 1 medium, 2 high.
std::optional<IssueSummary> issueSummaryFor(const std::vector<ui_kit::IssueWarning>& warnings);

// The latest release when it is an update for the running version: none while either is unknown,
// when the running version is the same or newer, and for a pre-release offered to a release.
std::optional<platform::SemanticVersion> availableUpdate(
    const std::optional<platform::SemanticVersion>& running,
    const std::optional<platform::SemanticVersion>& latest);

// The update that the side pane's notice offers, from the host's version and its update information.
extern const platform::Provider<std::optional<platform::SemanticVersion>> availableUpdateProvider;

// The divider position of the side pane, one for the app: the help area sized 300, at least 150.
extern const platform::Provider<std::shared_ptr<ui_kit::SplitPaneState>> sidePaneSplitStateProvider;

class SidePane : public QWidget {
 public:
  // Without a builder each inspector view is a stand-in that names it.
  SidePane(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
           inspectors::InspectorViewBuilder buildInspectorView = {}, QWidget* parent = nullptr);

  QWidget* inspectorArea() const { return inspectorArea_; }
  // Null while the help panel is off.
  QWidget* helpArea() const { return helpArea_; }
  ui_kit::SplitView* split() const { return split_; }
  ui_kit::HelpPanelView* helpPanel() const { return helpPanel_; }
  // The inspector views shown now, in order.
  std::vector<QWidget*> inspectorViews() const;
  const std::vector<inspectors::InspectorViewEntry>& inspectorEntries() const { return entries_; }
  // The summary button, null without a summary; the update notice, null without an update.
  QWidget* issueSummaryView() const { return summary_; }
  QWidget* updateNotice() const { return notice_; }

 private:
  void refresh();
  std::vector<inspectors::InspectorViewEntry> currentInspectorEntries();
  void rebuildComposition();
  void rebuildInspectors();
  void rebuildHelpFooter();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  inspectors::InspectorViewBuilder buildInspectorView_;
  std::shared_ptr<ui_kit::SplitPaneState> splitState_;
  QVBoxLayout* layout_;
  QPointer<QWidget> composition_;
  QPointer<QWidget> inspectorArea_;
  QPointer<QWidget> inspectorList_;
  QPointer<QWidget> helpArea_;
  QPointer<ui_kit::SplitView> split_;
  QPointer<ui_kit::HelpPanelView> helpPanel_;
  QPointer<QWidget> summary_;
  QPointer<QWidget> notice_;
  std::vector<inspectors::InspectorViewEntry> entries_;
  std::optional<bool> shownHelpPanel_;
  std::optional<platform::SemanticVersion> shownUpdate_;
  std::vector<ui_kit::IssueWarning> shownWarnings_;
  platform::Subscription paneWatch_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::app

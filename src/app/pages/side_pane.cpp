/*
 * Builds the side pane from three nested parts, each with its own rebuild method: the composition
 * (scroll area, with or without the split help area), the inspector list, and the help footer. The
 * watcher calls refresh(), which compares the current state with what was last shown and rebuilds
 * the smallest part that differs. Rebuilding the composition also rebuilds the other two, since
 * their containers are new. The functions above the class turn warnings and versions into the
 * footer's content and need no widgets.
 */
#include "app/pages/side_pane.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "host_api/global_state.h"
#include "host_api/host_startup_gate.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/column_inspector.h"
#include "inspectors/matrix_inspector.h"
#include "inspectors/matrix_recording_inspector.h"
#include "inspectors/row_inspector.h"
#include "inspectors/slot_inspector.h"
#include "inspectors/track_settings_panel.h"
#include "platform/error_sink.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/documentation_link.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/info_panel_contents.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/split_pane_state.h"

namespace vornakit::app {

using inspectors::InspectorViewBuilder;
using inspectors::InspectorViewEntry;
using inspectors::inspectorViewName;
using inspectors::inspectorViewsFor;

namespace {

// Used both between views and between the panels inside a stacked view, so the spacing looks the
// same in either case.
constexpr int kInspectorGap = 10;

// The plural only adds an "s", so the word must allow that: 1 gives "1 tip", 3 gives "3 tips".
QString counted(std::size_t n, const char* word) {
  return QString::number(n) + QStringLiteral(" ") + QString::fromUtf8(word) +
         (n >= 2 ? QStringLiteral("s") : QString());
}

// Copies the messages into plain values that refresh() can compare with the warnings last shown.
std::vector<ui_kit::IssueWarning> issueWarnings(const host_api::ProtoList<generated::Warning>& warnings) {
  std::vector<ui_kit::IssueWarning> out;
  for (const auto& warning : warnings.items) {
    out.push_back({static_cast<int>(warning.severity()), QString::fromStdString(warning.message())});
  }
  return out;
}

// One view of several panels, top to bottom.
QWidget* stacked(std::initializer_list<QWidget*> panels) {
  auto* view = new QWidget();
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kInspectorGap);
  for (auto* panel : panels) column->addWidget(panel);
  return view;
}

}  // namespace

// Tests from high to low and stops at the first severity present, so lower ones are not mentioned:
// one high and three medium warnings give "Detected 1 serious issue!".
std::optional<IssueSummary> issueSummaryFor(const std::vector<ui_kit::IssueWarning>& warnings) {
  auto count = [&](int severity) { return ui_kit::warningCount(warnings, severity); };
  if (const auto n = count(ui_kit::kSeverityHigh)) {
    return IssueSummary{QStringLiteral("Detected ") + counted(n, "serious issue") + QStringLiteral("!"),
                        QColor(0xF4, 0x43, 0x36)};
  }
  if (const auto n = count(ui_kit::kSeverityMedium)) {
    return IssueSummary{QStringLiteral("Detected ") + counted(n, "issue") + QStringLiteral("!"),
                        QColor(0xFF, 0xEB, 0x3B)};
  }
  if (const auto n = count(ui_kit::kSeverityLow)) {
    return IssueSummary{QStringLiteral("We have ") + counted(n, "tip") + QStringLiteral(" for you!"),
                        std::nullopt};
  }
  return std::nullopt;
}

std::optional<platform::SemanticVersion> availableUpdate(
    const std::optional<platform::SemanticVersion>& running,
    const std::optional<platform::SemanticVersion>& latest) {
  if (!running || !latest) return std::nullopt;
  if (*running >= *latest) return std::nullopt;
  // Someone already running a pre-release is still offered a newer one; from 2.0.0, a pre-release
  // of 2.1.0 is not offered.
  if (latest->isPreRelease() && !running->isPreRelease()) return std::nullopt;
  return latest;
}

// Gives no update until both the update information and the host information are there.
const platform::Provider<std::optional<platform::SemanticVersion>> availableUpdateProvider{
    "availableUpdateProvider", [](platform::Ref& ref) -> std::optional<platform::SemanticVersion> {
      const auto& info = ref.watch(host_api::updateInfoProvider);
      if (!info) return std::nullopt;
      const auto& host = ref.watch(host_api::hostInfoProvider);
      if (!host.hasValue()) return std::nullopt;
      return availableUpdate(host.value().publicVersion, info->latestHostVersion);
    }};

const platform::Provider<std::shared_ptr<ui_kit::SplitPaneState>> sidePaneSplitStateProvider{
    "sidePaneSplitStateProvider", [](platform::Ref& ref) {
      // Keeps the one split state for the app, so that a side pane created later finds the divider
      // where it was left.
      ref.keepAlive();
      return std::shared_ptr<ui_kit::SplitPaneState>(ui_kit::initSplitPaneState(true, 150, 300));
    }};

// The split state and the layout must exist before the first rebuildComposition(), which uses
// both.
SidePane::SidePane(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   InspectorViewBuilder buildInspectorView, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), buildInspectorView_(std::move(buildInspectorView)) {
  if (!buildInspectorView_) {
    // The default builder makes the real panel for each kind. It holds env and container by
    // reference, so both must outlive the pane.
    buildInspectorView_ = [&env, &container](const InspectorViewEntry& entry) -> QWidget* {
      switch (entry.kind) {
        case inspectors::InspectorViewKind::row:
          return inspectors::buildRowPanel(env, container, entry.rowIndex);
        case inspectors::InspectorViewKind::slot:
          return inspectors::buildSlotPanel(env, container,
                                            {.columnIndex = entry.columnIndex, .rowIndex = entry.rowIndex});
        case inspectors::InspectorViewKind::matrix:
          return inspectors::buildMatrixPlaybackPanel(env, container);
        case inspectors::InspectorViewKind::matrixSettings:
          return inspectors::buildMatrixRecordingPanel(env, container);
        case inspectors::InspectorViewKind::column:
          // An entry yields a single widget, so the column's two panels are wrapped into one.
          return stacked({inspectors::buildColumnPlaybackPanel(env, container, entry.columnIndex),
                          inspectors::buildColumnRecordingPanel(env, container, entry.columnIndex)});
        case inspectors::InspectorViewKind::columnTrack:
          return new inspectors::TrackSettingsPanel(env, container, {.columnIndex = entry.columnIndex});
        case inspectors::InspectorViewKind::track:
          return new inspectors::TrackSettingsPanel(env, container, {.trackId = entry.trackId});
      }
      return nullptr;
    };
  }
  setFont(env.font(env.currentTheme().text.body));
  splitState_ = container.read(sidePaneSplitStateProvider);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  rebuildComposition();

  // A change in any of these leads to refresh(), which works out by itself what differs.
  watcher_.watch(container, ui_kit::settingsStateProvider, host_api::cellSelectionProvider,
                 host_api::matrixGridProvider, host_api::instanceWarningsProvider, availableUpdateProvider);
  paneWatch_ = container.listen(ui_kit::paneVisibilityProvider, [this](const ui_kit::PaneVisibility& panes) {
    ui_kit::setCollapsedPane(*splitState_, panes.sidePaneSplit);
  });
  // Applies the present visibility once, as the listener above is there for changes.
  ui_kit::setCollapsedPane(*splitState_, container.read(ui_kit::paneVisibilityProvider).sidePaneSplit);
}

std::vector<QWidget*> SidePane::inspectorViews() const {
  std::vector<QWidget*> out;
  if (!inspectorList_) return out;
  // The list's layout is among its children too; the cast drops it.
  for (QObject* child : inspectorList_->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden()) out.push_back(widget);
  }
  return out;
}

void SidePane::refresh() {
  // Only what changed is built again: an inspector keeps its focus and its typed text through a new
  // grid that still holds what it inspects.
  if (shownHelpPanel_ != container_.read(ui_kit::settingsStateProvider).main.showHelpPanel) {
    // This rebuilds the inspectors and the footer as well, so the checks below would be redundant.
    return rebuildComposition();
  }
  if (currentInspectorEntries() != entries_) rebuildInspectors();
  if (container_.read(availableUpdateProvider) != shownUpdate_ ||
      issueWarnings(container_.read(host_api::instanceWarningsProvider)) != shownWarnings_) {
    rebuildHelpFooter();
  }
}

// A track selection needs no grid. Anything else must be a cell selection, as std::get throws
// otherwise, and it gives no views until the grid is there.
std::vector<InspectorViewEntry> SidePane::currentInspectorEntries() {
  const auto selection = container_.read(host_api::cellSelectionProvider);
  if (const auto* track = std::get_if<host_api::TrackSelection>(&selection)) return inspectorViewsFor(*track);
  const auto grid = container_.read(host_api::matrixGridProvider);
  return grid ? inspectorViewsFor(std::get<host_api::CellSelection>(selection), *grid)
              : std::vector<InspectorViewEntry>{};
}

void SidePane::rebuildComposition() {
  const bool showHelp = container_.read(ui_kit::settingsStateProvider).main.showHelpPanel;
  shownHelpPanel_ = showHelp;
  if (composition_) {
    layout_->removeWidget(composition_);
    // Deletion waits for the event loop, so the old composition is hidden now to keep it from
    // showing beside the new one. The delay also lets a control inside it finish if its own signal
    // led here.
    composition_->hide();
    composition_->deleteLater();
  }
  auto* scroll = new QScrollArea();
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  inspectorArea_ = scroll;
  if (showHelp) {
    helpPanel_ = new ui_kit::HelpPanelView(env_, {});
    auto* help = new ui_kit::InfoPanelContents(env_, helpPanel_);
    helpArea_ = help;
    // The controller belongs to the shared split state, so the divider position survives this
    // rebuild.
    split_ = new ui_kit::VerticalSplitView(splitState_->controller, scroll, help);
    composition_ = split_;
  } else {
    // The old widgets still exist until the event loop deletes them, so these pointers do not
    // become null by themselves yet; rebuildHelpFooter() would otherwise fill the old help area.
    helpArea_ = nullptr;
    helpPanel_ = nullptr;
    split_ = nullptr;
    composition_ = scroll;
  }
  layout_->addWidget(composition_);
  // Both calls need the areas assigned above.
  rebuildInspectors();
  rebuildHelpFooter();
}

void SidePane::rebuildInspectors() {
  auto* scroll = qobject_cast<QScrollArea*>(inspectorArea_.data());
  if (!scroll) return;
  // Remembered for refresh(), which rebuilds the list only when the entries differ from these.
  entries_ = currentInspectorEntries();
  auto* list = new QWidget();
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kInspectorGap);
  for (const auto& entry : entries_) {
    // A builder may return null; that entry is skipped, so there can be fewer views than entries.
    if (QWidget* view = buildInspectorView_(entry)) column->addWidget(view);
  }
  // Takes up the spare height, so that the views stay together at the top.
  column->addStretch(1);
  // setWidget() would delete the previous widget at once; taking it out first allows the deferred
  // deletion.
  if (QWidget* old = scroll->takeWidget()) old->deleteLater();
  scroll->setWidget(list);
  inspectorList_ = list;
}

void SidePane::rebuildHelpFooter() {
  summary_ = nullptr;
  notice_ = nullptr;
  // Stored even when the help area is off and nothing is drawn; otherwise refresh() would see the
  // same difference on each later change.
  shownUpdate_ = container_.read(availableUpdateProvider);
  shownWarnings_ = issueWarnings(container_.read(host_api::instanceWarningsProvider));
  // Null while the help panel is off.
  auto* contents = dynamic_cast<ui_kit::InfoPanelContents*>(helpArea_.data());
  if (!contents) return;
  if (shownUpdate_) {
    const auto version = QString::fromStdString(shownUpdate_->toString());
    notice_ = ui_kit::makeUpdateButton(
        env_, version, QString::fromStdString(ui_kit::productWebsiteUrl() + "/changelog"),
        QString::fromStdString(ui_kit::documentationLink("vornakit", "updates").value_or("")));
  }
  if (const auto summary = issueSummaryFor(shownWarnings_)) {
    // The two summary types order their fields differently: here the colour comes before the text.
    summary_ = ui_kit::makeWarningsButton(env_, ui_kit::WarningSummary{summary->color, summary->text},
                                          shownWarnings_);
  }
  // A piece that does not apply is passed as null.
  contents->setPieces(notice_, summary_);
}

}  // namespace vornakit::app

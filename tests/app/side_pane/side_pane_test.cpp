// The side pane: the inspector views of the selection in the pane, the help area below a movable divider, the
// issue summary and the update notice.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include "app/pages/side_pane.h"
#include "host_api/global_state.h"
#include "host_api/host_startup_gate.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "host_api/track_state_registry.h"
#include "inspectors/inspector_panel.h"
#include "support/demo_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/info_panel_contents.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/styling.h"

namespace vornakit::app::testing {
namespace {

using inspectors::InspectorViewEntry;
using inspectors::InspectorViewKind;
using platform::SemanticVersion;
using ui_kit::IssueWarning;

// The highest severity present decides the wording and only its own warnings are counted: 2 is
// serious, 1 an issue, 0 a tip. So {2, 2, 1} reports 2 serious issues and does not mention the
// third warning. Tips carry no colour, and no warnings give no summary at all.
TEST(IssueSummary, FirstMatchingSeverityWithItsCountAndColour) {
  struct Case {
    std::vector<int> severities;
    std::optional<IssueSummary> expected;
  };
  const QColor red(0xF4, 0x43, 0x36), yellow(0xFF, 0xEB, 0x3B);
  const std::vector<Case> cases = {
      {{2, 0, 0, 0}, IssueSummary{"Detected 1 serious issue!", red}},
      {{2, 2, 1}, IssueSummary{"Detected 2 serious issues!", red}},
      {{1, 1}, IssueSummary{"Detected 2 issues!", yellow}},
      {{0, 1}, IssueSummary{"Detected 1 issue!", yellow}},
      {{0, 0}, IssueSummary{"We have 2 tips for you!", std::nullopt}},
      {{0}, IssueSummary{"We have 1 tip for you!", std::nullopt}},
      {{}, std::nullopt},
      {{7}, std::nullopt},  // a severity the app does not know counts for none
  };
  for (const auto& c : cases) {
    std::vector<IssueWarning> warnings;
    for (int severity : c.severities) warnings.push_back({severity, QStringLiteral("w")});
    EXPECT_EQ(issueSummaryFor(warnings), c.expected) << c.severities.size();
  }
}

// Being newer is not enough. A running 2.0.0 is not offered 2.0.1-beta.1, while a running beta is
// offered the next beta. An equal or older version gives nothing, and neither does a missing
// version on either side.
TEST(AvailableUpdate, OnlyANewerReleaseForTheRunningKind) {
  // Wrapping the parsed version in an optional lets the same helper serve as argument and as
  // expected result, next to std::nullopt.
  auto v = [](const char* text) { return std::optional<SemanticVersion>(SemanticVersion::parse(text)); };
  EXPECT_EQ(availableUpdate(v("2.0.0"), v("2.0.1-beta.1")), std::nullopt);
  EXPECT_EQ(availableUpdate(v("2.0.1-beta.1"), v("2.0.1-beta.2")), v("2.0.1-beta.2"));
  EXPECT_EQ(availableUpdate(v("2.0.1"), v("2.0.1")), std::nullopt);
  EXPECT_EQ(availableUpdate(v("2.1.0"), v("2.0.9")), std::nullopt);
  EXPECT_EQ(availableUpdate(v("2.0.0"), v("2.0.1")), v("2.0.1"));
  EXPECT_EQ(availableUpdate(std::nullopt, v("2.0.1")), std::nullopt);
  EXPECT_EQ(availableUpdate(v("2.0.0"), std::nullopt), std::nullopt);
}

// Both columns are copies of one object and share the id "c0", so tests using this matrix must
// address columns by index, not by id. The rows have distinct ids. Callers get their own copy and
// may shrink it, as the selection test does.
model::Matrix twoByTwo() {
  model::Matrix m;
  model::Column c;
  c.id = "c0";
  m.columns = std::vector<model::Column>{c, c};
  m.rows = std::vector<model::Row>{{"r0", std::nullopt, std::nullopt, std::nullopt},
                                   {"r1", std::nullopt, std::nullopt, std::nullopt}};
  return m;
}

// Holds the state a side pane works on; each test creates the pane itself, after setting whatever
// must be in place first. The member order matters: members are destroyed in reverse, so the pane
// goes before the environment and the container it was given by reference. Moving the pane up
// would leave it alive after them.
class SidePaneTest : public ::testing::Test {
 protected:
  // Gives the titles of the inspector panels on show, in view order. It runs the event loop for 20
  // ms first, so a provider change made just before the call has time to reach the pane.
  std::vector<QString> shownNames() {
    pumpFor(std::chrono::milliseconds(20));
    std::vector<QString> names;
    for (QWidget* view : pane->inspectorViews()) {
      // The built inspectors name themselves by their panels' titles.
      if (auto* panel = dynamic_cast<inspectors::InspectorPanel*>(view)) names.push_back(panel->title());
      // The search for descendants does not include the view itself, which is why the view was
      // tested separately and no title is listed twice.
      for (auto* panel : childrenOf<inspectors::InspectorPanel>(view)) {
        // The selection test never shows the pane, so isVisible() would be false for every panel.
        // isVisibleTo() asks whether the panel would appear if the view did, and so leaves out
        // only panels that are hidden within it.
        if (panel->isVisibleTo(view)) names.push_back(panel->title());
      }
    }
    return names;
  }
  // Changes a copy of the settings and writes it back whole, which keeps the other settings.
  // Writing the setting is followed by applyPaneVisibility(), which carries it over to the panes,
  // and then by time for the pane to rebuild.
  void setShowHelpPanel(bool show) {
    auto settings = container.read(ui_kit::settingsStateProvider);
    settings.main.showHelpPanel = show;
    container.set(ui_kit::settingsStateProvider, settings);
    ui_kit::applyPaneVisibility(container);
    pumpFor(std::chrono::milliseconds(20));
  }

  // The host info is ready from the start with version 2.16.0. The tests of the update notice
  // announce 2.17.0, which is newer and of the same kind, so a notice is due.
  platform::ProviderContainer container{
      {host_api::hostInfoProvider.overrideWithValue(platform::AsyncValue<host_api::HostInfo>::data(
          {SemanticVersion::parse("2.16.0"), SemanticVersion::parse("16.0.0"), "16.0.0"}))}};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<SidePane> pane;
};

TEST_F(SidePaneTest, ShowsTheInspectorsOfTheSelection) {
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(twoByTwo()));
  pane = std::make_unique<SidePane>(*env, container);
  // With nothing selected the pane falls back to the two panels of the matrix as a whole.
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Matrix playback settings", "Matrix recording settings"}));
  // Selections count from 0 and titles from 1, so column index 0 appears as "Column 1". A column
  // without a row selects the whole column.
  container.set(host_api::cellSelectionProvider,
                host_api::MatrixSelection{host_api::CellSelection{0, std::nullopt}});
  // The column's two panels; its track panel stays empty while the column has no track.
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Column 1 playback settings", "Column 1 recording settings"}));
  EXPECT_EQ(pane->inspectorViews().front()->parentWidget()->layout()->spacing(), 10);
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::TrackSelection{"t1"}});
  // The track is selected but nothing is known about it yet, so no panel is shown instead of one
  // with placeholder text.
  EXPECT_EQ(shownNames(), std::vector<QString>{});
  // Only the track's info changes here, not the selection, and the pane must still pick it up.
  // Track index 6 is shown as "Track 7".
  container.read(host_api::trackStateRegistryProvider)->trackStateFor("t1").info.set(host_api::TrackInfo{6, "Keys", 0});
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Track 7 settings"}));
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::CellSelection{1, 1}});
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Slot 2/2"}));
  // The counterpart of the column selection: no column and row index 1 selects the whole second
  // row.
  container.set(host_api::cellSelectionProvider,
                host_api::MatrixSelection{host_api::CellSelection{std::nullopt, 1}});
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Row 2 settings"}));
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::CellSelection{1, 1}});
  EXPECT_EQ(shownNames(), (std::vector<QString>{"Slot 2/2"}));
  // The slot goes away with a smaller matrix: the area is empty.
  model::Matrix smaller = twoByTwo();
  // One row is left, so the selected slot with row index 1 is now outside the grid. The selection
  // is not changed by the test; the pane has to cope with one that points at nothing.
  smaller.rows->pop_back();
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(smaller));
  EXPECT_EQ(shownNames(), std::vector<QString>{});
}

TEST_F(SidePaneTest, TheHelpPanelSplitsThePaneAndGoesWithTheSetting) {
  pane = std::make_unique<SidePane>(*env, container);
  pane->resize(300, 800);
  pane->show();
  // No setting was touched before this, so the split with the help area is what the default
  // settings give.
  ASSERT_NE(pane->split(), nullptr);
  EXPECT_EQ(pane->split()->orientation(), Qt::Vertical);
  EXPECT_EQ(pane->split()->widget(0), pane->inspectorArea());
  EXPECT_EQ(pane->split()->widget(1), pane->helpArea());
  ASSERT_NE(pane->helpPanel(), nullptr);
  EXPECT_EQ(pane->helpPanel()->parentWidget(), pane->helpArea());
  setShowHelpPanel(false);
  // With a single area left there is no splitter at all. The inspector area moves directly under
  // the pane and keeps its two views, so pointers to the old splitter or help area must not be
  // used after this.
  EXPECT_EQ(pane->split(), nullptr);
  EXPECT_EQ(pane->helpArea(), nullptr);
  ASSERT_NE(pane->inspectorArea(), nullptr);
  EXPECT_EQ(pane->inspectorArea()->parentWidget(), pane.get());
  EXPECT_EQ(pane->inspectorViews().size(), 2u);
  setShowHelpPanel(true);
  ASSERT_NE(pane->split(), nullptr);
}

TEST_F(SidePaneTest, TheDividerMovesAndItsPositionIsKeptAppWide) {
  pane = std::make_unique<SidePane>(*env, container);
  pane->resize(300, 800);
  pane->show();
  // The splitter sizes are only meaningful once the shown pane has been laid out.
  pumpFor(std::chrono::milliseconds(20));
  auto* split = pane->split();
  ASSERT_NE(split, nullptr);
  const int helpBefore = split->sizes()[1];
  // The help area starts at 300 of the pane's 800, the base for the drag below.
  EXPECT_EQ(helpBefore, 300);
  // In a QSplitter, handle i sits before widget i, and handle 0 is always hidden. Handle 1 is
  // therefore the divider between inspector and help.
  auto* handle = split->handle(1);
  const QPoint start = handle->rect().center();
  // Sends the mouse events straight to the handle, without a real pointer. The positions are in
  // the handle's own coordinates, and the last argument gives the buttons held after the event, so
  // it is empty for the release.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
  };
  send(QEvent::MouseButtonPress, start, Qt::LeftButton);
  // Dragging up by 100 makes the lower widget larger: 300 becomes 400. The checks allow 2 pixels
  // either way for rounding and the handle.
  send(QEvent::MouseMove, start - QPoint(0, 100), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, start - QPoint(0, 100), Qt::NoButton);
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_NEAR(split->sizes()[1], 400, 2);
  // The position is kept in the container, not in the pane, which is how a second pane can share
  // it. The size is optional; the fallback of 0 makes an unset size fail the check instead of
  // reading an empty optional.
  const auto& areas = container.read(sidePaneSplitStateProvider)->controller->areas();
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NEAR(areas[1].size.value_or(0), 400, 2);
  // Another side pane (another page) opens at the same divider position.
  SidePane other(*env, container);
  // The second pane has the same height as the first, so the shared size can be compared directly.
  other.resize(300, 800);
  other.show();
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_NEAR(other.split()->sizes()[1], 400, 2);
}

TEST_F(SidePaneTest, WithoutTheSidePaneTheHelpAreaTakesTheWholeHeight) {
  auto settings = container.read(ui_kit::settingsStateProvider);
  settings.main.showSidePane = false;
  container.set(ui_kit::settingsStateProvider, settings);
  // The visibility is applied before the pane exists, so this covers a pane that is built with the
  // inspector area already hidden.
  ui_kit::applyPaneVisibility(container);
  pane = std::make_unique<SidePane>(*env, container);
  pane->resize(300, 800);
  pane->show();
  pumpFor(std::chrono::milliseconds(20));
  ASSERT_NE(pane->split(), nullptr);
  // Unlike a hidden help panel, a hidden inspector area leaves the splitter in place and only
  // shrinks to 0.
  EXPECT_EQ(pane->split()->sizes()[0], 0);
  settings.main.showSidePane = true;
  container.set(ui_kit::settingsStateProvider, settings);
  ui_kit::applyPaneVisibility(container);
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_GT(pane->split()->sizes()[0], 0);
  // The help area returns to 300, so taking the whole height meanwhile did not overwrite its
  // stored size.
  EXPECT_EQ(pane->split()->sizes()[1], 300);
}

// Builds the list in the form the host delivers it. The text is the same for each warning because
// only the severities matter here. An empty vector gives an empty list, which the tests use to
// clear earlier warnings.
host_api::ProtoList<generated::Warning> warnings(std::vector<generated::Severity> severities) {
  host_api::ProtoList<generated::Warning> list;
  for (auto severity : severities) {
    generated::Warning warning;
    warning.set_severity(severity);
    warning.set_message("Something to look at");
    list.items.push_back(warning);
  }
  return list;
}

TEST_F(SidePaneTest, TheHelpAreaShowsTheUpdateNoticeAndTheIssueSummary) {
  pane = std::make_unique<SidePane>(*env, container);
  EXPECT_EQ(pane->issueSummaryView(), nullptr);
  EXPECT_EQ(pane->updateNotice(), nullptr);
  // One high and two low warnings make one serious issue: the low ones are left out of the count.
  container.set(host_api::instanceWarningsProvider,
                warnings({generated::SEVERITY_HIGH, generated::SEVERITY_LOW, generated::SEVERITY_LOW}));
  pumpFor(std::chrono::milliseconds(20));
  auto* summary = dynamic_cast<QPushButton*>(pane->issueSummaryView());
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->text(), "Detected 1 serious issue!");
  // The button sits in a wrapper of its own inside the help area, hence two steps up.
  EXPECT_EQ(summary->parentWidget()->parentWidget(), pane->helpArea());
  container.set(host_api::updateInfoProvider, host_api::UpdateInformation{SemanticVersion::parse("2.17.0")});
  pumpFor(std::chrono::milliseconds(20));
  auto* notice = dynamic_cast<QPushButton*>(pane->updateNotice());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), "Update available!");
  // An empty list has to take the summary away again, not leave a button with a count of zero.
  container.set(host_api::instanceWarningsProvider, warnings({}));
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(pane->issueSummaryView(), nullptr);
}

TEST_F(SidePaneTest, TheInfoPanelStacksHelpNoticeAndSummaryWithSpaceAroundOnItsSurface) {
  // Both passes use the same container and environment, so each starts by clearing the warnings
  // and the update. Otherwise the dark pass would begin with those of the light pass and the check
  // for help alone would fail.
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B),
                                          dark ? ui_kit::Brightness::dark : ui_kit::Brightness::light));
    container.set(host_api::instanceWarningsProvider, warnings({}));
    container.set(host_api::updateInfoProvider, std::nullopt);
    pane = std::make_unique<SidePane>(*env, container);
    ui_kit::applyThemePalette(pane.get(), env->currentTheme());
    pane->resize(320, 700);
    pane->show();
    env->publishHoveredHelp(ui_kit::HelpItem::of("rondelay", "settings/cell-height")
                                .titled("Cell height")
                                .described("Sets the height of all cells."),
                            true);
    pumpFor(std::chrono::milliseconds(20));
    auto* panel = dynamic_cast<ui_kit::InfoPanelContents*>(pane->helpArea());
    ASSERT_NE(panel, nullptr);
    // Without an update or warnings the help takes the whole panel.
    EXPECT_EQ(panel->firstPiece(), pane->helpPanel());
    EXPECT_EQ(pane->helpPanel()->height(), panel->height());

    container.set(host_api::instanceWarningsProvider,
                  warnings({generated::SEVERITY_MEDIUM, generated::SEVERITY_LOW}));
    container.set(host_api::updateInfoProvider,
                  host_api::UpdateInformation{SemanticVersion::parse("2.17.0")});
    pumpFor(std::chrono::milliseconds(20));
    QWidget* notice = pane->updateNotice();
    QWidget* summary = pane->issueSummaryView();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(panel->updateNotice(), notice);
    EXPECT_EQ(panel->warningsSummary(), summary);
    // In order: help, notice, summary; 8 on every side of the notice and of the summary.
    const QRect help = pane->helpPanel()->geometry();
    // Notice and summary lie inside wrappers, so their own geometry() would be relative to those.
    // Mapping their corner to the panel makes all three rectangles comparable.
    const QRect n(notice->mapTo(panel, QPoint(0, 0)), notice->size());
    const QRect w(summary->mapTo(panel, QPoint(0, 0)), summary->size());
    EXPECT_EQ(help.top(), 0);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the + 1. A
    // help area 500 high ends at row 499, and the notice then starts at 508.
    EXPECT_EQ(n.top(), help.bottom() + 1 + 8);
    // The space below the notice and the space above the summary add up to 16; they do not merge
    // into one 8.
    EXPECT_EQ(w.top(), n.bottom() + 1 + 8 + 8);
    EXPECT_EQ(panel->height() - 1 - w.bottom(), 8);
    for (const QRect& piece : {n, w}) {
      EXPECT_EQ(piece.left(), 8);
      EXPECT_EQ(panel->width() - 1 - piece.right(), 8);
    }
    // The help gets what the two leave.
    EXPECT_EQ(help.height(), panel->height() - (n.height() + 16) - (w.height() + 16));
    // The space around the pieces shows the panel surface.
    const QImage image = panel->grab().toImage();
    // Column 2 lies within the 8 pixels left of the notice, so at the notice's middle height it
    // hits the panel and not the button.
    EXPECT_EQ(image.pixel(2, n.center().y()),
              ui_kit::surfaceColorForLevel(env->uiSettings(), env->currentTheme(), 0).rgb());
    saveScreenshot(panel, dark ? QStringLiteral("info_panel_dark") : QStringLiteral("info_panel_light"));
  }
}

TEST_F(SidePaneTest, AnInspectorBeingTypedInStaysThroughANewGridAndOtherUpdates) {
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(twoByTwo()));
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::CellSelection{1, 1}});
  // Inspectors with a text field in them.
  pane = std::make_unique<SidePane>(*env, container,
                                    [](const InspectorViewEntry&) -> QWidget* { return new QLineEdit; });
  pane->resize(300, 800);
  pane->show();
  pumpFor(std::chrono::milliseconds(20));
  ASSERT_EQ(pane->inspectorViews().size(), 1u);
  // A QPointer turns null when its widget is deleted. That lets the test tell an inspector that
  // was kept from one that was rebuilt, without touching freed memory.
  QPointer<QLineEdit> field = qobject_cast<QLineEdit*>(pane->inspectorViews().front());
  ASSERT_NE(field, nullptr);
  // Keyboard focus belongs to the active window, so the pane is activated before the field asks
  // for it. The change may take a while to arrive, which is why the next check waits.
  QApplication::setActiveWindow(pane.get());
  field->setFocus();
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  QTest::keyClicks(field, "Verse");
  // Moves the cursor from 5 to 4, before the last letter. A field that was merely refilled with
  // the same text would most likely lose this position.
  QTest::keyClick(field, Qt::Key_Left);

  // The host sends the whole matrix again (a new grid with the same slot), warnings and an update.
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(twoByTwo()));
  container.set(host_api::instanceWarningsProvider, warnings({generated::SEVERITY_LOW}));
  container.set(host_api::updateInfoProvider, host_api::UpdateInformation{SemanticVersion::parse("2.17.0")});
  pumpFor(std::chrono::milliseconds(20));
  ASSERT_FALSE(field.isNull());
  // Compares the widget pointers, so an equal inspector in a new widget would not do.
  EXPECT_EQ(pane->inspectorViews(), std::vector<QWidget*>{field.data()});
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_EQ(field->text(), "Verse");
  EXPECT_EQ(field->cursorPosition(), 4);
  EXPECT_NE(pane->issueSummaryView(), nullptr);
  EXPECT_NE(pane->updateNotice(), nullptr);

  // Another selection is another inspector.
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::CellSelection{0, 1}});
  pumpFor(std::chrono::milliseconds(20));
  // The inspector of the old slot is deleted, not just hidden. Code that keeps a pointer to an
  // inspector view must expect this after a change of selection.
  EXPECT_TRUE(field.isNull());
  EXPECT_EQ(pane->inspectorEntries(), (std::vector<InspectorViewEntry>{{InspectorViewKind::slot, {}, 0, 1}}));
}

// Runs the pane against a host reached over gRPC instead of values set by hand. The declaration
// order gives the teardown order: frame and pane go first, then the environment, the subscriptions
// and the container, and the host last.
TEST(SidePaneDemo, ScreenshotAgainstTheDemoHost) {
  test::TestHost host;
  test::DemoHost demo(host);
  platform::ProviderContainer container(grpcTo(host));
  // The two subscriptions are kept in variables for the whole test, although their callbacks do
  // nothing; the matrix and the warnings come in through these services.
  auto matrix = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
  auto instance = container.listen(host_api::instanceServiceProvider, [](const auto&) {});
  // The grid arrives asynchronously, and the selection of column 0 below needs at least one column
  // to refer to.
  ASSERT_TRUE(waitUntil([&] { return container.read(host_api::matrixGridProvider)->columnCount() > 0; }));
  container.set(host_api::cellSelectionProvider,
                host_api::MatrixSelection{host_api::CellSelection{0, std::nullopt}});
  auto env = ui_kit::UiEnvironment::forTests();
  QWidget frame;
  ui_kit::applyThemePalette(&frame, env->currentTheme());
  auto* layout = new QVBoxLayout(&frame);
  auto* pane = new SidePane(*env, container);
  // Adding the pane to the layout makes it a child of the frame, which then deletes it.
  layout->addWidget(pane);
  frame.resize(320, 700);
  frame.show();
  pumpFor(std::chrono::milliseconds(50));
  env->publishHoveredHelp(ui_kit::HelpItem::of("rondelay", "settings/cell-height")
                              .titled("Cell height")
                              .described("Sets the height of all cells."),
                          true);
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(pane->inspectorViews().size(), 2u);
  // The demo host's own (empty) warnings may still arrive on the instance stream: set ours until
  // they stick.
  ASSERT_TRUE(waitUntil([&] {
    // The condition is polled again and again, so the warnings are written only while the list is
    // empty. Once they are in, the following rounds just wait for the summary to appear.
    if (container.read(host_api::instanceWarningsProvider).items.empty()) {
      container.set(host_api::instanceWarningsProvider,
                    warnings({generated::SEVERITY_MEDIUM, generated::SEVERITY_MEDIUM}));
    }
    return pane->issueSummaryView() != nullptr;
  }));
  saveScreenshot(&frame, QStringLiteral("side_pane"));
}

}  // namespace
}  // namespace vornakit::app::testing

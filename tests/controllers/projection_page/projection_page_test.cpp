// The Projection page against a real host: it fetches the projected unit's compartment, keeps edits
// local while editing, saves once when the edit mode is left and then fetches again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

#include "controllers/choice_chip_row.h"
#include "controllers/projection/palette_view.h"
#include "controllers/projection/projection_page.h"
#include "controllers/projection/projection_state.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/queries.pb.h"
#include "host_api/global_state.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "host_api/unit_state.h"
#include "matrix/support/command_host_rig.h"
#include "platform/path_navigator.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/toolbar_icon_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using ::testing::ElementsAre;

// Written exactly as the layout writer puts it, key order included, because saved text is compared
// with it character by character.
constexpr const char* kLayout =
    R"({"gridSize":32,"gridDivisionCount":2,"controls":[{"id":"c1","mappings":["m1"],"shape":"rectangle",)"
    R"("x":32,"y":0,"width":64,"height":32,"labelOne":{"position":"aboveTop","sizeConstrained":true,"angle":0},)"
    R"("labelTwo":{"position":"belowBottom","sizeConstrained":true,"angle":0}}]})";

// Each mapping has its part: m1 is the one kLayout places, and its null flags read as true; m2 has
// no name, only a target; m3 is hidden from the projection, so the palette must leave it out even
// though no control uses it.
std::string compartment(const std::string& layout) {
  return R"({"mappings":[{"id":"m1","name":"Volume","target":null,"visible_in_projection":null,"enabled":null},)"
         R"({"id":"m2","name":null,"target":{"id":3,"character":"Button"},"visible_in_projection":true,"enabled":true},)"
         R"({"id":"m3","name":"Pan","target":null,"visible_in_projection":false,"enabled":true}],)"
         R"("custom_data":{"companion":)" +
         layout + "}}";
}

std::string fetchOf(std::uint32_t unit) {
  generated::GetCompartmentDataRequest request;
  *request.mutable_compartmentid() = host_api::fullCompartmentId(9, unit, generated::COMPARTMENT_CONTROLLER);
  return commandText(request);
}

// The layout travels as text under the key "companion", the same key it is read from in
// compartment().
std::string saveOf(std::uint32_t unit, const std::string& layout) {
  return commandText(host_api::saveCustomCompartmentDataRequest(
      host_api::fullCompartmentId(9, unit, generated::COMPARTMENT_CONTROLLER), "companion", layout));
}

// Stands in for the real navigation: it keeps the requested paths, so a test can see where a click
// would lead and that it led there once.
struct RecordingTarget : platform::PathTarget {
  void go(const QString& location) override { paths.push_back(location); }
  std::vector<QString> paths;
};

class ProjectionPageTest : public ::testing::TestWithParam<Transport> {
 protected:
  // Units, current unit and the host's answer are in place before build() creates the page, since
  // the page fetches as soon as it exists. The current unit is 6, the second one, so a page that
  // simply took the first unit would be noticed.
  ProjectionPageTest() {
    auto& c = rig.container();
    c.read(platform::navigateToPathProvider)->attach(target);
    c.set(host_api::unitsProvider,
          std::vector<host_api::KnownUnit>{{4, "pads", "Drum pads"}, {6, "keys", ""}});
    c.set(host_api::currentUnitIdProvider, std::optional<std::int64_t>(6));
    rig.answerCompartmentData(compartment(kLayout));
    // The instance's update subscriptions open first, so that what follows is the page's alone.
    service = c.listen(host_api::instanceServiceProvider, [](const auto&) {});
    // Takes the two subscription commands out of the record, or the first check of each test would
    // find them ahead of the page's own fetch.
    rig.takeCommands(2);
  }
  void build() {
    page = std::make_unique<ProjectionPage>(*env, rig.container());
    page->resize(1000, 600);
    page->show();
    settle();
  }
  // A failed fetch ends the wait too, as only loading is waited for. The extra 20 ms lets widgets
  // update and gives an unwanted command time to show up, which the checks for no command rely on.
  void settle() {
    app::testing::waitUntil([&] { return !rig.container().read(projectionDataProvider).isLoading(); });
    app::testing::pumpFor(std::chrono::milliseconds(20));
  }
  void pressEditToggle() {
    QTest::mouseClick(page->editToggle(), Qt::LeftButton);
    settle();
  }
  // Read only on purpose of the return type: tests that change the state fetch the object from its
  // provider, as the editing functions need it mutable.
  const LayoutEditorState& state() { return *rig.container().read(layoutEditorStateProvider); }
  ControllerLayoutHolder& holder() { return *rig.container().read(controllerLayoutHolderProvider); }

  // Members are destroyed from the bottom up, so the page goes before the environment and the
  // container it uses. Keep rig first and page last.
  CommandHostRig rig{GetParam()};
  platform::Subscription service;
  std::shared_ptr<RecordingTarget> target = std::make_shared<RecordingTarget>();
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<ProjectionPage> page;
};

TEST_P(ProjectionPageTest, FetchesSavesOnceWhenTheEditModeIsLeftThenFetchesAgain) {
  build();
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(fetchOf(6)));
  ASSERT_TRUE(page->editToggle()->isVisible());
  EXPECT_FALSE(page->palette()->isVisible());

  pressEditToggle();
  EXPECT_EQ(state().mode(), PageMode::edit);
  EXPECT_TRUE(page->editToggle()->config().selected);
  EXPECT_TRUE(page->palette()->isVisible());
  EXPECT_FALSE(page->unitChips()->isVisible());
  // m1 is placed, m3 is hidden from the projection: only m2 is offered.
  EXPECT_EQ(page->palette()->shownMappingIds(), std::vector<std::string>{"m2"});

  // An edit, and host news meanwhile, which neither fetch nor replace the edit.
  addControlForMapping(holder(), "m2", {70.9, 40}, [] { return "new"; });
  // The host's answer now differs and has no controls. If the page fetched again or replaced its
  // data, the check for two controls below would fail.
  rig.answerCompartmentData(compartment(R"({"gridSize":64})"));
  rig.container().update(host_api::projectionDataRevisionProvider, [](std::uint64_t r) { return r + 1; });
  settle();
  EXPECT_TRUE(page->palette()->shownMappingIds().empty());
  EXPECT_EQ(rig.takeCommands(0), std::vector<std::string>{});
  ASSERT_EQ(holder().layout()->controls.size(), 2u);

  pressEditToggle();
  EXPECT_EQ(state().mode(), PageMode::view);
  // Cutting the final two characters, "]}", opens the list so the new control can be appended and
  // the text closed again. Its drop at (70.9, 40) snaps to (64, 32): 70 is 2.19 grid steps and 40
  // is 1.25.
  const std::string edited =
      std::string(kLayout).substr(0, std::string(kLayout).size() - 2) +
      R"(,{"id":"new","mappings":["m2"],"shape":"circle","x":64,"y":32,"width":32,)"
      R"("height":32,"labelOne":{"position":"aboveTop","sizeConstrained":true,"angle":0},)"
      R"("labelTwo":{"position":"belowBottom","sizeConstrained":true,"angle":0}}]})";
  // The page asks again only once the host has answered the save.
  EXPECT_THAT(rig.takeCommands(2), ElementsAre(saveOf(6, edited), fetchOf(6)));
  EXPECT_FALSE(page->palette()->isVisible());
}

// Leaving edit mode saves even when nothing was edited. The saved text equals kLayout, so reading
// and writing a layout changes nothing in it.
TEST_P(ProjectionPageTest, UnchangedLayoutIsSavedOnceAsItCame) {
  build();
  rig.takeCommands(1);
  // The host reports that everything changed for the unit: in view mode the page asks again.
  rig.container().update(host_api::projectionDataRevisionProvider, [](std::uint64_t r) { return r + 1; });
  settle();
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(fetchOf(6)));
  pressEditToggle();
  pressEditToggle();
  EXPECT_THAT(rig.takeCommands(2), ElementsAre(saveOf(6, kLayout), fetchOf(6)));
}

TEST_P(ProjectionPageTest, TheHostsEverythingChangedAsksAgainForTheUnitShownAfterAFallBack) {
  // The route's unit is gone: the page shows the first unit, and the host's news about that unit
  // (not about the route's id) make it ask again.
  rig.container().set(host_api::currentUnitIdProvider, std::optional<std::int64_t>(99));
  build();
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(fetchOf(4)));
  const auto resubscribe = commandText("GetOccasionalUnitUpdates", "instanceId: 9");
  // The three units differ in kind: 99 is the route's id with no unit behind it, 6 exists but
  // isn't shown, and 4 is the one on screen. Only the last may cause a fetch.
  for (auto [unit, asksAgain] : {std::pair{99u, false}, std::pair{6u, false}, std::pair{4u, true}}) {
    SCOPED_TRACE(unit);
    generated::GetOccasionalUnitUpdatesReply reply;
    auto* update = reply.add_unitupdates();
    update->set_unitid(unit);
    update->set_everythinghaschanged(true);
    rig.pushUnitUpdates(reply);
    // Each reopens the subscription, so the next one goes down the new stream.
    std::vector<std::string> expected{resubscribe};
    if (asksAgain) expected.push_back(fetchOf(4));
    // The new subscription and the fetch start independently, so either may reach the host first
    // and the order is left open.
    EXPECT_THAT(rig.takeCommands(expected.size()), ::testing::UnorderedElementsAreArray(expected));
  }
}

TEST_P(ProjectionPageTest, AFailedFetchOrUnreadableLayoutCannotBeEdited) {
  // Three ways to end without usable data: no answer, valid JSON with an unknown shape, and text
  // that isn't JSON. The page treats them alike, with an error in the provider and no edit toggle,
  // so a layout that couldn't be read can't be overwritten from here.
  for (std::optional<std::string> answer :
       {std::optional<std::string>(),
        std::optional<std::string>(compartment(R"({"controls":[{"id":"a","shape":"oval"}]})")),
        std::optional<std::string>("{not json")}) {
    rig.answerCompartmentData(answer);
    app::testing::ErrorCapture errors;
    page.reset();
    // The container lives on between the rounds, so the revision is raised to have the next page
    // fetch the new answer and not reuse the result of the round before.
    rig.container().update(host_api::projectionDataRevisionProvider, [](std::uint64_t r) { return r + 1; });
    build();
    EXPECT_TRUE(rig.container().read(projectionDataProvider).hasError());
    EXPECT_FALSE(page->editToggle()->isVisible());
    rig.takeCommands(1);
  }
}

// The number in a label is the position in the list, not the unit id: units 4 and 6 become 1 and
// 2. A unit with an empty name shows its other text, "keys". The path, in contrast, uses the id.
TEST_P(ProjectionPageTest, UnitChipsNameUnitsAndNavigate) {
  build();
  auto chips = page->unitChips()->chips();
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[0]->label(), "Unit 1: Drum pads");
  EXPECT_EQ(chips[1]->label(), "Unit 2: keys");
  EXPECT_FALSE(chips[0]->isSelected());
  EXPECT_TRUE(chips[1]->isSelected());
  QTest::mouseClick(chips[1], Qt::LeftButton);  // the selected chip goes nowhere
  QTest::mouseClick(chips[0], Qt::LeftButton);
  EXPECT_EQ(target->paths, std::vector<QString>{"/instance/.current/unit/4/projection"});
  // The holder belongs to editing: it stays empty while the page only views, even though the data
  // has been fetched.
  EXPECT_FALSE(holder().content().has_value());

  // A route unit that is gone falls back to the first unit; no units: no data, the chooser disabled.
  rig.container().set(host_api::currentUnitIdProvider, std::optional<std::int64_t>(99));
  settle();
  EXPECT_EQ(rig.container().read(projectedUnitIdProvider), std::optional<std::uint32_t>(4));
  EXPECT_TRUE(page->unitChips()->chips()[0]->isSelected());
  rig.container().set(host_api::unitsProvider, std::vector<host_api::KnownUnit>{});
  settle();
  EXPECT_FALSE(page->unitChips()->isEnabled());
  EXPECT_FALSE(page->editToggle()->isVisible());
  // Having no units is a finished result and not an error. The provider does hold a value, and
  // that value is an empty optional, so the pointer and the optional are checked separately.
  const auto* none = rig.container().read(projectionDataProvider).valueOrNull();
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->has_value());
}

TEST_P(ProjectionPageTest, ATapOnTheViewerFlipsTheIntroInViewModeOnly) {
  build();
  ASSERT_TRUE(page->header()->isVisible());
  QTest::mouseClick(page->viewer(), Qt::LeftButton);
  EXPECT_FALSE(page->header()->isVisible());
  EXPECT_FALSE(page->introLabel()->isVisible());
  QTest::mouseClick(page->viewer(), Qt::LeftButton);
  EXPECT_TRUE(page->header()->isVisible());
  EXPECT_TRUE(page->introLabel()->isVisible());
  EXPECT_EQ(
      page->introLabel()->text().toStdString(),
      "This page can show visually how your controller is mapped.\nThis only works if you use virtual "
      "sources in the main compartment and connect them to virtual targets in the controller compartment!");
  // The click below is the same one that hid the header before; in edit mode it must leave the
  // header alone.
  pressEditToggle();
  QTest::mouseClick(page->viewer(), Qt::LeftButton);
  EXPECT_TRUE(page->header()->isVisible());
}

// A drag of `format` with `payload` over the palette, then dropped: whether the drop was taken.
bool dropOnPalette(PaletteView* palette, const char* format, const std::string& payload, bool* hovered) {
  // The events keep only a pointer to the data. That works with a local object because sendEvent
  // handles each event before it returns.
  QMimeData mime;
  mime.setData(format, QByteArray::fromStdString(payload));
  const QPoint at(palette->width() / 2, palette->height() / 2);
  QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(palette, &enter);
  *hovered = palette->isDropHovered();
  QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(palette, &drop);
  // sendEvent delivers the drop even if the enter was refused, which a real drag would not do. The
  // palette therefore has to judge both events itself, and the result is true only when it took
  // both.
  return drop.isAccepted() && enter.isAccepted();
}

TEST_P(ProjectionPageTest, ThePaletteTakesControlsBackExceptInMultiEdit) {
  build();
  // Taken before editing begins, as the colour to compare with during a hover.
  const QColor idle = page->palette()->backgroundColor();
  pressEditToggle();
  auto* palette = page->palette();
  bool hovered = false;
  EXPECT_FALSE(dropOnPalette(palette, kMappingIdMimeType, "m2", &hovered));
  EXPECT_FALSE(hovered);
  longPressControl(*rig.container().read(layoutEditorStateProvider), holder().layout()->controls[0]);
  EXPECT_FALSE(dropOnPalette(palette, kLayoutControlMimeType, "c1", &hovered));
  EXPECT_EQ(holder().layout()->controls.size(), 1u);
  // c1 is the only selected control, so tapping it empties the selection and brings back plain
  // edit mode, where the palette accepts controls.
  tapControl(*rig.container().read(layoutEditorStateProvider), holder().layout()->controls[0], "");
  // An enter without a drop, because the helper returns only after the drop, when the highlight is
  // already gone.
  QMimeData mime;
  mime.setData(kLayoutControlMimeType, "c1");
  QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(palette, &enter);
  EXPECT_NE(palette->backgroundColor(), idle);
  EXPECT_TRUE(dropOnPalette(palette, kLayoutControlMimeType, "c1", &hovered));
  EXPECT_TRUE(hovered);
  EXPECT_FALSE(palette->isDropHovered());
  EXPECT_TRUE(holder().layout()->controls.empty());
  settle();
  // Its mapping is offered again, in compartment order.
  EXPECT_EQ(palette->shownMappingIds(), (std::vector<std::string>{"m1", "m2"}));
}

// The row reports a choice but doesn't move its own selection. "One" is clicked first, yet the
// click on "Two" is still ignored as the selected chip, so the callback gets 1 and 3. Changing the
// selection is up to the owner.
TEST(ChoiceChips, SelectionAndCallback) {
  auto env = ui_kit::UiEnvironment::forTests();
  std::vector<int> chosen;
  const std::vector<Choice<int>> choices{
      {"One", 1, std::nullopt}, {"Two", 2, std::nullopt}, {"Three", 3, std::nullopt}};
  ChoiceChipRow<int> row(*env, choices, 2, [&](const int& v) { chosen.push_back(v); });
  row.resize(400, 40);
  row.show();
  std::vector<bool> selected;
  for (auto* chip : row.chips()) selected.push_back(chip->isSelected());
  EXPECT_EQ(selected, (std::vector<bool>{false, true, false}));
  for (auto* chip : row.chips()) QTest::mouseClick(chip, Qt::LeftButton);
  EXPECT_EQ(chosen, (std::vector<int>{1, 3}));
  // Without a callback nothing can be chosen.
  ChoiceChipRow<int> fixed(*env, choices, 5, {});
  // The value 5 matches no choice, so no chip starts out selected.
  fixed.show();
  for (auto* chip : fixed.chips()) {
    EXPECT_FALSE(chip->isSelected());
    EXPECT_FALSE(chip->isTappable());
  }
}

// Searches all descendants by object name and gives null when there is none. The tests use that
// null to show that a row is missing from the menu in the current mode, so the object names are
// part of what they rely on.
template <class W>
W* menuWidget(QMenu* menu, const char* name) {
  return menu->findChild<W*>(QString::fromLatin1(name));
}
QAction* menuAction(QMenu* menu, const char* name) {
  for (auto* a : menu->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

TEST_P(ProjectionPageTest, SettingsMenuChangesTheStoredSettings) {
  build();
  auto& c = rig.container();
  // Reads the provider again on each call, so a check sees the stored settings after the click and
  // not an earlier copy. start is such a copy, kept for comparison.
  const auto projection = [&] { return c.read(ui_kit::settingsStateProvider).knobwireProjectionSettings; };
  const auto start = projection();
  {
    std::unique_ptr<QMenu> menu(buildProjectionSettingsMenu(*env, c, page.get()));
    EXPECT_EQ(menuWidget<QWidget>(menu.get(), "gridRow"), nullptr);
    // The action steps through the appearances in a circle: the first trigger gives filled, and
    // the fourth is back at the beginning.
    for (int i = 0; i < 4; ++i) {
      menuAction(menu.get(), "controlColoring")->trigger();
      if (i == 0) {
        EXPECT_EQ(projection().controlAppearance, model::ControlAppearance::filled);
      }
    }
    EXPECT_EQ(projection().controlAppearance, start.controlAppearance);
    menuAction(menu.get(), "controlBorderStyle")->trigger();
    EXPECT_EQ(projection().borderStyle, model::ControlBorderStyle::solid);
    // One click more than needed: seven single steps from 14 would give 7, but the size stops at
    // 8.
    for (int i = 0; i < 7; ++i) menuWidget<QToolButton>(menu.get(), "fontSizeDecrease")->click();
    EXPECT_EQ(projection().fontSize, 8);  // 14 down to 8, never below
    menuWidget<QToolButton>(menu.get(), "fontSizeIncrease")->click();
    EXPECT_EQ(projection().fontSize, 9);
  }
  pressEditToggle();
  // The menu's content is chosen from the mode when it is built, so it has to be built again after
  // the switch to edit mode.
  std::unique_ptr<QMenu> menu(buildProjectionSettingsMenu(*env, c, page.get()));
  EXPECT_EQ(menuAction(menu.get(), "controlColoring"), nullptr);
  auto* grid = menuWidget<QCheckBox>(menu.get(), "gridEnabled");
  ASSERT_NE(grid, nullptr);
  // The grid size is already at its minimum of 32, so this click changes nothing; two steps up
  // then give 96.
  menuWidget<QToolButton>(menu.get(), "gridSizeDecrease")->click();
  EXPECT_EQ(holder().layout()->gridSize, 32);
  menuWidget<QToolButton>(menu.get(), "gridSizeIncrease")->click();
  menuWidget<QToolButton>(menu.get(), "gridSizeIncrease")->click();
  EXPECT_EQ(holder().layout()->gridSize, 96);
  grid->click();
  EXPECT_FALSE(projection().gridEnabled);
  // The menu is never opened here, so isVisible() would be false for each of its widgets.
  // isHidden() tells whether this one was hidden explicitly.
  EXPECT_TRUE(menuWidget<QToolButton>(menu.get(), "gridSizeIncrease")->isHidden());
  // The argument doesn't cap the result: asked for 0, the call still returns the one fetch from
  // build(). Neither the settings nor the grid changes sent a command.
  EXPECT_EQ(rig.takeCommands(0).size(), 1u);  // only the first fetch
}

TEST_P(ProjectionPageTest, ScreenshotsInViewAndEditMode) {
  if (qEnvironmentVariableIsEmpty("VORNAKIT_TEST_OUTPUT")) GTEST_SKIP() << "no output folder";
  // A small controller: a row of knobs over a row of pads, one mapping still in the palette.
  std::string controls;
  // The columns are 64 apart and 48 wide, at x = 0, 64, 128 and 192. Knobs take the default y of 0
  // and pads sit at 96. The controls all use m1, so m2 remains for the palette, and members left
  // out of the JSON take their defaults.
  for (int i = 0; i < 4; ++i) {
    controls += std::string(i ? "," : "") + R"({"id":"k)" + std::to_string(i) +
                R"(","mappings":["m1"],"x":)" + std::to_string(i * 64) + R"(,"width":48})";
    controls += R"(,{"id":"p)" + std::to_string(i) + R"(","mappings":["m1"],"shape":"rectangle","x":)" +
                std::to_string(i * 64) + R"(,"y":96,"width":48,"height":48})";
  }
  rig.answerCompartmentData(compartment(R"({"controls":[)" + controls + "]}"));
  for (auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    build();
    const QString suffix = brightness == ui_kit::Brightness::light ? "light" : "dark";
    const QString transport = GetParam() == Transport::grpc ? "" : "-embedded";
    if (!transport.isEmpty()) return;  // one set of pictures is enough
    EXPECT_FALSE(app::testing::saveScreenshot(page.get(), "projection-page-view-" + suffix).isEmpty());
    pressEditToggle();
    EXPECT_FALSE(app::testing::saveScreenshot(page.get(), "projection-page-edit-" + suffix).isEmpty());
    // Back to view mode, because the editor state lives in the container and would otherwise carry
    // edit mode over to the page of the next brightness.
    pressEditToggle();
  }
}

// Runs each TEST_P above once per transport, so the page must send the same commands over both.
// The plain ChoiceChips test needs no host and runs once.
INSTANTIATE_TEST_SUITE_P(BothTransports, ProjectionPageTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::controllers::projection

// The column header cell over the gRPC and the embedded test host: the exact commands of its menu, its
// stop button, its MIDI-trigger label and its status lights; what it shows and how it follows the
// column, its track, the selection and the learn target in place. Also the cell indicator button's
// look and the track display name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "generated/commands.pb.h"
#include "host_api/addresses.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/requests.h"
#include "host_api/track_state_registry.h"
#include "matrix/cell_trigger_button.h"
#include "matrix/column_header_cell.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/page_views.h"
#include "matrix/support/command_host_rig.h"
#include "matrix/track_display_name.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/text_entry_dialog.h"

namespace vornakit::matrix {
namespace {

using app::testing::openDialogs;
using app::testing::waitUntil;
using std::chrono::milliseconds;
using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui_kit::SelectionStatus;

// More than one pass, because handling an event can post another one. It does not wait, so it
// suits updates inside the process but not answers of the host.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Delivers the event straight to the widget and returns once it has been handled, without going
// through the window system.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // On a release the left button is the one that changed, but it is no longer among the buttons
  // held down.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(w, &event);
}
// No time passes between press and release, so whether two clicks count as one double click is up
// to the test's clock.
void click(QWidget* w, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  sendMouse(w, QEvent::MouseButtonPress, pos, modifiers);
  sendMouse(w, QEvent::MouseButtonRelease, pos, modifiers);
}
// As a real double click arrives: press, release, double-click, release.
void doubleClick(QWidget* w, QPoint pos) {
  click(w, pos);
  sendMouse(w, QEvent::MouseButtonDblClick, pos);
  sendMouse(w, QEvent::MouseButtonRelease, pos);
}

// An empty track means that the column has no track of its own.
model::Column column(const char* id, std::optional<std::string> name, std::optional<std::string> track) {
  model::Column c;
  c.id = id;
  c.name = std::move(name);
  c.clipPlaySettings.track = std::move(track);
  return c;
}

// Drums (own name, track t1), an unnamed column on "Synths" (t2), and one with neither.
model::Matrix sampleMatrix() {
  model::Matrix m;
  auto drums = column("c0", "Drums", "t1");
  // These settings are not the ones most tests change. A command that lost one of them on the way
  // would differ from the expected text.
  drums.clipPlaySettings.followsScene = true;
  drums.clipPlaySettings.velocitySensitivity = 0.25;
  drums.clipRecordSettings.track = "t9";
  m.columns = std::vector{drums, column("c1", std::nullopt, "t2"), column("c2", std::nullopt, std::nullopt)};
  m.rows = std::vector<model::Row>(2);
  return m;
}

// The expected text of a column command. The matrix id is 9 whichever transport the test runs on.
std::string columnTrigger(std::int64_t index, const char* action) {
  return commandText("TriggerColumn", "columnAddress { matrixId: 9 columnIndex: " + std::to_string(index) +
                                          " } action: " + action);
}

// Builds the expected text with the same request and JSON functions the application has, so a test
// compares the settings sent and not how JSON is written.
std::string columnSettingsSent(std::int64_t index, const model::ColumnSettings& settings) {
  return commandText(
      host_api::setColumnSettingsRequest(host_api::fullColumnAddress(9, index), model::toJsonText(settings)));
}

// A column without a row stands for the column itself, not for one of its slots.
host_api::MatrixSelection columnSelected(std::int64_t index) {
  return host_api::CellSelection{index, std::nullopt};
}
// Neither column nor row, which stands for the matrix as a whole.
host_api::MatrixSelection nothingSelected() {
  return host_api::CellSelection{};
}

// Puts a header cell on each column of the sample matrix, connected to a command host over the
// transport given as the parameter. Tests act on the cells with mouse events, move the manual
// clock where a click waits for a possible second one, and then compare the commands that reached
// the host.
class HeaderCells : public ::testing::TestWithParam<Transport> {
 protected:
  void SetUp() override {
    auto settings = env->uiSettings();
    // Switched on before the cells are made, so that their MIDI-trigger labels are visible from
    // the start.
    settings.showMappings = true;
    env->settings.set(settings);
    auto& c = rig.container();
    grid = host_api::deriveMatrixGrid(sampleMatrix());
    c.set(host_api::matrixGridProvider, grid);
    registry = c.read(host_api::trackStateRegistryProvider);
    // The registry has the list of tracks and, apart from it, a state for each track. The cells
    // are given the single state, so both are filled with the same data.
    registry->tracks.set({{"t1", {0, "Drum bus", 0}}, {"t2", {1, "Synths", 0}}});
    registry->trackStateFor("t1").info.set(host_api::TrackInfo{0, "Drum bus", 0});
    registry->trackStateFor("t2").info.set(host_api::TrackInfo{1, "Synths", 0});
    for (auto& entry : grid->columns()) {
      const auto& track = entry.settings.value().clipPlaySettings.track;
      // The third column has no track and gets a null state.
      auto* state = track ? &registry->trackStateFor(*track) : nullptr;
      cells.push_back(std::make_unique<ColumnHeaderCell>(*env, c, entry, state));
      cells.back()->resize(160, 50);
      cells.back()->show();
    }
    settle();
  }
  void TearDown() override {
    // A test that failed halfway can leave its dialog open, and openDialogs would find it again in
    // the next test.
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    settle();
  }
  // The cast relies on the test environment having a manual clock. Time then moves with advance()
  // alone, so the click tests need not really wait.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  milliseconds interval() const { return milliseconds(QApplication::doubleClickInterval()); }
  // Waits up to 2 s for the dialog and returns the last one in the list, or null if none has
  // opened; callers check for null before they use it.
  ui_kit::TextEntryDialog* renameDialog() {
    waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }, std::chrono::seconds(2));
    const auto all = openDialogs<ui_kit::TextEntryDialog>();
    return all.empty() ? nullptr : all.back();
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  // Kept here as well as in the provider. The column entries the cells were built on stay alive
  // even when a test puts another grid into the provider.
  std::shared_ptr<host_api::MatrixGrid> grid;
  std::shared_ptr<host_api::TrackStateRegistry> registry;
  // Declared last, so the cells are destroyed before the grid, the registry and the environment
  // they were built on.
  std::vector<std::unique_ptr<ColumnHeaderCell>> cells;
};

TEST_P(HeaderCells, MenuHasTheNineEntriesInOrderEachSendingExactlyItsCommand) {
  // The last column: "Insert column right" inserts one past it.
  auto& cell = *cells[2];
  // Built without a parent, so the unique_ptr is its one owner.
  std::unique_ptr<QMenu> menu(cell.buildMenu(nullptr));
  const auto actions = menu->actions();
  // The menu shows text and state; the help items are read from the entries behind it. Both are
  // matched to the cases by position.
  const auto entries = columnMenuEntries({*env, rig.container(), &cell}, 2);
  struct Case {
    const char* text;
    const char* topic;
    // The commands expected from this entry, in full; empty for the entry that opens a dialog.
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"Rename column or track...", "column/rename-column-or-track", {}},
      {"Duplicate column", "column/duplicate", {columnTrigger(2, "TRIGGER_COLUMN_ACTION_DUPLICATE")}},
      {"Insert column left", "column/insert-column-left", {columnTrigger(2, "TRIGGER_COLUMN_ACTION_INSERT")}},
      {"Insert column right",
       "column/insert-column-right",
       {columnTrigger(3, "TRIGGER_COLUMN_ACTION_INSERT")}},
      {"Insert column for each selected track",
       "column/insert-column-for-each-selected-track",
       {columnTrigger(2, "TRIGGER_COLUMN_ACTION_INSERT_FOR_EACH_SELECTED_TRACK")}},
      {"Remove column", "column/remove", {columnTrigger(2, "TRIGGER_COLUMN_ACTION_REMOVE")}},
      {"Remove column (keep track)",
       "column/remove-keep-track",
       {columnTrigger(2, "TRIGGER_COLUMN_ACTION_REMOVE_WITHOUT_TRACK")}},
      {"Export column to arrangement",
       "column/export-to-arrangement",
       {columnTrigger(2, "TRIGGER_COLUMN_ACTION_EXPORT_TO_ARRANGEMENT")}},
      {"Export column to clipboard as Lua",
       "column/export-to-clipboard-as-lua",
       {columnTrigger(2, "TRIGGER_COLUMN_ACTION_EXPORT_TO_CLIPBOARD")}},
  };
  // The loop below indexes both lists by case, so a wrong length has to end the test here.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(cases.size()));
  ASSERT_EQ(entries.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.text);
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), c.text);
    EXPECT_TRUE(actions[static_cast<qsizetype>(i)]->isEnabled());
    ASSERT_TRUE(entries[i].helpItem);
    EXPECT_EQ(entries[i].helpItem->key, (ui_kit::HelpKey{"rondelay", c.topic}));
    if (i == 0) continue;  // the dialog, below
    actions[static_cast<qsizetype>(i)]->trigger();
    // Comparing the whole list finds a second command as well as a wrong one.
    EXPECT_EQ(rig.takeCommands(c.sent.size()), c.sent);
  }
  EXPECT_EQ(
      entries[0].helpItem->description,
      "Renames this column of the associated track.\n\nIf the track associated with this column is not "
      "associated with any other column, the track will be renamed. In all other cases, the column itself.");
  EXPECT_EQ(entries[8].helpItem->description, "Exports the column to the clipboard as Lua code.");

  // A column without a track of its own is renamed itself.
  actions[0]->trigger();
  auto* dialog = renameDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename column");
  dialog->field()->setText("Pads");
  // Return in the text field accepts the dialog, and with that the command is sent.
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  app::testing::pumpFor(milliseconds(50));  // the answer arrives through the event loop
  // The expected command holds all settings of the column with the name alone changed, because the
  // request replaces the settings as a whole.
  auto renamed = grid->columns()[2].settings.value();
  renamed.name = "Pads";
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(columnSettingsSent(2, renamed)));

  // Once the grid no longer has the column, its menu sends nothing.
  rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(model::Matrix{}));
  // The action comes from the menu built while the column still existed, just as a menu stays open
  // while the matrix changes under it.
  actions[1]->trigger();
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(HeaderCells, StopButtonStopsOnAClickAndOnlyPanicsOnADoubleClick) {
  auto* stop = cells[1]->stopButton();
  const QPoint centre = stop->rect().center();
  click(stop, centre);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());  // a double click may still come
  // Once the double-click interval has run out, the click counts as a single one and the stop goes
  // out.
  clock().advance(interval());
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(columnTrigger(1, "TRIGGER_COLUMN_ACTION_STOP")));

  doubleClick(stop, centre);
  // Two intervals, so that a stop still waiting from the first press would have gone out by now
  // and would stand beside the panic.
  clock().advance(interval() * 2);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(columnTrigger(1, "TRIGGER_COLUMN_ACTION_PANIC")));
  EXPECT_EQ(cells[1]->stopButton()->config().helpItem->title, "Stop column");
}

TEST_P(HeaderCells, MidiTriggerLabelLearnsOnAPressAndRemovesWithControl) {
  auto* label = cells[0]->midiTriggerLabel();
  ASSERT_TRUE(label->isVisible());
  // No clock is moved here: the label acts at once and does not wait for a second click.
  click(label, label->rect().center());
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(columnTrigger(0, "TRIGGER_COLUMN_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")));
  click(label, label->rect().center(), Qt::ControlModifier);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(columnTrigger(0, "TRIGGER_COLUMN_ACTION_REMOVE_SIMPLE_MAPPING")));
  // Neither selects the column.
  clock().advance(interval());
  EXPECT_EQ(rig.container().read(host_api::cellSelectionProvider), nothingSelected());
}

TEST_P(HeaderCells, StatusLightsInvertExactlyTheirFlagAndKeepTheRest) {
  auto* lights = cells[0]->statusLights();
  EXPECT_FALSE(lights->exclusive()->isLit());
  // Lit because the sample gives Drums the flag for following scenes, while exclusive is left at
  // its default.
  EXPECT_TRUE(lights->followScenes()->isLit());
  EXPECT_TRUE(lights->overrides()->isLit());
  const auto before = grid->columns()[0].settings.value();
  auto exclusive = before;
  exclusive.clipPlaySettings.exclusive = true;
  // Starts again from the settings before the first click. The grid has not been updated by then,
  // so the second command must not contain the first change.
  auto unfollowed = before;
  unfollowed.clipPlaySettings.followsScene = false;

  click(lights->exclusive(), lights->exclusive()->rect().center());
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(columnSettingsSent(0, exclusive)));
  click(lights->followScenes(), lights->followScenes()->rect().center());
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(columnSettingsSent(0, unfollowed)));
  // This light only shows a state; a click on it sends nothing.
  click(lights->overrides(), lights->overrides()->rect().center());
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  // The view waits for the host's update.
  EXPECT_FALSE(lights->exclusive()->isLit());
}

TEST_P(HeaderCells, LabelTapSelectsTheColumnAndDoubleTapRenamesInstead) {
  auto& cell = *cells[1];
  auto& container = rig.container();
  click(cell.label(), cell.label()->rect().center());  // as a real click: the label passes it on
  EXPECT_EQ(container.read(host_api::cellSelectionProvider),
            nothingSelected());  // waits for a double tap
  // The single tap takes effect when the time for a second one is over.
  clock().advance(interval());
  EXPECT_EQ(container.read(host_api::cellSelectionProvider), columnSelected(1));
  settle();
  EXPECT_EQ(cell.selectionStatus(), SelectionStatus::selected);
  // A selected column marks the headers of the other columns too, in the weaker form.
  EXPECT_EQ(cells[0]->selectionStatus(), SelectionStatus::axisSelected);

  // The track t2 is the column's own: a double tap renames the track, and selects nothing.
  container.set(host_api::cellSelectionProvider, nothingSelected());
  // The first press of a double tap looks like a single tap. It must be dropped once the second
  // one comes, or the column would be selected as well.
  doubleClick(cell.label(), cell.label()->rect().center());
  clock().advance(interval() * 2);
  auto* dialog = renameDialog();
  ASSERT_NE(dialog, nullptr);
  // No other column has t2 as its track, so the track is renamed and not the column.
  EXPECT_EQ(dialog->windowTitle(), "Rename track");
  dialog->field()->setText("Strings");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  app::testing::pumpFor(milliseconds(50));  // the answer arrives through the event loop
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("SetTrackName",
                                      R"(trackAddress { matrixId: 9 trackId: "t2" } name: "Strings")")));
  // Checked after two intervals and the dialog, so a tap that was merely delayed would show.
  EXPECT_EQ(container.read(host_api::cellSelectionProvider), nothingSelected());

  // The label's own help shows over it; the cell's elsewhere.
  ASSERT_NE(ui_kit::HelpHover::of(cell.label()), nullptr);
  EXPECT_EQ(ui_kit::HelpHover::of(cell.label())->item().title, "Column label");
  EXPECT_EQ(ui_kit::HelpHover::of(cell.label())->item().level, 3);
  EXPECT_EQ(ui_kit::HelpHover::of(&cell)->item().title, "Column cell");
  EXPECT_EQ(ui_kit::HelpHover::of(&cell)->item().level, std::nullopt);

  // A press beside the label selects nothing.
  click(&cell, cell.stopButton()->geometry().bottomRight() + QPoint(2, -2));
  clock().advance(interval());
  EXPECT_EQ(container.read(host_api::cellSelectionProvider), nothingSelected());
}

TEST_P(HeaderCells, FollowNameTrackSelectionAndLearnTargetInPlace) {
  EXPECT_EQ(cells[0]->labelText(), "Drums");
  EXPECT_EQ(cells[1]->labelText(), "Synths");
  EXPECT_EQ(cells[2]->labelText(), "-");
  // Kept to check later that the label is updated and not replaced by a new one.
  QWidget* label = cells[1]->label();

  auto& c1 = grid->columns()[1];
  auto named = c1.settings.value();
  named.name = "Lead";
  c1.settings.set(named);
  // The track of the first column gets a new name, which must not show as long as the column has
  // its own.
  registry->trackStateFor("t1").info.set(host_api::TrackInfo{0, "Beats", 0});
  // Read without running the event loop: names reach the label within set() itself.
  EXPECT_EQ(cells[1]->labelText(), "Lead");
  EXPECT_EQ(cells[0]->labelText(), "Drums");  // its own name wins
  named.name.reset();
  // Without a name of its own the column goes back to showing its track's name, which the next
  // line changes.
  c1.settings.set(named);
  registry->trackStateFor("t2").info.set(host_api::TrackInfo{1, "Pads", 0});
  EXPECT_EQ(cells[1]->labelText(), "Pads");
  EXPECT_EQ(cells[1]->label(), label);

  auto& container = rig.container();
  container.set(
      host_api::learnTargetProvider,
      std::optional{model::SimpleMappingTarget{model::SimpleMappingTarget::TriggerColumn{{.index = 2}, {}}}});
  // The learn target and the selection come through providers, and the cells take them up in the
  // event loop, unlike the names above.
  settle();
  EXPECT_FALSE(cells[1]->isLearning());
  EXPECT_TRUE(cells[2]->isLearning());
  // White on the learning red; the others keep the quiet mapping colour.
  EXPECT_EQ(cells[2]->midiTriggerLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  // The alpha is stored as an integer, so it comes back as nearly 0.3 and not exactly.
  EXPECT_NEAR(cells[1]->midiTriggerLabel()->palette().color(QPalette::WindowText).alphaF(), 0.3, 0.01);
  // A slot in column 2 is being learned, which is a different target from the column's own
  // trigger, so the header stops showing it.
  container.set(host_api::learnTargetProvider,
                std::optional{model::SimpleMappingTarget{
                    model::SimpleMappingTarget::TriggerSlot{{.columnIndex = 2, .rowIndex = 0}, {}}}});
  settle();
  EXPECT_FALSE(cells[2]->isLearning());

  container.set(host_api::cellSelectionProvider,
                host_api::MatrixSelection{host_api::CellSelection{std::int64_t{2}, std::int64_t{1}}});
  settle();
  // The selected slot is in column 2, so that header is marked as its axis while the header of
  // column 0 is not.
  EXPECT_EQ(cells[2]->selectionStatus(), SelectionStatus::axisSelected);
  EXPECT_EQ(cells[0]->selectionStatus(), SelectionStatus::unselected);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, HeaderCells, ::testing::Values(Transport::grpc, Transport::embedded),
                         test::transportTestName);

// The index passed in is 2 throughout. A column of 2 with no row is the header itself, whereas a
// row of 2 with no column has to be told apart from it.
TEST(ColumnHeaderSelection, SelectedForTheColumnAloneAxisForItsSlotsOtherColumnsAndTheMatrix) {
  using host_api::CellSelection;
  using host_api::MatrixSelection;
  struct Case {
    MatrixSelection selection;
    SelectionStatus status;  // of the header of column 2
  };
  const std::vector<Case> cases = {
      {CellSelection{2, std::nullopt}, SelectionStatus::selected},
      {CellSelection{2, 0}, SelectionStatus::axisSelected},             // a slot of this column
      {CellSelection{0, std::nullopt}, SelectionStatus::axisSelected},  // another column
      {CellSelection{}, SelectionStatus::axisSelected},                 // the matrix
      {CellSelection{0, 2}, SelectionStatus::unselected},               // a slot of another column
      {CellSelection{std::nullopt, 2}, SelectionStatus::unselected},    // a row
      {host_api::TrackSelection{"t2"}, SelectionStatus::unselected},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The cases have no names, so the index says which one has failed.
    SCOPED_TRACE(i);
    EXPECT_EQ(columnHeaderSelectionStatus(cases[i].selection, 2), cases[i].status);
  }
}

TEST(ColumnLabelText, OwnNameThenTrackNameThenDash) {
  model::ColumnSettings named;
  named.name = "Bass";
  const host_api::TrackInfo track{4, "Bass bus", 0};
  EXPECT_EQ(columnLabelText(named, track), "Bass");
  EXPECT_EQ(columnLabelText(named, std::nullopt), "Bass");
  // Settings without a name leave the choice to the track; without a track either, the dash
  // remains.
  EXPECT_EQ(columnLabelText({}, track), "Bass bus");
  EXPECT_EQ(columnLabelText({}, std::nullopt), "-");
}

TEST(TrackDisplayName, TheNameOrTheTrackNumberCountedFromOne) {
  struct Case {
    std::int64_t index;
    std::string name;
    QString shown;
  };
  // Only an empty name is replaced, by the index plus one: 4 gives Track 5. A single space is a
  // name, and markup comes back unchanged.
  for (const auto& c : std::vector<Case>{{4, "", "<Track 5>"},
                                         {0, "", "<Track 1>"},
                                         {0, "Drums", "Drums"},
                                         {11, " ", " "},
                                         {2, "<b>x</b>", "<b>x</b>"}}) {
    SCOPED_TRACE(c.shown.toStdString());
    EXPECT_EQ(trackDisplayName(c.index, c.name), c.shown);
  }
}

TEST(StatusLight, KeepsItsSizeLitOrNotShrinksToItsPlaceAndActsAndHelpsUnlit) {
  auto env = ui_kit::UiEnvironment::forTests();
  // Counted by reference from the callback, so it has to outlive the light.
  int presses = 0;
  StatusLight light(*env, ui_kit::Icon::followScenes, followScenesHelp(), [&] { ++presses; });
  // At its preferred size the light does not have to shrink, which gives the measures the later
  // ones are compared with.
  light.resize(light.sizeHint());
  light.show();
  const auto size = light.sizeHint();
  const auto background = light.backgroundRect();
  // With a scaling of 1 this is 14 + 4 + 8 = 26 pixels. The background leaves out the space of 4
  // on either side and is 18 wide.
  const double natural = env->scaled(14) + 2 * 2 + 2 * 4;  // icon, padding, space
  EXPECT_DOUBLE_EQ(light.fitScale(), 1.0);
  EXPECT_DOUBLE_EQ(background.width(), natural - 8);
  EXPECT_DOUBLE_EQ(background.center().x(), size.width() / 2.0);
  // Taken to show that lighting up changes the picture, while size and background rectangle stay
  // the same and nothing moves in the row.
  const QImage unlit = light.grab().toImage();
  light.setLit(true);
  EXPECT_EQ(light.sizeHint(), size);
  EXPECT_EQ(light.backgroundRect(), background);
  EXPECT_NE(light.grab().toImage(), unlit);

  light.setLit(false);
  // Pressed while unlit: the light can be used to switch its flag on, not just off.
  click(&light, light.rect().center());
  EXPECT_EQ(presses, 1);
  auto* hover = ui_kit::HelpHover::of(&light);
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->item().title, "Follow scenes");
  EXPECT_EQ(hover->item().level, 3);

  // A smaller place: everything shrinks alike, still centred.
  light.resize(12, 16);
  // The width of 12 is what limits it: 12 / 26 is about 0.46, so the background shrinks from 18 to
  // about 8.3 pixels.
  EXPECT_DOUBLE_EQ(light.fitScale(), 12 / natural);
  EXPECT_DOUBLE_EQ(light.backgroundRect().width(), background.width() * 12 / natural);
  // Half of the height of 16, so what has shrunk stays in the middle.
  EXPECT_DOUBLE_EQ(light.backgroundRect().center().y(), 8);
}

}  // namespace
}  // namespace vornakit::matrix

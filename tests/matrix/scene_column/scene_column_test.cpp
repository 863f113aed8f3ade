// The scene column over the gRPC and the embedded test host: the row and matrix menus entry by entry,
// the cells' buttons, taps, double taps and learn labels, "Add row", row drops and the master output
// cell's commands, each checked against exactly what the host received.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/grid_scroll_state.h"
#include "matrix/master_output_cell.h"
#include "matrix/scene_cell_model.h"
#include "matrix/scene_cells.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/text_entry_dialog.h"

namespace vornakit::matrix {
namespace {

using app::testing::openDialogs;
using app::testing::pumpFor;
using app::testing::waitUntil;
using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a matrix of two columns and the given number of rows. Ids count from zero and names from
// one, so row 2 is "r2", "Scene 3". The two trailing fields stay empty and come back as nulls in
// the JSON that a rename sends.
model::Matrix matrixWithRows(int rows) {
  model::Matrix m;
  m.columns = std::vector<model::Column>(2);
  (*m.columns)[0].id = "c0";
  (*m.columns)[1].id = "c1";
  // Set even for zero rows, so an empty matrix has a row list that is present and empty rather
  // than absent.
  m.rows = std::vector<model::Row>();
  for (int r = 0; r < rows; ++r)
    m.rows->push_back(
        {"r" + std::to_string(r), "Scene " + std::to_string(r + 1), std::nullopt, std::nullopt});
  return m;
}

// The expected text of a TriggerRow command. The row index is zero-based, unlike the names and
// numbers on the cells, and matrix id 9 has to match the one the cells address.
std::string rowCommand(std::int64_t row, const char* action) {
  return commandText("TriggerRow",
                     "rowAddress { matrixId: 9 rowIndex: " + std::to_string(row) + " } action: " + action);
}
std::string matrixCommand(const char* action) {
  return commandText("TriggerMatrix", std::string("matrixId: 9 action: ") + action);
}
// The column index is fixed at 0 because the matrix menu, the one user of this helper, sends both
// of its column commands to column 0.
std::string columnCommand(const char* action) {
  return commandText("TriggerColumn",
                     std::string("columnAddress { matrixId: 9 columnIndex: 0 } action: ") + action);
}

// Runs every TEST_P below once per transport. Widgets read their state from the rig's container,
// commands are collected by the rig, and delays run on a manual clock, so a test sets providers,
// pumps the event loop, makes a gesture and then takes exactly the commands it expects.
class SceneColumn : public ::testing::TestWithParam<Transport> {
 protected:
  // Mappings are switched on before a test builds its cells, as several tests click the learn
  // labels on them.
  SceneColumn() {
    auto settings = env->uiSettings();
    settings.showMappings = true;
    env->settings.set(settings);
  }
  platform::ProviderContainer& container() { return rig.container(); }
  // The cast is unchecked and holds because env comes from forTests(). Code that gives the fixture
  // another environment has to keep a ManualClock in it.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  // Replaces the whole grid rather than editing it, then pumps briefly so that widgets already
  // listening can catch up before the test looks at them.
  void setRows(int rows) {
    container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixWithRows(rows)));
    pumpFor(std::chrono::milliseconds(5));
  }
  // Reads the current settings, changes two flags and writes everything back, so the other
  // settings keep their values.
  void setSceneSettings(bool showScenePane, bool showMainOutput) {
    auto settings = container().read(ui_kit::settingsStateProvider);
    settings.rondelay.showScenePane = showScenePane;
    settings.rondelay.showMainOutput = showMainOutput;
    container().set(ui_kit::settingsStateProvider, settings);
    pumpFor(std::chrono::milliseconds(5));
  }
  // A list of `rows` rows, 40 high, in a column 300 high.
  std::unique_ptr<SceneRowList> showList(int rows) {
    // The rows go in before the list is built, so it starts out with them. The tests count on the
    // geometry set here: 40 high plus a gap of 1 puts row n at y = n * 41.
    setRows(rows);
    auto list = std::make_unique<SceneRowList>(*env, container(), scroll);
    list->resize(240, 300);
    list->setRowHeight(40);
    list->show();
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    return list;
  }
  // Waits up to two seconds for a rename dialog and returns the last one listed. It gives null
  // when none has opened, so callers assert on the result before using it.
  ui_kit::TextEntryDialog* textDialog() {
    waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }, std::chrono::seconds(2));
    auto all = openDialogs<ui_kit::TextEntryDialog>();
    return all.empty() ? nullptr : all.back();
  }
  // Sends a complete first tap ahead of the double-click event, as a real double click does. The
  // widget therefore has a pending single tap that it must drop, which is what the callers check.
  void doubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
  }
  // Steps one millisecond past the interval on the manual clock, so a held single tap comes due
  // without any real waiting.
  void afterDoubleClickInterval() {
    clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 1));
  }

  // Must stay ahead of scroll, whose initializer uses env's clock. Members are built in order of
  // declaration and destroyed in reverse, so the environment also outlives the scroll state.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  GridScrollState scroll{env->clock()};
};

// Checks labels, help keys and order together, then triggers the entries one by one. Position
// matters here: the later steps pick entries by index, so a new or moved entry shifts them all.
TEST_P(SceneColumn, TheRowMenuHasItsElevenEntriesInOrderAndEachSendsItsCommand) {
  setRows(4);
  QWidget view;
  auto entries = rowMenuEntries({*env, container(), &view}, 2);
  std::vector<std::pair<QString, QString>> shown;
  for (const auto& e : entries) shown.emplace_back(e.label, e.helpItem->key->path);
  EXPECT_THAT(shown, ElementsAre(std::pair{"Rename row...", "row/rename"},
                                 std::pair{"Build scene from currently playing clips",
                                           "row/build-scene-from-currently-playing-clips"},
                                 std::pair{"Copy row", "row/copy"}, std::pair{"Cut row", "row/cut"},
                                 std::pair{"Paste row", "row/paste"}, std::pair{"Clear row", "row/clear"},
                                 std::pair{"Duplicate row", "row/duplicate"},
                                 std::pair{"Insert row above", "row/insert-row-above"},
                                 std::pair{"Insert row below", "row/insert-row-below"},
                                 std::pair{"Remove row", "row/remove"},
                                 std::pair{"Export row to arrangement", "row/export-to-arrangement"}));
  for (const auto& e : entries) EXPECT_EQ(e.helpItem->key->scope, "rondelay");
  EXPECT_EQ(
      entries[1].helpItem->description,
      "Takes all clips that are currently playing in scene-following columns and copies them to this row. In "
      "other words, it takes a snapshot of what is currently playing and pastes it into this row.");

  // Starts with the second menu entry, because renaming opens a dialog instead of sending at once.
  // Entry i therefore belongs to expected[i - 1]. For row 2, inserting above sends index 2 and
  // inserting below sends index 3.
  const std::vector<std::string> expected = {
      rowCommand(2, "TRIGGER_ROW_ACTION_BUILD_SCENE_FROM_PLAYING_SLOTS"),
      rowCommand(2, "TRIGGER_ROW_ACTION_COPY"),
      rowCommand(2, "TRIGGER_ROW_ACTION_CUT"),
      rowCommand(2, "TRIGGER_ROW_ACTION_PASTE"),
      rowCommand(2, "TRIGGER_ROW_ACTION_CLEAR"),
      rowCommand(2, "TRIGGER_ROW_ACTION_DUPLICATE"),
      rowCommand(2, "TRIGGER_ROW_ACTION_INSERT"),
      rowCommand(3, "TRIGGER_ROW_ACTION_INSERT"),
      rowCommand(2, "TRIGGER_ROW_ACTION_REMOVE"),
      rowCommand(2, "TRIGGER_ROW_ACTION_EXPORT_TO_ARRANGEMENT"),
  };
  for (std::size_t i = 1; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].label.toStdString());
    entries[i].action();
    // ElementsAre with one element demands exactly one command, so an entry that sends its command
    // twice fails as well.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(expected[i - 1]));
  }
  // "Insert row below" on the last row inserts where "Add row" would.
  rowMenuEntries({*env, container(), &view}, 3)[8].action();
  // Row 3 is the last of four, so below it is 3 + 1 = 4, one past the last valid index and equal
  // to the row count.
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(rowCommand(4, "TRIGGER_ROW_ACTION_INSERT")));

  // The first renames: the dialog, then the row's data with the new name.
  view.show();
  // The action has to return while the dialog is open, since the lines after it fill in the field
  // and press Return. A blocking dialog would hang the test here.
  entries[0].action();
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename row");
  EXPECT_EQ(dialog->field()->text(), "Scene 3");
  dialog->field()->setText("Chorus");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  pumpFor(std::chrono::milliseconds(20));
  const auto sent = rig.takeCommands(1);
  // Asserted before sent[0] is read, so a missing command ends the test rather than indexing an
  // empty vector.
  ASSERT_EQ(sent.size(), 1u);
  // A rename sends the whole row, not just its name: the id and the empty tempo and time signature
  // go along. The row is JSON inside a quoted text field, hence the escaped quotes, which the raw
  // strings keep as they are.
  EXPECT_EQ(sent[0],
            commandText("SetRowData", "rowAddress { matrixId: 9 rowIndex: 2 } data: " +
                                          std::string(R"("{\"id\":\"r2\",\"name\":\"Chorus\",)"
                                                      R"(\"tempo\":null,\"time_signature\":null}")")));
}

TEST_P(SceneColumn, TheMatrixMenuHasItsFiveEntriesInOrderAndEachSendsItsCommand) {
  auto entries = matrixMenuEntries(container());
  std::vector<QString> labels;
  for (const auto& e : entries) labels.push_back(e.label);
  EXPECT_THAT(labels,
              ElementsAre("Insert column for each selected track", "Insert column right", "Insert row below",
                          "Export matrix to arrangement", "Export matrix to clipboard as Lua"));
  EXPECT_EQ(entries[4].helpItem->key->path, "matrix/export-to-clipboard-as-lua");
  const std::vector<std::string> expected = {
      columnCommand("TRIGGER_COLUMN_ACTION_INSERT_FOR_EACH_SELECTED_TRACK"),
      columnCommand("TRIGGER_COLUMN_ACTION_INSERT"),
      rowCommand(0, "TRIGGER_ROW_ACTION_INSERT"),
      matrixCommand("TRIGGER_MATRIX_ACTION_EXPORT_TO_ARRANGEMENT"),
      matrixCommand("TRIGGER_MATRIX_ACTION_EXPORT_TO_CLIPBOARD"),
  };
  // Unlike the row menu's loop this one starts at 0: each entry sends straight away and none opens
  // a dialog, so entries and expected line up index for index.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].label.toStdString());
    entries[i].action();
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(expected[i]));
  }
}

TEST_P(SceneColumn, ARowCellPlaysItsSceneLearnsSelectsAndRenames) {
  auto list = showList(3);
  // An ASSERT, as the test goes on to index cells 1 and 2.
  ASSERT_EQ(list->rowCells().size(), 3u);
  RowCell* row = list->rowCells()[1];
  EXPECT_EQ(row->labelText(), "Scene 2");
  // The grip shows the row's number counted from one, so the cell at index 1 reads "2" while its
  // commands carry rowIndex 1.
  EXPECT_EQ(static_cast<QLabel*>(row->grip())->text(), "2");

  QTest::mouseClick(row->triggerButton(), Qt::LeftButton, Qt::NoModifier,
                    row->triggerButton()->rect().center());
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(rowCommand(1, "TRIGGER_ROW_ACTION_PLAY")));
  ASSERT_NE(row->midiTriggerLabel(), nullptr);
  const QPoint onLabel = row->midiTriggerLabel()->rect().center();
  QTest::mouseClick(row->midiTriggerLabel(), Qt::LeftButton, Qt::NoModifier, onLabel);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(rowCommand(1, "TRIGGER_ROW_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")));
  // The same click with Control held removes the mapping instead of toggling learn mode.
  QTest::mouseClick(row->midiTriggerLabel(), Qt::LeftButton, Qt::ControlModifier, onLabel);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(rowCommand(1, "TRIGGER_ROW_ACTION_REMOVE_SIMPLE_MAPPING")));

  // A tap on the label selects the row once the double-click interval is over, and sends nothing.
  auto* label = row->frame()->contentView();
  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
  // Still the default selection: the tap is being held back in case a second click turns it into a
  // rename.
  EXPECT_EQ(container().read(host_api::cellSelectionProvider), host_api::MatrixSelection{});
  afterDoubleClickInterval();
  EXPECT_EQ(container().read(host_api::cellSelectionProvider),
            host_api::MatrixSelection(host_api::CellSelection{std::nullopt, 1}));

  // A double click renames and drops the held tap: the selection stays, only the new name goes out.
  container().set(host_api::cellSelectionProvider, host_api::MatrixSelection{});
  // The selection was reset just before, so a tap that slipped through would show up as row 2
  // being selected.
  doubleClick(list->rowCells()[2]->frame()->contentView(),
              list->rowCells()[2]->frame()->contentView()->rect().center());
  // This is the moment a tap that had not been dropped would fire, so without this step the
  // selection check at the end would prove nothing.
  afterDoubleClickInterval();
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->field()->text(), "Scene 3");
  // Cancelling must leave the host untouched, so not even a SetRowData with the old name may
  // arrive.
  QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  EXPECT_EQ(container().read(host_api::cellSelectionProvider), host_api::MatrixSelection{});
}

TEST_P(SceneColumn, RowCellsFollowTheSelectionTheLearnStateAndTheirNames) {
  auto list = showList(3);
  // Fetches the cells anew on each call, so it does not hold on to pointers across a rebuild of
  // the list.
  const auto statuses = [&] {
    std::vector<ui_kit::SelectionStatus> out;
    for (auto* row : list->rowCells()) out.push_back(row->selectionStatus());
    return out;
  };
  using S = ui_kit::SelectionStatus;
  container().set(host_api::cellSelectionProvider,
                  host_api::MatrixSelection(host_api::CellSelection{std::nullopt, 2}));
  pumpFor(std::chrono::milliseconds(5));
  // With row 2 itself selected, the other rows count as being on the same axis. In the next step
  // the slot at column 1, row 0 is selected, which marks row 0 alone and leaves the other two
  // unselected.
  EXPECT_THAT(statuses(), ElementsAre(S::axisSelected, S::axisSelected, S::selected));
  container().set(host_api::cellSelectionProvider, host_api::MatrixSelection(host_api::CellSelection{1, 0}));
  pumpFor(std::chrono::milliseconds(5));
  EXPECT_THAT(statuses(), ElementsAre(S::axisSelected, S::unselected, S::unselected));

  container().set(host_api::learnTargetProvider, std::optional(rowTriggerTarget(1)));
  pumpFor(std::chrono::milliseconds(5));
  EXPECT_FALSE(list->rowCells()[0]->isLearning());
  EXPECT_TRUE(list->rowCells()[1]->isLearning());
  app::testing::saveScreenshot(list.get(), QStringLiteral("scene_rows"));

  // Changes one row's own holder and leaves the grid in place, so this covers a cell following its
  // row without the list being given a new grid.
  auto grid = container().read(host_api::matrixGridProvider);
  // A copy is edited and put back through set(), which is the step that announces the change to
  // the cell.
  auto renamed = grid->rows()[0].row.value();
  renamed.name = "Intro";
  grid->rows()[0].row.set(renamed);
  pumpFor(std::chrono::milliseconds(5));
  EXPECT_EQ(list->rowCells()[0]->labelText(), "Intro");
}

TEST_P(SceneColumn, AddRowInsertsAtTheRowCountAndThenScrollsToTheEnd) {
  auto empty = showList(0);
  EXPECT_TRUE(empty->rowCells().empty());
  ASSERT_NE(empty->addRowButton(), nullptr);
  QTest::mouseClick(empty->addRowButton(), Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(rowCommand(0, "TRIGGER_ROW_ACTION_INSERT")));
  // Destroyed before the next list is built, because both would otherwise be attached to the
  // fixture's one scroll state.
  empty.reset();

  auto list = showList(20);
  // If everything fitted, the maximum would be 0 and the checks before and after the jump could
  // not be told apart. Here 21 items of 41 make 861, less the 300 visible, which leaves 561 to
  // scroll.
  ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
  // Same as the slot grid's: rows and the add-row item, 41 apart.
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 21 * 41 - 300);
  QTest::mouseClick(list->addRowButton(), Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(rowCommand(20, "TRIGGER_ROW_ACTION_INSERT")));
  // The jump waits on the clock: nothing has moved after 199 ms, and by 201 ms the list is at its
  // end. The host adds no row in this test, so the end is still that of the 20 rows.
  clock().advance(std::chrono::milliseconds(199));
  EXPECT_EQ(list->verticalScrollBar()->value(), 0);
  clock().advance(std::chrono::milliseconds(2));
  EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

TEST_P(SceneColumn, ARowLetGoInAnotherPlaceAsksTheHostToMoveIt) {
  auto list = showList(5);
  // Plays a drag entering the list and being let go at y, in viewport coordinates. The events only
  // point to the mime data, so data has to live until both have been handled.
  const auto drop = [&](std::int64_t row, double y) {
    std::unique_ptr<QMimeData> data(rowMimeData(row));
    QDragEnterEvent enter(QPoint(100, int(y)), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDropEvent event(QPointF(100, y), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  };
  // Row 0 let go over the lower half of row 3: below row 3.
  drop(0, 3 * 41 + 30);
  // y = 153 is 30 into row 3, which starts at 123, and so past its middle: the row goes into gap
  // 4. Taking row 0 out first moves the others up by one, which makes the destination 3 and not 4.
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("DragRow",
                                      "matrixId: 9 sourceRowIndex: 0 destinationRowIndex: 3 "
                                      "action: DRAG_ROW_ACTION_REORDER")));
  // Row 4 over the upper half of row 1: above it.
  drop(4, 41 + 5);
  // y = 46 is 5 into row 1, so the gap is 1. Row 4 comes from further down, nothing above the gap
  // shifts, and the destination stays 1.
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("DragRow",
                                      "matrixId: 9 sourceRowIndex: 4 destinationRowIndex: 1 "
                                      "action: DRAG_ROW_ACTION_REORDER")));
  // On its own place, or a row the list does not have: nothing.
  drop(2, 2 * 41 + 30);
  // The drop before this one was at y = 112, the lower half of row 2, which is gap 3 and leaves
  // row 2 where it is. This one names row 7 in a list of five.
  drop(7, 10);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(SceneColumn, StopMatrixStopsOnASingleClickAndPanicsOnADoubleOne) {
  MatrixCell cell(*env, container());
  cell.resize(240, 50);
  cell.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
  EXPECT_EQ(cell.labelText(), "Matrix settings");
  auto* stop = cell.triggerButton();
  QTest::mouseClick(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
  // The stop command is held like a row's tap and goes out only when no second click has come
  // within the interval.
  afterDoubleClickInterval();
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixCommand("TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS")));
  doubleClick(stop, stop->rect().center());
  afterDoubleClickInterval();
  // Exactly one command: the double click replaces the pending stop rather than adding to it.
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixCommand("TRIGGER_MATRIX_ACTION_PANIC")));

  const QPoint onLabel = cell.midiTriggerLabel()->rect().center();
  QTest::mouseClick(cell.midiTriggerLabel(), Qt::LeftButton, Qt::NoModifier, onLabel);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(matrixCommand("TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_TRIGGER")));
  QTest::mouseClick(cell.midiTriggerLabel(), Qt::LeftButton, Qt::ControlModifier, onLabel);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(matrixCommand("TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_TRIGGER")));

  // A tap selects the matrix at once (it has no double tap), and sends nothing.
  container().set(host_api::cellSelectionProvider, host_api::MatrixSelection(host_api::CellSelection{1, 1}));
  pumpFor(std::chrono::milliseconds(5));
  // A selected slot does not mark the matrix cell, so the change to selected further down can only
  // come from the tap.
  EXPECT_EQ(cell.selectionStatus(), ui_kit::SelectionStatus::unselected);
  QTest::mouseClick(cell.frame()->contentView(), Qt::LeftButton);
  // Read without advancing the clock, which is what shows that this tap is not held. A cell
  // selection with neither column nor row stands for the matrix itself.
  EXPECT_EQ(container().read(host_api::cellSelectionProvider),
            host_api::MatrixSelection(host_api::CellSelection{}));
  pumpFor(std::chrono::milliseconds(5));
  EXPECT_EQ(cell.selectionStatus(), ui_kit::SelectionStatus::selected);
  container().set(host_api::learnTargetProvider, std::optional(matrixTriggerTarget()));
  pumpFor(std::chrono::milliseconds(5));
  EXPECT_TRUE(cell.isLearning());
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(SceneColumn, TheMasterOutputCellShowsTheMasterHoldersAndSendsTheMasterCommands) {
  container().set(host_api::matrixMasterVolumeProvider, -6.5);
  container().set(host_api::matrixPanProvider, -0.25);
  container().set(host_api::matrixMuteProvider, true);
  container().set(host_api::matrixPeaksProvider, std::vector<double>{0.5, 0.25});
  // The values are read from the providers at this call. The callbacks in the same struct send
  // commands to the host, and the loop below triggers them one at a time.
  const auto data = masterPanelData(container());
  EXPECT_EQ(data.name, "Master");
  EXPECT_EQ(data.columnIndex, 0);
  EXPECT_EQ(data.volume, -6.5);
  EXPECT_EQ(data.pan, -0.25);
  EXPECT_TRUE(data.mute);
  EXPECT_EQ(data.peaks, (std::vector<double>{0.5, 0.25}));

  struct Case {
    std::function<void()> gesture;
    std::string sent;
  };
  // The lambdas capture data by reference, which works because it outlives the table. Volume and
  // pan send the new value, while mute sends a toggle and leaves the resulting state to the host.
  const std::vector<Case> cases = {
      {[&] { data.setVolume(-12.25); },
       commandText("SetMatrixVolume", "matrixId: 9 kind: MATRIX_VOLUME_KIND_MASTER db: -12.25")},
      {[&] { data.setPan(0.75); }, commandText("SetMatrixPan", "matrixId: 9 pan: 0.75")},
      {[&] { data.toggleMute(); }, matrixCommand("TRIGGER_MATRIX_ACTION_TOGGLE_MUTE")},
      {[&] { data.showFx(); }, matrixCommand("TRIGGER_MATRIX_ACTION_SHOW_MASTER_FX")},
      {[&] { data.showRouting(); }, matrixCommand("TRIGGER_MATRIX_ACTION_SHOW_MASTER_ROUTING")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    c.gesture();
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
  // Opening a single effect has no command on the master, so the call must be harmless and send
  // nothing.
  data.openFx(2);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());

  // The stand-in reads the holders as they change; its mute button toggles the master's mute.
  MasterOutputCell cell(*env, container());
  cell.resize(200, 200);
  cell.show();
  auto* standIn = dynamic_cast<TrackPanelStandIn*>(cell.panel());
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->nameLabel()->text(), "Master");
  EXPECT_EQ(standIn->volumeLabel()->text(), "-6.5 dB");
  // Pan runs from the centre at 0 with negative values to the left: -0.25 reads "25% L", and 0
  // reads "C" further down.
  EXPECT_EQ(standIn->panLabel()->text(), "25% L");
  container().set(host_api::matrixMasterVolumeProvider, -200.0);
  container().set(host_api::matrixPanProvider, 0.0);
  pumpFor(std::chrono::milliseconds(5));
  // A level as low as -200 dB is shown as silence instead of as a number.
  EXPECT_EQ(standIn->volumeLabel()->text(), "-inf dB");
  EXPECT_EQ(standIn->panLabel()->text(), "C");
  QTest::mouseClick(standIn->muteButton(), Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixCommand("TRIGGER_MATRIX_ACTION_TOGGLE_MUTE")));
}

TEST_P(SceneColumn, TheScenePaneAndTheMainOutputShowAndHideApart) {
  auto list = showList(3);
  MatrixCellPlace matrix(*env, container());
  MasterOutputCell master(*env, container());
  // The casts give the braced list a single element type, as the two widgets are of different
  // classes.
  for (QWidget* w : {static_cast<QWidget*>(&matrix), static_cast<QWidget*>(&master)}) {
    w->resize(200, 100);
    w->show();
  }
  EXPECT_TRUE(matrix.cell()->isVisible());
  EXPECT_EQ(list->rowCells().size(), 3u);
  // The two flags hide in different ways. The list drops its row cells and its add button
  // altogether, so pointers taken earlier must not be used again, while the matrix cell and the
  // master panel still exist and are merely not visible.
  setSceneSettings(false, true);
  EXPECT_FALSE(matrix.cell()->isVisible());
  EXPECT_TRUE(list->rowCells().empty());
  EXPECT_EQ(list->addRowButton(), nullptr);
  EXPECT_TRUE(master.panel()->isVisible());
  // The opposite setting, which shows that the rows and the add button come back and that neither
  // flag drags the other along.
  setSceneSettings(true, false);
  EXPECT_TRUE(matrix.cell()->isVisible());
  EXPECT_EQ(list->rowCells().size(), 3u);
  EXPECT_NE(list->addRowButton(), nullptr);
  EXPECT_FALSE(master.panel()->isVisible());
}

TEST(OutlineOverlay, FramesItsAreaAndLetsPointerInputThrough) {
  auto env = ui_kit::UiEnvironment::forTests();
  // Declared before the overlay, which is handed a pointer to it, so that the area is destroyed
  // last.
  QWidget area;
  area.resize(100, 60);
  OutlineOverlay overlay(*env, &area);
  overlay.setGeometry(area.rect());
  // Without this attribute the overlay would take the clicks meant for whatever lies beneath it.
  EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_DOUBLE_EQ(overlay.borderWidth(), env->scaled(2));
  QColor expected = env->currentTheme().colors.outline;
  // The expected colour gets its alpha through the same call with the same float, since QColor
  // rounds it when storing and the comparison is exact.
  expected.setAlphaF(0.8f);
  EXPECT_EQ(overlay.color(), expected);
  // Samples the middle of the top edge at (50, 0) and the centre at (50, 30) of the 100 by 60
  // area. Only the alpha is compared, so the test does not depend on the theme's colours.
  const QImage image = overlay.grab().toImage();
  // Drawn at the edge, clear inside.
  EXPECT_GT(qAlpha(image.pixel(50, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(50, 30)), 0);
}

// Both transports run against the same expected texts, so a command that is encoded differently on
// one of them fails under that transport's name.
INSTANTIATE_TEST_SUITE_P(BothTransports, SceneColumn, ::testing::Values(Transport::grpc, Transport::embedded),
                         test::transportTestName);

}  // namespace
}  // namespace vornakit::matrix

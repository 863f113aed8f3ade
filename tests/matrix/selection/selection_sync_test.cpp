// The app's selection and the host's active cell in step: an app change sends the target's activate
// unless the host has that cell, a host change becomes the app's selection without a word back, and
// either scrolls the cell into view once the body has given its pitches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/grid_scroll_state.h"
#include "matrix/selection_sync.h"
#include "matrix/support/command_host_rig.h"

namespace vornakit::matrix {
namespace {

using host_api::CellSelection;
using host_api::MatrixSelection;
using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

model::Matrix matrixOf(int columns, int rows) {
  model::Matrix matrix;
  matrix.columns.emplace();
  for (int c = 0; c < columns; ++c) {
    model::Column column;
    column.id = "c" + std::to_string(c);
    matrix.columns->push_back(column);
  }
  matrix.rows.emplace();
  for (int r = 0; r < rows; ++r) matrix.rows->push_back(model::Row{"r" + std::to_string(r), {}, {}, {}});
  return matrix;
}

class SelectionSyncTest : public ::testing::TestWithParam<Transport> {
 protected:
  SelectionSyncTest() {
    container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOf(12, 20)));
  }
  platform::ProviderContainer& container() { return rig.container(); }
  void select(CellSelection cell) { container().set(host_api::cellSelectionProvider, MatrixSelection{cell}); }
  void hostReports(CellSelection cell) { container().set(host_api::activeCellProvider, cell); }
  CellSelection selection() {
    return std::get<CellSelection>(container().read(host_api::cellSelectionProvider));
  }

  CommandHostRig rig{GetParam()};
  SelectionSync sync{container()};
};

TEST_P(SelectionSyncTest, AnAppChangeSendsItsTargetsActivateOnce) {
  hostReports({1, 1});  // else the whole matrix would be the host's cell already
  struct Case {
    CellSelection selection;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {{2, 5},
       commandText("TriggerSlot",
                   "slotAddress { matrixId: 9 slotAddress { columnIndex: 2 rowIndex: 5 } } "
                   "action: TRIGGER_SLOT_ACTION_ACTIVATE")},
      {{3, std::nullopt},
       commandText("TriggerColumn",
                   "columnAddress { matrixId: 9 columnIndex: 3 } action: TRIGGER_COLUMN_ACTION_ACTIVATE")},
      {{std::nullopt, 4},
       commandText("TriggerRow",
                   "rowAddress { matrixId: 9 rowIndex: 4 } action: TRIGGER_ROW_ACTION_ACTIVATE")},
      {{}, commandText("TriggerMatrix", "matrixId: 9 action: TRIGGER_MATRIX_ACTION_ACTIVATE")},
      // The last slot of the grid; its column 0 and row 0 neighbours count too.
      {{11, 19},
       commandText("TriggerSlot",
                   "slotAddress { matrixId: 9 slotAddress { columnIndex: 11 rowIndex: 19 } } "
                   "action: TRIGGER_SLOT_ACTION_ACTIVATE")},
      {{0, std::nullopt},
       commandText("TriggerColumn",
                   "columnAddress { matrixId: 9 columnIndex: 0 } action: TRIGGER_COLUMN_ACTION_ACTIVATE")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    select(c.selection);
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
}

TEST_P(SelectionSyncTest, NothingIsSentForTheHostsCellATrackOrACellOutsideTheGrid) {
  // The host's cell becomes the app's and goes nowhere.
  hostReports({7, 1});
  EXPECT_EQ(selection(), (CellSelection{7, 1}));
  select({7, 1});
  container().set(host_api::cellSelectionProvider, MatrixSelection{host_api::TrackSelection{"t1"}});
  for (const CellSelection outside : {CellSelection{12, 0}, CellSelection{0, 20}, CellSelection{-1, 3},
                                      CellSelection{std::nullopt, 20}, CellSelection{40, std::nullopt}}) {
    select(outside);
  }
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // A host cell replaces a track selection too.
  container().set(host_api::cellSelectionProvider, MatrixSelection{host_api::TrackSelection{"t1"}});
  hostReports({std::nullopt, 2});
  EXPECT_EQ(selection(), (CellSelection{std::nullopt, 2}));
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(SelectionSyncTest, TheHostConfirmingTheAppsCellSendsNothingMore) {
  select({2, 5});
  EXPECT_EQ(rig.takeCommands(1).size(), 1u);
  hostReports({2, 5});
  EXPECT_EQ(selection(), (CellSelection{2, 5}));
  // Another cell from the host (a controller moved it): the app follows, silently.
  hostReports({4, 0});
  EXPECT_EQ(selection(), (CellSelection{4, 0}));
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // And a later app change of the same cell as the host's sends nothing either.
  select({4, 0});
  select({4, 1});
  EXPECT_EQ(rig.takeCommands(1).size(), 1u);
}

TEST_P(SelectionSyncTest, SelectionsScrollTheCellIntoViewOnceThePitchesAreKnown) {
  auto env = ui_kit::UiEnvironment::forTests();
  auto& clock = static_cast<ui_kit::ManualClock&>(env->clock());
  GridScrollState scroll(env->clock());
  QScrollBar header(Qt::Horizontal), gridH(Qt::Horizontal), gridV(Qt::Vertical), scenes(Qt::Vertical);
  for (auto* bar : {&header, &gridH}) {
    bar->setRange(0, 5000);
    bar->setPageStep(450);
  }
  for (auto* bar : {&gridV, &scenes}) {
    bar->setRange(0, 5000);
    bar->setPageStep(300);
  }
  scroll.headerRow().attach(&header);
  scroll.gridHorizontal().attach(&gridH);
  scroll.sceneRows().attach(&scenes);
  scroll.gridVertical().attach(&gridV);
  auto link = std::make_shared<MatrixPageLink>(MatrixPageLink{&scroll, {}});
  container().set(matrixPageLinkProvider, link);

  // Before the body has been built nothing scrolls, but the host still hears of it.
  select({7, 9});
  clock.advance(400ms);
  EXPECT_EQ(header.value(), 0);
  EXPECT_EQ(gridV.value(), 0);
  EXPECT_EQ(rig.takeCommands(1).size(), 1u);

  scroll.columnPitch = 101;
  scroll.rowPitch = 41;
  // A host change scrolls too: column 8 becomes the last in view, row 9 likewise (7 rows fit).
  hostReports({8, 9});
  clock.advance(400ms);
  EXPECT_EQ(header.value(), 4 * 101);
  EXPECT_EQ(gridH.value(), 4 * 101);
  EXPECT_EQ(gridV.value(), 2 * 41);
  EXPECT_EQ(scenes.value(), 2 * 41);
  // A visible cell stays where it is; a cell before the first becomes the first.
  select({5, 3});
  clock.advance(400ms);
  EXPECT_EQ(header.value(), 4 * 101);
  EXPECT_EQ(gridV.value(), 2 * 41);
  select({1, 0});
  clock.advance(400ms);
  EXPECT_EQ(header.value(), 101);
  EXPECT_EQ(gridV.value(), 0);
  EXPECT_EQ(rig.takeCommands(2).size(), 2u);
  // A host cell outside the grid scrolls nowhere.
  hostReports({4000000000, 3});
  clock.advance(400ms);
  EXPECT_EQ(header.value(), 101);
  EXPECT_EQ(gridV.value(), 0);
  EXPECT_TRUE(rig.takeCommands(0).empty());
  container().set(matrixPageLinkProvider, nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, SelectionSyncTest,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

}  // namespace
}  // namespace vornakit::matrix

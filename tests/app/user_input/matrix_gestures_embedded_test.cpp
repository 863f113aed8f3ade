// The app embedded in a host process through its library entry point, on the matrix page: a click on
// a slot's trigger button, a slot menu entry and a rename from the keyboard reach the in-process host
// as exactly their commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/frame/main_frame.h"
#include "app/startup/startup_gate_view.h"
#include "app/user_input/embedded_host_script.h"
#include "app/user_input/gesture_matrix.h"
#include "generated/envelope.pb.h"
#include "matrix/slot_grid_view.h"
#include "model/json_io.h"
#include "support/embedded_test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/text_entry_dialog.h"

namespace {

using vornakit::app::MainFrame;
using vornakit::app::testing::answerAsAHost;
using vornakit::app::testing::firstChild;
using vornakit::app::testing::runEmbeddedApp;
using vornakit::app::testing::runEventsUntil;
using vornakit::matrix::SlotGridView;
using vornakit::test::EmbeddedTestHost;

constexpr std::uint32_t kInstance = 7;

// The slot commands that reached the host, as "column,row ACTION", each checked for its instance.
std::vector<std::string> slotCommands(const EmbeddedTestHost& host) {
  std::vector<std::string> out;
  for (const auto& request : host.requests()) {
    const auto& command = request.commandrequest();
    if (!command.has_triggerslot() && !command.has_triggerclip() && !command.has_dragslot()) continue;
    EXPECT_EQ(request.instanceid(), kInstance);
    if (!command.has_triggerslot()) {
      out.push_back(command.ShortDebugString());
      continue;
    }
    const auto& trigger = command.triggerslot();
    EXPECT_EQ(trigger.slotaddress().matrixid(), kInstance);
    out.push_back(std::to_string(trigger.slotaddress().slotaddress().columnindex()) + "," +
                  std::to_string(trigger.slotaddress().slotaddress().rowindex()) + " " +
                  generated::TriggerSlotAction_Name(trigger.action()));
  }
  return out;
}

void clickThroughTheGrid(EmbeddedTestHost& host, MainFrame* frame) {
  SlotGridView* grid = nullptr;
  ASSERT_TRUE(runEventsUntil([&] {
    grid = firstChild<SlotGridView>(frame);
    return grid && grid->cellWidth() > 0 && grid->hitTest(grid->buttonRect({0, 0}).center()).has_value();
  })) << frame->gate()->statusText().toStdString();
  QWidget* viewport = grid->viewport();

  // A stopped slot's trigger button plays it (after the double-click interval where the button has a
  // double-click action of its own).
  QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->buttonRect({0, 0}).center().toPoint());
  ASSERT_TRUE(runEventsUntil([&] { return !slotCommands(host).empty(); }));

  // The secondary click opens the slot menu of the empty slot under it; "Clear slot" clears it.
  const QPoint at = grid->cellRect({1, 1}).center().toPoint();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &menuEvent);
  QMenu* menu = grid->lastMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(runEventsUntil([&] { return menu->isVisible(); }));
  QAction* clear = nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == QStringLiteral("Clear slot")) clear = action;
  ASSERT_NE(clear, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(clear).center());
  ASSERT_TRUE(runEventsUntil([&] { return slotCommands(host).size() >= 2; }));
  QTest::qWait(200);

  EXPECT_EQ(slotCommands(host),
            (std::vector<std::string>{"0,0 TRIGGER_SLOT_ACTION_PLAY", "1,1 TRIGGER_SLOT_ACTION_CLEAR"}));
}

// The text-entry and rename commands that reached the host, in order.
std::vector<std::string> renameCommands(const EmbeddedTestHost& host) {
  std::vector<std::string> out;
  for (const auto& request : host.requests()) {
    const auto& command = request.commandrequest();
    if (command.has_setappisintextentrymode()) {
      EXPECT_EQ(command.setappisintextentrymode().matrixid(), kInstance);
      out.push_back(command.setappisintextentrymode().isintextentrymode() ? "text entry on"
                                                                          : "text entry off");
    } else if (command.has_setclipname()) {
      out.push_back("SetClipName " + command.setclipname().name());
    }
  }
  return out;
}

// F2 on a selected slot renames its clip through the dialog, whose field tells the host that the app
// takes text until it leaves, before the name is sent.
void renameWithTheKeyboard(EmbeddedTestHost& host, MainFrame* frame) {
  auto* grid = firstChild<SlotGridView>(frame);
  ASSERT_NE(grid, nullptr);
  frame->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame->window()));
  const QRectF cell = grid->cellRect({0, 0});
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    QPointF(cell.right() - cell.width() / 3, cell.center().y()).toPoint());
  // The tap selects once the double-click interval is over.
  QTest::qWait(QApplication::doubleClickInterval() + 200);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  ASSERT_TRUE(runEventsUntil(
      [] { return vornakit::app::testing::openDialogs<vornakit::ui_kit::TextEntryDialog>().size() == 1; }));
  QLineEdit* field =
      vornakit::app::testing::openDialogs<vornakit::ui_kit::TextEntryDialog>().front()->field();
  // The dialog's window becomes active after it shows.
  ASSERT_TRUE(runEventsUntil([&] { return field->hasFocus(); }));
  EXPECT_EQ(renameCommands(host), std::vector<std::string>{"text entry on"});
  EXPECT_EQ(field->text(), "bass");
  QTest::keyClicks(field, "Fat bass");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(runEventsUntil([&] { return renameCommands(host).size() >= 3; }));
  QTest::qWait(200);
  EXPECT_EQ(renameCommands(host),
            (std::vector<std::string>{"text entry on", "text entry off", "SetClipName Fat bass"}));
}

TEST(MatrixGesturesEmbedded, ATriggerClickAMenuEntryAndARenameKeyReachTheHostOnce) {
  EmbeddedTestHost host;
  answerAsAHost(host, vornakit::model::toJsonText(vornakit::app::testing::gestureMatrix()));
  EXPECT_EQ(runEmbeddedApp(host, kInstance,
                           [&](MainFrame& frame) {
                             clickThroughTheGrid(host, &frame);
                             if (!::testing::Test::HasFatalFailure()) renameWithTheKeyboard(host, &frame);
                           }),
            0);
}

}  // namespace

// Gestures on the painted grid, against a real host (gRPC and embedded): exact commands for taps,
// double taps and the trigger button by play state and trigger behaviour; drops of slots, clips and
// files; the slot menu; the drag source.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "generated/commands.pb.h"
#include "grid_fixture.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "matrix/drag_payloads.h"
#include "matrix/slot_cell_model.h"

namespace vornakit::matrix {
namespace {

using test::GridHarness;
using test::Transport;
using Commands = std::vector<std::string>;

// Each TEST_P of this suite runs once per transport. A check has to pass the host's commands
// through received() and the wanted ones through expect(), because both sort on gRPC and neither
// does on the embedded bridge. The exact order is therefore proved only by the embedded run; the
// gRPC run still proves which commands came and how often, since sorting keeps duplicates.
class SlotGridGestures : public ::testing::TestWithParam<Transport> {
 protected:
  // gRPC calls may arrive in another order than they were sent; the embedded bridge keeps it.
  Commands received(GridHarness& h, std::size_t expected) {
    // Taking the commands also empties the log, so each check sees only what came since the one
    // before. With `expected` at 0 this is how a test shows that nothing was sent.
    auto commands = h.takeCommands(expected);
    if (GetParam() == Transport::grpc) std::sort(commands.begin(), commands.end());
    return commands;
  }
  // Takes the list by value, so sorting never reorders the caller's own list, such as the const
  // rows of a case table.
  Commands expect(Commands commands) {
    if (GetParam() == Transport::grpc) std::sort(commands.begin(), commands.end());
    return commands;
  }
};

// Reads the whole settings value, swaps the trigger variant and writes the value back, so the
// other matrix settings keep what they had.
void setBehavior(GridHarness& h, TriggerBehavior behavior) {
  auto settings = h.container().read(host_api::matrixSettingsProvider);
  using T = model::TriggerSlotBehavior;
  switch (behavior) {
    case TriggerBehavior::togglePlayStop:
      settings.clipPlaySettings.triggerBehavior.variant = T::TogglePlayStop{};
      break;
    case TriggerBehavior::momentaryPlayStop:
      settings.clipPlaySettings.triggerBehavior.variant = T::MomentaryPlayStop{};
      break;
    case TriggerBehavior::retrigger:
      settings.clipPlaySettings.triggerBehavior.variant = T::Retrigger{};
      break;
  }
  h.container().set(host_api::matrixSettingsProvider, settings);
}

// All rows aim at column 0, row 1, the filled MIDI slot, so the button is present in every state.
// The play state is set by hand on the slot, which lets a row start from any state without the
// host having to reach it.
TEST_P(SlotGridGestures, TriggerButtonSendsByPlayStateAndTriggerBehaviour) {
  // `expected` is in sending order, and its size is also the number of commands the check waits
  // for.
  struct Case {
    generated::SlotPlayState state;
    TriggerBehavior behavior;
    bool doubleClick;
    Commands expected;
  };
  using B = TriggerBehavior;
  // Two rows show the holding: while playing with toggle, one click gives STOP, but a double click
  // gives PANIC alone, so the STOP begun by the first click was dropped. Retrigger has nothing to
  // hold back, so a double click gives PLAY twice.
  const Case cases[] = {
      {generated::SLOT_PLAY_STATE_STOPPED, B::togglePlayStop, false, {"TriggerSlot 0,1 PLAY"}},
      // A stop button that a double click turns into panic waits for the double click.
      {generated::SLOT_PLAY_STATE_PLAYING, B::togglePlayStop, false, {"TriggerSlot 0,1 STOP"}},
      {generated::SLOT_PLAY_STATE_PLAYING, B::togglePlayStop, true, {"TriggerSlot 0,1 PANIC"}},
      {generated::SLOT_PLAY_STATE_PLAYING, B::retrigger, false, {"TriggerSlot 0,1 PLAY"}},
      {generated::SLOT_PLAY_STATE_PLAYING,
       B::retrigger,
       true,
       {"TriggerSlot 0,1 PLAY", "TriggerSlot 0,1 PLAY"}},
      // Momentary: the press acts, the release stops, a double click adds nothing.
      {generated::SLOT_PLAY_STATE_STOPPED,
       B::momentaryPlayStop,
       false,
       {"TriggerSlot 0,1 PLAY", "TriggerSlot 0,1 STOP"}},
      {generated::SLOT_PLAY_STATE_PLAYING,
       B::momentaryPlayStop,
       true,
       {"TriggerSlot 0,1 STOP", "TriggerSlot 0,1 STOP"}},
      {generated::SLOT_PLAY_STATE_IGNITED, B::togglePlayStop, false, {"TriggerSlot 0,1 PLAY"}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP,
       B::togglePlayStop,
       true,
       {"TriggerSlot 0,1 PANIC"}},
      {generated::SLOT_PLAY_STATE_RECORDING, B::togglePlayStop, false, {"TriggerSlot 0,1 STOP"}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP,
       B::togglePlayStop,
       false,
       {"TriggerSlot 0,1 RECORD"}},
      {generated::SLOT_PLAY_STATE_UNKNOWN, B::togglePlayStop, true, {"TriggerSlot 0,1 PANIC"}},
  };
  GridHarness h(GetParam());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " behaviour " << static_cast<int>(c.behavior)
                                    << (c.doubleClick ? " double click" : " click"));
    // Behaviour and play state are both set again before every gesture, so no row depends on the
    // row before it.
    setBehavior(h, c.behavior);
    h.slot(0, 1).playState.set(c.state);
    if (c.doubleClick)
      h.doubleClick(h.buttonPoint({0, 1}));
    else
      h.click(h.buttonPoint({0, 1}));
    // Waited out after every row, also after those whose command goes at once. Otherwise the next
    // row's click on the same button could count as the second half of a double click.
    h.waitOutDoubleClick();
    EXPECT_EQ(received(h, c.expected.size()), expect(c.expected));
  }
  // The trigger button never selects.
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), host_api::MatrixSelection{});
}

// The selection made first, column 1 row 2, serves as a marker: the later double taps hit other
// slots, so if it is still there afterwards, the tap that each of them starts was really dropped.
TEST_P(SlotGridGestures, TapSelectsAfterTheDoubleClickIntervalAndDoubleTapEditsOrCreates) {
  GridHarness h(GetParam());
  using host_api::CellSelection;
  using host_api::MatrixSelection;
  h.click(h.contentPoint({1, 2}));
  // Held: a double click may still come.
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), MatrixSelection{});
  // Runs the held tap; before this the selection is still the empty default.
  h.waitOutDoubleClick();
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), (MatrixSelection{CellSelection{1, 2}}));
  // A tap only changes the selection in the container and sends the host nothing.
  EXPECT_EQ(received(h, 0), Commands{});

  // Double taps: the tap they start is dropped.
  h.doubleClick(h.contentPoint({1, 0}));
  // The interval has to pass before the checks, or a tap still held could change the selection
  // after they had run.
  h.waitOutDoubleClick();
  EXPECT_EQ(received(h, 1), expect({"TriggerSlot 1,0 CREATE_EMPTY_MIDI_CLIP"}));
  // Column 0 row 1 holds the MIDI clip, so the double tap edits instead of creating. The third
  // number in the expected command is the clip's index in the slot, here 0.
  h.doubleClick(h.contentPoint({0, 1}));
  h.waitOutDoubleClick();
  EXPECT_EQ(received(h, 1), expect({"TriggerClip 0,1,0 EDIT"}));
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), (MatrixSelection{CellSelection{1, 2}}));
  // An audio clip opens in the app's own editor: nothing goes to the host.
  h.doubleClick(h.contentPoint({0, 0}));
  h.waitOutDoubleClick();
  EXPECT_EQ(h.container().read(host_api::editedClipIdProvider), std::optional<std::string>("bass"));
  EXPECT_EQ(received(h, 0), Commands{});
}

TEST_P(SlotGridGestures, RecordButtonWhileTheColumnsTrackIsArmed) {
  // The track is put on the column before the harness is built from the matrix. The same id,
  // "t-keys", is used below to reach the track's state, and that match is what ties the armed flag
  // to column 1.
  auto matrix = test::sampleMatrix();
  (*matrix.columns)[1].clipPlaySettings.track = "t-keys";
  GridHarness h(GetParam(), matrix);
  auto registry = h.container().read(host_api::trackStateRegistryProvider);
  // Not armed: the empty slot has no button; a click there is a tap.
  h.click(h.buttonPoint({1, 0}));
  // Lets the tap run out, so the next click at the same point counts as a new click and not as a
  // double click.
  h.waitOutDoubleClick();
  EXPECT_EQ(received(h, 0), Commands{});
  // Armed while the view is already up: the same point that was plain content a moment ago must
  // now act as a button.
  registry->trackStateFor("t-keys").armed.set(true);
  h.click(h.buttonPoint({1, 0}));
  // Checked without waiting out the interval, so RECORD is not held back for a possible double
  // click.
  EXPECT_EQ(received(h, 1), expect({"TriggerSlot 1,0 RECORD"}));
}

// The caller owns the returned data; the tests put it in a unique_ptr.
QMimeData* filesMime(const QStringList& paths, bool withWebUrl) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const auto& p : paths) urls << QUrl::fromLocalFile(p);
  // The web URL goes between the files when there are some and first when there are none: the
  // index is min(1, 2) = 1 for two paths and min(1, 0) = 0 for an empty list. A filter that merely
  // cut off the list's end would not pass.
  if (withWebUrl) urls.insert(std::min<qsizetype>(1, urls.size()), QUrl("https://example.com/a.wav"));
  data->setUrls(urls);
  return data;
}

// Enter, move and drop at `at` as the desktop would deliver them; the data stays the caller's.
void dropOn(SlotGridView& view, const QMimeData& data, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
  // Both actions are offered in all three events, so the modifiers and the payload decide between
  // moving and copying. The events go to the viewport, and sendEvent returns only after each is
  // handled, so they can live on the stack.
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(view.viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(view.viewport(), &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(view.viewport(), &drop);
}

// The drops run in one harness and build on each other: the selection expected after the clip drop
// is the one that the slot copy before it left.
TEST_P(SlotGridGestures, DropsMoveCopyAndImportInOrder) {
  GridHarness h(GetParam());
  using host_api::CellSelection;
  using host_api::MatrixSelection;
  // One payload serves several drops, so it has to outlive all of them; the events only point to
  // it.
  std::unique_ptr<QMimeData> slot(slotDragMime({0, 0}));
  // The drop also moves the selection to the target slot.
  dropOn(h.view(), *slot, h.contentPoint({1, 3}));
  EXPECT_EQ(received(h, 1), expect({"DragSlot 0,0>1,3 MOVE"}));
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), (MatrixSelection{CellSelection{1, 3}}));
  dropOn(h.view(), *slot, h.contentPoint({2, 1}), Qt::ControlModifier);
  EXPECT_EQ(received(h, 1), expect({"DragSlot 0,0>2,1 COPY"}));
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), (MatrixSelection{CellSelection{2, 1}}));

  // A clip moves, also with the modifier, and leaves the selection.
  std::unique_ptr<QMimeData> clip(clipDragMime({{0, 2}, 1}));
  // The payload names the clip at index 1 of column 0 row 2, hence "0,2,1" as the source. Control
  // would turn a slot drop into a copy, but here the command stays MOVE.
  dropOn(h.view(), *clip, h.contentPoint({1, 1}), Qt::ControlModifier);
  EXPECT_EQ(received(h, 1), expect({"DragClip 0,2,1>1,1 MOVE"}));
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), (MatrixSelection{CellSelection{2, 1}}));

  // Local files in their order; other URLs left out.
  std::unique_ptr<QMimeData> files(filesMime({"/music/b.wav", "/music/a.wav"}, true));
  // The names are given as b before a, so sorting them on the way would be noticed.
  dropOn(h.view(), *files, h.contentPoint({1, 0}));
  EXPECT_EQ(received(h, 1), expect({"ImportFiles 1,0 /music/b.wav /music/a.wav"}));

  // Nothing: no local file, foreign data, a broken payload, a drop in a gap or beyond the grid.
  std::unique_ptr<QMimeData> web(filesMime({}, true));
  dropOn(h.view(), *web, h.contentPoint({1, 0}));
  QMimeData text;
  text.setText("hello");
  dropOn(h.view(), text, h.contentPoint({1, 0}));
  QMimeData broken;
  // The type is the right one and only the content is bad, so this drop gets past a check of the
  // format and must be turned down when the address is read.
  broken.setData(kSlotMimeType, "not an address");
  dropOn(h.view(), broken, h.contentPoint({1, 0}));
  const QRectF cell = h.view().cellRect({0, 0});
  // QRectF's right() is left plus width, which is the first position after the cell and so lies in
  // the one-pixel gap before the next column.
  dropOn(h.view(), *slot, QPointF(cell.right(), cell.center().y()).toPoint());
  // Relies on a column pitch of 121 pixels: x = 3 * 121 + 10 = 373 is ten pixels into the empty
  // space after the three columns. It has to follow if the default cell width changes.
  dropOn(h.view(), *slot, QPoint(3 * 121 + 10, 10));
  // A slot or clip let go on its own slot.
  dropOn(h.view(), *slot, h.contentPoint({0, 0}));
  // Control makes no difference when source and target are the same slot.
  dropOn(h.view(), *slot, h.contentPoint({0, 0}), Qt::ControlModifier);
  dropOn(h.view(), *clip, h.contentPoint({0, 2}));
  // Commands pile up until they are taken, so this one check covers every drop since the import.
  EXPECT_EQ(received(h, 0), Commands{});
  // The mark of the dragged-over slot must not outlive the drop, whether or not the drop was
  // taken.
  EXPECT_EQ(h.view().dragOverSlot(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Transports, SlotGridGestures,
                         ::testing::Values(Transport::grpc, Transport::embedded), [](const auto& info) {
                           // googletest needs these names to be unique and made of letters, digits
                           // or underscores.
                           return info.param == Transport::grpc ? "Grpc" : "Embedded";
                         });

TEST(SlotGridDrag, OverFlagFollowsCandidatesOnly) {
  GridHarness h(Transport::embedded);
  std::unique_ptr<QMimeData> slot(slotDragMime({0, 0}));
  // The enter event alone must already set the mark; no move has been sent yet.
  QDragEnterEvent enter(h.contentPoint({1, 1}), Qt::MoveAction, slot.get(), Qt::LeftButton, {});
  QApplication::sendEvent(h.view().viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(h.view().dragOverSlot(), (model::SlotAddress{1, 1}));
  QDragMoveEvent move(h.contentPoint({2, 3}), Qt::MoveAction, slot.get(), Qt::LeftButton, {});
  QApplication::sendEvent(h.view().viewport(), &move);
  EXPECT_EQ(h.view().dragOverSlot(), (model::SlotAddress{2, 3}));
  // Leaving without a drop is the other way a drag ends, and it must clear the mark as well.
  QDragLeaveEvent leave;
  QApplication::sendEvent(h.view().viewport(), &leave);
  EXPECT_EQ(h.view().dragOverSlot(), std::nullopt);

  QMimeData text;
  text.setText("x");
  // Sent after the mark was cleared, so a mark seen here could come only from the foreign data.
  QDragEnterEvent foreign(h.contentPoint({1, 1}), Qt::MoveAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(h.view().viewport(), &foreign);
  EXPECT_FALSE(foreign.isAccepted());
  EXPECT_EQ(h.view().dragOverSlot(), std::nullopt);
}

TEST(SlotGridDrag, AFilledSlotCarriesItsAddressAndAnImageOfItsCell) {
  GridHarness h(Transport::embedded);
  EXPECT_EQ(h.view().slotDragData({1, 0}), nullptr);  // empty
  // The caller takes ownership of the returned data. Reading it back with readCellDragPayload
  // checks that writer and reader agree on the format.
  std::unique_ptr<QMimeData> data(h.view().slotDragData({0, 2}));
  ASSERT_TRUE(data);
  EXPECT_EQ(readCellDragPayload(*data), std::optional<CellDragPayload>(SlotPayload{{0, 2}}));
  // An opacity of 0.9 gives an alpha of 0.9 * 255 = 229.5, which is why the centre is compared
  // with 230, give or take 2. The size check compares image pixels with the cell's logical size,
  // so it holds at a device pixel ratio of 1.
  const QImage image = h.view().slotDragImage({0, 2}).toImage();
  EXPECT_EQ(image.size(), h.view().cellRect({0, 2}).size().toSize());
  // Translucent at 0.9, corners left clear by the rounding.
  EXPECT_NEAR(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 230, 2);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST(SlotGridDrag, DraggingAFilledSlotStartsADragInsteadOfATap) {
  GridHarness h(Transport::embedded);
  // Plays the same press, moves and release on any slot, so the two calls below differ only in
  // whether the slot holds a clip.
  auto dragFrom = [&](model::SlotAddress a) {
    const QPoint from = h.contentPoint(a);
    QTest::mousePress(h.view().viewport(), Qt::LeftButton, {}, from);
    // Offscreen, the drag ends at once.
    QTest::mouseMove(h.view().viewport(), from + QPoint(0, 1));
    // Built by hand to say that the left button is held during the move: a move has no button of
    // its own, so `button` is NoButton and `buttons` is LeftButton. 30 pixels is well past Qt's
    // default start distance of 10.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(30, 0)),
                     h.view().viewport()->mapToGlobal(QPointF(from + QPoint(30, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.view().viewport(), &move);
    // Released where it was pressed, so without a drag the gesture would count as a tap.
    QTest::mouseRelease(h.view().viewport(), Qt::LeftButton, {}, from);
    // A tap selects only after the interval, so without this wait the first check would pass even
    // if a tap were pending.
    h.waitOutDoubleClick();
  };
  dragFrom({0, 0});
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider), host_api::MatrixSelection{});
  // An empty slot has nothing to drag: pressing and releasing on it is still a tap.
  dragFrom({1, 0});
  EXPECT_EQ(h.container().read(host_api::cellSelectionProvider),
            (host_api::MatrixSelection{host_api::CellSelection{1, 0}}));
  EXPECT_EQ(h.takeCommands(0), Commands{});
}

TEST(SlotGridMenu, SecondaryClickOpensTheSlotsEntries) {
  GridHarness h(Transport::embedded);
  std::optional<model::SlotAddress> asked;
  int ran = 0;
  // The entries are asked for when a menu opens, with the slot it is for; `asked` records that
  // slot.
  h.view().setMenuEntries([&](model::SlotAddress a) {
    asked = a;
    return std::vector<ui_kit::MenuEntry>{{"Play", std::nullopt, [&] { ++ran; }, std::nullopt},
                                          {"Delete", std::nullopt, {}, std::nullopt}};
  });
  const QPoint at = h.contentPoint({2, 3});
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, h.view().viewport()->mapToGlobal(at));
  QApplication::sendEvent(h.view().viewport(), &event);
  EXPECT_EQ(asked, (model::SlotAddress{2, 3}));
  // The menu is open once the event returns, without a nested loop that would block the test, so
  // its actions can be triggered directly.
  QMenu* menu = h.view().lastMenu();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Play");
  menu->actions()[0]->trigger();
  EXPECT_EQ(ran, 1);
  menu->close();

  // The menu key opens the selected slot's menu.
  h.container().set(host_api::cellSelectionProvider,
                    host_api::MatrixSelection{host_api::CellSelection{0, 1}});
  // The positions are null on purpose: as a point, 0,0 would fall on slot 0,0, so being asked for
  // 0,1 shows that the selection decides and not the position.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
  QApplication::sendEvent(h.view().viewport(), &key);
  EXPECT_EQ(asked, (model::SlotAddress{0, 1}));
}

}  // namespace
}  // namespace vornakit::matrix

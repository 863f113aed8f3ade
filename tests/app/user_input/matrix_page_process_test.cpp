// The shipped executable on the matrix page, against the gRPC test host, with real clicks, drags and
// keys under Xvfb: "Add column" and the templates ask for their columns, and the slot grid's taps,
// double taps, menu entries and drops, column drags, and the keys on a selected slot, send exactly
// their commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/user_input/frame_replica.h"
#include "app/user_input/gesture_matrix.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "matrix/cell_trigger_button.h"
#include "matrix/column_header_cell.h"
#include "matrix/matrix_page.h"
#include "matrix/page_views.h"
#include "matrix/reorderable_row.h"
#include "matrix/scene_cell_model.h"
#include "matrix/scene_cells.h"
#include "matrix/sequence_picker_button.h"
#include "matrix/slot_grid_view.h"
#include "matrix/slot_menu.h"
#include "matrix/small_dialogs.h"
#include "matrix/transport_toolbar.h"
#include "model/json_io.h"
#include "model/matrix.h"
#include "model/peak_file_writer.h"
#include "platform/state_container.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/toolbar_icon_button.h"
#include "ui_kit/ui_environment.h"

#include <QCheckBox>

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using matrix::SlotGridView;
using model::SlotAddress;
using test::AppDriver;
using test::TestHost;

constexpr const char* kPage = "/instance/1/rondelay";

// Column first, then row, the same order as the SlotAddress literals in the tests: column 0, row 1
// gives "0,1".
std::string address(const generated::SlotAddress& a) {
  return std::to_string(a.columnindex()) + "," + std::to_string(a.rowindex());
}
// The enum value's name without its type's prefix: STOP for TRIGGER_SLOT_ACTION_STOP.
std::string shortName(const std::string& name, std::string_view prefix) {
  // rfind from position 0 can match at the very start and nowhere else. A name without the prefix
  // comes back whole.
  return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// The slot, clip, column, row and matrix commands (and project-folder queries) the host received, in
// order, in a short form: "TriggerSlot 0,1 STOP", "DragSlot 0,0>1,2 MOVE", "DragColumn 3>0 REORDER",
// "TriggerRow 2 ACTIVATE", "TriggerMatrix ACTIVATE".
std::vector<std::string> matrixCommands(const TestHost& host) {
  std::vector<std::string> out;
  // The list is rebuilt from the host's whole record on each call. Calls of other names, such as
  // InsertColumns, TriggerSequence or SetClipData, are left out, so the tests that expect those
  // ask the host for them directly.
  for (const auto& call : host.calls()) {
    const std::string name = call.name();
    if (name == "TriggerSlot") {
      const auto r = call.as<generated::TriggerSlotRequest>();
      // An EXPECT marks the test as failed and lets the collecting go on. As takeCommands polls
      // this function, one wrong matrix id can be reported several times.
      EXPECT_EQ(r.slotaddress().matrixid(), 1u);
      out.push_back(name + " " + address(r.slotaddress().slotaddress()) + " " +
                    shortName(generated::TriggerSlotAction_Name(r.action()), "TRIGGER_SLOT_ACTION_"));
    } else if (name == "TriggerClip") {
      const auto r = call.as<generated::TriggerClipRequest>();
      EXPECT_EQ(r.clipaddress().matrixid(), 1u);
      out.push_back(name + " " + address(r.clipaddress().clipaddress().slotaddress()) + "," +
                    std::to_string(r.clipaddress().clipaddress().clipindex()) + " " +
                    shortName(generated::TriggerClipAction_Name(r.action()), "TRIGGER_CLIP_ACTION_"));
    } else if (name == "DragSlot") {
      const auto r = call.as<generated::DragSlotRequest>();
      EXPECT_EQ(r.matrixid(), 1u);
      out.push_back(name + " " + address(r.sourceslotaddress()) + ">" + address(r.destinationslotaddress()) +
                    " " + shortName(generated::DragSlotAction_Name(r.action()), "DRAG_SLOT_ACTION_"));
    } else if (name == "DragColumn") {
      const auto r = call.as<generated::DragColumnRequest>();
      EXPECT_EQ(r.matrixid(), 1u);
      out.push_back(name + " " + std::to_string(r.sourcecolumnindex()) + ">" +
                    std::to_string(r.destinationcolumnindex()) + " " +
                    shortName(generated::DragColumnAction_Name(r.action()), "DRAG_COLUMN_ACTION_"));
    } else if (name == "TriggerColumn") {
      const auto r = call.as<generated::TriggerColumnRequest>();
      EXPECT_EQ(r.columnaddress().matrixid(), 1u);
      out.push_back(name + " " + std::to_string(r.columnaddress().columnindex()) + " " +
                    shortName(generated::TriggerColumnAction_Name(r.action()), "TRIGGER_COLUMN_ACTION_"));
    } else if (name == "SetColumnSettings") {
      const auto r = call.as<generated::SetColumnSettingsRequest>();
      EXPECT_EQ(r.columnaddress().matrixid(), 1u);
      // The settings JSON is appended whole, so a comparison covers all of its fields and not just
      // the one that a test changes.
      out.push_back(name + " " + std::to_string(r.columnaddress().columnindex()) + " " + r.settings());
    } else if (name == "TriggerRow") {
      const auto r = call.as<generated::TriggerRowRequest>();
      EXPECT_EQ(r.rowaddress().matrixid(), 1u);
      out.push_back(name + " " + std::to_string(r.rowaddress().rowindex()) + " " +
                    shortName(generated::TriggerRowAction_Name(r.action()), "TRIGGER_ROW_ACTION_"));
    } else if (name == "TriggerMatrix") {
      const auto r = call.as<generated::TriggerMatrixRequest>();
      EXPECT_EQ(r.matrixid(), 1u);
      out.push_back(name + " " +
                    shortName(generated::TriggerMatrixAction_Name(r.action()), "TRIGGER_MATRIX_ACTION_"));
    } else if (name == "DragRow") {
      const auto r = call.as<generated::DragRowRequest>();
      EXPECT_EQ(r.matrixid(), 1u);
      out.push_back(name + " " + std::to_string(r.sourcerowindex()) + ">" +
                    std::to_string(r.destinationrowindex()) + " " +
                    shortName(generated::DragRowAction_Name(r.action()), "DRAG_ROW_ACTION_"));
    } else if (name == "DragClip" || name == "ImportFiles" || name == "GetProjectDir") {
      out.push_back(name);
    }
  }
  return out;
}

// The setup of one test: two hosts with the same matrix, the shipped app connected to the first
// and the replica to the second. Input goes to the app and positions come from the replica, whose
// own traffic therefore stays out of the checked commands. app, replica, body and grid are null
// until start has run. Members are destroyed in reverse order, so the replica and the app go
// before the hosts they talk to.
struct OnMatrixPage {
  explicit OnMatrixPage(const model::Matrix& matrix) {
    // Both hosts are scripted before anything connects, because the matrix is sent at the moment
    // the stream opens.
    withMatrix(host, matrix);
    withMatrix(replicaHost, matrix);
  }
  explicit OnMatrixPage(int columns) : OnMatrixPage(matrixOf(columns)) {}
  // Starts the app, and the replica that tells where its controls are once the page shows `ready`.
  void start(const std::function<bool(matrix::MatrixBodyView&)>& ready) {
    // environment is handed over here, so a test that needs a variable in the app inserts it
    // before calling start.
    app = std::make_unique<AppDriver>(
        QStringLiteral(VORNAKIT_APP_EXE),
        QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                    QStringLiteral("--location"), QString::fromLatin1(kPage)},
        environment);
    // A failed ASSERT returns from start but not from the test that called it. That is why the
    // tests look at HasFatalFailure before they touch the app, the replica or the body.
    ASSERT_TRUE(app->waitForWindow()) << app->standardError().toStdString();
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
    // The replica takes its size from the app's real window, so it can be built only once that
    // window is there. It is assigned before the wait below, which lets a ready callback search
    // its frame.
    replica = std::make_unique<FrameReplica>(replicaHost, kPage, app->windowSize());
    ASSERT_TRUE(replica->waitUntil([&] {
      body = firstChild<matrix::MatrixBodyView>(&replica->frame());
      return body && ready(*body);
    }));
    // The app gets there as well (its matrix arrives the same way).
    std::this_thread::sleep_for(700ms);
  }
  void click(const QWidget* control) {
    const QPoint at = replica->centreOf(control);
    // A control laid out beyond the window's edge fails here with its coordinates, rather than
    // later as a command that did not come. In a window 800 wide, x from 0 to 799 passes.
    ASSERT_TRUE(QRect(QPoint(0, 0), app->windowSize()).contains(at)) << at.x() << "," << at.y();
    app->click(at);
  }

  // Starts on a page whose slot grid shows the whole matrix.
  void startOnGrid() {
    start([this](matrix::MatrixBodyView& body) {
      // The grid area can also hold the template panel, as it does for a matrix without columns.
      // The cast then gives null and the wait goes on. Once it succeeds, grid stays set for the
      // test.
      grid = dynamic_cast<SlotGridView*>(body.gridArea());
      return grid && body.headerRow() && grid->cellWidth() > 0 && grid->viewport()->width() > 0;
    });
  }
  QPoint inWindow(const QWidget* widget, QPointF local) {
    const QPoint at = replica->toWindow(widget, local);
    // ASSERT cannot be used in a function that returns a value, so a point outside the window is
    // reported here and still returned.
    EXPECT_TRUE(QRect(QPoint(0, 0), app->windowSize()).contains(at)) << at.x() << "," << at.y();
    return at;
  }
  // The slot's trigger button, and a point of its content clear of the button.
  QPoint buttonOf(SlotAddress slot) { return inWindow(grid->viewport(), grid->buttonRect(slot).center()); }
  QPoint contentOf(SlotAddress slot) {
    // The point lies a third of the cell's width in from the right edge, at mid height: in a cell
    // from x 0 to 120 it is x 80.
    const QRectF cell = grid->cellRect(slot);
    return inWindow(grid->viewport(), QPointF(cell.right() - cell.width() / 3, cell.center().y()));
  }

  // The commands sent since the last call, once `expected` have come, and after a moment in which
  // one that should not have been sent would come too.
  std::vector<std::string> takeCommands(std::size_t expected) {
    // seen counts the commands handed out before: with seen 1 and expected 1 the poll waits for
    // two in all. A timeout is not reported here; the caller's comparison then fails and shows
    // what did come. With expected 0 the poll has nothing to wait for and the pause below does the
    // work.
    test::pollUntil([&] { return matrixCommands(host).size() >= seen + expected; });
    std::this_thread::sleep_for(400ms);
    auto all = matrixCommands(host);
    // min keeps the start inside the list when the host's calls were cleared and fewer commands
    // are left than seen.
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())),
                                 all.end());
    // Unexpected extra commands count as taken too, so they fail one comparison and do not shift
    // the next one.
    seen = all.size();
    return out;
  }

  TestHost host;
  TestHost replicaHost;
  QMap<QString, QString> environment;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<FrameReplica> replica;
  // Both point into the replica's frame and do not own what they point to, so they are valid no
  // longer than the replica.
  matrix::MatrixBodyView* body = nullptr;
  SlotGridView* grid = nullptr;
  std::size_t seen = 0;
};

TEST(MatrixPageProcess, AddColumnAsksForAColumnAtTheEnd) {
  OnMatrixPage page(5);
  page.start([](matrix::MatrixBodyView& body) {
    // Column c sits at entry 2 * c, so five columns take entries 0, 2, 4, 6 and 8 of the 11.
    // Waiting for the full count makes sure that the columns are there before the add control is
    // located.
    return body.headerRow() && body.headerRow()->entries().size() == 11 && body.cellWidth() > 0;
  });
  if (::testing::Test::HasFatalFailure()) return;
  page.click(page.body->headerRow()->addColumnControl());
  ASSERT_TRUE(page.host.waitForCalls("TriggerColumn", 1, test::kAppWait))
      << page.app->standardError().toStdString();
  // waitForCalls is satisfied by the first call. The pause gives a second one time to arrive, so
  // that the size check below can catch it.
  std::this_thread::sleep_for(300ms);
  const auto calls = page.host.calls("TriggerColumn");
  ASSERT_EQ(calls.size(), 1u);
  const auto sent = calls[0].as<generated::TriggerColumnRequest>();
  EXPECT_EQ(sent.columnaddress().matrixid(), 1u);
  // Column indexes count from zero, so 5 is the place after the last of the five columns.
  EXPECT_EQ(sent.columnaddress().columnindex(), 5u);
  EXPECT_EQ(sent.action(), generated::TRIGGER_COLUMN_ACTION_INSERT);
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

// The toolbar's tap tempo, start/stop and smart record, and the visual metronome, as clicks.
TEST(MatrixPageProcess, TheToolbarButtonsSendTheirMatrixActions) {
  OnMatrixPage page(2);
  matrix::TransportToolbar* toolbar = nullptr;
  page.start([&](matrix::MatrixBodyView&) {
    // page.replica is already assigned when start calls this, although its page may still be
    // loading.
    toolbar = firstChild<matrix::TransportToolbar>(&page.replica->frame());
    return toolbar && toolbar->isVisible() && toolbar->tapTempoButton()->width() > 0;
  });
  if (::testing::Test::HasFatalFailure()) return;
  // The metronome depends on the toolbar's width step. Checking that first makes a window that is
  // too narrow fail with its width in the message, and not as a missing widget.
  ASSERT_TRUE(toolbar->widthStep().showsMetronome) << toolbar->width();
  auto* metronome = toolbar->findChild<QWidget*>(QStringLiteral("visualMetronome"));
  ASSERT_NE(metronome, nullptr);
  // Drops what the app sent while starting, so the four calls awaited below come from the clicks.
  page.host.clearCalls();
  // Until the host tells otherwise the clip launcher is silent: start/stop starts the ignited clips.
  for (const QWidget* control : std::vector<const QWidget*>{
           toolbar->tapTempoButton(), toolbar->startStopButton(), toolbar->smartRecordButton(), metronome}) {
    page.click(control);
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(page.host.waitForCalls("TriggerMatrix", 4, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  std::vector<std::string> sent;
  for (const auto& call : page.host.calls("TriggerMatrix")) {
    const auto r = call.as<generated::TriggerMatrixRequest>();
    EXPECT_EQ(r.matrixid(), 1u);
    sent.push_back(shortName(generated::TriggerMatrixAction_Name(r.action()), "TRIGGER_MATRIX_ACTION_"));
  }
  // The metronome sends the same action as the tap tempo button, so TAP_TEMPO stands both first
  // and last.
  EXPECT_EQ(sent, (std::vector<std::string>{"TAP_TEMPO", "PLAY_ALL_IGNITED_CLIPS", "TRIGGER_SMART_RECORD",
                                            "TAP_TEMPO"}));
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixPageProcess, TheToolbarsSequencePickerActivatesTheChosenSequence) {
  auto matrix = matrixOf(2);
  // The two names differ in their last character alone, so the typed text has to reach the search
  // completely, the digit included, to leave one sequence.
  matrix.sequencer.sequences = {
      {.id = "seq-old", .info = {.name = "Take 1", .createdAt = "2026-12-30T10:00:00"}},
      {.id = "seq-new", .info = {.name = "Take 2", .createdAt = "2026-12-31T09:00:00"}}};
  // The older sequence is the active one, so the expected "seq-new" can come from the choice in
  // the picker but not from the state at the start.
  matrix.sequencer.activeSequence = "seq-old";
  OnMatrixPage page(matrix);
  matrix::TransportToolbar* toolbar = nullptr;
  page.start([&](matrix::MatrixBodyView&) {
    toolbar = firstChild<matrix::TransportToolbar>(&page.replica->frame());
    return toolbar && toolbar->isVisible() && toolbar->sequencePicker()->width() > 0;
  });
  if (::testing::Test::HasFatalFailure()) return;
  page.host.clearCalls();
  page.click(toolbar->sequencePicker());
  // The search takes the focus: the typed name leaves one sequence, Return chooses it.
  std::this_thread::sleep_for(500ms);
  // The driver takes key names, hence "space" for the blank in "Take 2".
  page.app->typeKeys({QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("e"),
                      QStringLiteral("space"), QStringLiteral("2"), QStringLiteral("Return")});
  ASSERT_TRUE(page.host.waitForCalls("TriggerSequence", 1, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  const auto calls = page.host.calls("TriggerSequence");
  ASSERT_EQ(calls.size(), 1u);
  const auto r = calls[0].as<generated::TriggerSequenceRequest>();
  EXPECT_EQ(r.sequenceid().matrixid(), 1u);
  EXPECT_EQ(r.sequenceid().sequenceid(), "seq-new");
  EXPECT_EQ(r.action(), generated::TRIGGER_SEQUENCE_ACTION_ACTIVATE);
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixPageProcess, TheMixedTemplateAsksForAudioAndMidiColumns) {
  OnMatrixPage page(0);
  page.start([](matrix::MatrixBodyView& body) {
    // Without columns the page shows the template panel in place of the slot grid, so this test
    // waits for the panel's object name and cannot use startOnGrid.
    return body.gridArea() && body.gridArea()->objectName() == "templatePanel";
  });
  if (::testing::Test::HasFatalFailure()) return;
  auto* mixed = page.body->gridArea()->findChild<QWidget*>(QStringLiteral("Mixed"));
  ASSERT_NE(mixed, nullptr);
  page.click(mixed);
  ASSERT_TRUE(page.host.waitForCalls("InsertColumns", 2, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  std::vector<std::tuple<unsigned, unsigned, int>> sent;
  for (const auto& call : page.host.calls("InsertColumns")) {
    const auto r = call.as<generated::InsertColumnsRequest>();
    EXPECT_EQ(r.columnaddress().matrixid(), 1u);
    sent.emplace_back(r.columnaddress().columnindex(), r.count(), r.kind());
  }
  // In this order: the MIDI columns' index counts the audio ones, so the second leaves after the first.
  EXPECT_EQ(sent, (std::vector<std::tuple<unsigned, unsigned, int>>{{0, 4, generated::COLUMN_KIND_AUDIO},
                                                                    {4, 4, generated::COLUMN_KIND_MIDI}}));
}

// The key presses that choose the entry `label` from the top of the open menu of `entries`.
QStringList menuKeysFor(const std::vector<ui_kit::MenuEntry>& entries, const QString& label) {
  const auto it =
      std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.label == label; });
  // An EXPECT does not stop the function. With a label that is not in the list, the second bound
  // of the loop below ends it after one press for each entry.
  EXPECT_NE(it, entries.end()) << label.toStdString();
  QStringList keys;
  // The first Down lands on the top entry, so the entry at index i takes i + 1 presses: the third
  // entry gives Down, Down, Down, Return.
  for (auto i = entries.begin(); i <= it && i != entries.end(); ++i) keys << QStringLiteral("Down");
  keys << QStringLiteral("Return");
  return keys;
}
// Likewise for the slot menu.
QStringList menuKeysFor(const QString& label) {
  platform::ProviderContainer container;
  auto env = ui_kit::UiEnvironment::forTests();
  // The entries are built for slot 0,0 whichever slot the menu was opened on. The key count is
  // therefore right only as long as the slot menu has the same entries in the same order for every
  // slot.
  return menuKeysFor(matrix::slotMenuEntries({*env, container, nullptr}, {0, 0}), label);
}

TEST(MatrixGesturesProcess, TriggerButtonsPlayAStoppedSlotAndStopAPlayingOne) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // The play state is not part of the matrix that the host serves, so it is pushed on its own
  // stream. Only the app's host pushes it: the replica is needed for positions and keeps showing
  // the slot as stopped.
  generated::GetOccasionalSlotUpdatesReply playing;
  auto* update = playing.add_slotupdates();
  update->mutable_slotaddress()->set_columnindex(0);
  update->mutable_slotaddress()->set_rowindex(1);
  update->set_playstate(generated::SLOT_PLAY_STATE_PLAYING);
  ASSERT_EQ(page.host.push("GetOccasionalSlotUpdates", playing), 1u);
  // Nothing the host receives tells when the app has taken the update in. A click that came too
  // early would still find slot 0,1 stopped and ask for PLAY.
  std::this_thread::sleep_for(300ms);

  page.app->click(page.buttonOf({0, 0}));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 0,0 PLAY"});
  page.app->click(page.buttonOf({0, 1}));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 0,1 STOP"});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixGesturesProcess, DoubleClicksCreateAClipInAnEmptySlotAndEditAMidiClip) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // Slot 1,0 lies in a column without slots. Slot 0,2 holds the MIDI clip "keys", which the
  // command addresses as clip 0 of that slot, hence the third number.
  const struct {
    SlotAddress slot;
    const char* command;
  } cases[] = {
      {{1, 0}, "TriggerSlot 1,0 CREATE_EMPTY_MIDI_CLIP"},
      {{0, 2}, "TriggerClip 0,2,0 EDIT"},
  };
  for (const auto& c : cases) {
    page.app->doubleClick(page.contentOf(c.slot));
    // Nothing else: the held single tap of the first click is dropped, and selecting sends nothing.
    EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{c.command}) << c.command;
  }
}

TEST(MatrixGesturesProcess, SlotMenuEntriesSendTheirCommands) {
  OnMatrixPage page(gestureMatrix());
  // Installed before the app starts, so the query sent by the import entry finds its answer ready.
  page.host.setAnswerHandler("GetProjectDir", [](const std::string&) {
    generated::GetProjectDirReply reply;
    reply.set_projectdir("/tmp");
    return test::Answer::of(reply);
  });
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // The import entry comes last because it leaves a file chooser open, which would be in the way
  // of another menu.
  const struct {
    SlotAddress slot;
    const char* entry;
    const char* command;
  } cases[] = {
      {{0, 0}, "Copy slot", "TriggerSlot 0,0 COPY"},
      // Alike on an empty slot: the host decides what it means there.
      {{1, 1}, "Clear slot", "TriggerSlot 1,1 CLEAR"},
      {{2, 0}, "Import file(s)...", "GetProjectDir"},
  };
  for (const auto& c : cases) {
    // Button 3 is the secondary button in X numbering.
    page.app->click(page.contentOf(c.slot), 3);
    // Keys typed before the menu is up would go to the page instead.
    ASSERT_TRUE(page.app->waitForOtherWindow()) << c.entry;
    page.app->typeKeys(menuKeysFor(QString::fromUtf8(c.entry)));
    EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{c.command}) << c.entry;
  }
  // The file chooser opens with the host's answer; cancelling it imports nothing.
  const QStringList chooser{QString::fromUtf8(matrix::kImportFilesTitle)};
  // The titles must equal the single chooser title, so this also waits until the menu's window is
  // gone.
  EXPECT_TRUE(test::pollUntil([&] { return page.app->otherWindowTitles() == chooser; }))
      << page.app->otherWindowTitles().join(',').toStdString();
  page.app->typeKeys({QStringLiteral("Escape")});
  EXPECT_TRUE(test::pollUntil([&] { return page.app->otherWindowTitles().isEmpty(); }));
  // An ImportFiles call would be listed here, since matrixCommands records that name.
  EXPECT_EQ(page.takeCommands(0), std::vector<std::string>{});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixGesturesProcess, TheSelectionAndTheHostsActiveCellFollowEachOther) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // A tap on a slot selects it (once the double-click interval is out) and tells the host.
  page.app->click(page.contentOf({2, 1}));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 2,1 ACTIVATE"});

  // A controller moves the host's active cell: the app follows and sends nothing back.
  generated::GetOccasionalMatrixUpdatesReply moved;
  auto* cell = moved.add_matrixupdates()->mutable_activecell();
  cell->set_columnindex(1);
  cell->set_rowindex(2);
  // Only the app's host pushes the move. The replica is not told and does not need to be, as the
  // rest of the test works with keys.
  ASSERT_EQ(page.host.push("GetOccasionalMatrixUpdates", moved), 1u);
  EXPECT_EQ(page.takeCommands(0), std::vector<std::string>{});
  // The app has that slot selected: the menu key opens the menu of slot (1, 2).
  page.app->pressKey(QStringLiteral("Menu"));
  ASSERT_TRUE(page.app->waitForOtherWindow());
  page.app->typeKeys(menuKeysFor(QStringLiteral("Copy slot")));
  // The key press carries no position, so the address comes from the selection: 1,2 shows that the
  // pushed cell replaced 2,1, which the tap had selected.
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 1,2 COPY"});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixGesturesProcess, DraggingSlotsMovesThemAndCopiesWithCtrl) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // The destination becomes the selection, which the host is told of (the two may arrive either way).
  const auto sorted = [](std::vector<std::string> commands) {
    // Sorted by text, DragSlot stands before TriggerSlot, and the expected lists are written in
    // that order.
    std::sort(commands.begin(), commands.end());
    return commands;
  };
  page.app->drag(page.contentOf({0, 0}), page.contentOf({1, 2}));
  EXPECT_EQ(sorted(page.takeCommands(2)),
            (std::vector<std::string>{"DragSlot 0,0>1,2 MOVE", "TriggerSlot 1,2 ACTIVATE"}));
  // This drag uses two slots that the first one did not touch, so it does not depend on how the
  // app shows the move in the meantime.
  page.app->drag(page.contentOf({2, 0}), page.contentOf({3, 1}), QStringLiteral("ctrl"));
  EXPECT_EQ(sorted(page.takeCommands(2)),
            (std::vector<std::string>{"DragSlot 2,0>3,1 COPY", "TriggerSlot 3,1 ACTIVATE"}));
}

TEST(MatrixGesturesProcess, DraggingAColumnHeaderCellReordersTheColumns) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  const auto& entries = page.body->headerRow()->entries();
  // Four columns sit at entries 0, 2, 4 and 6, so seven entries are the least with which
  // entries[6], the last column, can be read.
  ASSERT_GE(entries.size(), 7u);
  const auto* cell = firstChild<matrix::ColumnHeaderCell>(entries[6]);
  ASSERT_NE(cell, nullptr);
  // The last column's header cell, taken by its label, onto the first one's header cell.
  page.app->drag(page.replica->centreOf(cell->label()), page.replica->centreOf(entries[0]));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"DragColumn 3>0 REORDER"});
}

TEST(MatrixGesturesProcess, ColumnHeaderMenuStopButtonAndFollowScenesLightSendTheirCommands) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  const auto& entries = page.body->headerRow()->entries();
  ASSERT_GE(entries.size(), 7u);
  const auto cellOf = [&](std::size_t column) {
    return firstChild<matrix::ColumnHeaderCell>(entries[2 * column]);
  };
  // All four cells are checked up front, because the steps below use them without a further test.
  for (std::size_t c = 0; c < 4; ++c) ASSERT_NE(cellOf(c), nullptr) << c;

  page.app->click(page.replica->centreOf(cellOf(1)->label()), 3);
  ASSERT_TRUE(page.app->waitForOtherWindow());
  platform::ProviderContainer container;
  auto env = ui_kit::UiEnvironment::forTests();
  // The column menu has entries of its own, so the keys are counted from its list and not from
  // that of the slot menu.
  page.app->typeKeys(menuKeysFor(matrix::columnMenuEntries({*env, container, nullptr}, 1),
                                 QStringLiteral("Duplicate column")));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerColumn 1 DUPLICATE"});

  // A single click stops by the stop timing; a double click only stops at once.
  page.click(cellOf(0)->stopButton());
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerColumn 0 STOP"});
  page.app->doubleClick(page.replica->centreOf(cellOf(2)->stopButton()));
  // PANIC has to come alone: a STOP sent for the first of the two clicks would appear as a second
  // command.
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerColumn 2 PANIC"});

  // The whole settings with follow scenes switched on.
  page.click(cellOf(3)->statusLights()->followScenes());
  // The expected value is column 3 of a freshly built matrix with one flag changed, so a setting
  // lost or altered on the way through the app fails the comparison as well.
  auto followed = host_api::columnSettingsOf((*gestureMatrix().columns)[3]);
  followed.clipPlaySettings.followsScene = true;
  EXPECT_EQ(page.takeCommands(1),
            std::vector<std::string>{"SetColumnSettings 3 " + model::toJsonText(followed)});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(ClipInspectorProcess, SelectingAClipShowsItsInspectorWhoseRowsSendTheirCommands) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // A click selects the slot (the host is told); the replica is told the same.
  page.app->click(page.contentOf({0, 0}));
  // The click went to the app's process and the replica cannot see it. Without this selection its
  // frame would not show the clip whose rows have to be located.
  page.replica->container().set(host_api::cellSelectionProvider,
                                host_api::MatrixSelection{host_api::CellSelection{0, 0}});
  inspectors::ClipInspector* inspector = nullptr;
  ASSERT_TRUE(page.replica->waitUntil([&] {
    inspector = firstChild<inspectors::ClipInspector>(&page.replica->frame());
    // An inspector may exist before it has a clip or sections, so all three are awaited before the
    // rows are searched.
    return inspector && inspector->shownClip() && !inspector->sections().empty();
  }));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 0,0 ACTIVATE"});

  QCheckBox* looped = nullptr;
  for (auto* section : inspector->sections()) {
    for (auto* row : section->rows()) {
      if (row->row().label == QStringLiteral("Looped")) looped = firstChild<QCheckBox>(row);
    }
  }
  ASSERT_NE(looped, nullptr);
  page.click(looped);
  ASSERT_TRUE(page.host.waitForCalls("SetClipData", 1, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  // matrixCommands leaves SetClipData out, so the call is read from the host here and does not
  // count in the takeCommands further down.
  const auto calls = page.host.calls("SetClipData");
  ASSERT_EQ(calls.size(), 1u);
  const auto sent = calls[0].as<generated::SetClipDataRequest>();
  EXPECT_EQ(sent.clipaddress().matrixid(), 1u);
  EXPECT_EQ(address(sent.clipaddress().clipaddress().slotaddress()), "0,0");
  // The clip as the replica shows it, with the one flag changed, is the whole data expected.
  // gestureMatrix does not set looped for "bass", and the click switches it on.
  model::Clip expected = *inspector->shownClip();
  expected.looped = true;
  EXPECT_EQ(sent.data(), model::toJsonText(expected));

  // The source's explorer action is the host's.
  ui_kit::IconTextButton* open = nullptr;
  for (auto* button : childrenOf<ui_kit::IconTextButton>(inspector)) {
    // A button may have no label, so the pointer is tested before its text is read.
    if (button->label() && button->label()->text() == QStringLiteral("Open in media explorer")) open = button;
  }
  ASSERT_NE(open, nullptr);
  page.click(open);
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerClip 0,0,0 OPEN_IN_MEDIA_EXPLORER"});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixGesturesProcess, DoubleClickingAnAudioClipOpensItsWaveformInTheClipEditor) {
  OnMatrixPage page(gestureMatrix());
  // The test reads the app's log lines from its standard output below, so the variable has to be
  // in place before start launches the process.
  page.environment.insert(QStringLiteral("VORNAKIT_LOG"), QStringLiteral("debug"));
  model::PeakFileContent peaks{"RPKN", 2, 44100, {}};
  // Three levels of the same length: 44100 * 60 is 2646000, which divided by 300, 3000 and 30000
  // gives the factors 8820, 882 and, cut to an integer, 88. The log line expected below names the
  // middle one, 3000 with 882.
  for (std::uint32_t count : {300u, 3000u, 30000u}) {
    peaks.mipmaps.push_back({44100u * 60 / count, count, std::vector<std::int16_t>(count * 4, 9000)});
  }
  generated::GetClipDetailReply detail;
  detail.set_reapeaks(model::writePeakFile(peaks));
  page.host.setAnswer("GetClipDetail", test::Answer::of(detail));
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  page.app->doubleClick(page.contentOf({0, 0}));
  ASSERT_TRUE(page.host.waitForCalls("GetClipDetail", 1, test::kAppWait))
      << page.app->standardError().toStdString();
  const auto request = page.host.calls("GetClipDetail")[0].as<generated::GetClipDetailRequest>();
  EXPECT_EQ(request.clipid().matrixid(), 1u);
  EXPECT_EQ(request.clipid().clipid(), "bass");
  // The pane opens over the page and draws the mipmap that suits its width.
  EXPECT_TRUE(test::pollUntil([&] {
    // The output is read anew on each poll, and both lines have to be in it before the wait ends.
    const QString out = page.app->standardOutput();
    return out.contains(QStringLiteral("Build ClipEditor")) &&
           out.contains(QStringLiteral("Picked mipmap with sample count 3000 (division factor 882)"));
  })) << page.app->standardOutput().right(2000).toStdString();
  // Opening the editor sends no command.
  EXPECT_EQ(page.takeCommands(0), std::vector<std::string>{});
  // Checked after the pause in takeCommands, so a second request for the same clip would have had
  // time to arrive.
  EXPECT_EQ(page.host.callCount("GetClipDetail"), 1u);
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(SceneColumnProcess, RowAndMatrixCellsSendTheirCommands) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  auto* rows = firstChild<matrix::SceneRowList>(&page.replica->frame());
  auto* matrixCell = firstChild<matrix::MatrixCell>(&page.replica->frame());
  ASSERT_NE(rows, nullptr);
  ASSERT_NE(matrixCell, nullptr);
  // One cell for each of the four rows that matrixOf creates; the indexes 1, 2 and 0 used below
  // rely on it.
  ASSERT_EQ(rows->rowCells().size(), 4u);
  const auto* row1 = rows->rowCells()[1];

  page.click(row1->triggerButton());
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerRow 1 PLAY"});

  // The row menu's ninth entry.
  page.app->click(page.replica->centreOf(row1->frame()->contentView()), 3);
  ASSERT_TRUE(page.app->waitForOtherWindow());
  QStringList keys;
  // The first Down lands on the first entry, so nine presses reach the ninth. The count is fixed
  // here and has to follow any change to the entries above it.
  for (int i = 0; i < 9; ++i) keys << QStringLiteral("Down");
  keys << QStringLiteral("Return");
  page.app->typeKeys(keys);
  // The menu was opened on row 1 and the command names row 2, so the new row goes in directly
  // below.
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerRow 2 INSERT"});

  // A double click panics and nothing else: the held single click is dropped.
  page.app->doubleClick(page.replica->centreOf(matrixCell->triggerButton()));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerMatrix PANIC"});

  page.click(rows->addRowButton());
  // The rows are numbered 0 to 3, so 4 adds one after the last.
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerRow 4 INSERT"});

  // Row 0 by its grip onto the lower half of row 2: below row 2.
  const auto* row2 = rows->rowCells()[2];
  // 0.8 of the height is in the lower half: y 40 in a row 50 high. The destination is the row's
  // final place: taking row 0 out and putting it below row 2 turns 0, 1, 2, 3 into 1, 2, 0, 3,
  // where it stands at index 2.
  page.app->drag(page.replica->centreOf(rows->rowCells()[0]->grip()),
                 page.inWindow(row2, QPointF(row2->width() / 2.0, row2->height() * 0.8)));
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"DragRow 0>2 REORDER"});
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixGesturesProcess, KeysActOnTheSlotSelectedByAClick) {
  OnMatrixPage page(gestureMatrix());
  page.startOnGrid();
  if (::testing::Test::HasFatalFailure()) return;
  // Slot 0,2 holds the MIDI clip "keys", so keys that act on a clip find one there.
  page.app->click(page.contentOf({0, 2}));
  // The tap selects once the double-click interval is over, and the host is told.
  EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{"TriggerSlot 0,2 ACTIVATE"});
  // The first three keys address the clip, with its index 0 as third number, and the last three
  // address the slot.
  const struct {
    const char* key;
    const char* command;
  } cases[] = {
      {"a", "TriggerClip 0,2,0 EXPORT_TO_ARRANGEMENT"},
      {"q", "TriggerClip 0,2,0 QUANTIZE"},
      {"o", "TriggerClip 0,2,0 TOGGLE_MIDI_OVERDUB"},
      {"Return", "TriggerSlot 0,2 TRIGGER_ON"},
      {"Delete", "TriggerSlot 0,2 CLEAR"},
      {"ctrl+c", "TriggerSlot 0,2 COPY"},
  };
  // All cases share the one selection made above, so no key may move or drop it: ctrl+c after
  // Delete still has to name slot 0,2.
  for (const auto& c : cases) {
    page.app->pressKey(QString::fromLatin1(c.key));
    EXPECT_EQ(page.takeCommands(1), std::vector<std::string>{c.command}) << c.key;
  }
  // The last command may have been sent before a crash, so the process is checked once more at the
  // end.
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing

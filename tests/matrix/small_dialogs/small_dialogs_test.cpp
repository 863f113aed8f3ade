// The rename, import and arrangement dialogs: what they show, the one command each sends with the
// entered value, and nothing at all when the user cancels.
#include <gtest/gtest.h>
#include <algorithm>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_grid.h"
#include "host_api/service_providers.h"
#include "host_api/track_state_registry.h"
#include "matrix/small_dialogs.h"
#include "model/json_io.h"
#include "support/demo_host.h"
#include "support/embedded_test_host.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix::testing {
namespace {

using app::testing::ErrorCapture;
using app::testing::grpcTo;
using app::testing::openDialogs;
using app::testing::pumpFor;
using app::testing::saveScreenshot;
using app::testing::waitUntil;

// Has to agree with the string "5" that the fixture's overrides() gives as instance key. The
// embedded test at the end uses an id of its own.
constexpr std::uint32_t kMatrixId = 5;

// Passing std::nullopt gives a clip without a name, for which the rename dialog starts with an
// empty field.
model::Clip clip(const char* id, std::optional<std::string> name) {
  model::Clip c;
  c.id = id;
  c.name = std::move(name);
  return c;
}

// The track goes into the clip play settings. Whether it is shared with another column decides if
// a rename addresses the track or the column.
model::Column column(const char* id, std::optional<std::string> name, std::optional<std::string> track,
                     std::vector<model::Slot> slots = {}) {
  model::Column c;
  c.id = id;
  c.name = std::move(name);
  c.clipPlaySettings.track = std::move(track);
  c.slots = std::move(slots);
  return c;
}

// Columns 0 ("Drums", track t1), 1 and 2 (both on t2), 3 (no track); rows "Intro" and one without
// a name; slot (0, 0) holds "Kick loop" and another clip, slot (1, 0) one clip without a name.
model::Matrix sampleMatrix() {
  model::Matrix m;
  // Covers each outcome of exclusivePlaybackTrack(): t1 occurs once and belongs to column 0 alone,
  // t2 occurs twice and so belongs to neither column 1 nor column 2, and column 3 has no track to
  // offer.
  m.columns = std::vector<model::Column>{
      column("c0", "Drums", "t1",
             {{"s00", 0, std::nullopt, std::vector{clip("k", "Kick loop"), clip("k2", "Alt")}, false}}),
      column("c1", std::nullopt, "t2",
             {{"s10", 0, std::nullopt, std::vector{clip("b", std::nullopt)}, false}}),
      column("c2", "Keys", "t2"),
      column("c3", "Spare", std::nullopt),
  };
  // The unnamed row carries 128.0 in another field, so the row rename test notices if that value
  // gets lost on the way.
  m.rows = std::vector<model::Row>{{"r0", "Intro", std::nullopt, std::nullopt},
                                   {"r1", std::nullopt, 128.0, std::nullopt}};
  return m;
}

class SmallDialogsTest : public ::testing::Test {
 protected:
  // The grid and the track list are set directly in their providers instead of coming from the
  // host. overrides() is called here and not in a constructor, so a derived fixture could replace
  // it.
  void SetUp() override {
    container = std::make_unique<platform::ProviderContainer>(overrides());
    // Held for the whole test so that the service keeps a listener; the callback has nothing to
    // do.
    matrixService = container->listen(host_api::matrixServiceProvider, [](const auto&) {});
    container->set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(sampleMatrix()));
    // The track names differ from the column names on purpose of the checks: column 0 is "Drums"
    // but its track is "Drum bus", so the text in a dialog shows which of the two is being
    // renamed.
    container->read(host_api::trackStateRegistryProvider)
        ->tracks.set({{"t1", {0, "Drum bus", 0}}, {"t2", {1, "Synths", 0}}});
    view.resize(300, 200);
    // Has to be visible: a later test hides it and expects that no arrangement dialog opens.
    view.show();
  }
  // Closes what a failed test may have left open, then lets the event loop finish that work while
  // the container and the view still exist.
  void TearDown() override {
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    pumpFor(std::chrono::milliseconds(10));
  }
  virtual std::vector<platform::Override> overrides() {
    auto list = grpcTo(host);
    list.push_back(host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5")));
    list.push_back(fileChooserProvider.overrideWithValue(chooser));
    return list;
  }
  // Holds references into the fixture. Dialogs go on using them after the call that opened them,
  // which works because these members live until the fixture is destroyed.
  SmallDialogContext context() { return {*env, *container, &view}; }

  // Gives the dialog up to two seconds to appear and returns null if none does, so callers check
  // the pointer before using it. If several are open, the last in the list is taken.
  ui_kit::TextEntryDialog* textDialog() {
    waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }, std::chrono::seconds(2));
    auto all = openDialogs<ui_kit::TextEntryDialog>();
    return all.empty() ? nullptr : all.back();
  }
  void submit(ui_kit::TextEntryDialog* dialog, const QString& text) {
    dialog->field()->setText(text);
    QTest::keyClick(dialog->field(), Qt::Key_Return);
  }
  // Waits a little and returns the unary commands the host received.
  std::vector<std::string> commandsSent() {
    // The fixed pause also catches commands that should not have been sent. Queries such as
    // GetProjectDir are part of the result too; calls that belong to a stream are left out by
    // their stream id.
    pumpFor(std::chrono::milliseconds(150));
    std::vector<std::string> names;
    for (const auto& call : host.calls()) {
      if (call.streamId == 0) names.push_back(call.name());
    }
    return names;
  }

  // Replaces the file dialog with one that answers at once from a prepared list. Besides title and
  // folder it notes the parent widget, so a test can check that the view was passed on.
  class RecordingChooser final : public FileChooser {
   public:
    platform::Future<std::vector<QString>> chooseFiles(QWidget* parent, const QString& title,
                                                       const QString& startDirectory) override {
      asked.push_back({title, startDirectory, parent});
      return platform::Future<std::vector<QString>>::ready(files);
    }
    struct Asked {
      QString title;
      QString directory;
      QWidget* parent;
    };
    std::vector<Asked> asked;
    // Empty unless a test fills it, which makes a cancelled chooser the default.
    std::vector<QString> files;
  };

  // Members are destroyed in reverse order, so the view, the subscription and the container are
  // gone before the host they talk to.
  test::TestHost host;
  std::shared_ptr<RecordingChooser> chooser = std::make_shared<RecordingChooser>();
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<platform::ProviderContainer> container;
  platform::Subscription matrixService;
  QWidget view;
};

// Column 0 is the only one on t1, so the dialog takes its title and text from the track, and the
// command names the track id instead of a column index.
TEST_F(SmallDialogsTest, RenamingAColumnWithATrackOfItsOwnRenamesTheTrack) {
  renameColumnOrTrack(context(), 0);
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename track");
  EXPECT_EQ(dialog->field()->text(), "Drum bus");
  EXPECT_EQ(dialog->field()->width(), 300);
  submit(dialog, "Beats");
  ASSERT_TRUE(waitUntil([&] { return host.callCount("SetTrackName") >= 1; }));
  const auto sent = host.calls("SetTrackName")[0].as<generated::SetTrackNameRequest>();
  EXPECT_EQ(sent.trackaddress().matrixid(), kMatrixId);
  EXPECT_EQ(sent.trackaddress().trackid(), "t1");
  EXPECT_EQ(sent.name(), "Beats");
  // The complete list shows that no column command went out beside the track command.
  EXPECT_EQ(commandsSent(), std::vector<std::string>{"SetTrackName"});
}

TEST_F(SmallDialogsTest, ColumnsThatShareATrackOrHaveNoneRenameTheColumn) {
  // Column 2 shares t2 with column 1, and column 3 has no track; both lead to the column rename.
  for (const std::int64_t index : {2, 3}) {
    SCOPED_TRACE(index);
    // Makes the first recorded call below the one of this round, not that of the previous column.
    host.clearCalls();
    renameColumnOrTrack(context(), index);
    auto* dialog = textDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Rename column");
    EXPECT_EQ(dialog->field()->text(), index == 2 ? "Keys" : "Spare");
    submit(dialog, "Renamed");
    ASSERT_TRUE(waitUntil([&] { return host.callCount("SetColumnSettings") >= 1; }));
    const auto sent = host.calls("SetColumnSettings")[0].as<generated::SetColumnSettingsRequest>();
    EXPECT_EQ(sent.columnaddress().matrixid(), kMatrixId);
    EXPECT_EQ(sent.columnaddress().columnindex(), static_cast<std::uint32_t>(index));
    // The command carries the column's settings as a whole, so a rename must return the other
    // values unchanged. The expectation is the sample's settings with just the name replaced.
    auto expected = host_api::columnSettingsOf(sampleMatrix().columns->at(static_cast<std::size_t>(index)));
    expected.name = "Renamed";
    // Compared after parsing, so the order of keys and the spacing of the JSON text do not matter.
    EXPECT_EQ(model::readJsonText<model::ColumnSettings>(sent.settings()), expected);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"SetColumnSettings"});
  }
}

TEST_F(SmallDialogsTest, ATrackThatTheHostHasNotListedLeavesTheColumnRename) {
  // Column 0 still has t1 to itself, but without an entry in the registry there is no track to
  // rename. The dialog falls back to the column and its name "Drums".
  container->read(host_api::trackStateRegistryProvider)->tracks.set({});
  renameColumnOrTrack(context(), 0);
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename column");
  EXPECT_EQ(dialog->field()->text(), "Drums");
}

// The four columns give one exclusive track, two on a shared track and one without any. Indices 4
// and -1 lie just outside the grid and are answered with no track instead of an error.
TEST_F(SmallDialogsTest, ExclusivePlaybackTrackDecidesBetweenTrackAndColumn) {
  const auto grid = container->read(host_api::matrixGridProvider);
  EXPECT_EQ(exclusivePlaybackTrack(*grid, 0), "t1");
  EXPECT_EQ(exclusivePlaybackTrack(*grid, 1), std::nullopt);
  EXPECT_EQ(exclusivePlaybackTrack(*grid, 2), std::nullopt);
  EXPECT_EQ(exclusivePlaybackTrack(*grid, 3), std::nullopt);
  EXPECT_EQ(exclusivePlaybackTrack(*grid, 4), std::nullopt);
  EXPECT_EQ(exclusivePlaybackTrack(*grid, -1), std::nullopt);
}

TEST_F(SmallDialogsTest, ConfirmingAnUnchangedClipNameSendsItAgainForClipZero) {
  renamePrimaryClip(context(), {.columnIndex = 0, .rowIndex = 0});
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename primary clip in slot");
  EXPECT_EQ(dialog->field()->text(), "Kick loop");
  // Confirms without editing. The command is expected all the same: an unchanged name is not
  // treated as a cancel.
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return host.callCount("SetClipName") >= 1; }));
  const auto sent = host.calls("SetClipName")[0].as<generated::SetClipNameRequest>();
  EXPECT_EQ(sent.clipaddress().matrixid(), kMatrixId);
  EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().columnindex(), 0u);
  EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().rowindex(), 0u);
  EXPECT_EQ(sent.clipaddress().clipaddress().clipindex(), 0u);
  EXPECT_EQ(sent.name(), "Kick loop");
}

TEST_F(SmallDialogsTest, AClipWithoutANameStartsEmptyAndASlotWithoutClipsOffersNoDialog) {
  renamePrimaryClip(context(), {.columnIndex = 1, .rowIndex = 0});
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->field()->text(), "");
  // Closed here so that the check for open dialogs at the end counts only those that the calls
  // below might open.
  dialog->reject();
  pumpFor(std::chrono::milliseconds(20));
  // Three ways of having no clip: column 0 has a slot only in row 0, column 3 has no slots, and
  // (9, 9) lies outside the grid of four columns and two rows.
  for (const model::SlotAddress empty :
       {model::SlotAddress{0, 1}, model::SlotAddress{3, 0}, model::SlotAddress{9, 9}}) {
    renamePrimaryClip(context(), empty);
  }
  // Indices past the end, a negative one and an unknown track id are ignored quietly: no dialog,
  // no command. None of them is waited for, so the pause after them gives a wrong dialog time to
  // open.
  renameRow(context(), 7);
  renameColumn(context(), 7);
  renameColumnOrTrack(context(), -3);
  renameTrack(context(), "no-such-track");
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(openDialogs<ui_kit::TextEntryDialog>().empty());
  EXPECT_TRUE(commandsSent().empty());
}

TEST_F(SmallDialogsTest, RenamingARowSendsItsDataWithTheNewName) {
  renameRow(context(), 1);
  auto* dialog = textDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Rename row");
  EXPECT_EQ(dialog->field()->text(), "");
  submit(dialog, "Chorus");
  ASSERT_TRUE(waitUntil([&] { return host.callCount("SetRowData") >= 1; }));
  const auto sent = host.calls("SetRowData")[0].as<generated::SetRowDataRequest>();
  EXPECT_EQ(sent.rowaddress().matrixid(), kMatrixId);
  EXPECT_EQ(sent.rowaddress().rowindex(), 1u);
  // The whole row is sent, so the expectation starts from the sample row and changes only its
  // name; the 128.0 has to come back with it.
  model::Row expected = sampleMatrix().rows->at(1);
  expected.name = "Chorus";
  EXPECT_EQ(model::readJsonText<model::Row>(sent.data()), expected);
}

TEST_F(SmallDialogsTest, CancellingOrDismissingAnyRenameSendsNothing) {
  // Each rename is started from the loop, one at a time, so that only one dialog is open when its
  // turn comes.
  const std::vector<std::function<void()>> renames = {
      [&] {
        renamePrimaryClip(context(), {0, 0});
      },
      [&] { renameColumn(context(), 2); }, [&] { renameRow(context(), 0); },
      [&] { renameTrack(context(), "t2"); }, [&] { renameColumnOrTrack(context(), 0); }};
  for (std::size_t i = 0; i < renames.size(); ++i) {
    SCOPED_TRACE(i);
    renames[i]();
    auto* dialog = textDialog();
    ASSERT_NE(dialog, nullptr);
    // Typed first so that a dialog which commits its text on closing would send something and fail
    // the check at the end.
    dialog->field()->setText("Typed but not confirmed");
    // Alternates the two ways out: clip, row and column-or-track are cancelled with the button,
    // column and track with Escape.
    if (i % 2 == 0) {
      QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    } else {
      QTest::keyClick(dialog->field(), Qt::Key_Escape);
    }
    pumpFor(std::chrono::milliseconds(20));
    // Also protects the next round, in which textDialog() could otherwise return this dialog
    // again.
    EXPECT_TRUE(openDialogs<ui_kit::TextEntryDialog>().empty());
  }
  EXPECT_TRUE(commandsSent().empty());
}

TEST_F(SmallDialogsTest, ImportAsksTheProjectDirectoryAndSendsThePickedFilesInOrder) {
  generated::GetProjectDirReply reply;
  reply.set_projectdir("/music/project");
  // Set before the import starts, because the query for the directory is the first thing it sends.
  host.setAnswer("GetProjectDir", test::Answer::of(reply));
  // Not in alphabetical order, so a sorted list would fail the comparison at the end.
  chooser->files = {"/music/b.wav", "/music/a.mid"};
  // Column 3 has no slots in the sample, so this also shows that files can be imported into an
  // empty slot.
  importFilesIntoSlot(context(), {.columnIndex = 3, .rowIndex = 1});
  ASSERT_TRUE(waitUntil([&] { return host.callCount("ImportFiles") >= 1; }));
  EXPECT_EQ(host.calls("GetProjectDir")[0].as<generated::GetProjectDirRequest>().matrixid(), kMatrixId);
  ASSERT_EQ(chooser->asked.size(), 1u);
  EXPECT_EQ(chooser->asked[0].title, "Import file(s)");
  EXPECT_EQ(chooser->asked[0].directory, "/music/project");
  EXPECT_EQ(chooser->asked[0].parent, &view);
  const auto sent = host.calls("ImportFiles")[0].as<generated::ImportFilesRequest>();
  EXPECT_EQ(sent.slotaddress().matrixid(), kMatrixId);
  EXPECT_EQ(sent.slotaddress().slotaddress().columnindex(), 3u);
  EXPECT_EQ(sent.slotaddress().slotaddress().rowindex(), 1u);
  EXPECT_EQ(std::vector<std::string>(sent.files().begin(), sent.files().end()),
            (std::vector<std::string>{"/music/b.wav", "/music/a.mid"}));
}

TEST_F(SmallDialogsTest, AChooserThatReturnsNoFilesImportsNothing) {
  importFilesIntoSlot(context(), {0, 0});
  // Waits for the chooser because no import command will follow. Without a directory in the reply
  // it is still opened, with an empty start folder.
  ASSERT_TRUE(waitUntil([&] { return chooser->asked.size() == 1; }));
  EXPECT_EQ(chooser->asked[0].directory, "");  // no projectDir in the reply
  EXPECT_EQ(commandsSent(), std::vector<std::string>{"GetProjectDir"});
}

TEST_F(SmallDialogsTest, AFailedProjectDirectoryQueryOpensNoChooserAndReportsTheError) {
  // Created before the import so that an error is captured whenever it is reported.
  ErrorCapture errors;
  host.setAnswer("GetProjectDir", test::Answer::status(5, "no project"));
  importFilesIntoSlot(context(), {0, 0});
  ASSERT_TRUE(waitUntil([&] { return !errors.texts().empty(); }));
  // A failed query ends the import here, unlike a reply without a directory, which still opens the
  // chooser.
  EXPECT_TRUE(chooser->asked.empty());
  EXPECT_EQ(host.callCount("ImportFiles"), 0u);
}

// The flag decides the path of writeSequenceToArrangement(): true writes at once, false asks the
// user first. Call this before the action, since its query is the first step.
void answerArrangement(test::TestHost& host, bool clean) {
  generated::GetArrangementInfoReply reply;
  reply.set_clean(clean);
  host.setAnswer("GetArrangementInfo", test::Answer::of(reply));
}

// Keeps the order in which the host received the actions, which matters for "replace" with its two
// steps. The matrix id is checked here, as only the action numbers are returned.
std::vector<int> matrixActions(const test::TestHost& host) {
  std::vector<int> actions;
  for (const auto& call : host.calls("TriggerMatrix")) {
    const auto request = call.as<generated::TriggerMatrixRequest>();
    EXPECT_EQ(request.matrixid(), kMatrixId);
    actions.push_back(request.action());
  }
  return actions;
}

TEST_F(SmallDialogsTest, ACleanArrangementIsWrittenAtTheStartWithoutADialog) {
  answerArrangement(host, true);
  writeSequenceToArrangement(context());
  ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerMatrix") >= 1; }));
  EXPECT_EQ(host.calls("GetArrangementInfo")[0].as<generated::GetArrangementInfoRequest>().matrixid(),
            kMatrixId);
  EXPECT_TRUE(openDialogs<ui_kit::ChoiceDialog>().empty());
  // The order counts: the state of the arrangement is asked for before anything is written.
  EXPECT_EQ(commandsSent(), (std::vector<std::string>{"GetArrangementInfo", "TriggerMatrix"}));
  EXPECT_EQ(matrixActions(host),
            std::vector<int>{generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START});
}

TEST_F(SmallDialogsTest, AnArrangementWithItemsAsksHowToWriteIt) {
  // One way of closing the dialog and the actions it has to cause, in order. A null value stands
  // for dismissing it without a choice.
  struct Case {
    const char* value;
    std::vector<int> actions;
  };
  const std::vector<Case> cases = {
      {"replace",
       {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_CLEAN_ARRANGEMENT,
        generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START}},
      {"mergeAtCursor", {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_CURSOR}},
      {"append", {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_END}},
      {nullptr, {}},  // dismissed
  };
  answerArrangement(host, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "dismissed");
    host.clearCalls();
    writeSequenceToArrangement(context());
    ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::ChoiceDialog>().empty(); }));
    auto* dialog = openDialogs<ui_kit::ChoiceDialog>().back();
    EXPECT_EQ(dialog->windowTitle(), "Arrangement is not clean");
    std::vector<QString> labels;
    // Buttons are looked up by their value, not by their text, so the labels are collected and
    // compared separately.
    for (const char* value : {"replace", "mergeAtCursor", "append"}) {
      // The next line dereferences the button, so a missing one has to stop the test here.
      ASSERT_NE(dialog->choiceButton(value), nullptr);
      labels.push_back(dialog->choiceButton(value)->text());
    }
    EXPECT_EQ(labels, (std::vector<QString>{"Replace", "Merge at cursor", "Append"}));
    if (c.value) {
      QTest::mouseClick(dialog->choiceButton(c.value), Qt::LeftButton);
    } else {
      dialog->reject();
    }
    // For "replace" this waits until two actions have arrived, for the other choices one.
    // Dismissing expects none, so nothing can be waited for, and the pause below gives an unwanted
    // action time to show up.
    if (!c.actions.empty()) {
      ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerMatrix") >= c.actions.size(); }));
    }
    pumpFor(std::chrono::milliseconds(150));
    // "Replace" writes only once the clean-up has been answered: the host sees them in this order.
    EXPECT_EQ(matrixActions(host), c.actions);
    EXPECT_TRUE(openDialogs<ui_kit::ChoiceDialog>().empty());
  }
}

TEST_F(SmallDialogsTest, NoDialogWhenTheViewIsNoLongerShown) {
  answerArrangement(host, false);
  // Holding the reply opens a gap between question and answer, in which the view can be hidden.
  // With an immediate reply the dialog might already be open by then.
  host.holdCalls("GetArrangementInfo", true);
  writeSequenceToArrangement(context());
  // The query has to have reached the host before the view is hidden, so that the change falls
  // between the request and its reply.
  ASSERT_TRUE(waitUntil([&] { return host.callCount("GetArrangementInfo") >= 1; }));
  view.hide();
  host.releaseHeldCalls("GetArrangementInfo");
  pumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(openDialogs<ui_kit::ChoiceDialog>().empty());
  // Nothing is written either: with no dialog there is no choice, and the arrangement was reported
  // as not clean.
  EXPECT_EQ(host.callCount("TriggerMatrix"), 0u);
}

// The position in the list is part of the check: replace, merge at cursor, append. The size is
// asserted first because the lines below index into it.
TEST(ArrangementWritingOptions, CarryTheirHelp) {
  const auto& options = arrangementWritingOptions();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].help.key->scope, "rondelay");
  EXPECT_EQ(options[0].help.key->path, "arrangement-writing-mode/replace");
  EXPECT_EQ(options[0].help.description,
            "Replaces the existing arrangement and places the new one at the start of the project.");
  EXPECT_EQ(options[1].help.key->path, "arrangement-writing-mode/merge-at-cursor");
  EXPECT_EQ(options[1].help.description,
            "Merges the new arrangement into the existing one, starting at the current cursor position.");
  EXPECT_EQ(options[2].help.key->path, "arrangement-writing-mode/append");
  EXPECT_EQ(options[2].help.description, "Appends the new arrangement to the existing one.");
}

TEST(SmallDialogsEmbedded, TheRenameGoesThroughTheHostBridge) {
  // Uninstalls the bridge even when an ASSERT leaves the test early. As the first local it is
  // destroyed last, after the container and the host below it.
  struct Guard {
    ~Guard() { host_api::EmbeddedHostBridge::uninstall(); }
  } guard;
  test::EmbeddedTestHost host;
  // An id other than 5 shows that the one in the request comes from this connection. It is
  // expected twice below: as instance id of the request and as matrix id in the row address.
  host_api::activateEmbeddedMode(host_api::EmbeddedConnection{7}, host.channel(),
                                 &test::EmbeddedTestHost::releaseBlock);
  platform::ProviderContainer container;
  host_api::connectEmbeddedBridge(container);
  auto keep = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(sampleMatrix()));
  auto env = ui_kit::UiEnvironment::forTests();
  QWidget view;
  view.show();
  // Drops what connecting and listening have sent, so the single request expected below is the
  // rename.
  host.clearRequests();
  renameRow({*env, container, &view}, 0);
  ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }));
  auto* dialog = openDialogs<ui_kit::TextEntryDialog>().back();
  EXPECT_EQ(dialog->field()->text(), "Intro");
  dialog->field()->setText("Verse");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  pumpFor(std::chrono::milliseconds(20));
  const auto requests = host.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].instanceid(), 7u);
  // Reading an unset member would give an empty default message, so the kind of command is
  // asserted before its fields are compared.
  ASSERT_TRUE(requests[0].commandrequest().has_setrowdata());
  const auto& sent = requests[0].commandrequest().setrowdata();
  EXPECT_EQ(sent.rowaddress().matrixid(), 7u);
  EXPECT_EQ(model::readJsonText<model::Row>(sent.data()).name, "Verse");
}

TEST(SmallDialogsDemo, ScreenshotOfTheRenameDialog) {
  test::TestHost host;
  test::DemoHost demo(host);
  platform::ProviderContainer container(grpcTo(host));
  auto keep = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
  // The demo's columns play on tracks of their own: renaming one renames its track.
  ASSERT_TRUE(waitUntil([&] {
    // The grid and the track list are filled by separate updates, so both are checked on each try.
    // The grid needs at least one column, its track must be exclusive, and the registry must know
    // that track; otherwise the column dialog would open instead.
    const auto grid = container.read(host_api::matrixGridProvider);
    const auto track = grid->columnCount() > 0 ? exclusivePlaybackTrack(*grid, 0) : std::nullopt;
    return track && host_api::trackById(*container.read(host_api::trackStateRegistryProvider), *track);
  }));
  auto env = ui_kit::UiEnvironment::forTests();
  QWidget view;
  view.show();
  renameColumnOrTrack({*env, container, &view}, 0);
  ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }));
  auto* dialog = openDialogs<ui_kit::TextEntryDialog>().back();
  EXPECT_EQ(dialog->windowTitle(), "Rename track");
  // The demo's names are not fixed here; it is enough that the track has one to show in the
  // picture.
  EXPECT_FALSE(dialog->field()->text().isEmpty());
  saveScreenshot(dialog, QStringLiteral("rename_dialog"));
  dialog->reject();
  // Builds the dialog from the options the application offers, so the picture shows their real
  // labels and help without needing an arrangement that is not clean.
  std::vector<ui_kit::DialogChoice> choices;
  for (const auto& option : arrangementWritingOptions())
    choices.push_back({option.value, option.label, option.help});
  // The future is kept because the dialog is answered further down; it completes when the dialog
  // closes.
  auto answer = chooseOption(*env, &view, QString::fromUtf8(kArrangementNotCleanMessage), choices,
                             QString::fromUtf8(kArrangementNotCleanTitle));
  ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::ChoiceDialog>().empty(); }));
  saveScreenshot(openDialogs<ui_kit::ChoiceDialog>().back(), QStringLiteral("arrangement_dialog"));
  openDialogs<ui_kit::ChoiceDialog>().back()->reject();
  pumpFor(std::chrono::milliseconds(20));
  // Asserted first, because the result is dereferenced in the next line.
  ASSERT_TRUE(answer.isReady());
  // Rejecting the dialog is a successful result that holds no choice, not an error: the outer
  // value exists and the optional inside it is empty.
  EXPECT_EQ(*answer.peek()->valueOrNull(), std::nullopt);
}

}  // namespace
}  // namespace vornakit::matrix::testing

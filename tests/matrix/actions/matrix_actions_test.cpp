// The matrix page's keys: each key and intent on each kind of selection sends exactly its commands
// (or opens its rename dialog), and nothing else; text fields type the same keys and send nothing but
// the text-entry mode, which goes to the embedded host only, before the field commits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "host_api/track_state_registry.h"
#include "matrix/matrix_actions.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/number_field.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/shortcut_keys.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

using app::testing::openDialogs;
using host_api::CellSelection;
using host_api::MatrixSelection;
using host_api::TrackSelection;
using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The clip id also serves as its name and as the end of the slot id: slotWith(0, "keys", true)
// gives slot "slot-keys" in row 0 with the single clip "keys". The source variant decides what the
// "e" key does with the clip: a MIDI chunk is edited through a command, a file is opened in the
// app.
model::Slot slotWith(std::int64_t row, const char* clipId, bool midi) {
  model::Clip clip;
  clip.id = clipId;
  clip.name = clipId;
  if (midi) {
    clip.source.variant = model::Source::MidiChunk{{"<SOURCE MIDI>"}, {}};
  } else {
    clip.source.variant = model::Source::File{{"/audio/loop.wav"}, {}};
  }
  return {std::string("slot-") + clipId, row, std::nullopt, std::vector{clip}, false};
}

// Three columns and three rows; column 0 holds MIDI "keys" (row 0) and audio "loop" (row 1).
model::Matrix sampleMatrix() {
  // The columns are an optional vector, so emplace() has to create it before push_back goes
  // through it. Only column 0 gets slots. Cell 2, 2 therefore lies inside the grid but holds
  // nothing, which the empty slot case relies on.
  model::Matrix m;
  m.columns.emplace();
  for (int c = 0; c < 3; ++c) {
    model::Column column;
    column.id = "col-" + std::to_string(c);
    column.name = "Column " + std::to_string(c);
    m.columns->push_back(column);
  }
  (*m.columns)[0].slots = std::vector{slotWith(0, "keys", true), slotWith(1, "loop", false)};
  m.rows = std::vector<model::Row>{{"r0", "Intro", {}, {}}, {"r1", {}, {}, {}}, {"r2", "Outro", {}, {}}};
  return m;
}

// Builds the expected text of a row command: row(1, "PLAY") holds "rowAddress { matrixId: 9
// rowIndex: 1 } action: TRIGGER_ROW_ACTION_PLAY". The helpers below follow the same pattern, and
// all of them name matrix 9, so a command for another matrix does not match.
std::string row(int index, const char* action) {
  return commandText("TriggerRow", "rowAddress { matrixId: 9 rowIndex: " + std::to_string(index) +
                                       " } action: TRIGGER_ROW_ACTION_" + action);
}
std::string column(int index, const char* action) {
  return commandText("TriggerColumn", "columnAddress { matrixId: 9 columnIndex: " + std::to_string(index) +
                                          " } action: TRIGGER_COLUMN_ACTION_" + action);
}
std::string slot(int c, int r, const char* action) {
  return commandText("TriggerSlot",
                     "slotAddress { matrixId: 9 slotAddress { columnIndex: " + std::to_string(c) +
                         " rowIndex: " + std::to_string(r) + " } } action: TRIGGER_SLOT_ACTION_" + action);
}
// A clip command wraps the slot address in one more level and writes no clip index, so the
// expected text identifies the clip by its column and row alone.
std::string clip(int c, int r, const char* action) {
  return commandText("TriggerClip", "clipAddress { matrixId: 9 clipAddress { slotAddress { columnIndex: " +
                                        std::to_string(c) + " rowIndex: " + std::to_string(r) +
                                        " } } } action: TRIGGER_CLIP_ACTION_" + action);
}
std::string matrix(const char* action) {
  return commandText("TriggerMatrix", std::string("matrixId: 9 action: TRIGGER_MATRIX_ACTION_") + action);
}
// Off is written by leaving the flag out, because protobuf reads an absent bool as false.
std::string textEntryMode(bool on) {
  return commandText("SetAppIsInTextEntryMode", on ? "matrixId: 9 isInTextEntryMode: true" : "matrixId: 9");
}

// Runs each test once per transport against a page that has only the matrix actions installed. A
// test sets the selection directly in the container, types a key into the page and compares the
// commands that reached the rig. Each check takes its commands out, so the next one starts from an
// empty queue.
class MatrixPageKeys : public ::testing::TestWithParam<Transport> {
 protected:
  void SetUp() override {
    auto& container = rig.container();
    // The page's matrix streams keep the channel busy, as in the app.
    matrixService = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
    // Starting the listener may itself cause traffic. The wait gives it time to arrive and the
    // loop then empties the queue, so that no command from the setup is counted as the result of a
    // key.
    app::testing::pumpFor(std::chrono::milliseconds(200));
    while (!rig.takeCommands(0).empty()) {
    }
    // The grid is set straight from the sample, which fixes the valid indexes at 0 to 2 for rows
    // and for columns, whatever the streams deliver.
    container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(sampleMatrix()));
    container.read(host_api::trackStateRegistryProvider)->tracks.set({{"t1", {0, "Drum bus", 0}}});
    // The sink turns a field's focus changes into commands. It has to be in place before a test
    // creates a field, and it refers to the container, which the rig provides.
    env->textEntryModeSink = [&container](bool on) {
      host_api::setAppIsInTextEntryMode(host_api::matrixCommandContext(container), on);
    };
    installMatrixPageActions(*env, container, &page);
    page.resize(300, 200);
    page.show();
    focusPage();
  }
  void focusPage() {
    // A widget gets the keyboard focus only while its window is active, so the activation is
    // waited for before setFocus().
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    page.setFocus();
  }
  void TearDown() override {
    // A test that stopped early can leave a dialog open. Deleting it here keeps it out of the next
    // test's count.
    for (auto* dialog : openDialogs<ui_kit::TextEntryDialog>()) delete dialog;
  }
  // The rig's gRPC wait blocks the loop that sends the second command of a dependent pair: let it go
  // out first.
  std::vector<std::string> takeCommands(std::size_t count) {
    if (count > 1) app::testing::pumpFor(std::chrono::milliseconds(300));
    return rig.takeCommands(count);
  }
  // Replaces the selection without a click, so indexes outside the grid can be set as well.
  void select(MatrixSelection selection) { rig.container().set(host_api::cellSelectionProvider, selection); }
  // The title of the one rename dialog open now (closing it unanswered), empty when none is.
  std::string takeRenameDialog() {
    const auto dialogs = openDialogs<ui_kit::TextEntryDialog>();
    if (dialogs.empty()) return {};
    // The check does not stop the function, since gtest's fatal assertions need one that returns
    // void. With two dialogs open it reports a failure, and the loop below still deletes both.
    EXPECT_EQ(dialogs.size(), 1u);
    // The title is copied before the deletion, as the dialog cannot be read afterwards.
    const std::string title = dialogs.front()->windowTitle().toStdString();
    for (auto* dialog : dialogs) delete dialog;
    // An open dialog takes the activation away from the page, so the page gets it back before the
    // next key is typed.
    focusPage();
    return title;
  }

  // Members are destroyed in reverse order: the page goes first, then the environment its actions
  // use, then the subscription, and the rig with its container last. Moving the page up would
  // leave it alive after the things it is wired to.
  CommandHostRig rig{GetParam()};
  platform::Subscription matrixService;
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  QWidget page;
};

// The name is the lookup key into each target's table of expected commands, so it must be spelled
// the same in both places.
struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// The order matters. A key that sends nothing is caught by the next one that does, and the keys at
// the end of the list, which never send, are caught by the check after each target. Qt reports the
// Enter key of the number pad as Key_Enter with the keypad modifier, so it is listed apart from
// Return.
const std::vector<Key> kKeys = {
    {"a", Qt::Key_A},
    {"e", Qt::Key_E},
    {"o", Qt::Key_O},
    {"q", Qt::Key_Q},
    {"F2", Qt::Key_F2},
    {"Return", Qt::Key_Return},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Delete", Qt::Key_Delete},
    {"Backspace", Qt::Key_Backspace},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    // The main window's keys and modified letters are none of the page's.
    {"m", Qt::Key_M},
    {"t", Qt::Key_T},
    {"Shift+A", Qt::Key_A, Qt::ShiftModifier},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
};

TEST_P(MatrixPageKeys, EachKeyOnEachKindOfSelectionSendsExactlyItsCommands) {
  struct Target {
    const char* what;
    MatrixSelection selection;
    // Per key of kKeys: the commands, or the rename dialog's title as "dialog: <title>".
    std::map<std::string, std::vector<std::string>> sent;
  };
  // A key left out of a target's table must send nothing: a column, for example, has no entry for
  // Ctrl+C, Ctrl+X or Ctrl+V. Delete on row 1 expects two commands because row 2 moves up into
  // index 1, while Backspace expects the removal alone. The grid ends at index 2, so 3 is the
  // first index past it.
  const std::vector<Target> targets = {
      {"row 1 of 3",
       CellSelection{std::nullopt, 1},
       {{"a", {row(1, "EXPORT_TO_ARRANGEMENT")}},
        {"F2", {"dialog: Rename row"}},
        {"Return", {row(1, "PLAY")}},
        {"Enter", {row(1, "PLAY")}},
        {"Delete", {row(1, "REMOVE"), row(1, "ACTIVATE")}},
        {"Backspace", {row(1, "REMOVE")}},
        {"Ctrl+C", {row(1, "COPY")}},
        {"Ctrl+X", {row(1, "CUT")}},
        {"Ctrl+V", {row(1, "PASTE")}}}},
      {"column 1 of 3",
       CellSelection{1, std::nullopt},
       {{"a", {column(1, "EXPORT_TO_ARRANGEMENT")}},
        {"F2", {"dialog: Rename column"}},
        {"Return", {column(1, "STOP")}},
        {"Enter", {column(1, "STOP")}},
        {"Delete", {column(1, "REMOVE"), column(1, "ACTIVATE")}},
        {"Backspace", {column(1, "REMOVE")}}}},
      {"slot with a MIDI clip",
       CellSelection{0, 0},
       {{"a", {clip(0, 0, "EXPORT_TO_ARRANGEMENT")}},
        {"e", {clip(0, 0, "EDIT")}},
        {"o", {clip(0, 0, "TOGGLE_MIDI_OVERDUB")}},
        {"q", {clip(0, 0, "QUANTIZE")}},
        {"F2", {"dialog: Rename primary clip in slot"}},
        {"Return", {slot(0, 0, "TRIGGER_ON")}},
        {"Enter", {slot(0, 0, "TRIGGER_ON")}},
        {"Delete", {slot(0, 0, "CLEAR")}},
        {"Backspace", {slot(0, 0, "CLEAR")}},
        {"Ctrl+C", {slot(0, 0, "COPY")}},
        {"Ctrl+X", {slot(0, 0, "CUT")}},
        {"Ctrl+V", {slot(0, 0, "PASTE")}}}},
      // An empty slot: "e" has no clip to edit, and rename offers no dialog.
      {"empty slot",
       CellSelection{2, 2},
       {{"a", {clip(2, 2, "EXPORT_TO_ARRANGEMENT")}},
        {"o", {clip(2, 2, "TOGGLE_MIDI_OVERDUB")}},
        {"q", {clip(2, 2, "QUANTIZE")}},
        {"Return", {slot(2, 2, "TRIGGER_ON")}},
        {"Enter", {slot(2, 2, "TRIGGER_ON")}},
        {"Delete", {slot(2, 2, "CLEAR")}},
        {"Backspace", {slot(2, 2, "CLEAR")}},
        {"Ctrl+C", {slot(2, 2, "COPY")}},
        {"Ctrl+X", {slot(2, 2, "CUT")}},
        {"Ctrl+V", {slot(2, 2, "PASTE")}}}},
      {"the matrix",
       CellSelection{},
       {{"a", {matrix("EXPORT_TO_ARRANGEMENT")}},
        {"Return", {matrix("STOP_ALL_CLIPS")}},
        {"Enter", {matrix("STOP_ALL_CLIPS")}}}},
      {"a track", TrackSelection{"t1"}, {{"F2", {"dialog: Rename track"}}}},
      // Indexes the grid does not hold (a removal the selection has not caught up with).
      {"row past the grid", CellSelection{std::nullopt, 3}, {}},
      {"column past the grid", CellSelection{3, std::nullopt}, {}},
      {"slot past the grid", CellSelection{0, 3}, {}},
      {"negative row", CellSelection{std::nullopt, -1}, {}},
  };
  for (const auto& target : targets) {
    select(target.selection);
    for (const auto& key : kKeys) {
      SCOPED_TRACE(std::string(target.what) + ", " + key.name);
      const auto it = target.sent.find(key.name);
      const std::vector<std::string> expected =
          it == target.sent.end() ? std::vector<std::string>{} : it->second;
      QTest::keyClick(&page, key.key, key.modifiers);
      // With a start position of 0, rfind can match only at the very beginning, which makes this a
      // prefix test.
      if (!expected.empty() && expected.front().rfind("dialog: ", 0) == 0) {
        // The dialog is read and deleted before the commands are taken, because its field ends
        // text entry only when it goes away. In embedded mode the rig then holds both the "on" and
        // the "off" command.
        EXPECT_EQ("dialog: " + takeRenameDialog(), expected.front());
        // Only its field's text entry while it was open (embedded only), no rename.
        const bool embedded = GetParam() == Transport::embedded;
        EXPECT_THAT(rig.takeCommands(embedded ? 2 : 0),
                    ElementsAreArray(embedded ? std::vector{textEntryMode(true), textEntryMode(false)}
                                              : std::vector<std::string>{}));
        continue;
      }
      // This runs for silent keys too, so F2 on an empty slot fails right here if it opens a
      // dialog.
      EXPECT_EQ(takeRenameDialog(), "");
      // A key that should send nothing is checked with the next one that sends (and the target's end),
      // which would receive what it sent.
      if (!expected.empty()) {
        EXPECT_THAT(takeCommands(expected.size()), ElementsAreArray(expected));
      }
    }
    // Catches what the last silent keys sent, before the next target changes the selection.
    EXPECT_THAT(rig.takeCommands(0), IsEmpty()) << target.what;
  }
}

TEST_P(MatrixPageKeys, DeleteActivatesTheSameIndexOnlyWhenSomethingMovesUpIntoIt) {
  struct Case {
    MatrixSelection selection;
    std::vector<std::string> sent;
  };
  // With indexes 0 to 2, removing row 0 brings row 1 up to index 0, which is then activated.
  // Removing row 2 leaves nothing at index 2, so no activation may follow. Columns keep the same
  // rule.
  const std::vector<Case> cases = {
      {CellSelection{std::nullopt, 0}, {row(0, "REMOVE"), row(0, "ACTIVATE")}},
      {CellSelection{std::nullopt, 2}, {row(2, "REMOVE")}},
      {CellSelection{0, std::nullopt}, {column(0, "REMOVE"), column(0, "ACTIVATE")}},
      {CellSelection{2, std::nullopt}, {column(2, "REMOVE")}},
  };
  for (const auto& c : cases) {
    select(c.selection);
    QTest::keyClick(&page, Qt::Key_Delete);
    // The activate waits for the remove: they arrive in this order over either transport.
    EXPECT_EQ(takeCommands(c.sent.size()), c.sent);
  }
}

TEST_P(MatrixPageKeys, EditOpensAnAudioClipInTheAppAndSendsNothing) {
  // Column 0, row 1 holds "loop", the clip with a file source. Its id must end up in the provider
  // of the edited clip, and no EDIT command may go to the host.
  select(CellSelection{0, 1});
  QTest::keyClick(&page, Qt::Key_E);
  EXPECT_EQ(rig.container().read(host_api::editedClipIdProvider), std::optional<std::string>("loop"));
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(MatrixPageKeys, APressAnywhereOnThePageLeavesTheFocusInItsArea) {
  // The layout and both widgets get the page as their parent, which deletes them, so the test does
  // not.
  auto* layout = new QVBoxLayout(&page);
  auto* label = new QLabel("cells", &page);
  auto* button = new QPushButton("stop", &page);
  layout->addWidget(label);
  layout->addWidget(button);
  // Lets the layout place the widgets first, since mouseClick presses at the centre of a widget's
  // current area.
  QApplication::processEvents();
  select(CellSelection{});
  for (QWidget* pressed : std::vector<QWidget*>{label, button}) {
    // Focus left over from the previous round would hide a press that sets none.
    page.clearFocus();
    QTest::mouseClick(pressed, Qt::LeftButton);
    // A label takes no focus: the page does; a button keeps its own, inside the page.
    EXPECT_EQ(QApplication::focusWidget(), pressed == label ? &page : pressed);
    // The key goes to whichever widget holds the focus. For the button, it has to travel up from
    // the child to the actions installed on the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrix("EXPORT_TO_ARRANGEMENT")));
  }
}

// The app's text inputs inside the page: each types the nine shortcut keys and sends nothing (but the
// text-entry mode in embedded mode).
TEST_P(MatrixPageKeys, FocusedTextInputsTypeTheShortcutKeysAndSendNothing) {
  auto* layout = new QVBoxLayout(&page);
  auto* field = new ui_kit::TextEntryField(*env, {}, &page);
  auto* dropDown = new ui_kit::DropDownSelectionField(
      *env, {{"One", {}}}, [](std::optional<int>) {}, &page);
  layout->addWidget(field);
  layout->addWidget(dropDown);
  QApplication::processEvents();
  // The slot with the MIDI clip is selected on purpose: typed outside a field, "a", "e", "o", "q"
  // and F2 would each act on it.
  select(CellSelection{0, 0});
  const bool embedded = GetParam() == Transport::embedded;
  // The expected commands for one focus change: a single one in embedded mode, none over gRPC.
  const auto mode = [embedded](bool on) {
    return embedded ? std::vector{textEntryMode(on)} : std::vector<std::string>{};
  };
  for (QLineEdit* input : std::vector<QLineEdit*>{field, dropDown}) {
    SCOPED_TRACE(input == field ? "field" : "drop-down");
    // Gaining the focus is what switches text entry on. That command is taken before any typing,
    // so the later check for no commands covers the keys alone.
    input->setFocus();
    ASSERT_TRUE(input->hasFocus());
    EXPECT_THAT(rig.takeCommands(embedded ? 1 : 0), ElementsAreArray(mode(true)));
    for (Qt::Key key : {Qt::Key_A, Qt::Key_E, Qt::Key_M, Qt::Key_O, Qt::Key_Q, Qt::Key_T, Qt::Key_F,
                        Qt::Key_Space, Qt::Key_F2}) {
      QTest::keyClick(input, key);
    }
    // Nine keys give eight characters, the last one a space, because F2 types nothing. A shortcut
    // that swallowed its key would leave a gap in this text.
    EXPECT_EQ(input->text(), "aemoqtf ");
    EXPECT_EQ(takeRenameDialog(), "");
    EXPECT_THAT(rig.takeCommands(0), IsEmpty());
    // Moving the focus to the page ends text entry for this input, so the next one starts with the
    // mode off.
    page.setFocus();
    EXPECT_THAT(rig.takeCommands(embedded ? 1 : 0), ElementsAreArray(mode(false)));
  }
}

TEST_P(MatrixPageKeys, LeavingAFieldEndsTextEntryBeforeItCommits) {
  std::vector<std::string> order;
  // The original sink is copied and called from the wrapper, so the commands still reach the rig
  // while the order of the calls is recorded.
  const auto send = env->textEntryModeSink;
  env->textEntryModeSink = [&](bool on) {
    order.push_back(on ? "text entry on" : "text entry off");
    send(on);
  };
  ui_kit::TextEntryFieldSettings settings;
  settings.initialText = "Intro";
  settings.selectAllOnFocusAndCommitOnLeave = true;
  settings.onSubmit = [&](const QString& text) { order.push_back("commit " + text.toStdString()); };
  auto* layout = new QVBoxLayout(&page);
  auto* field = new ui_kit::TextEntryField(*env, std::move(settings), &page);
  layout->addWidget(field);
  QApplication::processEvents();

  // Focusing selects the whole initial text, so typing replaces it. Without the selection the
  // commit would read "IntroVerse" instead of "Verse".
  field->setFocus();
  EXPECT_EQ(field->selectedText(), "Intro");
  QTest::keyClicks(field, "Verse");
  // Return makes the field give up the focus, and leaving commits the text. The list below has
  // exactly one commit, so Return and the loss of focus must not each submit.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(field->hasFocus());
  EXPECT_THAT(order, ElementsAre("text entry on", "text entry off", "commit Verse"));
  if (GetParam() == Transport::embedded) {
    EXPECT_THAT(rig.takeCommands(2), ElementsAre(textEntryMode(true), textEntryMode(false)));
  } else {
    EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  }
}

// Each TEST_P above runs twice, with the transport as part of the test name.
INSTANTIATE_TEST_SUITE_P(BothTransports, MatrixPageKeys,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

// Checks the two shortcut tables by themselves, without a page. The shield maps the same nine keys
// that the focused inputs above must type to an intent that does nothing.
TEST(MatrixShortcutTables, TheShieldHoldsTheNineKeysAndOnlySpaceRepeats) {
  std::vector<int> keys;
  for (const auto& [activator, intent] : ui_kit::textFieldShortcutShield()) {
    keys.push_back(activator.key);
    EXPECT_EQ(intent, ui_kit::ShortcutIntent::doNothing);
  }
  // The matcher ignores order but not the count, so a missing, extra or repeated key fails.
  EXPECT_THAT(keys, ::testing::UnorderedElementsAre(Qt::Key_Space, Qt::Key_A, Qt::Key_E, Qt::Key_F, Qt::Key_M,
                                                    Qt::Key_O, Qt::Key_Q, Qt::Key_T, Qt::Key_F2));
  // The comparison works both ways: Space must repeat while held, and no other shortcut may.
  for (const auto& [activator, intent] : ui_kit::matrixShortcuts()) {
    EXPECT_EQ(activator.repeats, activator.key == Qt::Key_Space) << activator.key;
  }
}

}  // namespace
}  // namespace vornakit::matrix

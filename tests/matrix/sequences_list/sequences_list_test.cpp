// The sequences list: order, highlight, search and empty text as shown; renaming, deleting and
// choosing (through the toolbar's picker) as the hosts receive them, over gRPC and embedded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "host_api/matrix_state.h"
#include "matrix/sequence_picker_button.h"
#include "matrix/sequences_list.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/theme.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix::testing {
namespace {

using app::testing::childrenOf;
using app::testing::openDialogs;
using app::testing::pumpFor;
using test::CommandHostRig;
using test::commandText;
using ::testing::ElementsAre;

// createdAt is a std::string by value because hoursAgo() computes some of the times.
model::MatrixSequence sequence(const char* id, std::optional<std::string> name, std::string createdAt) {
  model::MatrixSequence s;
  s.id = id;
  s.info.name = std::move(name);
  s.info.createdAt = std::move(createdAt);
  return s;
}

// Gives a time in the host's form, which is UTC without a zone mark. Qt::ISODate ends a UTC time
// in "Z", and chopped(1) takes that off, because a zoned text gives no age. At 12:00:00Z,
// hoursAgo(3) is today's date with "T09:00:00". Fractions of a second are dropped, so the age is
// never less than the hours asked for.
std::string hoursAgo(int hours) {
  return QDateTime::currentDateTimeUtc()
      .addSecs(-3600LL * hours)
      .toString(Qt::ISODate)
      .chopped(1)
      .toStdString();
}

// In the host's order (not by age); "b" has no name, "c" is active.
model::MatrixSequencer sampleSequencer() {
  model::MatrixSequencer sequencer;
  // By time the order is "b" (March), "c" (February), "a" (January), which differs from the order
  // here, so a list that merely kept the host's order would fail.
  sequencer.sequences = {sequence("a", "Verse run", "2026-01-02T10:00:00"),
                         sequence("b", std::nullopt, "2026-03-05T08:30:00"),
                         sequence("c", "Chorus take", "2026-02-01T12:00:00.250")};
  // "c" is neither first by time nor first in the host's order, so a highlight that just fell on
  // the first row would be noticed.
  sequencer.activeSequence = "c";
  return sequencer;
}

// Reads the rows in the order shown. The first label of a row is its title and the second its
// subtitle, so a label placed before the title would break this helper and the subtitle checks.
std::vector<QString> titles(const ui_kit::SelectionListView& list) {
  std::vector<QString> out;
  for (auto* entry : list.entries()) out.push_back(childrenOf<QLabel>(entry).at(0)->text());
  return out;
}

// Finds a row by its sequence id. The result is null when no listed row has that id, and the
// callers use it unchecked, so they must pass an id that is on show.
ui_kit::SelectionListEntry* entryOf(const ui_kit::SelectionListView& list, const char* id) {
  for (auto* entry : list.entries()) {
    if (entry->key() == QString::fromLatin1(id)) return entry;
  }
  return nullptr;
}

// Replaces the search text by real key events. Without the select and Backspace the searches would
// pile up: "run" after "CHORUS" would search for "CHORUSrun".
void typeSearch(ui_kit::SelectionListView& list, const QString& text) {
  list.searchField()->selectAll();
  QTest::keyClick(list.searchField(), Qt::Key_Backspace);
  QTest::keyClicks(list.searchField(), text);
}

// Shows the list by itself, without picker or host, and records what its two callbacks are told.
// The window owns the views and is declared after env and container, so they are deleted while
// both still exist.
class SequencesListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A dialog left open by a test that stopped early would otherwise reach into the next one. The
    // short pump lets pending events run before the members go.
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    pumpFor(std::chrono::milliseconds(10));
  }
  // The sequencer is set before the view is built, so the first rows come from a value already
  // there. Later changes go through the container, as in the host update test.
  SequencesListView* show(const model::MatrixSequencer& sequencer) {
    container.set(host_api::matrixSequencerProvider, sequencer);
    // Choosing and closing are recorded apart, so a test can tell a choice that failed to close
    // from a close without a choice.
    auto* view = new SequencesListView(
        *env, container, [this](const std::string& id) { chosen.push_back(id); }, [this] { ++closed; },
        &window);
    window.resize(500, 500);
    view->resize(500, 500);
    window.show();
    return view;
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  QWidget window;
  std::vector<std::string> chosen;
  int closed = 0;
};

TEST_F(SequencesListTest, NewestFirstTheActiveOneHighlightedUnnamedOnesByTheirTime) {
  auto* view = show(sampleSequencer());
  auto& list = *view->list();
  EXPECT_THAT(titles(list), ElementsAre("2026-03-05T08:30:00", "Chorus take", "Verse run"));
  // The highlight is the row Enter would choose. It is checked in the list's logic and then on the
  // row widgets, as the two could drift apart.
  EXPECT_EQ(list.logic().highlightedKey(), "c");
  EXPECT_TRUE(entryOf(list, "c")->isSelected());
  EXPECT_FALSE(entryOf(list, "a")->isSelected());
  EXPECT_DOUBLE_EQ(list.entryExtent(), env->scaled(75));
  // The list keeps the extent as a fraction, while a widget's height is whole pixels. At a scale
  // of 1.5 the extent would be 112.5 and the row 113 high.
  EXPECT_EQ(entryOf(list, "a")->height(), std::lround(env->scaled(75)));
  // focusWidget() of the window names the child that would have the focus even if the window
  // itself is not active, so this holds on a desktop that gives test windows no focus.
  EXPECT_EQ(window.focusWidget(), list.searchField());
}

TEST_F(SequencesListTest, SubtitleIsTheAgeAndAnUnreadableTimeLeavesItEmpty) {
  auto sequencer = sampleSequencer();
  // The active id is still "c", which neither of these two has, so the list must also cope with an
  // active sequence it does not show.
  sequencer.sequences = {sequence("new", "Fresh", hoursAgo(3)), sequence("odd", std::nullopt, "garbage")};
  auto* view = show(sequencer);
  auto subtitle = [&](const char* id) {
    return childrenOf<QLabel>(entryOf(*view->list(), id)).at(1)->text();
  };
  // The age has almost an hour to spare before it would read "4 hours ago", so a slow run does not
  // matter.
  EXPECT_EQ(subtitle("new"), "3 hours ago");
  // Listed with its title all the same.
  EXPECT_EQ(subtitle("odd"), "");
  // The unreadable time puts its row before the dated one, and being unnamed it shows that text as
  // its title.
  EXPECT_THAT(titles(*view->list()), ElementsAre("garbage", "Fresh"));
}

TEST_F(SequencesListTest, SearchFoldsCaseOverTheTitleAndShowsTheEmptyText) {
  auto* view = show(sampleSequencer());
  auto& list = *view->list();
  const struct {
    const char* typed;
    std::vector<QString> shown;
  } cases[] = {
      {"CHORUS", {"Chorus take"}},
      {"run", {"Verse run"}},
      {"2026-03", {"2026-03-05T08:30:00"}},  // an unnamed one by its time
      {"2026-01", {}},                       // a named one not by its time
      {"e", {"Chorus take", "Verse run"}},
  };
  // All cases run on one view, so rows hidden by one search must come back for the next. The last
  // one, "e", is in both names but not in the digits and "T" of the unnamed title, and its two
  // hits keep the newest-first order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    typeSearch(list, QString::fromLatin1(c.typed));
    EXPECT_EQ(titles(list), c.shown);
    EXPECT_EQ(list.showsEmptyText(), c.shown.empty());
  }
}

TEST_F(SequencesListTest, NoSequencesShowTheEmptyTextAndHostUpdatesReplaceTheRows) {
  auto* view = show(model::MatrixSequencer{});
  EXPECT_TRUE(view->list()->showsEmptyText());
  const auto labels = childrenOf<QLabel>(view->list());
  // The flag alone would not show that the text is on screen, so the label itself is looked up by
  // its words and its visibility checked.
  const auto empty = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
    return label->text() == "No sequences found. Please record one first.";
  });
  ASSERT_NE(empty, labels.end());
  EXPECT_TRUE((*empty)->isVisible());

  // The view already exists here, so the rows must follow the provider. The pump gives the list
  // time to rebuild before it is read.
  container.set(host_api::matrixSequencerProvider, sampleSequencer());
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_FALSE(view->list()->showsEmptyText());
  auto renamed = sampleSequencer();
  // Index 0 is "a" in the host's order, though it is shown last. Its time is unchanged, so the new
  // name must not move the row.
  renamed.sequences[0].info.name = "Verse final";
  container.set(host_api::matrixSequencerProvider, renamed);
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_THAT(titles(*view->list()), ElementsAre("2026-03-05T08:30:00", "Chorus take", "Verse final"));
}

TEST_F(SequencesListTest, TappingOrEnterChoosesAndCloses) {
  auto* view = show(sampleSequencer());
  auto& list = *view->list();
  QTest::keyClick(list.searchField(), Qt::Key_Return);  // the active one is highlighted
  // The close callback only counts, so the view is still there for a second choice.
  QTest::mouseClick(entryOf(list, "a"), Qt::LeftButton);
  EXPECT_THAT(chosen, ElementsAre("c", "a"));
  EXPECT_EQ(closed, 2);
  // With nothing found, Enter chooses nothing.
  typeSearch(list, QStringLiteral("nothing like it"));
  // The highlight from before the search must not survive it, or Enter would choose a row that is
  // no longer listed.
  QTest::keyClick(list.searchField(), Qt::Key_Return);
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_EQ(closed, 2);
}

// Both themes, as $VORNAKIT_TEST_OUTPUT/app/sequences_dialog_<theme>.png, for people to look at.
TEST_F(SequencesListTest, DialogScreenshots) {
  auto sequencer = sampleSequencer();
  // The markup in the name would turn bold if a label took it as rich text. 26 hours is past one
  // day and short of two, so the subtitle reads "yesterday".
  sequencer.sequences.push_back(sequence("d", "Outro <b>jam</b>", hoursAgo(26)));
  sequencer.sequences.push_back(sequence("e", std::nullopt, hoursAgo(0)));
  container.set(host_api::matrixSequencerProvider, sequencer);
  for (auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    // The theme is set before the picker and its dialog are built, so both are made under the new
    // one.
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    auto* picker = new SequencePickerButton(*env, container, std::string("c"), &window);
    window.resize(800, 700);
    window.show();
    QTest::mouseClick(picker, Qt::LeftButton);
    auto* dialog = dynamic_cast<ui_kit::DialogPanel*>(picker->dialog());
    ASSERT_NE(dialog, nullptr);
    pumpFor(std::chrono::milliseconds(30));
    auto lists = childrenOf<SequencesListView>(dialog);
    ASSERT_EQ(lists.size(), 1u);
    // Host text is plain text.
    EXPECT_EQ(childrenOf<QLabel>(entryOf(*lists[0]->list(), "d")).at(0)->textFormat(), Qt::PlainText);
    app::testing::saveScreenshot(
        dialog,
        QStringLiteral("sequences_dialog_") +
            (brightness == ui_kit::Brightness::light ? QStringLiteral("light") : QStringLiteral("dark")));
    // The dialog is closed before its picker is deleted, and the pump finishes both before the
    // next theme, which starts with a new picker.
    dialog->close();
    delete picker;
    pumpFor(std::chrono::milliseconds(10));
  }
}

// Against the test hosts: the exact commands of the rows' buttons and of choosing in the picker.
class SequencesCommands : public ::testing::TestWithParam<test::Transport> {
 protected:
  // The sample replaces whatever the rig's container holds, and it must be there before the
  // picker, whose dialog lists it. The picker belongs to the window, which goes before the rig and
  // env.
  void SetUp() override {
    rig.container().set(host_api::matrixSequencerProvider, sampleSequencer());
    picker = new SequencePickerButton(*env, rig.container(), std::string("c"), &window);
    window.resize(800, 700);
    window.show();
  }
  void TearDown() override {
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    pumpFor(std::chrono::milliseconds(10));
  }
  // Clicks the picker as a user would and gives the list inside its dialog, or null unless there
  // is exactly one. Call it again after the dialog has closed, since the old view belongs to the
  // old dialog.
  SequencesListView* openList() {
    QTest::mouseClick(picker, Qt::LeftButton);
    auto lists = childrenOf<SequencesListView>(picker->dialog());
    return lists.size() == 1 ? lists[0] : nullptr;
  }
  // The edit and the delete button of a row.
  std::vector<ui_kit::IconTextButton*> buttonsOf(SequencesListView* view, const char* id) {
    // Index 0 is edit and index 1 delete, by their order in the row. The tests check the help
    // titles too, so swapped buttons fail there before the wrong one is clicked.
    return childrenOf<ui_kit::IconTextButton>(entryOf(*view->list(), id));
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  QWidget window;
  SequencePickerButton* picker = nullptr;
};

TEST_P(SequencesCommands, RenameSendsTheNameWithTheUnchangedCreationTime) {
  // An unnamed sequence opens with an empty field, not with the time shown as its title, or that
  // time could be saved as a name. created_at must come back character for character: the ".250"
  // of "c" would be lost if the time were parsed and written anew.
  const struct {
    const char* id;
    const char* shownName;
    const char* typed;
    const char* data;
  } cases[] = {
      {"b", "", "Bridge", R"({"name":"Bridge","created_at":"2026-03-05T08:30:00"})"},
      {"c", "Chorus take", "Chorus <i>2</i>",
       R"({"name":"Chorus <i>2</i>","created_at":"2026-02-01T12:00:00.250"})"},
  };
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto buttons = buttonsOf(view, c.id);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->effectiveHelpItem()->title, "Edit sequence");
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    // QPointer turns null when the dialog is deleted. After Enter the dialog may be hidden or
    // already gone, and a plain pointer could dangle in the check below.
    QPointer<ui_kit::TextEntryDialog> dialog = view->nameDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Enter name");
    EXPECT_EQ(dialog->field()->text(), c.shownName);
    EXPECT_EQ(dialog->focusWidget(), dialog->field());
    // isVisibleTo() asks for the button's own state within the dialog, whether or not the dialog
    // itself is on screen.
    EXPECT_FALSE(dialog->cancelButton()->isVisibleTo(dialog));
    // Typing then replaces the old name; otherwise "Chorus take" would stay in front of the new
    // text.
    dialog->field()->selectAll();
    QTest::keyClicks(dialog->field(), QString::fromUtf8(c.typed));
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    pumpFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    // The JSON stands in single quotes because it has double quotes of its own. One command for
    // each rename also shows that Enter in the name dialog did not choose a row in the list behind
    // it.
    EXPECT_THAT(
        rig.takeCommands(1),
        ElementsAre(commandText("SetSequenceInfo", std::string("sequenceId { matrixId: 9 sequenceId: \"") +
                                                       c.id + "\" } data: '" + c.data + "'")));
  }
  // Escape closes the name dialog and sends nothing; the list stays open.
  QTest::mouseClick(buttonsOf(view, "a")[0], Qt::LeftButton);
  ASSERT_NE(view->nameDialog(), nullptr);
  // The key goes to the field, which has the focus, so it must pass on from there to the name
  // dialog and stop before the sequences dialog.
  QTest::keyClick(view->nameDialog()->field(), Qt::Key_Escape);
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(!view->nameDialog() || !view->nameDialog()->isVisible());
  EXPECT_TRUE(rig.takeCommands(0).empty());
  EXPECT_TRUE(picker->dialog()->isVisible());
}

TEST_P(SequencesCommands, DeleteRemovesAtOnceAndChoosingActivatesAndCloses) {
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  auto buttons = buttonsOf(view, "a");
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1]->effectiveHelpItem()->title, "Delete sequence");
  // The button lies inside the row, so a click that also reached the row would activate the
  // sequence and close the dialog. The single command and the dialog still being open rule that
  // out.
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("TriggerSequence", R"(sequenceId { matrixId: 9 sequenceId: "a" } )"
                                                         "action: TRIGGER_SEQUENCE_ACTION_REMOVE")));
  // Neither a confirmation nor a choice.
  EXPECT_TRUE(openDialogs<ui_kit::ChoiceDialog>().empty());
  EXPECT_TRUE(picker->dialog()->isVisible());

  // "b" is not the active sequence, so this is a real change of choice.
  QTest::mouseClick(entryOf(*view->list(), "b"), Qt::LeftButton);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("TriggerSequence", R"(sequenceId { matrixId: 9 sequenceId: "b" } )"
                                                         "action: TRIGGER_SEQUENCE_ACTION_ACTIVATE")));
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(!picker->dialog() || !picker->dialog()->isVisible());

  // Typing and Enter choose as well.
  view = openList();
  ASSERT_NE(view, nullptr);
  // Only "Verse run" matches, so Enter has one row to take. It is "a", whose removal was sent
  // above: deleting only sends the command, and the row stays until the provider's value changes.
  typeSearch(*view->list(), QStringLiteral("verse"));
  QTest::keyClick(view->list()->searchField(), Qt::Key_Return);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("TriggerSequence", R"(sequenceId { matrixId: 9 sequenceId: "a" })")));
}

// The expected texts do not depend on the parameter, so both transports must deliver the same
// commands.
INSTANTIATE_TEST_SUITE_P(BothTransports, SequencesCommands,
                         ::testing::Values(test::Transport::grpc, test::Transport::embedded),
                         test::transportTestName);

}  // namespace
}  // namespace vornakit::matrix::testing

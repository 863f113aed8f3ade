// Which key triggers a target: the text of a mapping's source, the mappings by target, and the
// MIDI-trigger label that shows them and sends learn and remove over either transport.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "host_api/matrix_state.h"
#include "matrix/midi_trigger.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "ui_kit/cell_frame.h"

namespace vornakit::matrix {
namespace {

using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;

// Channels count from zero here, as the host sends them, and only the described text counts from
// one.
model::SimpleSource note(std::int64_t channel, std::int64_t key) {
  return {model::SimpleSource::Note{{.channel = channel, .number = key}, {}}};
}
// Column comes first, then row. Both are plain integers, so swapping them compiles and names a
// different slot.
model::SimpleMappingTarget slotTarget(std::int64_t column, std::int64_t row) {
  return {model::SimpleMappingTarget::TriggerSlot{{.columnIndex = column, .rowIndex = row}, {}}};
}
model::SimpleMappingTarget columnTarget(std::int64_t column) {
  return {model::SimpleMappingTarget::TriggerColumn{{.index = column}, {}}};
}

void settle() {
  // Handling one event can post another, so a single pass might stop before a change has reached
  // its listeners. Three passes leave room for such a chain.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(DescribeMidiSource, NamesTheKeyByNoteAndOctaveAndTheChannelFromOne) {
  struct Case {
    model::SimpleSource source;
    const char* shortText;
    const char* longText;
  };
  // The octave is the key divided by 12, rounded down, minus one, and the remainder picks the
  // note. Key 61 gives 5 and 1, so C#4. Rounding down matters below zero: key -1 gives -1 with
  // remainder 11, so B-2, where C++ division would give 0 with remainder -1. The smallest integer
  // leaves remainder 4, hence E.
  const std::vector<Case> cases = {
      {note(0, 60), "C4", "key C4 on channel 1"},
      {note(9, 61), "C#4", "key C#4 on channel 10"},
      {note(0, 0), "C-1", "key C-1 on channel 1"},
      {note(15, 127), "G9", "key G9 on channel 16"},
      {note(3, 70), "A#4", "key A#4 on channel 4"},
      {note(0, 11), "B-1", "key B-1 on channel 1"},
      {note(0, 12), "C0", "key C0 on channel 1"},
      // Out of range from the host: still a note name, never an index past the table.
      {note(0, -1), "B-2", "key B-2 on channel 1"},
      {note(0, 200), "G#15", "key G#15 on channel 1"},
      {note(-1, std::numeric_limits<std::int64_t>::min()), "E-768614336404564652",
       "key E-768614336404564652 on channel 0"},
      {{model::SimpleSource::MoreComplicated{}},
       "*",
       "something more complicated than a key (see Knobwire for details)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longText);
    // Both texts are compared together, so the short name on the label and the long one in the
    // help cannot drift apart.
    EXPECT_EQ(describeMidiSource(c.source), (MidiTriggerText{c.shortText, c.longText}));
  }
}

TEST(MappingsByTarget, KeysEachMappingByItsTargetAndTheLaterOneWins) {
  // As the host sends them: kind texts and all.
  const auto container = model::readJsonText<model::SimpleMappingContainer>(
      R"({"mappings":[)"
      R"({"source":{"channel":0,"number":60,"kind":"Note"},"target":{"column_index":1,"row_index":2,"kind":"TriggerSlot"}},)"
      R"({"source":{"channel":0,"number":62,"kind":"Note"},"target":{"index":1,"kind":"TriggerColumn"}},)"
      R"({"source":{"kind":"MoreComplicated"},"target":{"kind":"TapTempo"}},)"
      R"({"source":{"channel":4,"number":64,"kind":"Note"},"target":{"column_index":1,"row_index":2,"kind":"TriggerSlot"}}]})");
  const auto map = mappingsByTarget(container);
  // Four mappings give three entries, because the first and the last name the same slot.
  EXPECT_EQ(map.size(), 3u);
  // A target built by the app finds the one the host sent.
  const auto* slot = mappingOf(map, slotTarget(1, 2));
  ASSERT_NE(slot, nullptr);
  // The first mapping of this slot had key 60 on channel 0. Finding key 64 on channel 4 shows that
  // the later one replaced it.
  EXPECT_EQ(slot->source, note(4, 64));
  ASSERT_NE(mappingOf(map, columnTarget(1)), nullptr);
  EXPECT_EQ(mappingOf(map, columnTarget(1))->source, note(0, 62));
  // This target has no index at all, so its kind alone has to be enough as a key.
  EXPECT_NE(mappingOf(map, {model::SimpleMappingTarget::TapTempo{}}), nullptr);
  // Same indexes of another kind, or another slot: no mapping.
  EXPECT_EQ(mappingOf(map, {model::SimpleMappingTarget::TriggerRow{{.index = 1}, {}}}), nullptr);
  // Column 2, row 1 is the mapped slot with its indexes swapped, which a key that ignored their
  // order would wrongly find.
  EXPECT_EQ(mappingOf(map, slotTarget(2, 1)), nullptr);
  EXPECT_EQ(mappingOf(map, columnTarget(2)), nullptr);
}

// The second container replaces the first as a whole. Slot (0, 0) is absent from it and must
// disappear, while slot (0, 1) changes its key from 61 to 65.
TEST(MappingsByTarget, TheProviderFollowsTheHostsMappings) {
  platform::ProviderContainer container;
  std::vector<std::size_t> sizes;
  auto watch = container.listen(mappingsByTargetProvider,
                                [&](const MappingsByTarget& m) { sizes.push_back(m.size()); });
  EXPECT_TRUE(container.read(mappingsByTargetProvider).empty());
  container.set(
      host_api::simpleMappingContainerProvider,
      model::SimpleMappingContainer{{{note(0, 60), slotTarget(0, 0)}, {note(0, 61), slotTarget(0, 1)}}});
  settle();
  EXPECT_EQ(container.read(mappingsByTargetProvider).size(), 2u);
  container.set(host_api::simpleMappingContainerProvider,
                model::SimpleMappingContainer{{{note(0, 65), slotTarget(0, 1)}}});
  settle();
  const auto map = container.read(mappingsByTargetProvider);
  // An assertion and not an expectation, because the next line dereferences the lookup and a
  // missing entry would crash the test.
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(mappingOf(map, slotTarget(0, 1))->source, note(0, 65));
  EXPECT_EQ(mappingOf(map, slotTarget(0, 0)), nullptr);
  // Only that the listener ran is checked. How often it runs depends on how changes are gathered,
  // so the test leaves the count open.
  EXPECT_FALSE(sizes.empty());
}

// Each test in this fixture runs once per transport, so the labels must show and send the same
// whichever way the commands travel.
class MidiTriggerLabels : public ::testing::TestWithParam<Transport> {
 protected:
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
};

TEST_P(MidiTriggerLabels, ShowTheKeyAndHelpOfTheirTargetAndFollowChanges) {
  auto& container = rig.container();
  // The target decides which mapping is shown and the actions decide what a press sends. They are
  // passed separately, so both must name the same slot.
  MidiTriggerLabel label(*env, container, slotTarget(2, 5), slotMidiTriggerActions(container, {2, 5}));
  EXPECT_EQ(label.text(), "-");
  auto help = label.helpItem();
  EXPECT_EQ(help.key, (ui_kit::HelpKey{"rondelay", "cell/midi-trigger"}));
  EXPECT_EQ(help.title, "MIDI trigger");
  EXPECT_EQ(help.description,
            "\n\nThis target isn't assigned to any MIDI key so far. Press the button to learn a key.");

  container.set(
      host_api::simpleMappingContainerProvider,
      model::SimpleMappingContainer{{{note(9, 61), slotTarget(2, 5)}, {note(0, 40), slotTarget(5, 2)}}});
  settle();
  // The container also maps slot (5, 2), to key 40. A label that mixed up column and row would
  // show E2 here.
  EXPECT_EQ(label.text(), "C#4");
  // The help item is a value taken earlier, so it has to be fetched again to see the new mapping.
  help = label.helpItem();
  EXPECT_EQ(
      help.description,
      "\n\nThis target can be triggered using key C#4 on channel 10. Press the button while holding Cmd/Ctrl "
      "in order to remove the assignment.");
  EXPECT_EQ(help.title, "MIDI trigger");

  container.set(
      host_api::simpleMappingContainerProvider,
      model::SimpleMappingContainer{{{{model::SimpleSource::MoreComplicated{}}, slotTarget(2, 5)}}});
  settle();
  EXPECT_EQ(label.text(), "*");
  container.set(host_api::simpleMappingContainerProvider, model::SimpleMappingContainer{});
  settle();
  // Emptying the container has to bring back the dash, or the label would go on showing a key that
  // no longer triggers anything.
  EXPECT_EQ(label.text(), "-");
}

// A press toggles learning and the control key turns it into a remove, with or without shift. The
// test sets no mappings, so what is sent depends only on the modifiers and the target.
TEST_P(MidiTriggerLabels, PressLearnsAndPressWithControlRemovesMappedOrNot) {
  auto& container = rig.container();
  MidiTriggerLabel slot(*env, container, slotTarget(2, 5), slotMidiTriggerActions(container, {2, 5}));
  MidiTriggerLabel column(*env, container, columnTarget(3), columnMidiTriggerActions(container, 3));
  MidiTriggerLabel row(*env, container, {model::SimpleMappingTarget::TriggerRow{{.index = 4}, {}}},
                       rowMidiTriggerActions(container, 4));
  // The matrix id is not given to the action functions by this test, so the expected text also
  // checks that they fill it in themselves.
  const std::string slotAddress = "slotAddress { matrixId: 9 slotAddress { columnIndex: 2 rowIndex: 5 } }";
  struct Case {
    MidiTriggerLabel* label;
    Qt::KeyboardModifiers modifiers;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {&slot, Qt::NoModifier,
       commandText("TriggerSlot", slotAddress + " action: TRIGGER_SLOT_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")},
      // No mapping exists: the remove goes to the host all the same.
      {&slot, Qt::ControlModifier,
       commandText("TriggerSlot", slotAddress + " action: TRIGGER_SLOT_ACTION_REMOVE_SIMPLE_MAPPING")},
      {&slot, Qt::ControlModifier | Qt::ShiftModifier,
       commandText("TriggerSlot", slotAddress + " action: TRIGGER_SLOT_ACTION_REMOVE_SIMPLE_MAPPING")},
      // Meta alone (Ctrl on macOS) is not the command key.
      {&slot, Qt::MetaModifier,
       commandText("TriggerSlot", slotAddress + " action: TRIGGER_SLOT_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")},
      {&column, Qt::NoModifier,
       commandText("TriggerColumn",
                   "columnAddress { matrixId: 9 columnIndex: 3 } action: "
                   "TRIGGER_COLUMN_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")},
      {&column, Qt::ControlModifier,
       commandText("TriggerColumn",
                   "columnAddress { matrixId: 9 columnIndex: 3 } action: "
                   "TRIGGER_COLUMN_ACTION_REMOVE_SIMPLE_MAPPING")},
      {&row, Qt::NoModifier,
       commandText(
           "TriggerRow",
           "rowAddress { matrixId: 9 rowIndex: 4 } action: TRIGGER_ROW_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING")},
      {&row, Qt::ControlModifier,
       commandText(
           "TriggerRow",
           "rowAddress { matrixId: 9 rowIndex: 4 } action: TRIGGER_ROW_ACTION_REMOVE_SIMPLE_MAPPING")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    // The labels are not in a layout, so they get a size that contains the point (10, 8) used for
    // the clicks.
    c.label->resize(30, 16);
    QTest::mousePress(c.label, Qt::LeftButton, c.modifiers, QPoint(10, 8));
    QTest::mouseRelease(c.label, Qt::LeftButton, c.modifiers, QPoint(10, 8));
    // Commands are taken after each click, so one case cannot leave its command for the next. The
    // matcher also fails if a single click sends two.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
  // The other buttons do nothing.
  QTest::mousePress(&slot, Qt::RightButton, Qt::NoModifier, QPoint(10, 8));
  // Expecting an empty list shows that a right press neither learns nor removes.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// Without this the parameterised tests above would have no values to run with. The name function
// puts the transport into each test's name.
INSTANTIATE_TEST_SUITE_P(BothTransports, MidiTriggerLabels,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

TEST(MidiTriggerLabelInACell, TheCellFrameColoursItAndAPressOnItIsNoTapOfTheCell) {
  auto env = ui_kit::UiEnvironment::forTests();
  auto settings = env->uiSettings();
  // The setting is changed before the frame is built, so that the frame has a mapping label to
  // show.
  settings.showMappings = true;
  env->settings.set(settings);
  platform::ProviderContainer container;
  int learned = 0, taps = 0;
  ui_kit::CellFrameConfig config;
  // The callbacks capture the environment, the container and the counters by reference. All of
  // them are declared before the frame and so are destroyed after it.
  config.mappingLabel = [&](ui_kit::Brightness) -> QWidget* {
    return new MidiTriggerLabel(*env, container, columnTarget(0), {[&] { ++learned; }, [] {}});
  };
  config.mappingHighlighted = true;  // learning
  config.onTap = [&] { ++taps; };
  ui_kit::CellFrame frame(*env, config);
  frame.resize(160, 40);
  frame.show();
  // The frame hands out a plain widget, so the cast also checks that the one it shows is the label
  // made by the callback above.
  auto* label = dynamic_cast<MidiTriggerLabel*>(frame.mappingView());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "-");
  // The label is given no colour in this test. The white comes from the frame, which is marked as
  // highlighted.
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
  EXPECT_EQ(learned, 1);
  // Qt passes a mouse event that a child ignores on to its parent. A label that let its press
  // through would learn a key and also tap the cell.
  EXPECT_EQ(taps, 0);
}

TEST(LearnableControl, ShowsTheLabelBesideItsControlWhileTriggersAreShown) {
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  // Created without a parent, then adopted by the learnable control, which deletes it as Qt
  // parents do with their children. A button on the stack would be deleted twice.
  auto* button = new QPushButton("Tap");
  int learned = 0;
  LearnableControl learnable(*env, container, {model::SimpleMappingTarget::TapTempo{}},
                             {[&] { ++learned; }, [] {}}, button);
  EXPECT_EQ(learnable.control(), button);
  EXPECT_EQ(button->parentWidget(), &learnable);
  auto settings = env->uiSettings();
  settings.showMappings = true;
  env->settings.set(settings);
  // Qt calls a child visible only once its parents are shown, so the label cannot be checked
  // before this.
  learnable.show();
  EXPECT_TRUE(learnable.label()->isVisible());
  EXPECT_EQ(learnable.label()->text(), "-");
  QTest::mouseClick(learnable.label(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(learned, 1);
  settings.showMappings = false;
  env->settings.set(settings);
  // Turning triggers off hides the label alone. The control beside it has to stay visible and
  // usable, which the last check confirms for its visibility.
  EXPECT_FALSE(learnable.label()->isVisible());
  EXPECT_TRUE(button->isVisible());
}

}  // namespace
}  // namespace vornakit::matrix

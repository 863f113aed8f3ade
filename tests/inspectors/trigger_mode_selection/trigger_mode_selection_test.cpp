// The trigger-mode selection: its labels with and without "Inherit", the option each value selects,
// what each option sends, and the help of every option.
#include <gtest/gtest.h>

#include "inspectors/support/inspector_test_support.h"
#include "inspectors/trigger_mode_selection.h"

namespace vornakit::inspectors {
namespace {

using model::TriggerSlotBehavior;
using test::selectedLabel;

// The shared values wrap one variant alternative each inside an optional, so std::nullopt stays a
// separate value that the tests use for "Inherit". None of the three stands for it.
const OptionalTriggerBehavior kToggle = TriggerSlotBehavior{TriggerSlotBehavior::TogglePlayStop{}};
const OptionalTriggerBehavior kMomentary = TriggerSlotBehavior{TriggerSlotBehavior::MomentaryPlayStop{}};
const OptionalTriggerBehavior kRetrigger = TriggerSlotBehavior{TriggerSlotBehavior::Retrigger{}};

TEST(TriggerModeSelection, LabelsFollowTheInheritFlag) {
  // QStringList equality compares order as well as text, so "Inherit" has to come first. The
  // callback is empty because only the labels are read here.
  EXPECT_EQ(triggerModeSelector(kToggle, true, {}).labels(),
            (QStringList{"Inherit", "Toggle", "Momentary", "Retrigger"}));
  EXPECT_EQ(triggerModeSelector(kToggle, false, {}).labels(),
            (QStringList{"Toggle", "Momentary", "Retrigger"}));
  EXPECT_EQ(triggerModeSelector(kToggle, false, {}).kind, SelectorKind::normal);
}

TEST(TriggerModeSelection, CurrentOptionFollowsTheVariant) {
  struct Case {
    OptionalTriggerBehavior value;
    bool allowInherit;
    const char* selected;
  };
  // std::nullopt is paired with allowInherit true only, since without the flag there is no
  // "Inherit" label to select. The three set values run with both flags, so the extra first option
  // must not shift which one is selected.
  const std::vector<Case> cases = {
      {std::nullopt, true, "Inherit"},  {kToggle, true, "Toggle"},  {kMomentary, true, "Momentary"},
      {kRetrigger, true, "Retrigger"},  {kToggle, false, "Toggle"}, {kMomentary, false, "Momentary"},
      {kRetrigger, false, "Retrigger"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    EXPECT_EQ(selectedLabel(triggerModeSelector(c.value, c.allowInherit, {})), c.selected);
  }
}

TEST(TriggerModeSelection, EachOptionSendsItsValue) {
  std::vector<OptionalTriggerBehavior> sent;
  // The callback holds sent by reference, so sent is declared before the selector. The selector
  // starts at kMomentary, and that entry is chosen too: four choices must give four values, so
  // choosing the current option still sends it.
  const auto s =
      triggerModeSelector(kMomentary, true, [&](const OptionalTriggerBehavior& v) { sent.push_back(v); });
  for (const auto& entry : s.entries()) s.choose(entry);
  EXPECT_EQ(sent, (std::vector<OptionalTriggerBehavior>{std::nullopt, kToggle, kMomentary, kRetrigger}));
}

TEST(TriggerModeSelection, HelpOfEachOption) {
  const auto options = triggerModeSelector(std::nullopt, true, {}).valueOptions().options;
  struct Case {
    const char* path;
    const char* description;
  };
  const std::vector<Case> expected = {
      {"inspector/column/trigger-mode/inherit", "Inherits the parent setting. No override."},
      {"inspector/column/trigger-mode/toggle", "Press once to play, press again to stop."},
      {"inspector/column/trigger-mode/momentary",
       "Press to play, release to stop. Goes well with immediate start/stop timing, feels weird "
       "otherwise.\n"},
      {"inspector/column/trigger-mode/retrigger", "Press once to play, press again to play from start.\n"},
  };
  // An assertion that stops the test here keeps options[i] below within range when an option is
  // missing.
  ASSERT_EQ(options.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].path);
    const auto& item = options[i].helpItem;
    // Both the help item and its key are dereferenced next, so an empty one has to end the test
    // first.
    ASSERT_TRUE(item && item->key);
    EXPECT_EQ(*item->key, (ui_kit::HelpKey{QStringLiteral("rondelay"), QString::fromUtf8(expected[i].path)}));
    EXPECT_EQ(item->description, QString::fromUtf8(expected[i].description));
  }
}

}  // namespace
}  // namespace vornakit::inspectors

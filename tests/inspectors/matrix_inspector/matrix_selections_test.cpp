// The matrix inspector's selections without widgets: labels in display order, the option a value
// selects, the value each option sends, and which sub-form shows.
#include <gtest/gtest.h>

#include "inspectors/matrix_recording_inspector.h"
#include "inspectors/support/inspector_test_support.h"

namespace vornakit::inspectors {
namespace {

using model::ClipPlayStartTiming;
using model::ClipPlayStartTimingOverrideAfterRecording;
using model::ClipPlayStopTiming;
using model::ClipPlayStopTimingOverrideAfterRecording;
using model::ClipRecordStartTiming;
using model::ClipRecordStopTiming;
using model::ClipRecordTimeBase;
using model::EvenQuantization;
using model::TransportSyncMode;
using test::selectedLabel;
using test::sentFor;

// Returns the optional type, so that fractions and std::nullopt can stand side by side in the
// tables below.
OptionalLength length(std::int64_t n, std::int64_t d) {
  return EvenQuantization{.numerator = n, .denominator = d};
}

TEST(TransportSyncSelection, ToggleBetweenPartialAndFull) {
  // The empty second argument takes the place of the change callback. These tests read the options
  // of the selector and never trigger an edit.
  const auto s = transportSyncSelector(TransportSyncMode::partial, {});
  EXPECT_EQ(s.kind, SelectorKind::toggle);
  EXPECT_EQ(s.labels(), (QStringList{"Partial \u2190", "Full \u2194"}));
  EXPECT_EQ(selectedLabel(s), "Partial \u2190");
  EXPECT_EQ(selectedLabel(transportSyncSelector(TransportSyncMode::full, {})), "Full \u2194");
  EXPECT_EQ(sentFor(s, "Full \u2194"), TransportSyncMode::full);
  // An option yields its own value even if it is the one already selected.
  EXPECT_EQ(sentFor(s, "Partial \u2190"), TransportSyncMode::partial);
}

TEST(RecordLengthSelection, KeyFunctionPresetsAndCustom) {
  const auto s = recordLengthSelector(length(1, 1), {}, {});
  EXPECT_EQ(s.kind, SelectorKind::quickAccess);
  EXPECT_EQ(s.labels(),
            (QStringList{"1/4", "1/2", "1 bar", "2 bars", "4 bars", "8 bars", "16 bars", "Custom"}));
  struct Case {
    OptionalLength value;
    const char* selected;
    bool customForm;
  };
  // Presets match by numerator and denominator, not by value: 2/4 is as long as 1/2 but counts as
  // Custom. So do 32/1, which lies beyond the largest preset, and a missing length.
  const std::vector<Case> cases = {
      {length(1, 4), "1/4", false},    {length(1, 2), "1/2", false},      {length(3, 8), "Custom", true},
      {length(1, 1), "1 bar", false},  {length(16, 1), "16 bars", false}, {length(2, 4), "Custom", true},
      {length(32, 1), "Custom", true}, {std::nullopt, "Custom", true},
  };
  for (const auto& c : cases) {
    const auto one = recordLengthSelector(c.value, {}, {});
    SCOPED_TRACE(c.selected);
    EXPECT_EQ(selectedLabel(one), c.selected);
    const auto form = one.currentSubForm();
    // The condition is false both when there is no sub-form and when there is one without a view,
    // so the presets may do either.
    EXPECT_EQ(form && form->view != nullptr, c.customForm);
  }
  // Custom needs a fraction to start from. Without a length it is 4/4 and not 1/1, which the table
  // above shows selecting "1 bar". A length that is already custom, like 3/8, is kept.
  EXPECT_EQ(sentFor(recordLengthSelector(std::nullopt, {}, {}), "Custom"), length(4, 4));
  EXPECT_EQ(sentFor(recordLengthSelector(length(3, 8), {}, {}), "Custom"), length(3, 8));
  EXPECT_EQ(sentFor(s, "1/4"), length(1, 4));
  // Bars are whole numbers over 1, so eight bars are 8/1.
  EXPECT_EQ(sentFor(s, "8 bars"), length(8, 1));
}

TEST(RecordTimeBaseSelection, AutoNoYes) {
  // The labels answer whether the recording syncs to the project tempo: "No" stands for Time,
  // "Yes" for Beat, and "Auto" derives it from the record timing.
  const ClipRecordTimeBase derive{ClipRecordTimeBase::DeriveFromRecordTiming{}};
  const ClipRecordTimeBase time{ClipRecordTimeBase::Time{}};
  const ClipRecordTimeBase beat{ClipRecordTimeBase::Beat{}};
  const auto s = recordTimeBaseSelector(derive, {});
  EXPECT_EQ(s.kind, SelectorKind::quickAccess);
  EXPECT_EQ(s.labels(), (QStringList{"Auto", "No", "Yes"}));
  for (const auto& [value, label] :
       {std::pair{derive, "Auto"}, std::pair{time, "No"}, std::pair{beat, "Yes"}}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(selectedLabel(recordTimeBaseSelector(value, {})), label);
    EXPECT_EQ(sentFor(s, label), value);
  }
  // Option 0 is "Auto". Its help item and the key in it are both asserted before the path is read.
  const auto help = s.valueOptions().options.at(0).helpItem;
  ASSERT_TRUE(help && help->key);
  EXPECT_EQ(help->key->path, "inspector/matrix/recording-sync-to-project-tempo/auto");
}

TEST(RecordTimingSelections, LikeImmediatelyCustom) {
  const ClipRecordStartTiming startLike{ClipRecordStartTiming::LikeClipPlayStartTiming{}};
  const ClipRecordStartTiming startNow{ClipRecordStartTiming::Immediately{}};
  const ClipRecordStartTiming start38{ClipRecordStartTiming::Quantized{{3, 8}}};
  const auto start = recordStartTimingSelector(startNow, {}, {});
  EXPECT_EQ(start.kind, SelectorKind::normal);
  EXPECT_EQ(start.labels(), (QStringList{"Like play start timing", "Immediately", "Custom"}));
  struct Case {
    ClipRecordStartTiming value;
    const char* selected;
  };
  for (const auto& c : std::vector<Case>{
           {startLike, "Like play start timing"}, {startNow, "Immediately"}, {start38, "Custom"}}) {
    SCOPED_TRACE(c.selected);
    const auto s = recordStartTimingSelector(c.value, {}, {});
    EXPECT_EQ(selectedLabel(s), c.selected);
    // The label is turned into a std::string because comparing two char pointers would compare
    // addresses instead of text.
    EXPECT_EQ(s.currentSubForm().has_value() && s.currentSubForm()->view != nullptr,
              std::string(c.selected) == "Custom");
  }
  // "Immediately" holds no fraction, so Custom begins at 4/4. From a quantized value, as with 3/8
  // on the next line, Custom must give back that same fraction and not reset it.
  EXPECT_EQ(sentFor(start, "Custom"), (ClipRecordStartTiming{ClipRecordStartTiming::Quantized{{4, 4}}}));
  EXPECT_EQ(sentFor(recordStartTimingSelector(start38, {}, {}), "Custom"), start38);
  EXPECT_EQ(sentFor(start, "Like play start timing"), startLike);

  const ClipRecordStopTiming stopLike{ClipRecordStopTiming::LikeClipRecordStartTiming{}};
  const auto stop = recordStopTimingSelector(stopLike, {}, {});
  EXPECT_EQ(stop.labels(), (QStringList{"Like record start timing", "Immediately", "Custom"}));
  EXPECT_EQ(selectedLabel(stop), "Like record start timing");
  // 1/1 is Custom here, as this selection has no presets for fractions; any quantized timing
  // belongs to it.
  EXPECT_EQ(selectedLabel(recordStopTimingSelector({ClipRecordStopTiming::Quantized{{1, 1}}}, {}, {})),
            "Custom");
  EXPECT_EQ(sentFor(stop, "Immediately"), (ClipRecordStopTiming{ClipRecordStopTiming::Immediately{}}));
  EXPECT_EQ(sentFor(stop, "Custom"), (ClipRecordStopTiming{ClipRecordStopTiming::Quantized{{4, 4}}}));
}

TEST(PlayTimingOverrideSelections, NoneAutoCustom) {
  using Start = ClipPlayStartTimingOverrideAfterRecording;
  using Stop = ClipPlayStopTimingOverrideAfterRecording;
  const Start inherit{Start::Inherit{}};
  const Start derive{Start::DeriveFromRecordTiming{}};
  // An override wraps a complete play timing, here quantized to 1/1. That is why its sub-form can
  // reuse the selection for play timings.
  const Start bar{Start::Override{{.value = ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{1, 1}}}}}};
  const auto start = playStartOverrideSelector(inherit, {}, {});
  EXPECT_EQ(start.labels(), (QStringList{"None", "Auto", "Custom"}));
  for (const auto& [value, label] :
       {std::pair{inherit, "None"}, std::pair{derive, "Auto"}, std::pair{bar, "Custom"}}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(selectedLabel(playStartOverrideSelector(value, {}, {})), label);
  }
  EXPECT_EQ(sentFor(start, "Auto"), derive);
  EXPECT_EQ(sentFor(playStartOverrideSelector(derive, {}, {}), "None"), inherit);
  // Without an earlier override, Custom starts with Immediately as the inner timing. An existing
  // one, like bar below, comes back unchanged.
  EXPECT_EQ(sentFor(start, "Custom"),
            (Start{Start::Override{{.value = ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}}}}}));
  EXPECT_EQ(sentFor(playStartOverrideSelector(bar, {}, {}), "Custom"), bar);

  const Stop stopInherit{Stop::Inherit{}};
  // The stop side follows the same two rules with its own types: Immediately as the starting
  // point, and an existing override kept.
  EXPECT_EQ(sentFor(playStopOverrideSelector(stopInherit, {}, {}), "Custom"),
            (Stop{Stop::Override{{.value = ClipPlayStopTiming{ClipPlayStopTiming::Immediately{}}}}}));
  const Stop untilEnd{Stop::Override{{.value = ClipPlayStopTiming{ClipPlayStopTiming::UntilEndOfClip{}}}}};
  EXPECT_EQ(selectedLabel(playStopOverrideSelector(untilEnd, {}, {})), "Custom");
  EXPECT_EQ(sentFor(playStopOverrideSelector(untilEnd, {}, {}), "Custom"), untilEnd);
  // Only Custom has a sub-form: the play timing's own selection.
  EXPECT_EQ(playStopOverrideSelector(untilEnd, {}, {}).currentSubForm()->rows.size(), 1u);
  // With Inherit the optional itself is empty, so callers must test it before they read any rows.
  EXPECT_FALSE(playStopOverrideSelector(stopInherit, {}, {}).currentSubForm().has_value());
}

}  // namespace
}  // namespace vornakit::inspectors

namespace vornakit::inspectors {
namespace {

// The override goes out flat: its own members, then "kind".
TEST(PlayTimingOverrideSelections, CustomWithoutAnOverrideIsWrittenFlat) {
  // The default record settings inherit both play timings, so choosing Custom takes the path that
  // creates a new override around Immediately.
  auto settings = model::defaultMatrixSettings();
  auto& record = settings.clipRecordSettings;
  record.playStopTiming = test::sentFor(playStopOverrideSelector(record.playStopTiming, {}, {}), "Custom");
  record.playStartTiming = test::sentFor(playStartOverrideSelector(record.playStartTiming, {}, {}), "Custom");
  const std::string json = model::toJsonText(settings);
  // Searching for the exact text pins the order of members too: "value" comes first and "kind"
  // closes the object. The inner "kind" names the timing, the outer one the override.
  for (const char* member : {R"("play_stop_timing":{"value":{"kind":"Immediately"},"kind":"Override"})",
                             R"("play_start_timing":{"value":{"kind":"Immediately"},"kind":"Override"})"}) {
    EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;
  }
}

}  // namespace
}  // namespace vornakit::inspectors

// The option selectors' tables without widgets: labels in display order, the entry a value selects, the
// value each entry sends, which sub-form shows; and the texts and results of the mode pickers.
#include <gtest/gtest.h>

#include "inspectors/clip_option_selectors.h"
#include "inspectors/mode_pickers.h"
#include "inspectors/support/inspector_test_support.h"
#include "model/json_io.h"

namespace vornakit::inspectors {
namespace {

using model::AudioTimeStretchMode;
using model::ClipPlayStartTiming;
using model::ClipPlayStopTiming;
using model::ClipTimeBase;
using model::VirtualResampleMode;
using model::VirtualTimeStretchMode;
using test::selectedLabel;
using test::sentFor;

// Works on a copy, so one base selector serves many cases. Only the held value differs; the
// entries and the callbacks stay as they were when the selector was built.
template <class T>
OptionSelector<T> withValue(OptionSelector<T> s, T value) {
  s.value = std::move(value);
  return s;
}

// Keeps the fraction exactly as given, without reducing it: quantized(2, 4) stays 2/4, which the
// cases below rely on.
OptionalStartTiming quantized(std::int64_t n, std::int64_t d) {
  return ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{.numerator = n, .denominator = d}}};
}
const OptionalStartTiming kImmediately = ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}};

TEST(StartTimingSelector, LabelsSelectionAndSentValues) {
  // An empty value means inheriting, and the second argument decides whether "Inherit" is offered
  // at all. With false the list starts at "Immediately" and every later entry moves up by one.
  const auto inheriting = startTimingSelector(std::nullopt, true, {}, {});
  EXPECT_EQ(inheriting.labels(),
            (QStringList{"Inherit", "Immediately", "8 bars", "4 bars", "2 bars", "1 bar", "1/2", "1/2T",
                         "1/4", "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "Custom"}));
  EXPECT_EQ(startTimingSelector(std::nullopt, false, {}, {}).labels().front(), "Immediately");
  EXPECT_EQ(inheriting.kind, SelectorKind::normal);

  struct Case {
    OptionalStartTiming value;
    const char* selected;
    bool customForm;
  };
  // A triplet is two thirds of its plain note, so "1/4T" is 1/6 and "1/16T" is 1/24. 3/8 matches
  // no preset and falls to "Custom".
  const std::vector<Case> cases = {
      {std::nullopt, "Inherit", false},   {kImmediately, "Immediately", false},
      {quantized(1, 6), "1/4T", false},   {quantized(8, 1), "8 bars", false},
      {quantized(1, 24), "1/16T", false}, {quantized(3, 8), "Custom", true},
      {quantized(2, 4), "Custom", true},  // equal by value only: 2/4 is not "1/2"
  };
  for (const auto& c : cases) {
    const auto s = withValue(inheriting, c.value);
    SCOPED_TRACE(c.selected);
    EXPECT_EQ(selectedLabel(s), c.selected);
    const auto form = s.currentSubForm();
    // A sub-form may exist without a view, so both are looked at; only "Custom" may bring a view.
    EXPECT_EQ(form && form->view != nullptr, c.customForm);
    if (form) {
      EXPECT_TRUE(form->viewBeside);
    }
  }

  // "Custom" starts from the fraction already held, so switching to it leaves 1/8 at 1/8.
  // Immediately has no fraction to keep, and there the entry sends 4/4.
  EXPECT_EQ(sentFor(withValue(inheriting, kImmediately), "Custom"), quantized(4, 4));
  EXPECT_EQ(sentFor(withValue(inheriting, quantized(1, 8)), "Custom"), quantized(1, 8));
  EXPECT_EQ(sentFor(withValue(inheriting, quantized(1, 8)), "Inherit"), std::nullopt);
  EXPECT_EQ(sentFor(inheriting, "1/2T"), quantized(1, 3));
  EXPECT_EQ(sentFor(inheriting, "Immediately"), kImmediately);
}

TEST(StartTimingSelector, ChoosingCallsBackWithTheEntrysValue) {
  std::vector<OptionalStartTiming> sent;
  const auto s =
      startTimingSelector(kImmediately, true, [&](const OptionalStartTiming& v) { sent.push_back(v); }, {});
  const auto options = s.valueOptions();
  ASSERT_EQ(options.optionCount(), 16);
  EXPECT_EQ(options.current, 1);
  // Index 8 is counted with "Inherit" at 0: Immediately is 1, the four bar entries are 2 to 5, 1/2
  // is 6, 1/2T is 7 and 1/4 is 8.
  options.choose(8);  // "1/4"
  // Choosing only calls back and does not change the value in the selector. It still holds
  // Immediately here, so "Custom" sends 4/4 and not the 1/4 chosen just before.
  options.choose(15);
  options.choose(0);
  options.choose(16);  // outside: nothing
  // Four calls, three results: index 16 is one past the last entry and adds nothing. The empty
  // value at the end comes from "Inherit".
  EXPECT_EQ(sent, (std::vector<OptionalStartTiming>{quantized(1, 4), quantized(4, 4), std::nullopt}));
  // Slot order: Inherit leads, Immediately is the first option, Custom the second after the presets.
  EXPECT_EQ(options.firstIndex, 1);
  EXPECT_EQ(options.secondIndex, 15);
}

TEST(StopTimingSelector, LabelsSelectionAndSentValues) {
  const auto s = stopTimingSelector(std::nullopt, true, {}, {});
  EXPECT_EQ(s.labels(),
            (QStringList{"Inherit", "Like start timing", "Until end of clip", "Immediately", "Custom"}));
  EXPECT_EQ(stopTimingSelector(std::nullopt, false, {}, {}).labels(),
            (QStringList{"Like start timing", "Until end of clip", "Immediately", "Custom"}));
  // 3/8 differs from the 4/4 that "Custom" starts with, so a kept fraction can be told from a
  // fresh one.
  const OptionalStopTiming q38 =
      ClipPlayStopTiming{ClipPlayStopTiming::Quantized{{.numerator = 3, .denominator = 8}}};
  const OptionalStopTiming q44 =
      ClipPlayStopTiming{ClipPlayStopTiming::Quantized{{.numerator = 4, .denominator = 4}}};
  const OptionalStopTiming like = ClipPlayStopTiming{ClipPlayStopTiming::LikeClipStartTiming{}};
  const OptionalStopTiming until = ClipPlayStopTiming{ClipPlayStopTiming::UntilEndOfClip{}};
  const OptionalStopTiming now = ClipPlayStopTiming{ClipPlayStopTiming::Immediately{}};
  const std::vector<std::pair<OptionalStopTiming, const char*>> selected = {{std::nullopt, "Inherit"},
                                                                            {like, "Like start timing"},
                                                                            {until, "Until end of clip"},
                                                                            {now, "Immediately"},
                                                                            {q38, "Custom"}};
  for (const auto& [value, label] : selected) EXPECT_EQ(selectedLabel(withValue(s, value)), label) << label;
  // Following the start timing holds no fraction, so "Custom" begins at 4/4; from 3/8 it keeps
  // 3/8.
  EXPECT_EQ(sentFor(withValue(s, like), "Custom"), q44);
  EXPECT_EQ(sentFor(withValue(s, q38), "Custom"), q38);
  EXPECT_EQ(sentFor(s, "Until end of clip"), until);
  // The custom editor stands below the selection.
  const auto form = withValue(s, q38).currentSubForm();
  // Has to stop the test on failure, since the next check reads through the form.
  ASSERT_TRUE(form && form->view);
  EXPECT_FALSE(form->viewBeside);
}

TEST(TimeStretchSelector, KeepingPitchKeepsItsModeAndShowsItsRows) {
  const OptionalTimeStretch vari = AudioTimeStretchMode{AudioTimeStretchMode::VariSpeed{}};
  // Wraps a pitch mode in the layers of the full value, so that the expectations below differ in
  // the inner mode alone.
  auto keeping = [](VirtualTimeStretchMode m) {
    return OptionalTimeStretch{AudioTimeStretchMode{AudioTimeStretchMode::KeepingPitch{{.mode = m}}}};
  };
  const auto projectDefault = keeping({VirtualTimeStretchMode::ProjectDefault{}});
  const auto reaper31 = keeping({VirtualTimeStretchMode::ReaperMode{{.mode = 3, .subMode = 1}}});
  const auto s = timeStretchSelector(vari, true, {}, {});
  EXPECT_EQ(s.kind, SelectorKind::dropdown);
  EXPECT_EQ(s.labels(), (QStringList{"Inherit", "Vari-speed", "Keeping pitch"}));
  EXPECT_EQ(timeStretchSelector(vari, false, {}, {}).labels(), (QStringList{"Vari-speed", "Keeping pitch"}));
  // A default-built optional is empty, which selects "Inherit" and not a stretch mode with default
  // contents.
  EXPECT_EQ(selectedLabel(withValue(s, OptionalTimeStretch{})), "Inherit");
  EXPECT_EQ(selectedLabel(s), "Vari-speed");
  EXPECT_EQ(selectedLabel(withValue(s, reaper31)), "Keeping pitch");
  // Vari-speed carries no pitch mode, so "Keeping pitch" starts at the project default. A value
  // that already keeps pitch with mode 3 and sub mode 1 is sent back whole, so choosing the entry
  // again loses nothing.
  EXPECT_EQ(sentFor(s, "Keeping pitch"), projectDefault);
  EXPECT_EQ(sentFor(withValue(s, reaper31), "Keeping pitch"), reaper31);
  EXPECT_EQ(sentFor(s, "Inherit"), std::nullopt);

  // Gives an empty list when there is no sub-form. std::get throws if a row is of another kind, so
  // a changed row type fails the test instead of being passed over.
  auto rowLabels = [](const OptionSelector<OptionalTimeStretch>& sel) {
    QStringList out;
    if (const auto form = sel.currentSubForm()) {
      for (const auto& r : form->rows) out << std::get<ui_kit::PlainRowSpec>(r).label;
    }
    return out;
  };
  EXPECT_EQ(rowLabels(s), QStringList{});
  // The project default names no main mode of its own, so no sub mode row is shown; with mode 3
  // held, both rows are.
  EXPECT_EQ(rowLabels(withValue(s, projectDefault)), QStringList{"Main mode"});
  EXPECT_EQ(rowLabels(withValue(s, reaper31)), (QStringList{"Main mode", "Sub mode"}));
}

TEST(ResampleSelector, OverrideStartsAtModeZeroAndKeepsAChosenMode) {
  const OptionalResample mode5 = VirtualResampleMode{VirtualResampleMode::ReaperMode{{.mode = 5}}};
  const OptionalResample mode0 = VirtualResampleMode{VirtualResampleMode::ReaperMode{{.mode = 0}}};
  // Unlike the timing selectors this one takes no flag for "Inherit", which is listed without one.
  const auto s = resampleSelector(std::nullopt, {}, {});
  EXPECT_EQ(s.labels(), (QStringList{"Inherit", "Override"}));
  EXPECT_EQ(selectedLabel(s), "Inherit");
  EXPECT_FALSE(s.currentSubForm());
  // Nothing is held yet, so the override has to begin with a concrete mode, and that is 0. Once
  // mode 5 is held, the same entry sends 5.
  EXPECT_EQ(sentFor(s, "Override"), mode0);
  const auto overriding = withValue(s, mode5);
  EXPECT_EQ(selectedLabel(overriding), "Override");
  EXPECT_EQ(sentFor(overriding, "Override"), mode5);
  EXPECT_EQ(sentFor(overriding, "Inherit"), std::nullopt);
  const auto form = overriding.currentSubForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(std::get<ui_kit::PlainRowSpec>(form->rows.at(0)).label, "Custom");
}

TEST(MidiResetSelector, PresetsByValueNoneForAllOffCustomOtherwise) {
  // light turns on two of the flags and all turns on five. In uniformMidiReset the first argument
  // is the left side and the second the right, as the labels of the cases show.
  const model::MidiResetMessages off{}, light{.onNotesOff = true, .onDamperPedalOff = true};
  const model::MidiResetMessages all{true, true, true, true, true};
  const auto s = midiResetSelector({}, {});
  EXPECT_EQ(s.labels(),
            (QStringList{"None", "Light left", "Extreme left", "Light right", "Extreme right", "Custom"}));
  auto mixed = uniformMidiReset(light, light);
  // One more flag on one side of the source settings alone makes them differ from the other
  // settings, so the value matches no preset and must read "Custom".
  mixed.sourceResetSettings.left.allSoundOff = true;
  const std::vector<std::pair<model::ClipMidiResetSettings, const char*>> cases = {
      {{}, "None"},
      {uniformMidiReset(light, off), "Light left"},
      {uniformMidiReset(all, off), "Extreme left"},
      {uniformMidiReset(off, light), "Light right"},
      {uniformMidiReset(off, all), "Extreme right"},
      {mixed, "Custom"},
  };
  for (const auto& [value, label] : cases) EXPECT_EQ(selectedLabel(withValue(s, value)), label) << label;
  // "Custom" sends the value unchanged: from "None" it stays "None".
  EXPECT_EQ(sentFor(s, "Custom"), model::ClipMidiResetSettings{});
  EXPECT_EQ(sentFor(withValue(s, mixed), "Custom"), mixed);
  EXPECT_EQ(sentFor(withValue(s, mixed), "None"), model::ClipMidiResetSettings{});
  EXPECT_EQ(sentFor(s, "Light right"), uniformMidiReset(off, light));
  // "Custom" brings no sub-form here, in contrast to the two timing selectors.
  EXPECT_FALSE(withValue(s, mixed).currentSubForm());
  // Preset help keys carry the preset id.
  EXPECT_EQ(s.presets.at(1).helpItem->key->path, "inspector/clip/midi-reset-behavior/extreme-left");
}

TEST(YesNoSelectors, LabelsAndValues) {
  struct Case {
    OptionSelector<bool> selector;
    QStringList labels;
  };
  // In each label pair index 0 is the text for false and index 1 the text for true; the checks
  // below index by that order.
  const std::vector<Case> cases = {
      {loopedSelector(true, {}), {"One shot", "Looped"}},
      {sourceFadesSelector(true, {}), {"No source fades", "Source fades"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.selector.labels(), c.labels);
    EXPECT_EQ(c.selector.kind, SelectorKind::yesNo);
    EXPECT_EQ(selectedLabel(c.selector), c.labels[1]);
    EXPECT_EQ(selectedLabel(withValue(c.selector, false)), c.labels[0]);
    // sentFor returns the bool itself, so the first label must send false and the second true,
    // whatever the selector holds.
    EXPECT_FALSE(sentFor(c.selector, c.labels[0]));
    EXPECT_TRUE(sentFor(c.selector, c.labels[1]));
    const auto options = c.selector.valueOptions();
    // The two slots are the two values in label order: slot one is false, slot two is true.
    EXPECT_EQ(options.firstIndex, 0);
    EXPECT_EQ(options.secondIndex, 1);
  }
}

TEST(TimeBaseSelector, BeatStartsInFourFourAndOnlyAudioHasATempoRow) {
  const ClipTimeBase time{ClipTimeBase::Time{}};
  // Every field differs from what a fresh "Beat" sends: tempo 90 against none, 3/4 against 4/4,
  // downbeat 1.5 against 0.
  const ClipTimeBase beat{ClipTimeBase::Beat{{.audioTempo = 90.0, .timeSignature = {3, 4}, .downbeat = 1.5}}};
  const auto s = timeBaseSelector(time, {}, {});
  EXPECT_EQ(s.labels(), (QStringList{"Time", "Beat"}));
  EXPECT_EQ(selectedLabel(s), "Time");
  EXPECT_EQ(selectedLabel(withValue(s, beat)), "Beat");
  // Time has nothing to carry over, so all beat fields take their start values. Comparing the text
  // also pins the tempo as an explicit null and the order of the keys.
  EXPECT_EQ(
      model::toJsonText(sentFor(s, "Beat")),
      R"({"audio_tempo":null,"time_signature":{"numerator":4,"denominator":4},"downbeat":0.0,"kind":"Beat"})");
  EXPECT_EQ(model::toJsonText(sentFor(withValue(s, beat), "Time")), R"({"kind":"Time"})");

  // Two layers of optional answer two questions: the outer one says whether there is a tempo row
  // at all, the inner one whether a tempo is set.
  auto rows = [&](std::optional<std::optional<double>> audioTempo) {
    QStringList out;
    TimeBaseEdits edits;
    edits.audioTempo = audioTempo;
    const auto form = timeBaseSelector(beat, edits, {}).currentSubForm();
    for (const auto& r : form->rows) out << std::get<ui_kit::PlainRowSpec>(r).label;
    return out;
  };
  // An empty optional<double> fills the outer layer and leaves the inner one empty, so the row
  // stays, with no tempo in it. A bare nullopt empties the outer layer and drops the row.
  EXPECT_EQ(rows(std::optional<double>()), (QStringList{"Tempo", "Time signature", "Downbeat"}));
  EXPECT_EQ(rows(std::nullopt), (QStringList{"Time signature", "Downbeat"}));
  EXPECT_FALSE(s.currentSubForm());
}

TEST(ModePickers, LabelsEntriesAndChoices) {
  // The ids are neither positions nor in ascending order, so a picker that took mode 7 for an
  // index would not find "Sinc".
  const std::vector<ListedMode> resample = {{7, "Sinc", {}}, {2, "Linear", {}}};
  const std::vector<ListedMode> stretch = {{3, "Elastique", {{0, "Pro", {}}, {1, "Efficient", {}}}}};
  const VirtualResampleMode mode7{VirtualResampleMode::ReaperMode{{.mode = 7}}};
  const VirtualResampleMode projectDefault{VirtualResampleMode::ProjectDefault{}};

  struct Case {
    ModePickerSpec spec;
    const char* label;
  };
  // Labels are looked up by id, with separate texts for no choice and for an id that is not
  // listed. A sub mode is looked up under its parent, so with parent 4 missing the text speaks of
  // the parent, even though sub mode 0 exists under 3.
  const std::vector<Case> labels = {
      {resampleModePicker({}, mode7, {}), "<Unknown mode>"},
      {resampleModePicker(resample, mode7, {}), "Sinc"},
      {resampleModePicker(resample, projectDefault, {}), "<Project default>"},
      {timeStretchMainModePicker(stretch, std::nullopt, {}), "<Project default>"},
      {timeStretchMainModePicker(stretch, 3, {}), "Elastique"},
      {timeStretchMainModePicker(stretch, 4, {}), "<Unknown mode>"},
      {timeStretchSubModePicker(stretch, 3, 1, {}), "Efficient"},
      {timeStretchSubModePicker(stretch, 3, 9, {}), "<Unknown mode>"},
      {timeStretchSubModePicker(stretch, 4, 0, {}), "<Unknown parent mode>"},
  };
  for (const auto& c : labels) EXPECT_EQ(c.spec.buttonLabel, c.label) << c.label;

  const auto empty = resampleModePicker({}, mode7, {});
  EXPECT_EQ(empty.dialogTitle, "Resample modes");
  EXPECT_EQ(empty.noneLabel, "<Project default>");
  EXPECT_EQ(empty.emptyText, "No resample modes found");
  // With an unlisted parent there are no sub modes to offer, and no none entry either, because
  // noneLabel is empty.
  const auto orphan = timeStretchSubModePicker(stretch, 4, 0, {});
  EXPECT_TRUE(orphan.entries.empty());
  EXPECT_FALSE(orphan.noneLabel);
  EXPECT_EQ(orphan.emptyText, "No time stretch sub modes found");
  EXPECT_EQ(orphan.dialogTitle, "Time stretch sub modes");
  EXPECT_EQ(timeStretchMainModePicker(stretch, 3, {}).dialogTitle, "Time stretch modes");

  std::vector<VirtualResampleMode> sent;
  const auto picker =
      resampleModePicker(resample, projectDefault, [&](const VirtualResampleMode& m) { sent.push_back(m); });
  // The dialog hands over an optional id, which the picker turns into a full mode: no id becomes
  // the project default, and 7 becomes the ReaperMode with that number.
  picker.onChosen(std::nullopt);
  picker.onChosen(7);
  EXPECT_EQ(sent, (std::vector<VirtualResampleMode>{projectDefault, mode7}));
}

}  // namespace
}  // namespace vornakit::inspectors

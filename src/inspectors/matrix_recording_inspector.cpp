/*
 * Plans the three sections of the matrix recording settings panel and defines the selectors their
 * rows use for timings, lengths and the time base. A selector describes a choice without being a
 * widget: it derives a key from the current value, has options that turn the current value into a
 * new one, and may open a sub-form with a nested editor. A choice made in a row's selector passes
 * through the `recording` adapter to the panel's edit callback, which sends the changed settings
 * to the host. Two templates hold the logic that start and stop timings share, so a change to one
 * of them affects both of its selectors.
 */
#include "inspectors/matrix_recording_inspector.h"

#include "inspectors/clip_inspector.h"
#include "model/json_io.h"
#include "ui_kit/documentation_link.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using model::ClipPlayStartTiming;
using model::ClipPlayStartTimingOverrideAfterRecording;
using model::ClipPlayStopTiming;
using model::ClipPlayStopTimingOverrideAfterRecording;
using model::ClipRecordStartTiming;
using model::ClipRecordStopTiming;
using model::ClipRecordTimeBase;
using model::EvenQuantization;
using model::MatrixClipRecordSettings;
using model::MatrixSettings;
using ui_kit::HelpItem;
using ui_kit::PlainRowSpec;
using ui_kit::RowPlacement;

namespace {

const auto help = matrixHelp;

// The one length with an option of its own in `recordLengthSelector`.
constexpr EvenQuantization kQuarter{.numerator = 1, .denominator = 4};
// Starting value for a custom quantization when the current setting has none to take over.
constexpr EvenQuantization kFourFour{.numerator = 4, .denominator = 4};

// The record start and stop selections differ only in their first option.
template <class Timing, class Like>
OptionSelector<Timing> recordTimingSelector(const Timing& value, const char* likeLabel,
                                            std::function<void(const Timing&)> onChanged,
                                            SelectorViews views) {
  // `Timing` must hold a `variant` with the alternatives `Quantized` and `Immediately` besides
  // `Like`, the alternative that refers to another timing. `Like` is a separate template parameter
  // because its type has a different name in the start and the stop timing.
  OptionSelector<Timing> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  // Copied, not moved, because the sub-form of the custom option needs the callback as well.
  s.onChanged = onChanged;
  // `Like` is recognized by exclusion: a variant that is neither quantized nor immediate gets the
  // key "like". An alternative added to `Timing` would end up there too unless it is tested first.
  s.keyOf = [](const Timing& t) -> std::optional<QString> {
    if (std::holds_alternative<typename Timing::Quantized>(t.variant)) return QStringLiteral("quantized");
    if (std::holds_alternative<typename Timing::Immediately>(t.variant)) return QStringLiteral("immediately");
    return QStringLiteral("like");
  };
  // Keeps the present grid if there is one: a quantized 1/8 stays 1/8, whereas "Immediately" or
  // the like option gives 4/4. The custom option and its sub-form both use this function, so the
  // editor opens with the value that the option has set.
  const auto quantizedOf = [](const Timing& t) {
    const auto* q = std::get_if<typename Timing::Quantized>(&t.variant);
    return q ? q->value : kFourFour;
  };
  s.options = {
      {QStringLiteral("like"),
       QString::fromUtf8(likeLabel),
       std::nullopt,
       [](const Timing&) { return Timing{Like{}}; },
       {}},
      {QStringLiteral("immediately"),
       QStringLiteral("Immediately"),
       std::nullopt,
       [](const Timing&) { return Timing{typename Timing::Immediately{}}; },
       {}},
      {QStringLiteral("quantized"), QStringLiteral("Custom"), std::nullopt,
       [quantizedOf](const Timing& t) { return Timing{typename Timing::Quantized{quantizedOf(t)}}; },
       [views, onChanged, quantizedOf](const Timing& t) {
         SubForm f;
         // The editor reports a bare quantization, which is wrapped into the variant again before
         // it is passed on. The check is needed because calling an empty `std::function` throws.
         f.view = quantizationEditor(views, quantizedOf(t), [onChanged](EvenQuantization q) {
           if (onChanged) onChanged(Timing{typename Timing::Quantized{q}});
         });
         f.viewBeside = false;
         return f;
       }},
  };
  return s;
}

// The play start and stop overrides differ in their timing and its selection.
template <class After, class Inner, class InnerSelector>
OptionSelector<After> overrideSelector(const After& value, Inner fallback, const char* timingLabel,
                                       std::function<void(const After&)> onChanged, SelectorViews views,
                                       InnerSelector innerSelector) {
  using Override = typename After::Override;
  // `After` is a variant with three alternatives: inherit, derive from the record timing, and an
  // override that carries a timing of type `Inner`. `innerSelector` is the function that makes the
  // selector for that timing. It must accept an optional `Inner`, a flag, a callback and the
  // views, in this order.
  OptionSelector<After> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = onChanged;
  // `Inherit` is the remaining case and gets the key "none", which the first option uses.
  s.keyOf = [](const After& v) -> std::optional<QString> {
    if (std::holds_alternative<typename After::DeriveFromRecordTiming>(v.variant))
      return QStringLiteral("auto");
    if (std::holds_alternative<Override>(v.variant)) return QStringLiteral("custom");
    return QStringLiteral("none");
  };
  // Gives the timing that the custom option starts with. An existing override keeps its own
  // timing, while "None" and "Auto" have none and get `fallback`. The first `.value` is the
  // content of the alternative, the second the timing inside that content.
  const auto timingOf = [fallback](const After& v) {
    const auto* o = std::get_if<Override>(&v.variant);
    return o ? o->value.value : fallback;
  };
  // The reverse of `timingOf`: the inner braces fill the content of the alternative, the outer
  // ones the alternative itself. Both the custom option and the nested selector produce their
  // values through this function, so an override is put together in one place.
  const auto overriding = [](Inner timing) { return After{Override{{.value = std::move(timing)}}}; };
  s.options = {
      {QStringLiteral("none"),
       QStringLiteral("None"),
       std::nullopt,
       [](const After&) { return After{typename After::Inherit{}}; },
       {}},
      {QStringLiteral("auto"),
       QStringLiteral("Auto"),
       std::nullopt,
       [](const After&) { return After{typename After::DeriveFromRecordTiming{}}; },
       {}},
      {QStringLiteral("custom"), QStringLiteral("Custom"), std::nullopt,
       [timingOf, overriding](const After& v) { return overriding(timingOf(v)); },
       [views, onChanged, timingOf, overriding, innerSelector, timingLabel](const After& v) {
         SubForm f;
         // A complete timing selector is nested in the custom option. It works with an optional
         // timing, and an empty result is dropped here because having no override is a choice of
         // the outer selector. For example, picking "Immediately" inside reports an override
         // holding that timing, so the outer key stays "custom".
         auto inner = innerSelector(
             std::optional<Inner>(timingOf(v)), false,
             [onChanged, overriding](const std::optional<Inner>& t) {
               if (t && onChanged) onChanged(overriding(*t));
             },
             views);
         // The row is built after this function has returned, so its builder owns copies of the
         // inner selector and the label and keeps the environment as a pointer.
         f.rows.push_back(ui_kit::BuiltRowSpec{
             [env = views.env, inner, label = QString::fromUtf8(timingLabel)](const ui_kit::UiSettings&) {
               return selectorRow(*env, inner, label, std::nullopt);
             }});
         return f;
       }},
  };
  return s;
}

// Plans the sections from one snapshot, with a value text next to each editor. The panel compares
// these texts to find out what changed, so a new row needs a text that differs whenever its editor
// would show something else.
std::vector<MatrixSettingsSection> recordingSections(const MatrixSettings& settings,
                                                     const MatrixSettingsEdit& edit,
                                                     const SelectorViews& views) {
  using model::toJsonText;
  auto& env = *views.env;
  const MatrixClipRecordSettings& record = settings.clipRecordSettings;
  // Every row but the tempo range changes the record settings alone.
  const auto recording = [edit](auto change) {
    // Turns a small setter into the callback a selector expects; the generic `value` lets one
    // adapter serve flags, lengths and variants. `change` receives the record settings of the copy
    // that `edit` is about to send, not those of the snapshot used for planning. Switching
    // "Looped" on, for instance, calls this with true, `edit` copies the settings, the setter puts
    // true into `looped` of that copy, and the whole copy is sent.
    return [edit, change](const auto& value) {
      edit([&](MatrixSettings& s) { change(s.clipRecordSettings, value); });
    };
  };

  MatrixSettingsSection basics = matrixSettingsSection(
      *views.container, "Basics", "inspector/matrix/recording-basics", "matrixRecordingBasics");
  basics.addSelector(
      env,
      loopedSelector(record.looped, recording([](MatrixClipRecordSettings& r, bool v) { r.looped = v; })),
      QStringLiteral("Looped"),
      help("inspector/matrix/recording-looped",
           QStringLiteral(
               "If this is enabled, a clip will immediately start playing after it has been recorded, "
               "and it will be looped.\n\nIf disabled, the clip will be stopped after its recording, "
               "and it will be a **One shot**.")),
      std::string(record.looped ? "yes" : "no"));
  // If no link is found, the target is an empty text and the description can still be put
  // together. The help below joins three pieces: the link text with its opening bracket, this
  // target, and the closing bracket with the rest.
  const QString tempoDetectionLink = QString::fromStdString(
      ui_kit::documentationLink("rondelay", "feature/tempo-detection").value_or(std::string()));
  basics.addSelector(
      env,
      yesNoSelector(
          record.allowTempoDetectionRecording, QStringLiteral("No"), QStringLiteral("Yes"),
          recording([](MatrixClipRecordSettings& r, bool v) { r.allowTempoDetectionRecording = v; })),
      QStringLiteral("Allow tempo detection recording"),
      help("inspector/matrix/recording-allow-tempo-detection-recording",
           QStringLiteral(
               "If this is enabled, recording a clip will initiate a [tempo detection recording](") +
               tempoDetectionLink +
               QStringLiteral(") when playback is stopped and the metronome is off.\n\nIf disabled, it will "
                              "initiate a count-in recording instead.")),
      std::string(record.allowTempoDetectionRecording ? "yes" : "no"));
  // A mode shown as a yes/no choice. Any mode other than `customLength` reads as "Open end", and
  // the callback below maps the flag back to one of the two modes.
  const bool limited = record.lengthMode == model::RecordLengthMode::customLength;
  basics.addSelector(
      env,
      yesNoSelector(limited, QStringLiteral("Open end"), QStringLiteral("Custom length"),
                    recording([](MatrixClipRecordSettings& r, bool v) {
                      r.lengthMode =
                          v ? model::RecordLengthMode::customLength : model::RecordLengthMode::openEnd;
                    })),
      QStringLiteral("Limit recording length"),
      help("inspector/matrix/limit-recording-length",
           QStringLiteral(
               "If enabled, recording a clip will automatically stop after a certain amount of "
               "time.\n\nThis is useful if you know in advance that you want to record, let's say, 2 "
               "bars only. Then you don't have to reach for the stop button manually.")),
      model::jsonText(record.lengthMode));
  // The length is stored apart from the mode. Switching the limit off changes only `lengthMode`,
  // so a length of 2 bars is still there when the limit is switched on again.
  basics.addSelector(
      env,
      recordLengthSelector(record.customLength,
                           recording([](MatrixClipRecordSettings& r, const OptionalLength& v) {
                             // The selector's type allows an absent length, the setting does not.
                             // An empty value leaves the stored length alone, though the settings
                             // are still sent, since the test sits inside the setter.
                             if (v) r.customLength = *v;
                           }),
                           views),
      QStringLiteral("Length"),
      help("inspector/matrix/recording-length",
           QStringLiteral("Defines the length to be used when limiting the clip recording length.")),
      toJsonText(record.customLength));

  MatrixSettingsSection midi = matrixSettingsSection(
      *views.container, "MIDI", "inspector/matrix/recording-midi", "matrixRecordingMidi");
  // Refers to the snapshot and is read only while the sections are planned. The callbacks change
  // `r.midiSettings` of the copy being edited instead.
  const auto& midiSettings = record.midiSettings;
  // Without a label of its own the row is named by its yes option.
  midi.addSelector(
      env,
      yesNoSelector(midiSettings.detectDownbeat, QStringLiteral("Don't detect downbeat"),
                    QStringLiteral("Detect downbeat"), recording([](MatrixClipRecordSettings& r, bool v) {
                      r.midiSettings.detectDownbeat = v;
                    })),
      std::nullopt,
      help("inspector/matrix/recording-detect-downbeat",
           QStringLiteral(
               "If you enable this, Rondelay will record even MIDI notes that you play *before* the "
               "scheduled recording start (e.g. before the next bar). It will interpret those notes as "
               "pickup beat and adjust the downbeat setting accordingly.")),
      std::string(midiSettings.detectDownbeat ? "yes" : "no"));
  midi.addSelector(
      env,
      yesNoSelector(midiSettings.autoQuantize, QStringLiteral("No"), QStringLiteral("Auto-quantize"),
                    recording([](MatrixClipRecordSettings& r, bool v) { r.midiSettings.autoQuantize = v; })),
      QStringLiteral("Auto-quantize"),
      help("inspector/matrix/recording-auto-quantize",
           QStringLiteral(
               "If you enable this, Rondelay will automatically quantize a newly recorded MIDI clip "
               "after it has been recorded. It will do so using the global matrix quantization grid "
               "setting.")),
      std::string(midiSettings.autoQuantize ? "yes" : "no"));

  MatrixSettingsSection more =
      matrixSettingsSection(*views.container, "Settings for new clips",
                            "inspector/matrix/recording-settings-for-new-clips", "matrixRecordingMore");
  more.addSelector(
      env,
      recordTimeBaseSelector(record.timeBase, recording([](MatrixClipRecordSettings& r,
                                                           const ClipRecordTimeBase& v) { r.timeBase = v; })),
      QStringLiteral("Sync to project tempo"),
      help("inspector/matrix/recording-sync-to-project-tempo",
           QStringLiteral(
               "Set whether playback of the recorded clip (after its recording) should synchronize to "
               "the project tempo.")),
      toJsonText(record.timeBase));
  more.addSelector(
      env,
      midiResetSelector(midiSettings.clipSettings.resetSettings,
                        recording([](MatrixClipRecordSettings& r, const model::ClipMidiResetSettings& v) {
                          r.midiSettings.clipSettings.resetSettings = v;
                        })),
      QStringLiteral("MIDI reset behavior"),
      help("inspector/matrix/recording-midi-reset-behavior",
           QStringLiteral(
               "MIDI reset behavior that will be assigned to new clips: Recorded clips, imported clips "
               "and empty clips created by double-clicking a slot.")),
      toJsonText(midiSettings.clipSettings.resetSettings));
  // The range lies outside `clipRecordSettings`, where the `recording` adapter can't reach it, so
  // this row uses `edit` directly.
  more.add(
      toJsonText(settings.commonTempoRange),
      PlainRowSpec{
          QStringLiteral("Tempo detection range"),
          [&env, range = settings.commonTempoRange, edit] {
            // The field reports a complete range, so both ends are replaced in one edit, and the
            // host doesn't receive a new lower end with an old upper one in between.
            return new ui_kit::TempoRangeField(env, range, [edit](model::TempoRange next) {
              edit([&](MatrixSettings& s) { s.commonTempoRange = next; });
            });
          },
          RowPlacement::nextLine,
          help("inspector/matrix/tempo-detection-range",
               QStringLiteral(
                   "This influences how Rondelay detects the tempo of imported or recorded audio "
                   "material.\n\nRondelay uses tempo detection if you import an audio clip or if you do "
                   "tempo detection recordings. It derives the tempo from the length of the material, "
                   "which should always give an accurate result if the material is already cut. However, "
                   "it can easily happen that Rondelay detects half-time or double-time tempos. This "
                   "might result in clip playback being half or twice as fast as you want. By restricting "
                   "the tempo detection range, you can improve the results."))});

  // Rows of features still in development: their label and badge only, while the hints are on.
  const auto developing = [](const char* topic, const char* status, ui_kit::FeatureStatus featureStatus) {
    // The item gets a status text in place of a description. Its feature status must be the same
    // as the one given to `addSelector` for the row, otherwise the help and the row would
    // disagree.
    HelpItem item = HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic));
    item.developmentStatus = QString::fromUtf8(status);
    item.featureStatus = featureStatus;
    return item;
  };
  // Of the four rows below, the record start timing is marked as to be done; the other three are
  // marked as undecided.
  const auto planned = ui_kit::FeatureStatus::todo;
  const auto interested = ui_kit::FeatureStatus::doesntExistAndUnsureIfNecessary;
  // The rows with a status are planned like the others, with a callback and a value text. The last
  // argument is what sets them apart: `addSelector` stores it in the finished row.
  more.addSelector(
      env,
      recordStartTimingSelector(
          record.startTiming,
          recording([](MatrixClipRecordSettings& r, const ClipRecordStartTiming& v) { r.startTiming = v; }),
          views),
      QStringLiteral("Start timing"),
      developing(
          "inspector/matrix/recording-start-timing",
          "The record start timing determines when to start recording after a recording start has been "
          "triggered.",
          planned),
      toJsonText(record.startTiming), planned);
  // A new record stop timing leaves the play stop timing untouched, as both are separate fields of
  // the settings.
  more.addSelector(
      env,
      recordStopTimingSelector(
          record.stopTiming,
          recording([](MatrixClipRecordSettings& r, const ClipRecordStopTiming& v) { r.stopTiming = v; }),
          views),
      QStringLiteral("Stop timing"),
      developing(
          "inspector/matrix/recording-stop-timing",
          "The record stop timing determines when to stop recording after a recording stop has been "
          "triggered. In my opinion, this doesn't justify a separate setting, and it should just use the "
          "global stop timing from the playback settings.",
          interested),
      toJsonText(record.stopTiming), interested);
  // The nested timing is reported as part of the whole override, so the setter replaces
  // `playStartTiming` as one value and needs no case for each alternative.
  more.addSelector(
      env,
      playStartOverrideSelector(
          record.playStartTiming,
          recording([](MatrixClipRecordSettings& r, const ClipPlayStartTimingOverrideAfterRecording& v) {
            r.playStartTiming = v;
          }),
          views),
      QStringLiteral("Play start timing override"),
      developing(
          "inspector/matrix/recording-play-start-timing-override",
          "With this feature, one could explicitly set the start timing of the resulting clip instead of "
          "deriving it from the record start timing. I can't think of any situation where this is "
          "practical. Can you?",
          interested),
      toJsonText(record.playStartTiming), interested);
  more.addSelector(
      env,
      playStopOverrideSelector(
          record.playStopTiming,
          recording([](MatrixClipRecordSettings& r, const ClipPlayStopTimingOverrideAfterRecording& v) {
            r.playStopTiming = v;
          }),
          views),
      QStringLiteral("Play stop timing override"),
      developing(
          "inspector/matrix/recording-play-stop-timing-override",
          "With this feature, one could explicitly set the stop timing of the resulting clip instead of "
          "deriving it from the record stop timing. I can't think of any situation where this is "
          "practical. Can you?",
          interested),
      toJsonText(record.playStopTiming), interested);
  // The panel compares each section with the one it showed at the same position before, so the
  // order must stay the same from call to call.
  return {std::move(basics), std::move(midi), std::move(more)};
}

}  // namespace

// Offers the quarter, a custom length with its own editor, and a list of presets. Only 1/4 has a
// key of its own: the "2 bars" preset gives 2/1, whose key is "custom", and so does an absent
// length, because an empty optional never equals `kQuarter`.
OptionSelector<OptionalLength> recordLengthSelector(const OptionalLength& value,
                                                    std::function<void(const OptionalLength&)> onChanged,
                                                    SelectorViews views) {
  OptionSelector<OptionalLength> s;
  s.kind = SelectorKind::quickAccess;
  s.value = value;
  s.onChanged = onChanged;
  s.keyOf = [](const OptionalLength& v) {
    return std::optional<QString>(v == kQuarter ? QStringLiteral("quarter") : QStringLiteral("custom"));
  };
  s.options = {
      {QStringLiteral("quarter"),
       QStringLiteral("1/4"),
       std::nullopt,
       [](const OptionalLength&) { return OptionalLength{kQuarter}; },
       {}},
      {QStringLiteral("custom"), QStringLiteral("Custom"),
       HelpItem{}.described(QStringLiteral("Choose a custom recording length.")),
       [](const OptionalLength& v) { return OptionalLength{v.value_or(kFourFour)}; },
       [views, onChanged](const OptionalLength& v) {
         SubForm f;
         // Without a length the editor starts at 4/4, the same default the custom option sets, so
         // choosing the option and opening its editor agree.
         f.view = quantizationEditor(views, v.value_or(kFourFour), [onChanged](EvenQuantization q) {
           if (onChanged) onChanged(q);
         });
         f.viewBeside = false;
         return f;
       }},
  };
  // Each pair is a numerator and a denominator, with {1, 1} as one bar: {1, 2} is half of that and
  // {16, 1} is sixteen bars.
  const std::pair<const char*, EvenQuantization> presets[] = {
      {"1/2", {1, 2}},    {"1 bar", {1, 1}},  {"2 bars", {2, 1}},
      {"4 bars", {4, 1}}, {"8 bars", {8, 1}}, {"16 bars", {16, 1}},
  };
  // A preset holds a finished value, unlike an option, which computes its value from the current
  // one. That is why the presets go into a list of their own and need no key.
  for (const auto& [label, length] : presets)
    s.presets.push_back({OptionalLength{length}, QString::fromUtf8(label), {}});
  return s;
}

// Presents the three alternatives of the time base as "Auto", "No" and "Yes". Each option replaces
// the whole value, so nothing of the previous alternative is carried over.
OptionSelector<ClipRecordTimeBase> recordTimeBaseSelector(
    const ClipRecordTimeBase& value, std::function<void(const ClipRecordTimeBase&)> onChanged) {
  OptionSelector<ClipRecordTimeBase> s;
  s.kind = SelectorKind::quickAccess;
  s.value = value;
  // Can be moved because no option here has a sub-form that would need the callback again.
  s.onChanged = std::move(onChanged);
  // "Yes" stands for the beat alternative and "no" for the time alternative. Deriving from the
  // record timing is the remaining case and falls through to "auto".
  s.keyOf = [](const ClipRecordTimeBase& v) -> std::optional<QString> {
    if (std::holds_alternative<ClipRecordTimeBase::Beat>(v.variant)) return QStringLiteral("yes");
    if (std::holds_alternative<ClipRecordTimeBase::Time>(v.variant)) return QStringLiteral("no");
    return QStringLiteral("auto");
  };
  // The key also ends the help topic: "no" leads to
  // "inspector/matrix/recording-sync-to-project-tempo/no". Renaming a key therefore means changing
  // the text returned by `keyOf` and the help topic along with it.
  auto option = [](const char* key, const char* label, const char* text, ClipRecordTimeBase timeBase) {
    // `c_str()` points into a temporary that lives until the end of this statement. `help`
    // converts the text to a QString during the call, so the pointer isn't used later.
    return SelectorOption<ClipRecordTimeBase>{
        QString::fromUtf8(key),
        QString::fromUtf8(label),
        help((std::string("inspector/matrix/recording-sync-to-project-tempo/") + key).c_str(),
             QString::fromUtf8(text)),
        [timeBase](const ClipRecordTimeBase&) { return timeBase; },
        {}};
  };
  s.options = {
      option("auto", "Auto",
             "Derives this option automatically from the start timing.\n\nExample: If the recording start "
             "timing was quantized, it will choose to synchronize to the project tempo. If it was "
             "\"Immediately\", it will not.",
             {ClipRecordTimeBase::DeriveFromRecordTiming{}}),
      option("no", "No", "Doesn't sync to project tempo.", {ClipRecordTimeBase::Time{}}),
      option("yes", "Yes", "Syncs to project tempo.", {ClipRecordTimeBase::Beat{}}),
  };
  return s;
}

OptionSelector<ClipRecordStartTiming> recordStartTimingSelector(
    const ClipRecordStartTiming& value, std::function<void(const ClipRecordStartTiming&)> onChanged,
    SelectorViews views) {
  // Both types have to be written out, since `Like` appears in no parameter and can't be deduced.
  // A record start can follow the play start timing.
  return recordTimingSelector<ClipRecordStartTiming, ClipRecordStartTiming::LikeClipPlayStartTiming>(
      value, "Like play start timing", std::move(onChanged), views);
}

OptionSelector<ClipRecordStopTiming> recordStopTimingSelector(
    const ClipRecordStopTiming& value, std::function<void(const ClipRecordStopTiming&)> onChanged,
    SelectorViews views) {
  // A record stop refers to the record start timing, not to the play stop timing as the start
  // selector might suggest.
  return recordTimingSelector<ClipRecordStopTiming, ClipRecordStopTiming::LikeClipRecordStartTiming>(
      value, "Like record start timing", std::move(onChanged), views);
}

OptionSelector<ClipPlayStartTimingOverrideAfterRecording> playStartOverrideSelector(
    const ClipPlayStartTimingOverrideAfterRecording& value,
    std::function<void(const ClipPlayStartTimingOverrideAfterRecording&)> onChanged, SelectorViews views) {
  // The template types are deduced here. `Inner` comes from the fallback, so it has to be a full
  // `ClipPlayStartTiming`; a bare `Immediately` would make that alternative the inner type.
  // `startTimingSelector` is passed by name, which works only as long as it has no overload.
  return overrideSelector(value, ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}}, "Start timing",
                          std::move(onChanged), views, startTimingSelector);
}

OptionSelector<ClipPlayStopTimingOverrideAfterRecording> playStopOverrideSelector(
    const ClipPlayStopTimingOverrideAfterRecording& value,
    std::function<void(const ClipPlayStopTimingOverrideAfterRecording&)> onChanged, SelectorViews views) {
  // Fallback and inner selector must both belong to the stop timing, because the template passes
  // an optional of the fallback's type to that selector. Choosing "Custom" without an existing
  // override starts with "Immediately".
  return overrideSelector(value, ClipPlayStopTiming{ClipPlayStopTiming::Immediately{}}, "Stop timing",
                          std::move(onChanged), views, stopTimingSelector);
}

// Uses the same class as the playback panel with another builder and kind. That class also watches
// the mode lists, which no row here shows; if just a list changes, the refresh finds equal
// signatures and replaces nothing.
MatrixSettingsPanel* buildMatrixRecordingPanel(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container, QWidget* parent) {
  return new MatrixSettingsPanel(env, container, QStringLiteral("Matrix recording settings"),
                                 InspectorPanelKind::recording, recordingSections, parent);
}

}  // namespace vornakit::inspectors

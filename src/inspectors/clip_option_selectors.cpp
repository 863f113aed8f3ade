/*
 * Builds option selectors for clip settings as plain data and callbacks; a field or picker widget
 * comes into being only when a view builder runs. In each selector, keyOf maps the current value
 * to an option key, so the strings it returns must match the keys in the options list. An option
 * also carries a function that derives its value from the current one, and may carry a form with
 * finer editors. Those editors send a complete new value through the selector's own callback,
 * except for the audio tempo, which has a separate one. Nothing is stored here between calls: a
 * form works on the value it is handed and captures copies, since its builders run later.
 */
#include "inspectors/clip_option_selectors.h"

#include "inspectors/mode_pickers.h"
#include "ui_kit/number_field.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using model::AudioTimeStretchMode;
using model::ClipPlayStartTiming;
using model::ClipPlayStopTiming;
using model::ClipTimeBase;
using model::EvenQuantization;
using model::VirtualResampleMode;
using model::VirtualTimeStretchMode;
using ui_kit::HelpItem;

namespace {

// The topic is a path below one fixed help root. It arrives as a plain pointer, so it goes through
// fromUtf8; QStringLiteral accepts literals only. Options without a topic of their own skip this
// helper and describe an empty HelpItem instead.
HelpItem help(const char* topic, const QString& description) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic)).described(description);
}

// Placement defaults to sameLine. The rows that hold a mode picker button pass sameOrNextLine
// instead.
ui_kit::PlainRowSpec sameLineRow(QString label, ui_kit::ViewBuilder editor, HelpItem item,
                                 ui_kit::RowPlacement placement = ui_kit::RowPlacement::sameLine) {
  return ui_kit::PlainRowSpec{std::move(label), std::move(editor), placement, std::move(item)};
}

// Works for start and stop timings alike, because both have a variant member and a nested
// Quantized type. An empty optional and a non-quantized alternative both give nullopt, so callers
// need a single value_or for their fallback. The result is a copy and does not point into the
// argument.
template <class Timing>
std::optional<EvenQuantization> quantizationOf(const std::optional<Timing>& t) {
  if (!t) return std::nullopt;
  if (const auto* q = std::get_if<typename Timing::Quantized>(&t->variant)) return q->value;
  return std::nullopt;
}

// Plain integers are wrapped here so that the presets, the custom option and its editor all build
// a quantized start in the same way.
ClipPlayStartTiming quantizedStart(std::int64_t n, std::int64_t d) {
  return {ClipPlayStartTiming::Quantized{{.numerator = n, .denominator = d}}};
}

}  // namespace

// Presents a quantization as a time signature, numerator over denominator, so 1/8 shows as 1 and
// 8. The returned builder holds copies of everything it needs and can run after this function has
// returned; views.env must be set by then, as it is dereferenced there.
ui_kit::ViewBuilder quantizationEditor(SelectorViews views, EvenQuantization q,
                                       std::function<void(EvenQuantization)> onChanged) {
  return [views, q, onChanged] {
    ui_kit::TimeSignatureFieldConfig config;
    // The field takes int while the quantization is built from 64-bit numbers, so both parts have
    // to fit into an int. The way back in onChanged only widens and needs no cast.
    config.timeSignature = {static_cast<int>(q.numerator), static_cast<int>(q.denominator)};
    config.showHelp = true;
    config.onChanged = [onChanged](ui_kit::TimeSignatureValue v) {
      if (onChanged) onChanged({.numerator = v.numerator, .denominator = v.denominator});
    };
    // The widget is created without a parent, so whoever runs the builder has to take ownership of
    // it.
    return new ui_kit::TimeSignatureField(*views.env, std::move(config));
  };
}

// Base for the two-way choices. Both options ignore the current value and return a constant, and
// the "no" option comes first, so the order of the label parameters follows the order on screen.
OptionSelector<bool> yesNoSelector(bool value, QString noLabel, QString yesLabel,
                                   std::function<void(const bool&)> onChanged) {
  OptionSelector<bool> s;
  s.kind = SelectorKind::yesNo;
  s.value = value;
  s.onChanged = std::move(onChanged);
  s.options = {
      {QStringLiteral("no"), std::move(noLabel), std::nullopt, [](const bool&) { return false; }, {}},
      {QStringLiteral("yes"), std::move(yesLabel), std::nullopt, [](const bool&) { return true; }, {}}};
  s.keyOf = [](const bool& v) {
    return std::optional<QString>(v ? QStringLiteral("yes") : QStringLiteral("no"));
  };
  return s;
}

OptionSelector<bool> loopedSelector(bool looped, std::function<void(const bool&)> onChanged) {
  return yesNoSelector(looped, QStringLiteral("One shot"), QStringLiteral("Looped"), std::move(onChanged));
}

OptionSelector<bool> sourceFadesSelector(bool applySourceFades, std::function<void(const bool&)> onChanged) {
  return yesNoSelector(applySourceFades, QStringLiteral("No source fades"), QStringLiteral("Source fades"),
                       std::move(onChanged));
}

// Chooses between a time-based and a beat-based clip. Only the beat option has a form, because a
// Time value is built without any fields to edit.
OptionSelector<ClipTimeBase> timeBaseSelector(const ClipTimeBase& value, TimeBaseEdits edits,
                                              SelectorViews views) {
  OptionSelector<ClipTimeBase> s;
  s.kind = SelectorKind::yesNo;
  s.value = value;
  s.onChanged = edits.onTimeBase;
  s.keyOf = [](const ClipTimeBase& v) {
    return std::optional<QString>(std::holds_alternative<ClipTimeBase::Beat>(v.variant)
                                      ? QStringLiteral("beat")
                                      : QStringLiteral("time"));
  };
  auto beatForm = [edits, views](const ClipTimeBase& current) {
    SubForm form;
    // The form can be asked for with a time-based value; it then stays empty. The beat data is
    // copied out of the variant because the row builders outlive this pointer.
    const auto* beat = std::get_if<ClipTimeBase::Beat>(&current.variant);
    if (!beat) return form;
    const model::BeatTimeBase b = beat->value;
    // Two levels of absence count here. Without edits.audioTempo there is no tempo row at all;
    // with it present but empty, the row appears and shows 120. A tempo change goes to
    // onAudioTempo and does not pass through onBeat.
    if (edits.audioTempo) {
      const double bpm = edits.audioTempo->value_or(120.0);
      form.rows.push_back(sameLineRow(
          QStringLiteral("Tempo"),
          [views, bpm, on = edits.onAudioTempo] { return ui_kit::makeTempoField(*views.env, bpm, on, true); },
          help("inspector/clip/tempo",
               QStringLiteral(
                   "The original tempo in which the audio material has been recorded.\n\nThis setting "
                   "influences the time stretching factor which Rondelay applies to the clip in order "
                   "to sync it to the project tempo."))));
    }
    // Wraps the edited beat data back into a full time base, so the rows below cannot switch the
    // clip to time-based by accident. A missing callback makes the edit a no-op.
    auto onBeat = [on = edits.onTimeBase](model::BeatTimeBase next) {
      if (on) on({ClipTimeBase::Beat{std::move(next)}});
    };
    form.rows.push_back(sameLineRow(
        QStringLiteral("Time signature"),
        [views, b, onBeat] {
          return ui_kit::makeTimeSignatureWrapper(*views.env, static_cast<int>(b.timeSignature.numerator),
                                                  static_cast<int>(b.timeSignature.denominator),
                                                  [b, onBeat](int n, int d) {
                                                    // Starts from the captured beat data and replaces
                                                    // one field, which keeps the others. With 4/4 and
                                                    // downbeat 1, choosing 3/4 sends 3/4 with downbeat 1
                                                    // still in place. The capture is a snapshot, so the
                                                    // form has to be built again from the new value
                                                    // before a further edit can include this one.
                                                    auto next = b;
                                                    next.timeSignature = {.numerator = n, .denominator = d};
                                                    onBeat(next);
                                                  });
        },
        help("inspector/clip/time-signature",
             QStringLiteral(
                 "The original time signature in which the material has been recorded.\n\nThis will "
                 "be used for display purposes."))));
    form.rows.push_back(sameLineRow(
        QStringLiteral("Downbeat"),
        [views, b, onBeat] {
          return new ui_kit::NumberField(*views.env,
                                         ui_kit::beatsFieldConfig(b.downbeat, [b, onBeat](double v) {
                                           auto next = b;
                                           next.downbeat = v;
                                           onBeat(next);
                                         }));
        },
        help("inspector/clip/downbeat",
             QStringLiteral(
                 "Defines which beat in the material is considered the first downbeat.\n\nIf you set "
                 "a beat greater than 0, Rondelay will shift the clip to the left accordingly so that "
                 "the downbeat ends up exactly on the chosen play start timing quantization."))));
    return form;
  };
  s.options = {
      {QStringLiteral("time"),
       QStringLiteral("Time"),
       HelpItem{}.described(
           QStringLiteral("Choose this if the clip is arrhythmic (remains unaffected by the global tempo).")),
       [](const ClipTimeBase&) { return ClipTimeBase{ClipTimeBase::Time{}}; },
       {}},
      {QStringLiteral("beat"), QStringLiteral("Beat"),
       HelpItem{}.described(
           QStringLiteral("Choose this if the clip is rhythmic (should adjust to the global tempo).")),
       [](const ClipTimeBase&) {
         // Does not look at the current value: choosing Beat yields 4/4, downbeat 0 and no audio
         // tempo. Any number shown for the tempo afterwards is the form's fallback and is not
         // stored in the clip by this step.
         return ClipTimeBase{ClipTimeBase::Beat{{.audioTempo = std::nullopt,
                                                 .timeSignature = {.numerator = 4, .denominator = 4},
                                                 .downbeat = 0.0}}};
       },
       beatForm},
  };
  return s;
}

// Selector over an optional mode, where an empty value means that the setting is inherited.
// Keeping pitch has up to two nested choices, a main mode and a sub mode, and each pick there
// rebuilds the complete value from the top.
OptionSelector<OptionalTimeStretch> timeStretchSelector(
    const OptionalTimeStretch& value, bool allowInherit,
    std::function<void(const OptionalTimeStretch&)> onChanged, SelectorViews views) {
  OptionSelector<OptionalTimeStretch> s;
  s.kind = SelectorKind::dropdown;
  s.value = value;
  s.onChanged = onChanged;
  // An empty value has no key. If allowInherit is false, it therefore matches neither of the two
  // listed options.
  s.keyOf = [](const OptionalTimeStretch& v) -> std::optional<QString> {
    if (!v) return std::nullopt;
    return std::holds_alternative<AudioTimeStretchMode::KeepingPitch>(v->variant)
               ? QStringLiteral("keepingPitch")
               : QStringLiteral("variSpeed");
  };
  // Shared by the option and both pickers, so the nesting of optional, stretch mode and virtual
  // mode is spelled out in one place.
  auto keepingPitch = [](VirtualTimeStretchMode mode) {
    return OptionalTimeStretch{
        AudioTimeStretchMode{AudioTimeStretchMode::KeepingPitch{{.mode = std::move(mode)}}}};
  };
  auto form = [views, onChanged, keepingPitch](const OptionalTimeStretch& current) {
    SubForm f;
    if (!current) return f;
    const auto* kp = std::get_if<AudioTimeStretchMode::KeepingPitch>(&current->variant);
    if (!kp) return f;
    // Null when the virtual mode is the project default. The main mode picker then starts without
    // a selection number, and the sub mode row further down is left out, because there is no main
    // mode to list sub modes for.
    const auto* reaper = std::get_if<VirtualTimeStretchMode::ReaperMode>(&kp->value.mode.variant);
    const std::optional<std::int64_t> mainMode = reaper ? std::optional(reaper->value.mode) : std::nullopt;
    f.rows.push_back(sameLineRow(
        QStringLiteral("Main mode"),
        [views, mainMode, onChanged, keepingPitch] {
          // The mode list is fetched from the container when the button is built, not when the
          // selector is created. The container therefore has to be set and alive at that later
          // moment.
          return new ModePickerButton(
              *views.env,
              timeStretchMainModePicker(
                  listedTimeStretchModes(*views.container), mainMode,
                  [onChanged, keepingPitch](std::optional<std::int64_t> m) {
                    if (!onChanged) return;
                    // The picker reports an empty choice for the project default, which is still a
                    // keeping-pitch value and must not turn into an empty, inherited one.
                    if (!m) return onChanged(keepingPitch({VirtualTimeStretchMode::ProjectDefault{}}));
                    // Sub mode numbers belong to their main mode, so a new main mode starts again
                    // at sub mode 0. Going from main 2, sub 3 to main 4 sends 4 and 0, not 4 and
                    // 3.
                    onChanged(keepingPitch({VirtualTimeStretchMode::ReaperMode{{.mode = *m, .subMode = 0}}}));
                  }));
        },
        help("inspector/clip/time-stretch-mode/keeping-pitch/main-mode",
             QStringLiteral("Choose one of the time stretch main modes.")),
        ui_kit::RowPlacement::sameOrNextLine));
    if (reaper) {
      // Copied, because reaper points into the value passed to this call while the builder below
      // runs later.
      const auto m = reaper->value;
      f.rows.push_back(sameLineRow(
          QStringLiteral("Sub mode"),
          [views, m, onChanged, keepingPitch] {
            return new ModePickerButton(
                *views.env,
                timeStretchSubModePicker(listedTimeStretchModes(*views.container), m.mode, m.subMode,
                                         [onChanged, keepingPitch, m](std::int64_t sub) {
                                           // The main mode comes from the snapshot and only the
                                           // sub mode changes: with main 2, sub 0, picking 3 sends
                                           // main 2, sub 3.
                                           if (onChanged)
                                             onChanged(keepingPitch({VirtualTimeStretchMode::ReaperMode{
                                                 {.mode = m.mode, .subMode = sub}}}));
                                         }));
          },
          help("inspector/clip/time-stretch-mode/keeping-pitch/sub-mode",
               QStringLiteral("Choose one of the time stretch sub modes.")),
          ui_kit::RowPlacement::sameOrNextLine));
    }
    return f;
  };
  // Pushed before the others so that inheriting is the first entry whenever it is offered.
  if (allowInherit) s.options.push_back(inheritOption<AudioTimeStretchMode>());
  s.options.push_back(
      {QStringLiteral("variSpeed"),
       QStringLiteral("Vari-speed"),
       help("inspector/clip/time-stretch-mode/vari-speed",
            QStringLiteral("Changes tempo and pitch together. This uses resampling under the hood "
                           "(uses much less CPU than real time stretching).")),
       [](const OptionalTimeStretch&) {
         return OptionalTimeStretch{AudioTimeStretchMode{AudioTimeStretchMode::VariSpeed{}}};
       },
       {}});
  s.options.push_back(
      {QStringLiteral("keepingPitch"), QStringLiteral("Keeping pitch"),
       help("inspector/clip/time-stretch-mode/keeping-pitch",
            QStringLiteral("Changes tempo while keeping the pitch. This can be quite CPU-intensive.")),
       [keepingPitch](const OptionalTimeStretch& current) {
         // A value that already keeps the pitch is returned unchanged, so that choosing this
         // option again does not throw away the main and sub mode. Coming from vari-speed or from
         // an empty value, it starts with the project default.
         if (current && std::holds_alternative<AudioTimeStretchMode::KeepingPitch>(current->variant))
           return current;
         return keepingPitch({VirtualTimeStretchMode::ProjectDefault{}});
       },
       form});
  return s;
}

// Inheriting is part of the choice itself here, so there is no allowInherit switch: an empty
// optional is "no", a filled one is "yes".
OptionSelector<OptionalResample> resampleSelector(const OptionalResample& value,
                                                  std::function<void(const OptionalResample&)> onChanged,
                                                  SelectorViews views) {
  OptionSelector<OptionalResample> s;
  s.kind = SelectorKind::dropdown;
  s.value = value;
  s.onChanged = onChanged;
  s.keyOf = [](const OptionalResample& v) {
    return std::optional<QString>(v ? QStringLiteral("yes") : QStringLiteral("no"));
  };
  // Keeps an existing override and otherwise supplies mode 0. The option and its form share this
  // function, so the form shows the same mode that choosing Override would produce from an empty
  // value.
  const auto orDefault = [](const OptionalResample& v) {
    return v.value_or(VirtualResampleMode{VirtualResampleMode::ReaperMode{{.mode = 0}}});
  };
  s.options = {
      {QStringLiteral("no"),
       QStringLiteral("Inherit"),
       HelpItem{}.described(QStringLiteral("Inherits the parent setting. No override.")),
       [](const OptionalResample&) { return OptionalResample{}; },
       {}},
      {QStringLiteral("yes"), QStringLiteral("Override"), std::nullopt,
       [orDefault](const OptionalResample& v) { return OptionalResample{orDefault(v)}; },
       [views, onChanged, orDefault](const OptionalResample& current) {
         SubForm f;
         const VirtualResampleMode mode = orDefault(current);
         f.rows.push_back(sameLineRow(
             QStringLiteral("Custom"),
             [views, mode, onChanged] {
               return new ModePickerButton(*views.env,
                                           resampleModePicker(listedResampleModes(*views.container), mode,
                                                              [onChanged](const VirtualResampleMode& m) {
                                                                // The picked mode converts to a filled optional.
                                                                // This form can thus replace an override but not
                                                                // remove it; that takes the Inherit option.
                                                                if (onChanged) onChanged(m);
                                                              }));
             },
             HelpItem{}.described(QStringLiteral("Choose a custom resample mode.")),
             ui_kit::RowPlacement::sameOrNextLine));
         return f;
       }},
  };
  return s;
}

// Offers immediate start, a custom quantization and a row of ready-made quantizations. The presets
// are ordinary quantized values, so keyOf gives them the same "quantized" key as a custom one.
OptionSelector<OptionalStartTiming> startTimingSelector(
    const OptionalStartTiming& value, bool allowInherit,
    std::function<void(const OptionalStartTiming&)> onChanged, SelectorViews views) {
  OptionSelector<OptionalStartTiming> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = onChanged;
  s.keyOf = [](const OptionalStartTiming& v) -> std::optional<QString> {
    if (!v) return std::nullopt;
    return std::holds_alternative<ClipPlayStartTiming::Quantized>(v->variant) ? QStringLiteral("quantized")
                                                                              : QStringLiteral("immediately");
  };
  if (allowInherit) s.options.push_back(inheritOption<ClipPlayStartTiming>());
  s.options.push_back({QStringLiteral("immediately"),
                       QStringLiteral("Immediately"),
                       help("inspector/clip/start-timing/immediately",
                            QStringLiteral("Plays the clip instantly. Good for finger drumming.")),
                       [](const OptionalStartTiming&) {
                         return OptionalStartTiming{ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}}};
                       },
                       {}});
  s.options.push_back(
      {QStringLiteral("quantized"), QStringLiteral("Custom"),
       help("inspector/clip/start-timing/custom",
            QStringLiteral(
                "Use a custom quantization for starting the clip.\n\nThis can only be set in the matrix "
                "settings inspector.")),
       [](const OptionalStartTiming& current) {
         // Moving to Custom keeps a quantization that is already set, such as 1/8 from a preset.
         // From Immediately or an empty value there is none to keep, so 4/4 is used.
         const auto q = quantizationOf(current).value_or(EvenQuantization{.numerator = 4, .denominator = 4});
         return OptionalStartTiming{quantizedStart(q.numerator, q.denominator)};
       },
       [views, onChanged](const OptionalStartTiming& current) {
         SubForm f;
         // Uses the same fallback as the option's own function, so that the editor and the value
         // the option yields agree even when the form is built for a value that is not quantized.
         const auto q = quantizationOf(current).value_or(EvenQuantization{.numerator = 4, .denominator = 4});
         f.view = quantizationEditor(views, q, [onChanged](EvenQuantization next) {
           if (onChanged) onChanged(OptionalStartTiming{quantizedStart(next.numerator, next.denominator)});
         });
         f.viewBeside = true;
         return f;
       }});
  // Each pair is a numerator and denominator in whole bars, with a 4/4 bar as the unit. Triplets
  // take two thirds of the plain length: 1/2T is 1/2 × 2/3 = 1/3, and 1/8T is 1/8 × 2/3 = 1/12.
  // Their labels therefore differ from the numbers that are sent.
  const std::pair<const char*, std::pair<int, int>> presets[] = {
      {"8 bars", {8, 1}}, {"4 bars", {4, 1}}, {"2 bars", {2, 1}}, {"1 bar", {1, 1}}, {"1/2", {1, 2}},
      {"1/2T", {1, 3}},   {"1/4", {1, 4}},    {"1/4T", {1, 6}},   {"1/8", {1, 8}},   {"1/8T", {1, 12}},
      {"1/16", {1, 16}},  {"1/16T", {1, 24}}, {"1/32", {1, 32}},
  };
  for (const auto& [label, q] : presets) {
    s.presets.push_back(
        {OptionalStartTiming{quantizedStart(q.first, q.second)}, QString::fromUtf8(label), {}});
  }
  return s;
}

// Like the start timing, but with two further fixed choices and without presets.
OptionSelector<OptionalStopTiming> stopTimingSelector(
    const OptionalStopTiming& value, bool allowInherit,
    std::function<void(const OptionalStopTiming&)> onChanged, SelectorViews views) {
  OptionSelector<OptionalStopTiming> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = onChanged;
  s.keyOf = [](const OptionalStopTiming& v) -> std::optional<QString> {
    if (!v) return std::nullopt;
    // The if constexpr branches are resolved per alternative at compile time, and the last return
    // takes whatever was not named before it. A new alternative in ClipPlayStopTiming would
    // compile without complaint and be shown as quantized, so it needs a branch of its own here
    // and an option with the same key.
    return std::visit(
        [](const auto& variant) -> std::optional<QString> {
          using V = std::decay_t<decltype(variant)>;
          if constexpr (std::is_same_v<V, ClipPlayStopTiming::LikeClipStartTiming>)
            return QStringLiteral("likeClipStartTiming");
          if constexpr (std::is_same_v<V, ClipPlayStopTiming::UntilEndOfClip>)
            return QStringLiteral("untilEndOfClip");
          if constexpr (std::is_same_v<V, ClipPlayStopTiming::Immediately>)
            return QStringLiteral("immediately");
          return QStringLiteral("quantized");
        },
        v->variant);
  };
  // For choices that carry no data. The timing is captured by value and returned whatever the
  // current value is, and such an option has no form.
  auto fixed = [](const char* key, const char* label, HelpItem item, ClipPlayStopTiming timing) {
    return SelectorOption<OptionalStopTiming>{
        QString::fromUtf8(key),
        QString::fromUtf8(label),
        std::move(item),
        [timing](const OptionalStopTiming&) { return OptionalStopTiming{timing}; },
        {}};
  };
  if (allowInherit) s.options.push_back(inheritOption<ClipPlayStopTiming>());
  s.options.push_back(
      fixed("likeClipStartTiming", "Like start timing",
            help("inspector/clip/stop-timing/like-start-timing",
                 QStringLiteral("Derives the stop timing from the start timing. E.g. if the start "
                                "timing is \"1 bar\", the stop timing will also be \"1 bar\".")),
            {ClipPlayStopTiming::LikeClipStartTiming{}}));
  s.options.push_back(fixed("untilEndOfClip", "Until end of clip",
                            help("inspector/clip/stop-timing/until-end-of-clip",
                                 QStringLiteral("Stops after playing until the end of this clip.")),
                            {ClipPlayStopTiming::UntilEndOfClip{}}));
  s.options.push_back(
      fixed("immediately", "Immediately",
            help("inspector/clip/stop-timing/immediately", QStringLiteral("Stops the clip instantly.")),
            {ClipPlayStopTiming::Immediately{}}));
  // Used by the option and by its editor; both have to deliver a filled optional, because an empty
  // one would mean inherit.
  auto quantizedStop = [](EvenQuantization q) {
    return OptionalStopTiming{ClipPlayStopTiming{ClipPlayStopTiming::Quantized{q}}};
  };
  s.options.push_back(
      {QStringLiteral("quantized"), QStringLiteral("Custom"),
       help("inspector/clip/stop-timing/custom",
            QStringLiteral("Use a custom quantization for stopping the clip.")),
       [quantizedStop](const OptionalStopTiming& current) {
         // quantizationOf gives nothing for the three fixed choices as well as for an empty value,
         // so each of them leads to 4/4, while an existing quantization is kept.
         return quantizedStop(
             quantizationOf(current).value_or(EvenQuantization{.numerator = 4, .denominator = 4}));
       },
       [views, onChanged, quantizedStop](const OptionalStopTiming& current) {
         SubForm f;
         const auto q = quantizationOf(current).value_or(EvenQuantization{.numerator = 4, .denominator = 4});
         f.view = quantizationEditor(views, q, [onChanged, quantizedStop](EvenQuantization next) {
           if (onChanged) onChanged(quantizedStop(next));
         });
         // The start timing form sets this to true; here the editor is not placed beside the
         // options.
         f.viewBeside = false;
         return f;
       }});
  return s;
}

// Applies one pair of messages to interaction, section and source resets alike. Left is what
// happens when the clip starts, right when it stops, as the preset texts below describe.
model::ClipMidiResetSettings uniformMidiReset(const model::MidiResetMessages& left,
                                              const model::MidiResetMessages& right) {
  const model::MidiResetMessageRange range{.left = left, .right = right};
  return {.interactionResetSettings = range, .sectionResetSettings = range, .sourceResetSettings = range};
}

OptionSelector<model::ClipMidiResetSettings> midiResetSelector(
    const model::ClipMidiResetSettings& value,
    std::function<void(const model::ClipMidiResetSettings&)> onChanged) {
  using model::ClipMidiResetSettings;
  using model::MidiResetMessages;
  // The building blocks for the presets. The light set names its two fields, whereas the full set
  // fills the first five by position, so the order of the fields in MidiResetMessages does not
  // matter for it, but their number does: one added at the end would keep its default.
  const MidiResetMessages off{};
  const MidiResetMessages light{.onNotesOff = true, .onDamperPedalOff = true};
  const MidiResetMessages all{true, true, true, true, true};
  OptionSelector<ClipMidiResetSettings> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = std::move(onChanged);
  // Compares with default-constructed settings as a whole. One differing message in any of the
  // three ranges is enough for "yes", so settings that match no preset are still covered.
  s.keyOf = [](const ClipMidiResetSettings& v) {
    return std::optional<QString>(v == ClipMidiResetSettings{} ? QStringLiteral("no")
                                                               : QStringLiteral("yes"));
  };
  HelpItem custom = HelpItem{}.described(QStringLiteral("Allows fine-grained adjustment of the settings."));
  custom.developmentStatus =
      QStringLiteral("Let me know if you would like such an option! Adding this wouldn't be a big deal.");
  custom.featureStatus = ui_kit::FeatureStatus::feedbackWanted;
  s.options = {
      {QStringLiteral("no"),
       QStringLiteral("None"),
       help("inspector/clip/midi-reset-behavior/none",
            QStringLiteral(
                "No reset messages at all. Say hello to hanging notes :D\n\nUsually not recommended.")),
       [](const ClipMidiResetSettings&) { return ClipMidiResetSettings{}; },
       {}},
      {QStringLiteral("yes"),
       QStringLiteral("Custom"),
       custom,
       [](const ClipMidiResetSettings& current) { return current; },
       {}},
  };
  // Kept apart because both extreme presets append the same warning to their own text.
  const QString extremeWarning = QStringLiteral(
      "\n\nThis setting is very likely to interfere with other clips playing the instrument at the same "
      "time.");
  // Each preset fills one side and leaves the other off. Light right, for example, combines off
  // and light: nothing is sent at the start, while notes off and damper pedal off are set on the
  // right side of all three ranges.
  s.presets = {
      {uniformMidiReset(light, off), QStringLiteral("Light left"),
       help("inspector/clip/midi-reset-behavior/light-left",
            QStringLiteral(
                "Ends all playing notes and lifts the sustain pedal when the clip starts. Maybe useful for "
                "ambient music."))},
      {uniformMidiReset(all, off), QStringLiteral("Extreme left"),
       help("inspector/clip/midi-reset-behavior/extreme-left",
            QStringLiteral(
                "Resets whatever it can when the clip starts, often leading to a hard mute of the complete "
                "instrument.") +
                extremeWarning)},
      {uniformMidiReset(off, light), QStringLiteral("Light right"),
       help("inspector/clip/midi-reset-behavior/light-right",
            QStringLiteral(
                "Ends all playing notes and lifts the sustain pedal when the clip stops. A reasonable "
                "default."))},
      {uniformMidiReset(off, all), QStringLiteral("Extreme right"),
       help("inspector/clip/midi-reset-behavior/extreme-right",
            QStringLiteral(
                "Resets whatever it can when the clip stops, often leading to a hard mute of the complete "
                "instrument.") +
                extremeWarning)},
  };
  return s;
}

// Translates the selector's kind into the matching editor kind of the widget library, which keeps
// the selectors themselves independent of that enum.
ui_kit::ValueEditorKind editorKindOf(SelectorKind kind) {
  // There is no default label, so a compiler that checks enum switches can point out a kind added
  // later. Until such a kind gets its own case, it falls through to the normal editor.
  switch (kind) {
    case SelectorKind::yesNo:
      return ui_kit::ValueEditorKind::yesNo;
    case SelectorKind::dropdown:
      return ui_kit::ValueEditorKind::dropdown;
    case SelectorKind::toggle:
      return ui_kit::ValueEditorKind::toggle;
    case SelectorKind::quickAccess:
      return ui_kit::ValueEditorKind::quickAccess;
    case SelectorKind::normal:
      break;
  }
  return ui_kit::ValueEditorKind::normal;
}

}  // namespace vornakit::inspectors

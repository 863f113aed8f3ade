#pragma once
// The option selectors of clip, column and matrix settings: looped, source fades, time base, time
// stretch, resample mode, start and stop timing, MIDI reset behaviour. Sub-forms build their views from
// `SelectorViews` only when shown, so the tables can be checked without widgets.
#include <functional>
#include <optional>

#include "inspectors/option_selector.h"
#include "model/clip.h"
#include "model/timing.h"

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::inspectors {

// What the sub-forms' views need; both must outlive the rows built from the selectors.
struct SelectorViews {
  ui_kit::UiEnvironment* env = nullptr;
  platform::ProviderContainer* container = nullptr;  // the host's mode lists
};

// The numerator/denominator editor of a custom quantization (each 1 to 99), with its help shown.
ui_kit::ViewBuilder quantizationEditor(SelectorViews views, model::EvenQuantization q,
                                       std::function<void(model::EvenQuantization)> onChanged);

OptionSelector<bool> yesNoSelector(bool value, QString noLabel, QString yesLabel,
                                   std::function<void(const bool&)> onChanged);
OptionSelector<bool> loopedSelector(bool looped, std::function<void(const bool&)> onChanged);
OptionSelector<bool> sourceFadesSelector(bool applySourceFades, std::function<void(const bool&)> onChanged);

// The "Beat" sub-form edits the audio tempo (audio clips only: `audioTempo` present) besides the time base.
struct TimeBaseEdits {
  std::function<void(const model::ClipTimeBase&)> onTimeBase;
  std::optional<std::optional<double>> audioTempo;  // present for audio clips: their original tempo
  std::function<void(double)> onAudioTempo;
};
OptionSelector<model::ClipTimeBase> timeBaseSelector(const model::ClipTimeBase& value, TimeBaseEdits edits,
                                                     SelectorViews views);

using OptionalTimeStretch = std::optional<model::AudioTimeStretchMode>;
OptionSelector<OptionalTimeStretch> timeStretchSelector(
    const OptionalTimeStretch& value, bool allowInherit,
    std::function<void(const OptionalTimeStretch&)> onChanged, SelectorViews views);

using OptionalResample = std::optional<model::VirtualResampleMode>;
OptionSelector<OptionalResample> resampleSelector(const OptionalResample& value,
                                                  std::function<void(const OptionalResample&)> onChanged,
                                                  SelectorViews views);

using OptionalStartTiming = std::optional<model::ClipPlayStartTiming>;
OptionSelector<OptionalStartTiming> startTimingSelector(
    const OptionalStartTiming& value, bool allowInherit,
    std::function<void(const OptionalStartTiming&)> onChanged, SelectorViews views);

using OptionalStopTiming = std::optional<model::ClipPlayStopTiming>;
OptionSelector<OptionalStopTiming> stopTimingSelector(
    const OptionalStopTiming& value, bool allowInherit,
    std::function<void(const OptionalStopTiming&)> onChanged, SelectorViews views);

OptionSelector<model::ClipMidiResetSettings> midiResetSelector(
    const model::ClipMidiResetSettings& value,
    std::function<void(const model::ClipMidiResetSettings&)> onChanged);

// The MIDI reset presets' values: the same left and right flags in all three ranges.
model::ClipMidiResetSettings uniformMidiReset(const model::MidiResetMessages& left,
                                              const model::MidiResetMessages& right);

}  // namespace vornakit::inspectors

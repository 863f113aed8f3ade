#pragma once
// The recording half of the matrix inspector: how new clips are recorded and which settings recorded and
// new clips get. The selections are pure values, checked without widgets.
#include <functional>
#include <optional>

#include "inspectors/matrix_inspector.h"

namespace vornakit::inspectors {

// The recording length: "1/4", six presets, "Custom" (any other length) with a numerator/denominator form.
using OptionalLength = std::optional<model::EvenQuantization>;
OptionSelector<OptionalLength> recordLengthSelector(const OptionalLength& value,
                                                    std::function<void(const OptionalLength&)> onChanged,
                                                    SelectorViews views);

// "Sync to project tempo": Auto, No, Yes.
OptionSelector<model::ClipRecordTimeBase> recordTimeBaseSelector(
    const model::ClipRecordTimeBase& value, std::function<void(const model::ClipRecordTimeBase&)> onChanged);

OptionSelector<model::ClipRecordStartTiming> recordStartTimingSelector(
    const model::ClipRecordStartTiming& value,
    std::function<void(const model::ClipRecordStartTiming&)> onChanged, SelectorViews views);
OptionSelector<model::ClipRecordStopTiming> recordStopTimingSelector(
    const model::ClipRecordStopTiming& value,
    std::function<void(const model::ClipRecordStopTiming&)> onChanged, SelectorViews views);

// The timings a recorded clip gets: None, Auto, Custom with a timing of its own.
OptionSelector<model::ClipPlayStartTimingOverrideAfterRecording> playStartOverrideSelector(
    const model::ClipPlayStartTimingOverrideAfterRecording& value,
    std::function<void(const model::ClipPlayStartTimingOverrideAfterRecording&)> onChanged,
    SelectorViews views);
OptionSelector<model::ClipPlayStopTimingOverrideAfterRecording> playStopOverrideSelector(
    const model::ClipPlayStopTimingOverrideAfterRecording& value,
    std::function<void(const model::ClipPlayStopTimingOverrideAfterRecording&)> onChanged,
    SelectorViews views);

// "Matrix recording settings": sections "Basics", "MIDI" and "Settings for new clips".
MatrixSettingsPanel* buildMatrixRecordingPanel(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container,
                                               QWidget* parent = nullptr);

}  // namespace vornakit::inspectors

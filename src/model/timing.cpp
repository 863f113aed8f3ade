/*
 * Holds the one definition of the read, write, compare, hash and print functions that the macros
 * in timing.h declare.
 */
#include "model/timing.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

// A record or union added to timing.h belongs in this list too, or units calling its operations
// fail to link.
VORNAKIT_INSTANTIATE_DOCUMENTS(EvenQuantization, ClipPlayStartTiming, ClipPlayStopTiming,
                               ClipRecordStartTiming, ClipRecordStopTiming, ClipPlayStartTimingOverride,
                               ClipPlayStopTimingOverride, ClipPlayStartTimingOverrideAfterRecording,
                               ClipPlayStopTimingOverrideAfterRecording, ClipRecordTimeBase,
                               TriggerSlotBehavior, MidiClipRecordMode, ReaperPitchShiftMode,
                               VirtualTimeStretchMode, TimeStretchMode, AudioTimeStretchMode,
                               ReaperResampleMode, VirtualResampleMode, AudioCacheBehavior)

}  // namespace vornakit::model

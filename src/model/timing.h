#pragma once
// Timing, quantization and audio-mode values shared by the clip, column and matrix settings.

#include <cstdint>
#include <variant>

#include "model/json_io.h"

namespace vornakit::model {

// A musical length of numerator/denominator bars.
struct EvenQuantization {
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;
};
VORNAKIT_RECORD(EvenQuantization, numerator, denominator)

// When a clip starts playing after its start was triggered.
struct ClipPlayStartTiming {
  VORNAKIT_VARIANT(Immediately);
  VORNAKIT_PAYLOAD_VARIANT(Quantized, EvenQuantization);
  std::variant<Immediately, Quantized> variant;
};
VORNAKIT_UNION(ClipPlayStartTiming, Immediately, Quantized)

// When a clip stops after its stop was triggered.
struct ClipPlayStopTiming {
  VORNAKIT_VARIANT(LikeClipStartTiming);
  VORNAKIT_VARIANT(Immediately);
  VORNAKIT_PAYLOAD_VARIANT(Quantized, EvenQuantization);
  VORNAKIT_VARIANT(UntilEndOfClip);
  std::variant<LikeClipStartTiming, Immediately, Quantized, UntilEndOfClip> variant;
};
VORNAKIT_UNION(ClipPlayStopTiming, LikeClipStartTiming, Immediately, Quantized, UntilEndOfClip)

// When recording starts after it was triggered.
struct ClipRecordStartTiming {
  VORNAKIT_VARIANT(LikeClipPlayStartTiming);
  VORNAKIT_VARIANT(Immediately);
  VORNAKIT_PAYLOAD_VARIANT(Quantized, EvenQuantization);
  std::variant<LikeClipPlayStartTiming, Immediately, Quantized> variant;
};
VORNAKIT_UNION(ClipRecordStartTiming, LikeClipPlayStartTiming, Immediately, Quantized)

// When recording stops after it was triggered.
struct ClipRecordStopTiming {
  VORNAKIT_VARIANT(LikeClipRecordStartTiming);
  VORNAKIT_VARIANT(Immediately);
  VORNAKIT_PAYLOAD_VARIANT(Quantized, EvenQuantization);
  std::variant<LikeClipRecordStartTiming, Immediately, Quantized> variant;
};
VORNAKIT_UNION(ClipRecordStopTiming, LikeClipRecordStartTiming, Immediately, Quantized)

// The timing sits as a nested object under "value".
struct ClipPlayStartTimingOverride {
  ClipPlayStartTiming value;
};
VORNAKIT_RECORD(ClipPlayStartTimingOverride, value)

struct ClipPlayStopTimingOverride {
  ClipPlayStopTiming value;
};
VORNAKIT_RECORD(ClipPlayStopTimingOverride, value)

// The start timing that a freshly recorded clip gets.
struct ClipPlayStartTimingOverrideAfterRecording {
  VORNAKIT_VARIANT(Inherit);
  VORNAKIT_PAYLOAD_VARIANT(Override, ClipPlayStartTimingOverride);
  VORNAKIT_VARIANT(DeriveFromRecordTiming);
  std::variant<Inherit, Override, DeriveFromRecordTiming> variant;
};
VORNAKIT_UNION(ClipPlayStartTimingOverrideAfterRecording, Inherit, Override, DeriveFromRecordTiming)

// The stop timing that a freshly recorded clip gets.
struct ClipPlayStopTimingOverrideAfterRecording {
  VORNAKIT_VARIANT(Inherit);
  VORNAKIT_PAYLOAD_VARIANT(Override, ClipPlayStopTimingOverride);
  VORNAKIT_VARIANT(DeriveFromRecordTiming);
  std::variant<Inherit, Override, DeriveFromRecordTiming> variant;
};
VORNAKIT_UNION(ClipPlayStopTimingOverrideAfterRecording, Inherit, Override, DeriveFromRecordTiming)

// The time base that a freshly recorded clip gets ("Sync to project tempo": auto, no, yes).
struct ClipRecordTimeBase {
  VORNAKIT_VARIANT(DeriveFromRecordTiming);
  VORNAKIT_VARIANT(Time);
  VORNAKIT_VARIANT(Beat);
  std::variant<DeriveFromRecordTiming, Time, Beat> variant;
};
VORNAKIT_UNION(ClipRecordTimeBase, DeriveFromRecordTiming, Time, Beat)

// How a slot reacts when it is triggered.
struct TriggerSlotBehavior {
  VORNAKIT_VARIANT(TogglePlayStop);
  VORNAKIT_VARIANT(MomentaryPlayStop);
  VORNAKIT_VARIANT(Retrigger);
  std::variant<TogglePlayStop, MomentaryPlayStop, Retrigger> variant;
};
VORNAKIT_UNION(TriggerSlotBehavior, TogglePlayStop, MomentaryPlayStop, Retrigger)

struct MidiClipRecordMode {
  VORNAKIT_VARIANT(Normal);
  VORNAKIT_VARIANT(Overdub);
  VORNAKIT_VARIANT(Replace);
  std::variant<Normal, Overdub, Replace> variant;
};
VORNAKIT_UNION(MidiClipRecordMode, Normal, Overdub, Replace)

// A REAPER pitch-shift main mode and sub-mode number as the host lists them.
struct ReaperPitchShiftMode {
  std::int64_t mode = 0;
  std::int64_t subMode = 0;
};
VORNAKIT_RECORD(ReaperPitchShiftMode, mode, subMode)

struct VirtualTimeStretchMode {
  VORNAKIT_VARIANT(ProjectDefault);
  VORNAKIT_PAYLOAD_VARIANT(ReaperMode, ReaperPitchShiftMode);
  std::variant<ProjectDefault, ReaperMode> variant;
};
VORNAKIT_UNION(VirtualTimeStretchMode, ProjectDefault, ReaperMode)

struct TimeStretchMode {
  VirtualTimeStretchMode mode;
};
VORNAKIT_RECORD(TimeStretchMode, mode)

// How tempo changes are applied to audio.
struct AudioTimeStretchMode {
  VORNAKIT_VARIANT(VariSpeed);
  VORNAKIT_PAYLOAD_VARIANT(KeepingPitch, TimeStretchMode);
  std::variant<VariSpeed, KeepingPitch> variant;
};
VORNAKIT_UNION(AudioTimeStretchMode, VariSpeed, KeepingPitch)

// A REAPER resample mode number.
struct ReaperResampleMode {
  std::int64_t mode = 0;
};
VORNAKIT_RECORD(ReaperResampleMode, mode)

struct VirtualResampleMode {
  VORNAKIT_VARIANT(ProjectDefault);
  VORNAKIT_PAYLOAD_VARIANT(ReaperMode, ReaperResampleMode);
  std::variant<ProjectDefault, ReaperMode> variant;
};
VORNAKIT_UNION(VirtualResampleMode, ProjectDefault, ReaperMode)

struct AudioCacheBehavior {
  VORNAKIT_VARIANT(DirectFromDisk);
  VORNAKIT_VARIANT(CacheInMemory);
  std::variant<DirectFromDisk, CacheInMemory> variant;
};
VORNAKIT_UNION(AudioCacheBehavior, DirectFromDisk, CacheInMemory)

}  // namespace vornakit::model

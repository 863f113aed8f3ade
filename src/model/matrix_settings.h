#pragma once
// Play and record settings of the matrix and of its columns. A column's settings override the
// matrix for its clips; an absent column field inherits.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/clip.h"
#include "model/json_io.h"
#include "model/timing.h"

namespace vornakit::model {

enum class TransportSyncMode {
  partial,  // starting clip playback leaves REAPER's arrangement alone
  full,     // starting clip playback also starts the arrangement
};
VORNAKIT_ENUM(TransportSyncMode, partial, full)

enum class RecordLengthMode {
  openEnd,       // records until stopped
  customLength,  // stops by itself after the custom length
};
VORNAKIT_ENUM(RecordLengthMode, openEnd, customLength)

struct MatrixClipPlayAudioSettings {
  VirtualResampleMode resampleMode;
  AudioTimeStretchMode timeStretchMode;
  AudioCacheBehavior cacheBehavior;
};
VORNAKIT_RECORD(MatrixClipPlayAudioSettings, resampleMode, timeStretchMode, cacheBehavior)

struct MatrixClipPlaySettings {
  TriggerSlotBehavior triggerBehavior;
  ClipPlayStartTiming startTiming;
  ClipPlayStopTiming stopTiming;
  MatrixClipPlayAudioSettings audioSettings;
  double velocitySensitivity = 0.0;
};
VORNAKIT_RECORD(MatrixClipPlaySettings, triggerBehavior, startTiming, stopTiming, audioSettings,
                velocitySensitivity)

struct MatrixClipRecordMidiSettings {
  MidiClipRecordMode recordMode;
  bool detectDownbeat = false;  // notes before the scheduled start count as pickup
  bool detectInput = false;
  bool autoQuantize = false;      // quantize new MIDI clips with the matrix grid
  ClipMidiSettings clipSettings;  // given to new clips: recorded, imported and empty ones
};
VORNAKIT_RECORD(MatrixClipRecordMidiSettings, recordMode, detectDownbeat, detectInput, autoQuantize,
                clipSettings)

struct MatrixClipRecordAudioSettings {
  bool detectDownbeat = false;
  bool detectInput = false;
};
VORNAKIT_RECORD(MatrixClipRecordAudioSettings, detectDownbeat, detectInput)

struct MatrixClipRecordSettings {
  ClipRecordStartTiming startTiming;
  ClipRecordStopTiming stopTiming;
  RecordLengthMode lengthMode = RecordLengthMode::openEnd;
  bool allowTempoDetectionRecording = false;
  EvenQuantization customLength;
  ClipPlayStartTimingOverrideAfterRecording playStartTiming;
  ClipPlayStopTimingOverrideAfterRecording playStopTiming;
  ClipRecordTimeBase timeBase;
  bool looped = false;  // true: the clip loops right after its recording; false: a one-shot
  MatrixClipRecordMidiSettings midiSettings;
  MatrixClipRecordAudioSettings audioSettings;
};
VORNAKIT_RECORD(MatrixClipRecordSettings, startTiming, stopTiming, lengthMode, allowTempoDetectionRecording,
                customLength, playStartTiming, playStopTiming, timeBase, looped, midiSettings, audioSettings)

// Tempo detection range, in beats per minute.
struct TempoRange {
  double min = 0.0;
  double max = 0.0;
};
VORNAKIT_RECORD(TempoRange, min, max)

struct ColorPaletteEntry {
  std::vector<std::int64_t> color;  // red, green, blue, each 0 to 255
};
VORNAKIT_RECORD(ColorPaletteEntry, color)

// The colours that clips refer to by index.
struct ColorPalette {
  std::vector<ColorPaletteEntry> entries;
};
VORNAKIT_RECORD(ColorPalette, entries)

// The grid for quantizing MIDI clips.
struct ContentQuantizationSettings {
  EvenQuantization quantization;
};
VORNAKIT_RECORD(ContentQuantizationSettings, quantization)

struct MatrixSettings {
  MatrixClipPlaySettings clipPlaySettings;
  MatrixClipRecordSettings clipRecordSettings;
  TempoRange commonTempoRange;
  ColorPalette colorPalette;
  ContentQuantizationSettings contentQuantizationSettings;
  bool activateSlotOnTrigger = false;  // a slot triggered by a controller also becomes the active slot
  TransportSyncMode transportSyncMode = TransportSyncMode::partial;
  std::int64_t preRollBars = 0;
};
VORNAKIT_RECORD(MatrixSettings, clipPlaySettings, clipRecordSettings, commonTempoRange, colorPalette,
                contentQuantizationSettings, activateSlotOnTrigger, transportSyncMode, preRollBars)

// Absent modes inherit from the matrix.
struct ColumnClipPlayAudioSettings {
  std::optional<VirtualResampleMode> resampleMode;
  std::optional<AudioTimeStretchMode> timeStretchMode;
  std::optional<AudioCacheBehavior> cacheBehavior;
};
VORNAKIT_RECORD(ColumnClipPlayAudioSettings, resampleMode, timeStretchMode, cacheBehavior)

struct ColumnClipPlaySettings {
  bool followsScene = false;         // playing a row also plays this column's slot in it
  bool exclusive = false;            // one slot of the column plays at a time
  std::optional<std::string> track;  // the REAPER track the column plays on
  std::optional<ClipPlayStartTiming> startTiming;
  std::optional<ClipPlayStopTiming> stopTiming;
  std::optional<TriggerSlotBehavior> triggerBehavior;
  std::optional<double> velocitySensitivity;
  ColumnClipPlayAudioSettings audioSettings;
};
VORNAKIT_RECORD(ColumnClipPlaySettings, followsScene, exclusive, track, startTiming, stopTiming,
                triggerBehavior, velocitySensitivity, audioSettings)

struct ChannelRange {
  std::int64_t firstChannelIndex = 0;
  std::int64_t channelCount = 0;
};
VORNAKIT_RECORD(ChannelRange, firstChannelIndex, channelCount)

// From where audio is captured while recording.
struct RecordOrigin {
  VORNAKIT_VARIANT(TrackInput);
  VORNAKIT_VARIANT(TrackAudioOutput);
  VORNAKIT_PAYLOAD_VARIANT(FxAudioInput, ChannelRange);
  std::variant<TrackInput, TrackAudioOutput, FxAudioInput> variant;
};
VORNAKIT_UNION(RecordOrigin, TrackInput, TrackAudioOutput, FxAudioInput)

struct ColumnClipRecordSettings {
  RecordOrigin origin;
  std::optional<std::string> track;
};
VORNAKIT_RECORD(ColumnClipRecordSettings, origin, track)

// An absent name shows the name of the column's playback track.
struct ColumnSettings {
  std::optional<std::string> name;
  ColumnClipPlaySettings clipPlaySettings;
  ColumnClipRecordSettings clipRecordSettings;
};
VORNAKIT_RECORD(ColumnSettings, name, clipPlaySettings, clipRecordSettings)

// The matrix settings before the host has sent any.
MatrixSettings defaultMatrixSettings();

}  // namespace vornakit::model

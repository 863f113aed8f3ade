#pragma once
// A clip and its nested documents: sources, time base, colour, sections, audio and MIDI settings.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/json_io.h"
#include "model/timing.h"

namespace vornakit::model {

struct TimeSignature {
  std::int64_t numerator = 4;
  std::int64_t denominator = 4;
};
VORNAKIT_RECORD(TimeSignature, numerator, denominator)

struct FileSource {
  std::string path;  // the media file
};
VORNAKIT_RECORD(FileSource, path)

struct MidiChunkSource {
  std::string chunk;  // the MIDI data as text
};
VORNAKIT_RECORD(MidiChunkSource, chunk)

// The material of a clip.
struct Source {
  VORNAKIT_PAYLOAD_VARIANT(File, FileSource);
  VORNAKIT_PAYLOAD_VARIANT(MidiChunk, MidiChunkSource);
  std::variant<File, MidiChunk> variant;
};
VORNAKIT_UNION(Source, File, MidiChunk)

// Which of a clip's sources plays: normal plays `source`, frozen plays `frozenSource`.
enum class SourceOrigin { normal, frozen };
VORNAKIT_ENUM(SourceOrigin, normal, frozen)
using ActiveSource = SourceOrigin;

// Rhythmic material that adjusts to the global tempo.
struct BeatTimeBase {
  std::optional<double> audioTempo;  // tempo the audio was recorded in; sets the stretch factor
  TimeSignature timeSignature;       // for display
  double downbeat = 0.0;             // a value above 0 shifts the clip left so this beat falls on the start
};
VORNAKIT_RECORD(BeatTimeBase, audioTempo, timeSignature, downbeat)

struct ClipTimeBase {
  VORNAKIT_VARIANT(Time);  // arrhythmic, unaffected by the global tempo
  VORNAKIT_PAYLOAD_VARIANT(Beat, BeatTimeBase);
  std::variant<Time, Beat> variant;
};
VORNAKIT_UNION(ClipTimeBase, Time, Beat)

struct CustomClipColor {
  std::vector<std::int64_t> value;  // red, green, blue, each 0 to 255
};
VORNAKIT_RECORD(CustomClipColor, value)

struct PaletteClipColor {
  std::int64_t index = 0;  // an entry of the matrix colour palette
};
VORNAKIT_RECORD(PaletteClipColor, index)

struct ClipColor {
  VORNAKIT_VARIANT(PlayTrackColor);  // the colour of the column's playback track ("Auto")
  VORNAKIT_PAYLOAD_VARIANT(CustomColor, CustomClipColor);
  VORNAKIT_PAYLOAD_VARIANT(PaletteColor, PaletteClipColor);
  std::variant<PlayTrackColor, CustomColor, PaletteColor> variant;
};
VORNAKIT_UNION(ClipColor, PlayTrackColor, CustomColor, PaletteColor)

// A part of the source; a length beyond the end of the source is filled with silence.
struct Section {
  double startPos = 0.0;
  std::optional<double> length;
};
VORNAKIT_RECORD(Section, startPos, length)

struct ClipAudioSettings {
  bool applySourceFades = false;  // short fades at start and end so that loops play without clicks
  std::optional<AudioTimeStretchMode> timeStretchMode;
  std::optional<VirtualResampleMode> resampleMode;
  std::optional<AudioCacheBehavior> cacheBehavior;
  std::optional<double> originalTempo;
};
VORNAKIT_RECORD(ClipAudioSettings, applySourceFades, timeStretchMode, resampleMode, cacheBehavior,
                originalTempo)

// MIDI reset messages at one boundary; all false means none.
struct MidiResetMessages {
  bool onNotesOff = false;
  bool allNotesOff = false;
  bool allSoundOff = false;
  bool resetAllControllers = false;
  bool onDamperPedalOff = false;
};
VORNAKIT_RECORD(MidiResetMessages, onNotesOff, allNotesOff, allSoundOff, resetAllControllers,
                onDamperPedalOff)

struct MidiResetMessageRange {
  MidiResetMessages left;   // at the start
  MidiResetMessages right;  // at the end
};
VORNAKIT_RECORD(MidiResetMessageRange, left, right)

struct ClipMidiResetSettings {
  MidiResetMessageRange interactionResetSettings;
  MidiResetMessageRange sectionResetSettings;
  MidiResetMessageRange sourceResetSettings;
};
VORNAKIT_RECORD(ClipMidiResetSettings, interactionResetSettings, sectionResetSettings, sourceResetSettings)

struct ClipMidiSettings {
  std::optional<std::int64_t> destinationChannel;  // absent leaves the events' channels unchanged
  ClipMidiResetSettings resetSettings;
};
VORNAKIT_RECORD(ClipMidiSettings, destinationChannel, resetSettings)

// Absent timings and audio modes inherit the column's settings.
struct Clip {
  std::string id;
  std::optional<std::string> name;
  Source source;
  std::optional<Source> frozenSource;
  SourceOrigin activeSource = SourceOrigin::normal;
  ClipTimeBase timeBase;
  std::optional<ClipPlayStartTiming> startTiming;
  std::optional<ClipPlayStopTiming> stopTiming;
  std::optional<double> velocitySensitivity;
  bool looped = false;
  double volume = 0.0;
  ClipColor color;
  Section dynamicSection;
  Section fixedSection;  // the "source cut"
  double pitchShift = 0.0;
  ClipAudioSettings audioSettings;
  ClipMidiSettings midiSettings;
};
VORNAKIT_RECORD(Clip, id, name, source, frozenSource, activeSource, timeBase, startTiming, stopTiming,
                velocitySensitivity, looped, volume, color, dynamicSection, fixedSection, pitchShift,
                audioSettings, midiSettings)

}  // namespace vornakit::model

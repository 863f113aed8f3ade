// The matrix documents: every class reads, writes, compares, hashes and prints as the host and the
// app expect; the named values; the edge cases of each document.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

#include "model/documents/document_samples.h"
#include "model/matrix.h"

namespace vornakit::model {
namespace {

// Pins the JSON form, printed form, equality and hash of the matrix documents. Four tables pair a
// type with its JSON and printed text; the GOLDEN macros store the matching checkGolden<T> in
// `check`, so rows of different types share one vector and one loop runs them. The JSON of a row
// must be exactly what the writer gives: keys in written order, absent values as null, doubles
// with a decimal point. The tests after the loop cover what a round trip can't show, such as
// default values, absent fields, refused input and values that must differ.
struct Golden {
  std::string type;
  std::string json;
  std::string text;  // the full text form, or its beginning when `textIsPrefix`
  bool textIsPrefix;
  // Takes the row as an argument, so the stored function is a plain template instance that
  // captures nothing and stays valid when the row is copied into a table.
  std::function<void(const Golden&)> check;
};

// Reads the golden text, writes it back both ways, reads the written text again and prints it.
template <class T>
void checkGolden(const Golden& g) {
  // The rows of a type share the same expectation lines, so a failure would not tell which row
  // caused it. The trace adds the type name and the JSON to the message.
  SCOPED_TRACE(g.type + " " + g.json);
  const T value = readJsonText<T>(g.json);
  // Compares with the input text itself, not with a second read. A field that was dropped on
  // reading and dropped again on writing would still compare equal as a value, but it shows up
  // here.
  EXPECT_EQ(toJsonText(value), g.json);
  // The tree has to keep its keys in written order too, or its dump would differ from the text
  // even with the same content.
  EXPECT_EQ(toJson(value).dump(), g.json);
  // Goes back in through a parsed tree and fromJson, while the first read went through
  // readJsonText, so both entrances must give the same value.
  const T again = fromJson<T>(AnyJson::parse(toJsonText(value)));
  EXPECT_EQ(again, value);
  EXPECT_EQ(hashValue(again), hashValue(value));
  // Unordered containers use std::hash, other code calls hashValue; the two must agree, and equal
  // values must give equal hashes.
  EXPECT_EQ(std::hash<T>{}(again), hashValue(value));
  // If the printed text is shorter than the expected beginning, substr returns what there is and
  // the comparison fails instead of throwing.
  if (g.textIsPrefix)
    EXPECT_EQ(toString(value).substr(0, g.text.size()), g.text);
  else
    EXPECT_EQ(toString(value), g.text);
}

// #T turns the type into the name shown in the trace, and the same T picks the checkGolden
// instance, so name and check can't drift apart. T must be a name without a comma, because the
// preprocessor would split it into two arguments.
#define GOLDEN(T, json, text)                \
  Golden {                                   \
#T, json, text, false, &checkGolden < T> \
  }
// Differs from GOLDEN in the flag alone: the printed form is compared up to the length of `text`,
// while the JSON, equality and hash are still checked in full. Fields printed after the prefix are
// therefore covered by the JSON comparison, not by this text.
#define GOLDEN_PREFIX(T, json, text)        \
  Golden {                                  \
#T, json, text, true, &checkGolden < T> \
  }

// Shows how a union with a payload is written: the fields of the payload sit in the same object as
// "kind", and "kind" comes last. Several timing unions below share this text, since the JSON
// doesn't say which union it belongs to.
const std::string kQuarter = R"({"numerator":1,"denominator":4,"kind":"Quantized"})";

// Covers the timing unions and the small playback and record modes. A choice without a payload is
// an object with just "kind" and prints as a call without arguments, such as
// ClipPlayStartTiming.immediately(). One with a payload prints it as `value`, although the JSON
// has no such wrapper around the payload's fields.
std::vector<Golden> timingGoldens() {
  // Where unions nest, an object's "kind" belongs to that object. In the KeepingPitch row the
  // outer "mode" is the field of TimeStretchMode and the inner "mode":3 is the field of
  // ReaperPitchShiftMode. In the Override rows "value" is a real field, the one of the override
  // class, so the printed form shows two layers of `value` before the timing.
  return {
      GOLDEN(EvenQuantization, R"({"numerator":1,"denominator":16})",
             "EvenQuantization(numerator: 1, denominator: 16)"),
      GOLDEN(ClipPlayStartTiming, R"({"kind":"Immediately"})", "ClipPlayStartTiming.immediately()"),
      GOLDEN(ClipPlayStartTiming, kQuarter,
             "ClipPlayStartTiming.quantized(value: EvenQuantization(numerator: 1, denominator: 4))"),
      GOLDEN(ClipPlayStopTiming, R"({"kind":"LikeClipStartTiming"})",
             "ClipPlayStopTiming.likeClipStartTiming()"),
      GOLDEN(ClipPlayStopTiming, R"({"kind":"Immediately"})", "ClipPlayStopTiming.immediately()"),
      GOLDEN(ClipPlayStopTiming, R"({"numerator":2,"denominator":1,"kind":"Quantized"})",
             "ClipPlayStopTiming.quantized(value: EvenQuantization(numerator: 2, denominator: 1))"),
      GOLDEN(ClipPlayStopTiming, R"({"kind":"UntilEndOfClip"})", "ClipPlayStopTiming.untilEndOfClip()"),
      GOLDEN(ClipRecordStartTiming, R"({"kind":"LikeClipPlayStartTiming"})",
             "ClipRecordStartTiming.likeClipPlayStartTiming()"),
      GOLDEN(ClipRecordStartTiming, R"({"kind":"Immediately"})", "ClipRecordStartTiming.immediately()"),
      GOLDEN(ClipRecordStartTiming, kQuarter,
             "ClipRecordStartTiming.quantized(value: EvenQuantization(numerator: 1, denominator: 4))"),
      GOLDEN(ClipRecordStopTiming, R"({"kind":"LikeClipRecordStartTiming"})",
             "ClipRecordStopTiming.likeClipRecordStartTiming()"),
      GOLDEN(ClipRecordStopTiming, R"({"kind":"Immediately"})", "ClipRecordStopTiming.immediately()"),
      GOLDEN(ClipRecordStopTiming, kQuarter,
             "ClipRecordStopTiming.quantized(value: EvenQuantization(numerator: 1, denominator: 4))"),
      GOLDEN(ClipPlayStartTimingOverride, R"({"value":{"kind":"Immediately"}})",
             "ClipPlayStartTimingOverride(value: ClipPlayStartTiming.immediately())"),
      GOLDEN(ClipPlayStopTimingOverride, R"({"value":{"kind":"UntilEndOfClip"}})",
             "ClipPlayStopTimingOverride(value: ClipPlayStopTiming.untilEndOfClip())"),
      GOLDEN(ClipPlayStartTimingOverrideAfterRecording, R"({"kind":"Inherit"})",
             "ClipPlayStartTimingOverrideAfterRecording.inherit()"),
      GOLDEN(ClipPlayStartTimingOverrideAfterRecording,
             R"({"value":{"kind":"Immediately"},"kind":"Override"})",
             "ClipPlayStartTimingOverrideAfterRecording.override(value: ClipPlayStartTimingOverride(value: "
             "ClipPlayStartTiming.immediately()))"),
      GOLDEN(ClipPlayStartTimingOverrideAfterRecording, R"({"kind":"DeriveFromRecordTiming"})",
             "ClipPlayStartTimingOverrideAfterRecording.deriveFromRecordTiming()"),
      GOLDEN(ClipPlayStopTimingOverrideAfterRecording, R"({"kind":"Inherit"})",
             "ClipPlayStopTimingOverrideAfterRecording.inherit()"),
      GOLDEN(ClipPlayStopTimingOverrideAfterRecording, R"({"value":)" + kQuarter + R"(,"kind":"Override"})",
             "ClipPlayStopTimingOverrideAfterRecording.override(value: ClipPlayStopTimingOverride(value: "
             "ClipPlayStopTiming.quantized(value: EvenQuantization(numerator: 1, denominator: 4))))"),
      GOLDEN(ClipPlayStopTimingOverrideAfterRecording, R"({"kind":"DeriveFromRecordTiming"})",
             "ClipPlayStopTimingOverrideAfterRecording.deriveFromRecordTiming()"),
      GOLDEN(ClipRecordTimeBase, R"({"kind":"DeriveFromRecordTiming"})",
             "ClipRecordTimeBase.deriveFromRecordTiming()"),
      GOLDEN(ClipRecordTimeBase, R"({"kind":"Time"})", "ClipRecordTimeBase.time()"),
      GOLDEN(ClipRecordTimeBase, R"({"kind":"Beat"})", "ClipRecordTimeBase.beat()"),
      GOLDEN(TriggerSlotBehavior, R"({"kind":"TogglePlayStop"})", "TriggerSlotBehavior.togglePlayStop()"),
      GOLDEN(TriggerSlotBehavior, R"({"kind":"MomentaryPlayStop"})",
             "TriggerSlotBehavior.momentaryPlayStop()"),
      GOLDEN(TriggerSlotBehavior, R"({"kind":"Retrigger"})", "TriggerSlotBehavior.retrigger()"),
      GOLDEN(MidiClipRecordMode, R"({"kind":"Normal"})", "MidiClipRecordMode.normal()"),
      GOLDEN(MidiClipRecordMode, R"({"kind":"Overdub"})", "MidiClipRecordMode.overdub()"),
      GOLDEN(MidiClipRecordMode, R"({"kind":"Replace"})", "MidiClipRecordMode.replace()"),
      GOLDEN(AudioTimeStretchMode, R"({"kind":"VariSpeed"})", "AudioTimeStretchMode.variSpeed()"),
      GOLDEN(AudioTimeStretchMode,
             R"({"mode":{"mode":3,"sub_mode":2,"kind":"ReaperMode"},"kind":"KeepingPitch"})",
             "AudioTimeStretchMode.keepingPitch(value: TimeStretchMode(mode: "
             "VirtualTimeStretchMode.reaperMode(value: "
             "ReaperPitchShiftMode(mode: 3, subMode: 2))))"),
      GOLDEN(TimeStretchMode, R"({"mode":{"kind":"ProjectDefault"}})",
             "TimeStretchMode(mode: VirtualTimeStretchMode.projectDefault())"),
      GOLDEN(VirtualTimeStretchMode, R"({"kind":"ProjectDefault"})",
             "VirtualTimeStretchMode.projectDefault()"),
      GOLDEN(ReaperPitchShiftMode, R"({"mode":0,"sub_mode":-1})",
             "ReaperPitchShiftMode(mode: 0, subMode: -1)"),
      GOLDEN(VirtualResampleMode, R"({"kind":"ProjectDefault"})", "VirtualResampleMode.projectDefault()"),
      GOLDEN(VirtualResampleMode, R"({"mode":5,"kind":"ReaperMode"})",
             "VirtualResampleMode.reaperMode(value: ReaperResampleMode(mode: 5))"),
      GOLDEN(ReaperResampleMode, R"({"mode":7})", "ReaperResampleMode(mode: 7)"),
      GOLDEN(AudioCacheBehavior, R"({"kind":"DirectFromDisk"})", "AudioCacheBehavior.directFromDisk()"),
      GOLDEN(AudioCacheBehavior, R"({"kind":"CacheInMemory"})", "AudioCacheBehavior.cacheInMemory()"),
  };
}

// Covers what a clip is made of and ends with a whole clip. The table is built when the test calls
// the function, so the sample strings it copies are initialised by then; a table at namespace
// scope could depend on the order of initialisation.
std::vector<Golden> clipGoldens() {
  using namespace samples;
  // Whole doubles keep their decimal point in both forms: 1.0 is written as 1.0 and prints as 1.0,
  // while integers such as the numerator have none. Text prints without quotes, so a path or chunk
  // appears bare. The Clip prefix stops where the audio settings open, and the fields after that
  // point are checked through the JSON.
  return {
      GOLDEN(TimeSignature, R"({"numerator":7,"denominator":8})",
             "TimeSignature(numerator: 7, denominator: 8)"),
      GOLDEN(FileSource, R"({"path":"/audio/kick.wav"})", "FileSource(path: /audio/kick.wav)"),
      GOLDEN(MidiChunkSource, R"({"chunk":"E 0 90 3c 60"})", "MidiChunkSource(chunk: E 0 90 3c 60)"),
      GOLDEN(Source, R"({"path":"/audio/kick.wav","kind":"File"})",
             "Source.file(value: FileSource(path: /audio/kick.wav))"),
      GOLDEN(Source, R"({"chunk":"HASDATA","kind":"MidiChunk"})",
             "Source.midiChunk(value: MidiChunkSource(chunk: HASDATA))"),
      GOLDEN(BeatTimeBase,
             R"({"audio_tempo":96.5,"time_signature":{"numerator":4,"denominator":4},"downbeat":1.0})",
             "BeatTimeBase(audioTempo: 96.5, timeSignature: TimeSignature(numerator: 4, denominator: 4), "
             "downbeat: 1.0)"),
      GOLDEN(ClipTimeBase, R"({"kind":"Time"})", "ClipTimeBase.time()"),
      GOLDEN(
          ClipTimeBase,
          R"({"audio_tempo":null,"time_signature":{"numerator":3,"denominator":4},"downbeat":0.0,"kind":"Beat"})",
          "ClipTimeBase.beat(value: BeatTimeBase(audioTempo: null, timeSignature: TimeSignature(numerator: "
          "3, "
          "denominator: 4), downbeat: 0.0))"),
      GOLDEN(CustomClipColor, R"({"value":[255,128,0]})", "CustomClipColor(value: [255, 128, 0])"),
      GOLDEN(PaletteClipColor, R"({"index":3})", "PaletteClipColor(index: 3)"),
      GOLDEN(ClipColor, R"({"kind":"PlayTrackColor"})", "ClipColor.playTrackColor()"),
      GOLDEN(ClipColor, R"({"value":[1,2,3],"kind":"CustomColor"})",
             "ClipColor.customColor(value: CustomClipColor(value: [1, 2, 3]))"),
      GOLDEN(ClipColor, R"({"index":3,"kind":"PaletteColor"})",
             "ClipColor.paletteColor(value: PaletteClipColor(index: 3))"),
      GOLDEN(Section, R"({"start_pos":1.5,"length":null})", "Section(startPos: 1.5, length: null)"),
      GOLDEN(
          ClipAudioSettings,
          R"({"apply_source_fades":true,"time_stretch_mode":null,"resample_mode":{"kind":"ProjectDefault"},)"
          R"("cache_behavior":null,"original_tempo":120.0})",
          "ClipAudioSettings(applySourceFades: true, timeStretchMode: null, resampleMode: "
          "VirtualResampleMode.projectDefault(), cacheBehavior: null, originalTempo: 120.0)"),
      GOLDEN(MidiResetMessages, kSomeResets,
             "MidiResetMessages(onNotesOff: true, allNotesOff: false, allSoundOff: true, "
             "resetAllControllers: false, "
             "onDamperPedalOff: true)"),
      GOLDEN_PREFIX(MidiResetMessageRange, kSomeResetRange,
                    "MidiResetMessageRange(left: MidiResetMessages(onNotesOff: true, "),
      GOLDEN_PREFIX(ClipMidiResetSettings, kSomeResetSettings,
                    "ClipMidiResetSettings(interactionResetSettings: MidiResetMessageRange(left: "),
      GOLDEN_PREFIX(ClipMidiSettings, kClipMidiSettings,
                    "ClipMidiSettings(destinationChannel: 2, resetSettings: ClipMidiResetSettings("),
      GOLDEN_PREFIX(
          Clip, kClip,
          "Clip(id: clip-1, name: Kick, source: Source.file(value: FileSource(path: /audio/kick.wav)), "
          "frozenSource: null, activeSource: SourceOrigin.normal, timeBase: ClipTimeBase.beat(value: "
          "BeatTimeBase(audioTempo: 120.0, timeSignature: TimeSignature(numerator: 4, denominator: 4), "
          "downbeat: 0.0)), startTiming: null, stopTiming: ClipPlayStopTiming.untilEndOfClip(), "
          "velocitySensitivity: null, looped: true, volume: 0.0, color: ClipColor.paletteColor(value: "
          "PaletteClipColor(index: 3)), dynamicSection: Section(startPos: 0.0, length: null), fixedSection: "
          "Section(startPos: 1.5, length: 8.0), pitchShift: -2.0, audioSettings: ClipAudioSettings("),
  };
}

// Covers the settings of the matrix and of its columns. The matrix play settings shown here hold a
// value in each field, while the column versions also accept null, which must survive as null in
// both forms and not turn into a default.
std::vector<Golden> settingsGoldens() {
  using namespace samples;
  // Some rows splice a sample into their JSON: adjacent raw literals are joined first, then the
  // sample string is added, then the closing brace. A change in kClipMidiSettings or
  // kColumnPlaySettings therefore changes the expected JSON of the rows around it, and their
  // printed prefixes may need the same change.
  return {
      GOLDEN(
          MatrixClipPlayAudioSettings,
          R"({"resample_mode":{"kind":"ProjectDefault"},"time_stretch_mode":{"kind":"VariSpeed"},)"
          R"("cache_behavior":{"kind":"CacheInMemory"}})",
          "MatrixClipPlayAudioSettings(resampleMode: VirtualResampleMode.projectDefault(), timeStretchMode: "
          "AudioTimeStretchMode.variSpeed(), cacheBehavior: AudioCacheBehavior.cacheInMemory())"),
      GOLDEN_PREFIX(
          MatrixClipPlaySettings, kDefaultPlaySettings,
          "MatrixClipPlaySettings(triggerBehavior: TriggerSlotBehavior.togglePlayStop(), startTiming: "
          "ClipPlayStartTiming.immediately(), stopTiming: ClipPlayStopTiming.immediately(), audioSettings: "
          "MatrixClipPlayAudioSettings("),
      GOLDEN_PREFIX(
          MatrixClipRecordMidiSettings,
          R"({"record_mode":{"kind":"Replace"},"detect_downbeat":true,"detect_input":false,)"
          R"("auto_quantize":true,"clip_settings":)" +
              kClipMidiSettings + "}",
          "MatrixClipRecordMidiSettings(recordMode: MidiClipRecordMode.replace(), detectDownbeat: true, "
          "detectInput: false, autoQuantize: true, clipSettings: ClipMidiSettings(destinationChannel: 2, "),
      GOLDEN(MatrixClipRecordAudioSettings, R"({"detect_downbeat":true,"detect_input":false})",
             "MatrixClipRecordAudioSettings(detectDownbeat: true, detectInput: false)"),
      GOLDEN_PREFIX(
          MatrixClipRecordSettings, kDefaultRecordSettings,
          "MatrixClipRecordSettings(startTiming: ClipRecordStartTiming.immediately(), stopTiming: "
          "ClipRecordStopTiming.immediately(), lengthMode: RecordLengthMode.openEnd, "
          "allowTempoDetectionRecording: true, customLength: EvenQuantization(numerator: 1, denominator: 1), "
          "playStartTiming: ClipPlayStartTimingOverrideAfterRecording.inherit(), playStopTiming: "
          "ClipPlayStopTimingOverrideAfterRecording.inherit(), timeBase: "
          "ClipRecordTimeBase.deriveFromRecordTiming(), looped: false, midiSettings: "
          "MatrixClipRecordMidiSettings(recordMode: MidiClipRecordMode.normal(), "),
      GOLDEN(TempoRange, R"({"min":60.0,"max":200.0})", "TempoRange(min: 60.0, max: 200.0)"),
      GOLDEN(ColorPaletteEntry, R"({"color":[255,0,0]})", "ColorPaletteEntry(color: [255, 0, 0])"),
      GOLDEN(ColorPalette, R"({"entries":[{"color":[255,0,0]},{"color":[0,0,255]}]})",
             "ColorPalette(entries: [ColorPaletteEntry(color: [255, 0, 0]), ColorPaletteEntry(color: [0, 0, "
             "255])])"),
      GOLDEN(ContentQuantizationSettings, R"({"quantization":{"numerator":1,"denominator":8}})",
             "ContentQuantizationSettings(quantization: EvenQuantization(numerator: 1, denominator: 8))"),
      GOLDEN_PREFIX(MatrixSettings, kDefaultMatrixSettings,
                    "MatrixSettings(clipPlaySettings: MatrixClipPlaySettings("),
      GOLDEN(ColumnClipPlayAudioSettings,
             R"({"resample_mode":null,"time_stretch_mode":{"kind":"VariSpeed"},"cache_behavior":null})",
             "ColumnClipPlayAudioSettings(resampleMode: null, timeStretchMode: "
             "AudioTimeStretchMode.variSpeed(), "
             "cacheBehavior: null)"),
      GOLDEN(
          ColumnClipPlaySettings, kColumnPlaySettings,
          "ColumnClipPlaySettings(followsScene: true, exclusive: true, track: {TRACK-GUID}, startTiming: "
          "null, "
          "stopTiming: ClipPlayStopTiming.quantized(value: EvenQuantization(numerator: 1, denominator: 1)), "
          "triggerBehavior: null, velocitySensitivity: null, audioSettings: ColumnClipPlayAudioSettings("
          "resampleMode: null, timeStretchMode: null, cacheBehavior: null))"),
      GOLDEN(ChannelRange, R"({"first_channel_index":2,"channel_count":2})",
             "ChannelRange(firstChannelIndex: 2, channelCount: 2)"),
      GOLDEN(RecordOrigin, R"({"kind":"TrackInput"})", "RecordOrigin.trackInput()"),
      GOLDEN(RecordOrigin, R"({"kind":"TrackAudioOutput"})", "RecordOrigin.trackAudioOutput()"),
      GOLDEN(RecordOrigin, R"({"first_channel_index":0,"channel_count":2,"kind":"FxAudioInput"})",
             "RecordOrigin.fxAudioInput(value: ChannelRange(firstChannelIndex: 0, channelCount: 2))"),
      GOLDEN(ColumnClipRecordSettings, R"({"origin":{"kind":"TrackAudioOutput"},"track":"{T}"})",
             "ColumnClipRecordSettings(origin: RecordOrigin.trackAudioOutput(), track: {T})"),
      GOLDEN_PREFIX(
          ColumnSettings,
          R"({"name":"Drums","clip_play_settings":)" + kColumnPlaySettings + R"(,"clip_record_settings":)" +
              kColumnRecordSettings + "}",
          "ColumnSettings(name: Drums, clipPlaySettings: ColumnClipPlaySettings(followsScene: true, "),
  };
}

// Covers sequences, rows, slots, columns, the whole matrix and the addresses.
std::vector<Golden> matrixGoldens() {
  using namespace samples;
  // The id of a row is text ("0") and the row of a slot is a number (0), yet both print as a bare
  // 0. The printed form can't tell them apart; the JSON comparison does. Enum values also differ
  // between the forms: "PanicSlot" in JSON prints as MatrixSequenceMessage.panicSlot.
  return {
      GOLDEN(MatrixSequenceEvent, R"({"pulse_diff":0,"message":"PanicSlot"})",
             "MatrixSequenceEvent(pulseDiff: 0, message: MatrixSequenceMessage.panicSlot)"),
      GOLDEN(MatrixSequenceInfo, R"({"name":null,"created_at":"yesterday"})",
             "MatrixSequenceInfo(name: null, createdAt: yesterday)"),
      GOLDEN(MatrixSequenceData,
             R"({"ppq":960,"count_in":1,"events":[{"pulse_diff":5,"message":"StopColumn"}]})",
             "MatrixSequenceData(ppq: 960, countIn: 1, events: [MatrixSequenceEvent(pulseDiff: 5, message: "
             "MatrixSequenceMessage.stopColumn)])"),
      GOLDEN(MatrixSequence,
             R"({"id":"s","info":{"name":"A","created_at":"t"},"data":{"ppq":1,"count_in":0,"events":[]}})",
             "MatrixSequence(id: s, info: MatrixSequenceInfo(name: A, createdAt: t), data: "
             "MatrixSequenceData(ppq: 1, "
             "countIn: 0, events: []))"),
      GOLDEN_PREFIX(MatrixSequencer, kSequencer, "MatrixSequencer(sequences: [MatrixSequence(id: seq-1, "),
      GOLDEN(Row, kRow,
             "Row(id: 0, name: Intro, tempo: 120.0, timeSignature: TimeSignature(numerator: 3, denominator: "
             "4))"),
      GOLDEN(Row, R"({"id":"1","name":null,"tempo":null,"time_signature":null})",
             "Row(id: 1, name: null, tempo: null, timeSignature: null)"),
      GOLDEN_PREFIX(Slot, kSlot, "Slot(id: slot-0, row: 0, clipOld: null, clips: [Clip(id: clip-1, "),
      GOLDEN(Slot, R"({"id":"slot-1","row":1,"clip_old":null,"clips":null,"ignited":true})",
             "Slot(id: slot-1, row: 1, clipOld: null, clips: null, ignited: true)"),
      GOLDEN_PREFIX(Column, kColumn,
                    "Column(id: col-1, name: null, clipPlaySettings: ColumnClipPlaySettings("),
      GOLDEN_PREFIX(Matrix, kMatrix, "Matrix(columns: [Column(id: col-1, "),
      GOLDEN(ColumnAddress, R"({"index":4})", "ColumnAddress(index: 4)"),
      GOLDEN(RowAddress, R"({"index":0})", "RowAddress(index: 0)"),
      GOLDEN(SlotAddress, R"({"column_index":1,"row_index":2})", "SlotAddress(columnIndex: 1, rowIndex: 2)"),
  };
}

TEST(MatrixDocuments, GoldenRoundTripsAndTextForms) {
  // The four tables are built before the loop starts and live until it ends. They must have the
  // same type for the braced list to compile, so a new table has to return std::vector<Golden> as
  // well.
  for (const auto& table : {timingGoldens(), clipGoldens(), settingsGoldens(), matrixGoldens()})
    for (const auto& g : table) g.check(g);
}

TEST(MatrixDocuments, MatrixTextFormEndsWithSequencerAndForeignData) {
  const auto m = readJsonText<Matrix>(samples::kMatrix);
  // The Matrix row in the golden table checks no more than the beginning of the printed form; this
  // test looks at the middle and the end.
  const std::string text = toString(m);
  // Searches for the fragment because its position depends on the length of the columns printed
  // before it. The whole text goes into the failure message, since a failed search alone says
  // nothing about what differs.
  EXPECT_NE(
      text.find("transportSyncMode: TransportSyncMode.full, commonTempoRange: TempoRange(min: 60.0, max: "
                "200.0), activateSlotOnTrigger: true, clickVolume: 0.5, preRollBars: 2, colorPalette: "
                "ColorPalette(entries: [ColorPaletteEntry(color: [255, 0, 0])])"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("message: MatrixSequenceMessage.startScene"), std::string::npos);
  // Foreign data prints without quotes and keeps its keys in the order they were read, z before a.
  // The final parenthesis closes Matrix( itself, so this also pins unknownProps as the last
  // printed field.
  const std::string tail = "unknownProps: {z: [1, {deep: [true, null, 2.5]}], a: x})";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(MatrixDocuments, EnumTextForms) {
  // Enums have two spellings. toString gives the enum's name and the enumerator as the code writes
  // it, while jsonText gives the form used in documents, with a capital first letter: openEnd
  // becomes "OpenEnd".
  EXPECT_EQ(toString(TransportSyncMode::partial), "TransportSyncMode.partial");
  EXPECT_EQ(toString(RecordLengthMode::customLength), "RecordLengthMode.customLength");
  EXPECT_EQ(toString(MatrixSequenceMessage::stopSlot), "MatrixSequenceMessage.stopSlot");
  // One enum for the clip's source choice, under the name the app's enumeration list uses.
  EXPECT_EQ(toString(ActiveSource::frozen), "SourceOrigin.frozen");
  EXPECT_EQ(jsonText(SourceOrigin::frozen), "Frozen");
  EXPECT_EQ(jsonText(RecordLengthMode::openEnd), "OpenEnd");
}

// ---- named values ----

TEST(MatrixDocuments, DefaultMatrixSettingsAreTheDocumentedValues) {
  const MatrixSettings d = defaultMatrixSettings();
  EXPECT_EQ(toJsonText(d), samples::kDefaultMatrixSettings);
  // Reading the written defaults back must give the same value, so no default may be one that the
  // reader refuses.
  EXPECT_EQ(readJsonText<MatrixSettings>(toJsonText(d)), d);
  // Thirty reset flags, all false.
  EXPECT_EQ(d.clipRecordSettings.midiSettings.clipSettings.resetSettings, ClipMidiResetSettings{});
}

TEST(MatrixDocuments, EmptyMatrixIsTheDocumentedValue) {
  const Matrix m = emptyMatrix();
  EXPECT_EQ(toJsonText(m), samples::emptyMatrixJson());
  // Must stop the test on failure, because the next line dereferences the optional.
  ASSERT_TRUE(m.columns.has_value());
  EXPECT_TRUE(m.columns->empty());
  EXPECT_EQ(m.clipPlaySettings, defaultMatrixSettings().clipPlaySettings);
  EXPECT_EQ(m.clipRecordSettings, defaultMatrixSettings().clipRecordSettings);
  // A second call must give an equal matrix, so the value may not depend on state left by an
  // earlier call.
  EXPECT_EQ(emptyMatrix(), m);
}

TEST(MatrixDocuments, MatrixSettingsOfTakesOverAndFillsGaps) {
  const Matrix full = readJsonText<Matrix>(samples::kMatrix);
  // The settings fields are optional in a matrix but plain in MatrixSettings. Those that are
  // present are copied over, and this sample has the ones checked below, so no default should show
  // through here.
  const MatrixSettings s = matrixSettingsOf(full);
  EXPECT_EQ(s.transportSyncMode, TransportSyncMode::full);
  EXPECT_TRUE(s.activateSlotOnTrigger);
  EXPECT_EQ(s.preRollBars, 2);
  EXPECT_EQ(s.colorPalette, *full.colorPalette);
  EXPECT_EQ(s.clipRecordSettings, full.clipRecordSettings);
  EXPECT_EQ(s.contentQuantizationSettings, full.contentQuantizationSettings);

  // copyWith changes a copy and leaves `full` as it was, so `bare` differs from it in exactly
  // these two fields.
  const Matrix bare = copyWith(full, [](Matrix& m) {
    m.colorPalette = std::nullopt;
    m.preRollBars = std::nullopt;
  });
  const MatrixSettings filled = matrixSettingsOf(bare);
  // The sample matrix has 2 here, so a 4 can come from the defaults alone and not from a leftover
  // of the source.
  EXPECT_EQ(filled.preRollBars, 4);
  EXPECT_EQ(filled.colorPalette, ColorPalette{});
  // Ties the two named values together: the settings taken from the empty matrix must equal the
  // defaults, so a default changed in one place has to be changed in the other.
  EXPECT_EQ(matrixSettingsOf(emptyMatrix()), defaultMatrixSettings());
}

// ---- edge cases of the documents ----

TEST(MatrixDocuments, AbsentAndEmptyColumnListsDiffer) {
  auto withoutColumns = toJson(emptyMatrix());
  // Removes the key entirely, which is not the same input as an empty list. A missing key reads as
  // an absent optional.
  withoutColumns.erase("columns");
  const Matrix absent = fromJson<Matrix>(withoutColumns);
  EXPECT_FALSE(absent.columns.has_value());
  EXPECT_EQ(toJson(absent)["columns"], nullptr);
  EXPECT_EQ(toJson(absent).begin().key(), "columns");  // written in place, as null
  // Neither matrix has a column to show, yet they are different values. Code that treats an absent
  // list as an empty one would change the document when it writes it back.
  EXPECT_NE(absent, emptyMatrix());
}

TEST(MatrixDocuments, SlotFieldsRequiredAndOptional) {
  // `ignited` is missing here. A required field that isn't there is an error and isn't filled with
  // false; missing clips and clip_old, by contrast, read as absent.
  EXPECT_THROW(readJsonText<Slot>(R"({"id":"s","row":0})"), TypeMismatchError);
  const Slot bare = readJsonText<Slot>(R"({"id":"s","row":0,"ignited":false})");
  EXPECT_FALSE(bare.clips.has_value());
  EXPECT_FALSE(bare.clipOld.has_value());
  // A decimal point makes the number a double, and an integer field refuses it even though 2.0 is
  // whole. The other direction is allowed: the integer 120 is accepted for the tempo in the next
  // check.
  EXPECT_THROW(readJsonText<Slot>(R"({"id":"s","row":2.0,"ignited":false})"), TypeMismatchError);
  EXPECT_EQ(readJsonText<Row>(R"({"id":"r","tempo":120})").tempo, 120.0);
  // Input that was accepted in a looser form comes out in the full one: 120 becomes 120.0, and the
  // missing name and time signature are written as null. The value survives, the exact text
  // doesn't.
  EXPECT_EQ(toJsonText(readJsonText<Row>(R"({"id":"r","tempo":120})")),
            R"({"id":"r","name":null,"tempo":120.0,"time_signature":null})");
}

TEST(MatrixDocuments, ForeignDataSurvivesAndComparesDeeply) {
  const Matrix m = readJsonText<Matrix>(samples::kMatrix);
  const std::string written = toJsonText(m);
  // The foreign data in the sample has z before a. An exact match of the text means that the key
  // order is kept even for data the model doesn't know.
  EXPECT_EQ(written, samples::kMatrix);
  EXPECT_EQ(readJsonText<Matrix>(written), m);

  // The same foreign object with its keys in another order is equal and hashes alike.
  auto reordered = AnyJson::parse(samples::kMatrix);
  // Same members and nested values as in the sample, with a now before z.
  reordered["unknown_props"] = AnyJson::parse(R"({"a":"x","z":[1,{"deep":[true,null,2.5]}]})");
  const Matrix other = fromJson<Matrix>(reordered);
  EXPECT_EQ(other, m);
  // The hash must not depend on the key order. If it did, two equal matrices could land in
  // different buckets and a lookup in an unordered container would miss.
  EXPECT_EQ(hashValue(other), hashValue(m));
  // A different nested element is not equal.
  reordered["unknown_props"]["z"][1]["deep"][2] = 2.25;
  EXPECT_NE(fromJson<Matrix>(reordered), m);
}

TEST(MatrixDocuments, ClipSourcesAreNotCrossChecked) {
  auto clip = AnyJson::parse(samples::kClip);
  // The sample clip has a null frozen_source, so this makes the clip name a source it doesn't
  // have.
  clip["active_source"] = "Frozen";
  const Clip c = fromJson<Clip>(clip);
  EXPECT_EQ(c.activeSource, SourceOrigin::frozen);
  // Reading succeeds anyway, so code that follows activeSource has to check that the frozen source
  // is there before using it.
  EXPECT_FALSE(c.frozenSource.has_value());
}

TEST(MatrixDocuments, BeatTimeBaseWithIntegerDownbeat) {
  // Three looser forms in one input: "kind" comes first, audio_tempo is missing, and downbeat is
  // an integer where the field holds a double.
  const auto tb = readJsonText<ClipTimeBase>(
      R"({"kind":"Beat","time_signature":{"numerator":3,"denominator":4},"downbeat":0})");
  const auto* beat = std::get_if<ClipTimeBase::Beat>(&tb.variant);
  // get_if returns null when the variant holds another alternative, so the test must stop here
  // before `beat` is dereferenced.
  ASSERT_NE(beat, nullptr);
  EXPECT_FALSE(beat->value.audioTempo.has_value());
  EXPECT_EQ(beat->value.downbeat, 0.0);
  // All three are brought into the written form: a null audio_tempo at its place, downbeat as 0.0
  // and "kind" at the end.
  EXPECT_EQ(
      toJsonText(tb),
      R"({"audio_tempo":null,"time_signature":{"numerator":3,"denominator":4},"downbeat":0.0,"kind":"Beat"})");
}

TEST(MatrixDocuments, KindPositionInTheObjectDoesNotMatter) {
  // With "kind" in front or behind, the reader has to find it before it can decide which payload
  // the other fields belong to. The order isn't remembered, so both values write the same text.
  const auto a = readJsonText<Source>(R"({"kind":"File","path":"/x.wav"})");
  const auto b = readJsonText<Source>(R"({"path":"/x.wav","kind":"File"})");
  EXPECT_EQ(a, b);
  EXPECT_EQ(toJsonText(a), R"({"path":"/x.wav","kind":"File"})");
  EXPECT_EQ(toJsonText(b), toJsonText(a));
}

TEST(MatrixDocuments, EqualColoursInSeparateListsAreEqual) {
  // From outside in, the inner braces build the CustomColor choice, its CustomClipColor payload
  // and the list of numbers. The list is a separate object from the one read below, so equality
  // has to compare the contents.
  const ClipColor a{ClipColor::CustomColor{{{10, 20, 30}}}};
  const ClipColor b = readJsonText<ClipColor>(R"({"value":[10,20,30],"kind":"CustomColor"})");
  EXPECT_EQ(a, b);
  EXPECT_EQ(hashValue(a), hashValue(b));
  // The same three numbers in another order are another colour.
  EXPECT_NE(a, readJsonText<ClipColor>(R"({"value":[10,30,20],"kind":"CustomColor"})"));
}

TEST(MatrixDocuments, SameKindInDifferentUnionsAreDifferentTypes) {
  // Both reads get the identical text. The JSON doesn't carry the name of its union, so the type
  // asked for decides what is built, and asking for the wrong one here would not fail.
  const auto start = readJsonText<ClipPlayStartTiming>(R"({"kind":"Immediately"})");
  const auto stop = readJsonText<ClipPlayStopTiming>(R"({"kind":"Immediately"})");
  EXPECT_TRUE(std::holds_alternative<ClipPlayStartTiming::Immediately>(start.variant));
  EXPECT_TRUE(std::holds_alternative<ClipPlayStopTiming::Immediately>(stop.variant));
  // Checked when the test is compiled: if both names became aliases of one type, the build would
  // break instead of a run.
  static_assert(!std::is_same_v<decltype(start), decltype(stop)>);
  // The printed form starts with the name of the union, which is what tells the two apart in a
  // log: ClipPlayStartTiming.immediately() and ClipPlayStopTiming.immediately().
  EXPECT_NE(toString(start), toString(stop));
}

TEST(MatrixDocuments, QuantizedTimingsCompareByNumeratorAndDenominator) {
  const auto q = [](std::int64_t n, std::int64_t d) {
    return ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{n, d}}};
  };
  EXPECT_EQ(q(1, 4), q(1, 4));
  EXPECT_EQ(hashValue(q(1, 4)), hashValue(q(1, 4)));
  // 2/8 and 1/4 are the same fraction but not the same value. Nothing is reduced, so code that
  // wants to compare lengths has to do the arithmetic itself.
  EXPECT_NE(q(2, 8), q(1, 4));
  EXPECT_NE(q(1, 4), ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}});
}

TEST(MatrixDocuments, InheritIgnoresAValue) {
  // "Inherit" has no payload, so the extra "value" is skipped instead of being refused. It isn't
  // kept either: after a read and a write it is gone, unlike the foreign data of a matrix.
  const auto inherit = readJsonText<ClipPlayStartTimingOverrideAfterRecording>(
      R"({"value":{"kind":"Immediately"},"kind":"Inherit"})");
  EXPECT_TRUE(std::holds_alternative<ClipPlayStartTimingOverrideAfterRecording::Inherit>(inherit.variant));
  EXPECT_EQ(toJsonText(inherit), R"({"kind":"Inherit"})");
}

TEST(MatrixDocuments, ColumnStartTimingNullIsAbsentNotImmediately) {
  // The sample has a null start_timing.
  auto json = AnyJson::parse(samples::kColumnPlaySettings);
  const auto absent = fromJson<ColumnClipPlaySettings>(json);
  EXPECT_FALSE(absent.startTiming.has_value());
  EXPECT_EQ(toJson(absent)["start_timing"], nullptr);
  // Sets the timing explicitly to the choice that the matrix defaults use. The result must stay
  // different from the absent one, both as a value and in the JSON, or the column's own choice
  // would be lost on saving.
  const auto immediate = copyWith(absent, [](ColumnClipPlaySettings& s) {
    s.startTiming = ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}};
  });
  EXPECT_NE(immediate, absent);
  EXPECT_EQ(toJson(immediate)["start_timing"], AnyJson::parse(R"({"kind":"Immediately"})"));
}

TEST(MatrixDocuments, PaletteMustBePresentInMatrixSettings) {
  auto json = toJson(defaultMatrixSettings());
  // An empty palette is a valid palette; null in its place, tried next, is not.
  json["color_palette"]["entries"] = AnyJson::array();
  EXPECT_TRUE(fromJson<MatrixSettings>(json).colorPalette.entries.empty());
  json["color_palette"] = nullptr;
  EXPECT_THROW(fromJson<MatrixSettings>(json), TypeMismatchError);
  // Starts again from intact defaults. Without this the palette would still be null and the next
  // read would fail because of it, whatever happened to the missing pre_roll_bars.
  json = toJson(defaultMatrixSettings());
  json.erase("pre_roll_bars");
  // The reader doesn't fill gaps: a missing setting is an error here, while matrixSettingsOf
  // replaces the same gap in a matrix with the default of 4.
  EXPECT_THROW(fromJson<MatrixSettings>(json), TypeMismatchError);
}

TEST(MatrixDocuments, SequencerEdgeCases) {
  // active_sequence may be missing; it reads as absent and is written as null.
  const auto empty = readJsonText<MatrixSequencer>(R"({"sequences":[]})");
  EXPECT_TRUE(empty.sequences.empty());
  EXPECT_EQ(toJsonText(empty), R"({"sequences":[],"active_sequence":null})");
  // Zero is a valid distance, so two events may fall on the same pulse. A fraction such as 1.5 is
  // refused, not rounded.
  EXPECT_EQ(readJsonText<MatrixSequenceEvent>(R"({"pulse_diff":0,"message":"StartSlot"})").pulseDiff, 0);
  EXPECT_THROW(readJsonText<MatrixSequenceEvent>(R"({"pulse_diff":1.5,"message":"StartSlot"})"),
               TypeMismatchError);

  const std::string a = R"({"pulse_diff":1,"message":"StartSlot"})",
                    b = R"({"pulse_diff":2,"message":"StopSlot"})";
  // Splices the given events into an otherwise fixed sequence, so the comparisons below differ in
  // the events alone.
  const auto data = [](const std::string& events) {
    return readJsonText<MatrixSequenceData>(R"({"ppq":960,"count_in":0,"events":[)" + events + "]}");
  };
  EXPECT_EQ(data(a + "," + b), data(a + "," + b));
  // The same two events in the other order make different data: equality goes by position in the
  // list.
  EXPECT_NE(data(a + "," + b), data(b + "," + a));
}

TEST(MatrixDocuments, RenamingASequenceWritesNameThenCreatedAt) {
  // The input has created_at first. The written order comes from the class, not from the input, so
  // the name is in front again below.
  const auto info = readJsonText<MatrixSequenceInfo>(R"({"created_at":"t0","name":"Old"})");
  const auto renamed = copyWith(info, [](MatrixSequenceInfo& i) { i.name = "New"; });
  EXPECT_EQ(toJsonText(renamed), R"({"name":"New","created_at":"t0"})");
  EXPECT_EQ(info.name, "Old");  // the original is unchanged
}

TEST(MatrixDocuments, HashesSpreadOverDifferentDocuments) {
  std::unordered_set<Row> rows;
  // Sets the id and leaves the other fields at their defaults, so the rows differ in their id
  // alone.
  for (int i = 0; i < 100; ++i) rows.insert(Row{.id = std::to_string(i)});
  // Equal to the row already added for i = 5, though it is a separate object, so the set must
  // ignore it.
  rows.insert(Row{.id = "5"});
  // Adds up to 100 ids from "0" to "99" plus one duplicate. More than 100 would mean that equal
  // rows were not recognised, fewer that different rows were taken for equal.
  EXPECT_EQ(rows.size(), 100u);
}

}  // namespace
}  // namespace vornakit::model

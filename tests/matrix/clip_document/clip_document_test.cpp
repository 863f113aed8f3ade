// The clip document that SetClipData carries: every key written, in the host's order, absent values
// as null, reals as reals; and the field edits that build the changed copy the inspector sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "matrix/clip_edits.h"
#include "model/clip.h"
#include "model/json_io.h"

namespace vornakit::matrix {
namespace {

using model::Clip;

// Adjacent literals join into one text without spaces or line breaks. The comparisons are made on
// the exact text, so a blank added in any of these pieces would make them fail.
const std::string kNoResets =
    R"({"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,)"
    R"("on_damper_pedal_off":false})";
// Built from the constant above when the program starts. Constants in one file are initialised
// from top to bottom, so the order of these definitions matters.
const std::string kNoResetRange = R"({"left":)" + kNoResets + R"(,"right":)" + kNoResets + "}";
const std::string kNoResetSettings = R"({"interaction_reset_settings":)" + kNoResetRange +
                                     R"(,"section_reset_settings":)" + kNoResetRange +
                                     R"(,"source_reset_settings":)" + kNoResetRange + "}";
// The four modes and tempo without a value are spelled out as null, because a key is written even
// when there is nothing to say.
const std::string kAudioSettings =
    R"({"apply_source_fades":false,"time_stretch_mode":null,"resample_mode":null,"cache_behavior":null,)"
    R"("original_tempo":null})";

// The document of a clip built with defaults, with the parts that the cases change given.
std::string document(const std::string& name, const std::string& frozenAndActive, const std::string& volume,
                     const std::string& fixedSection, const std::string& pitchShift,
                     const std::string& channel) {
  // The arguments are pasted in as JSON text: a name brings its own quotes, and an absent value is
  // the word null. The frozenAndActive argument brings two whole members, keys included. Within an
  // object such as the source, "kind" follows the fields of its variant.
  return R"({"id":"c1","name":)" + name + R"(,"source":{"path":"/a.wav","kind":"File"},)" + frozenAndActive +
         R"(,"time_base":{"kind":"Time"},"start_timing":null,"stop_timing":null,"velocity_sensitivity":null,)"
         R"("looped":false,"volume":)" +
         volume +
         R"(,"color":{"kind":"PlayTrackColor"},)"
         R"("dynamic_section":{"start_pos":0.0,"length":null},"fixed_section":)" +
         fixedSection + R"(,"pitch_shift":)" + pitchShift + R"(,"audio_settings":)" + kAudioSettings +
         R"(,"midi_settings":{"destination_channel":)" + channel + R"(,"reset_settings":)" +
         kNoResetSettings + "}}";
}

// Kept as one piece because the frozen case replaces both members together.
const std::string kNormal = R"("frozen_source":null,"active_source":"Normal")";
const std::string kNoCut = R"({"start_pos":0.0,"length":null})";

// Has to agree with the fixed parts of document(): id c1, the file /a.wav, the time base and the
// track colour. A change in one needs the same change in the other.
Clip baseClip() {
  Clip clip;
  clip.id = "c1";
  clip.source.variant = model::Source::File{{"/a.wav"}, {}};
  clip.timeBase.variant = model::ClipTimeBase::Time{};
  clip.color.variant = model::ClipColor::PlayTrackColor{};
  return clip;
}

struct GoldenCase {
  const char* what;
  // Applied to a fresh base clip, so the cases do not affect each other.
  std::function<void(Clip&)> change;
  std::string json;
};

TEST(ClipDocument, WritesEveryKeyInOrderWithNullsAndReals) {
  const std::vector<GoldenCase> cases = {
      {"no name is null, a section without length has a null length, volume 0 is 0.0", [](Clip&) {},
       document("null", kNormal, "0.0", kNoCut, "0.0", "null")},
      {"whole-number reals stay reals",
       [](Clip& c) {
         c.name = "Kick";
         // Given as whole numbers but held as reals, so -6 is written as -6.0 and 12 as 12.0. The
         // channel below is an integer and stays 9.
         c.volume = -6;
         c.pitchShift = 12;
         c.fixedSection = {.startPos = 2, .length = 8};
         c.midiSettings.destinationChannel = 9;
       },
       document(R"("Kick")", kNormal, "-6.0", R"({"start_pos":2.0,"length":8.0})", "12.0", "9")},
      {"an empty name is a name, not null", [](Clip& c) { c.name = ""; },
       document(R"("")", kNormal, "0.0", kNoCut, "0.0", "null")},
      {"a frozen clip keeps its source beside the frozen one",
       [](Clip& c) {
         // The original source is left alone: the document then carries /a.wav and /a-frozen.wav
         // side by side, and the active source tells which one is in use.
         c.frozenSource = model::Source{model::Source::File{{"/a-frozen.wav"}, {}}};
         c.activeSource = model::SourceOrigin::frozen;
       },
       document("null", R"("frozen_source":{"path":"/a-frozen.wav","kind":"File"},"active_source":"Frozen")",
                "0.0", kNoCut, "0.0", "null")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clip clip = baseClip();
    c.change(clip);
    // The text and the dumped JSON value must be the same to the last character, key order
    // included.
    EXPECT_EQ(model::toJsonText(clip), c.json);
    EXPECT_EQ(model::toJson(clip).dump(), c.json);
    // And the host's reader of the same text gives the clip back.
    EXPECT_EQ(model::readJsonText<Clip>(c.json), clip);
  }
}

TEST(ClipDocument, HasExactlyTheSeventeenKeysInTheHostsOrder) {
  const std::vector<std::string> expected = {"id",
                                             "name",
                                             "source",
                                             "frozen_source",
                                             "active_source",
                                             "time_base",
                                             "start_timing",
                                             "stop_timing",
                                             "velocity_sensitivity",
                                             "looped",
                                             "volume",
                                             "color",
                                             "dynamic_section",
                                             "fixed_section",
                                             "pitch_shift",
                                             "audio_settings",
                                             "midi_settings"};
  // Many fields of the base clip have no value, yet their keys have to appear all the same.
  const auto json = model::toJson(baseClip());
  std::vector<std::string> keys;
  // The loop yields the keys in the order in which they are kept, so the comparison covers order
  // as well as presence.
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, expected);
}

TEST(ClipDocument, ReadingThenWritingKeepsKeysAndOrder) {
  // As the host writes a clip it has edited: a MIDI clip on the beat, quantized start, palette colour.
  const std::string host =
      R"({"id":"m7","name":"Bass","source":{"chunk":"HASDATA 1 960 QN\nE 0 90 24 60\n>","kind":"MidiChunk"},)"
      R"("frozen_source":null,"active_source":"Normal","time_base":{"audio_tempo":null,)"
      R"("time_signature":{"numerator":3,"denominator":4},"downbeat":1.0,"kind":"Beat"},)"
      R"("start_timing":{"numerator":1,"denominator":4,"kind":"Quantized"},"stop_timing":{"kind":"UntilEndOfClip"},)"
      R"("velocity_sensitivity":0.5,"looped":true,"volume":-3.5,"color":{"index":4,"kind":"PaletteColor"},)"
      R"("dynamic_section":{"start_pos":0.25,"length":4.0},"fixed_section":{"start_pos":0.0,"length":null},)"
      R"("pitch_shift":-0.5,"audio_settings":)" +
      kAudioSettings + R"(,"midi_settings":{"destination_channel":0,"reset_settings":)" + kNoResetSettings +
      "}}";
  // Compared as text, so a moved key or a changed number format would fail. In the raw literal, \n
  // is a backslash and an n, the JSON escape for a line break, and has to come back in that form.
  EXPECT_EQ(model::toJsonText(model::readJsonText<Clip>(host)), host);

  // A host that wrote whole numbers as integers gets them back as reals, under the same keys.
  auto integers = model::AnyJson::parse(host);
  // Stored as an integer, this would be dumped as 0. The 0.0 expected below shows that going
  // through Clip has made it a real.
  integers["volume"] = 0;
  integers["pitch_shift"] = 2;
  integers["dynamic_section"]["start_pos"] = 1;
  const auto written = model::toJson(model::fromJson<Clip>(integers));
  EXPECT_EQ(written["volume"].dump(), "0.0");
  EXPECT_EQ(written["pitch_shift"].dump(), "2.0");
  // Only the start was replaced, from 0.25 to 1; the length keeps its 4.0.
  EXPECT_EQ(written["dynamic_section"].dump(), R"({"start_pos":1.0,"length":4.0})");
  // Parsed afresh from the untouched text to get the original key order. Only the keys at the top
  // level are compared, since the values differ on purpose.
  auto expectedKeys = model::AnyJson::parse(host);
  std::vector<std::string> a, b;
  for (const auto& [key, value] : written.items()) a.push_back(key);
  for (const auto& [key, value] : expectedKeys.items()) b.push_back(key);
  EXPECT_EQ(a, b);
}

// The fields that the edits change start with values of their own, so both overwriting and
// clearing can be seen. Name, looping, volume and the dynamic section are set as well, to show up
// an edit that loses something else on the way.
Clip editedClip() {
  Clip clip = baseClip();
  clip.name = "Loop";
  clip.looped = true;
  clip.volume = -2;
  clip.fixedSection = {.startPos = 1.5, .length = 8};
  clip.dynamicSection = {.startPos = 0.5, .length = 2};
  clip.midiSettings.destinationChannel = 3;
  clip.midiSettings.resetSettings.sectionResetSettings.left.allNotesOff = true;
  return clip;
}

struct EditCase {
  const char* what;
  // Takes the clip as const and returns the result, so one original can serve all cases.
  std::function<Clip(const Clip&)> edit;
  std::function<void(Clip&)> expectedChange;  // applied to the original: the only difference
};

TEST(ClipEdits, ChangeOnlyTheirFieldAndCanSetItAbsent) {
  model::ClipMidiResetSettings resets;
  // A different flag from the one editedClip() sets. The edit has to replace the settings as a
  // whole: all_notes_off in the left section reset goes back to false rather than being merged
  // with the new flag.
  resets.sourceResetSettings.right.allSoundOff = true;
  const std::vector<EditCase> cases = {
      {"source-cut length", [](const Clip& c) { return withSourceCutLength(c, 4.0); },
       [](Clip& c) { c.fixedSection.length = 4.0; }},
      {"source-cut length set absent", [](const Clip& c) { return withSourceCutLength(c, std::nullopt); },
       [](Clip& c) { c.fixedSection.length.reset(); }},
      {"source-cut start", [](const Clip& c) { return withSourceCutStart(c, 0.25); },
       [](Clip& c) { c.fixedSection.startPos = 0.25; }},
      {"MIDI channel", [](const Clip& c) { return withMidiChannel(c, 15); },
       [](Clip& c) { c.midiSettings.destinationChannel = 15; }},
      {"MIDI channel set absent (original channels)",
       [](const Clip& c) { return withMidiChannel(c, std::nullopt); },
       [](Clip& c) { c.midiSettings.destinationChannel.reset(); }},
      {"MIDI reset behaviour", [resets](const Clip& c) { return withMidiResetSettings(c, resets); },
       [resets](Clip& c) { c.midiSettings.resetSettings = resets; }},
  };
  const Clip original = editedClip();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected clip starts as a copy of the original, so a field touched by mistake makes the
    // two differ.
    Clip expected = original;
    c.expectedChange(expected);
    const Clip edited = c.edit(original);
    EXPECT_EQ(edited, expected);
    // Guards against a case whose new value equals the old one, which would pass even if the edit
    // did nothing.
    EXPECT_NE(edited, original);
    EXPECT_EQ(model::toJsonText(edited), model::toJsonText(expected));
  }
  // Set absent is written as null, so the host clears the value rather than keeping its own.
  EXPECT_EQ(model::toJson(withSourceCutLength(original, std::nullopt))["fixed_section"].dump(),
            R"({"start_pos":1.5,"length":null})");
  // The channel was 3 before the edit. Looking it up by key and dumping it shows a written null,
  // not the old number.
  EXPECT_EQ(
      model::toJson(withMidiChannel(original, std::nullopt))["midi_settings"]["destination_channel"].dump(),
      "null");
}

}  // namespace
}  // namespace vornakit::matrix

// The settings writers value by value: the unions of timings, time base, stretch and resample modes
// and colours, the clip's parts that the inspector changes, and the matrix settings' member order.
#include <gtest/gtest.h>

#include "model/clip.h"
#include "model/json_io.h"
#include "model/matrix_settings.h"

namespace vornakit::model {
namespace {

// Turns a value of whatever type into the same pair of strings, its JSON text beside the text
// expected, so that values of unrelated types can stand in one table and one loop can compare them
// all.
template <class T>
std::pair<std::string, std::string> written(const T& value, std::string expected) {
  return {toJsonText(value), std::move(expected)};
}

// The comparison is on exact text, so member order, spacing and number form all count. The members
// of the chosen alternative come first and kind closes the object: Quantized{{3, 8}} gives
// numerator, denominator, then kind, while an alternative without members gives kind alone.
TEST(SettingsWriters, UnionsWriteTheirMembersThenKind) {
  // A union inside a union closes its own object first, so KeepingPitch holding ReaperMode{{3, 0}}
  // has the inner kind within mode and the outer kind after it. An absent tempo is written as null
  // and not left out, and whole doubles keep their fraction, as in 120.0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      written(ClipPlayStartTiming{ClipPlayStartTiming::Immediately{}}, R"({"kind":"Immediately"})"),
      written(ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{3, 8}}},
              R"({"numerator":3,"denominator":8,"kind":"Quantized"})"),
      written(ClipPlayStopTiming{ClipPlayStopTiming::LikeClipStartTiming{}},
              R"({"kind":"LikeClipStartTiming"})"),
      written(ClipPlayStopTiming{ClipPlayStopTiming::UntilEndOfClip{}}, R"({"kind":"UntilEndOfClip"})"),
      written(ClipPlayStopTiming{ClipPlayStopTiming::Immediately{}}, R"({"kind":"Immediately"})"),
      written(ClipPlayStopTiming{ClipPlayStopTiming::Quantized{{1, 1}}},
              R"({"numerator":1,"denominator":1,"kind":"Quantized"})"),
      written(ClipTimeBase{ClipTimeBase::Time{}}, R"({"kind":"Time"})"),
      written(
          ClipTimeBase{ClipTimeBase::Beat{{std::nullopt, {4, 4}, 0.0}}},
          R"({"audio_tempo":null,"time_signature":{"numerator":4,"denominator":4},"downbeat":0.0,"kind":"Beat"})"),
      written(
          ClipTimeBase{ClipTimeBase::Beat{{120.0, {7, 8}, 1.0}}},
          R"({"audio_tempo":120.0,"time_signature":{"numerator":7,"denominator":8},"downbeat":1.0,"kind":"Beat"})"),
      written(AudioTimeStretchMode{AudioTimeStretchMode::VariSpeed{}}, R"({"kind":"VariSpeed"})"),
      written(AudioTimeStretchMode{AudioTimeStretchMode::KeepingPitch{
                  {{VirtualTimeStretchMode::ReaperMode{{3, 0}}}}}},
              R"({"mode":{"mode":3,"sub_mode":0,"kind":"ReaperMode"},"kind":"KeepingPitch"})"),
      written(AudioTimeStretchMode{AudioTimeStretchMode::KeepingPitch{
                  {{VirtualTimeStretchMode::ProjectDefault{}}}}},
              R"({"mode":{"kind":"ProjectDefault"},"kind":"KeepingPitch"})"),
      written(VirtualResampleMode{VirtualResampleMode::ProjectDefault{}}, R"({"kind":"ProjectDefault"})"),
      written(VirtualResampleMode{VirtualResampleMode::ReaperMode{{7}}}, R"({"mode":7,"kind":"ReaperMode"})"),
      written(ClipColor{ClipColor::PlayTrackColor{}}, R"({"kind":"PlayTrackColor"})"),
      written(ClipColor{ClipColor::PaletteColor{{2}}}, R"({"index":2,"kind":"PaletteColor"})"),
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each differing pair with
  // both texts.
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(SettingsWriters, ClipPartsWriteEveryMemberInOrderWithNulls) {
  // The first and the last of the five flags are set and the others keep their defaults, which
  // lightText expects to be false.
  const MidiResetMessages light{.onNotesOff = true, .onDamperPedalOff = true};
  const std::string lightText =
      R"({"on_notes_off":true,"all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,"on_damper_pedal_off":true})";
  const std::string offText =
      R"({"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,"on_damper_pedal_off":false})";
  // The two sides differ on purpose: left has no flag set and right has two, so a writer that
  // swapped them would give another text. This string must stay in step with r below.
  const std::string range = R"({"left":)" + offText + R"(,"right":)" + lightText + "}";
  const MidiResetMessageRange r{.left = {}, .right = light};
  // Empty optionals appear as null, so a Section without a length still has its length member. The
  // filled ClipAudioSettings is initialised by position and therefore depends on the order in
  // which its members are declared, which is also the order expected in the text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      written(Section{.startPos = 1.5, .length = std::nullopt}, R"({"start_pos":1.5,"length":null})"),
      written(Section{.startPos = 0.0, .length = 4.0}, R"({"start_pos":0.0,"length":4.0})"),
      written(
          ClipAudioSettings{},
          R"({"apply_source_fades":false,"time_stretch_mode":null,"resample_mode":null,"cache_behavior":null,"original_tempo":null})"),
      written(
          ClipAudioSettings{true, AudioTimeStretchMode{AudioTimeStretchMode::VariSpeed{}},
                            VirtualResampleMode{VirtualResampleMode::ReaperMode{{0}}},
                            AudioCacheBehavior{AudioCacheBehavior::CacheInMemory{}}, 93.0},
          R"({"apply_source_fades":true,"time_stretch_mode":{"kind":"VariSpeed"},"resample_mode":{"mode":0,"kind":"ReaperMode"},"cache_behavior":{"kind":"CacheInMemory"},"original_tempo":93.0})"),
      written(ClipMidiSettings{.destinationChannel = 15, .resetSettings = {r, r, r}},
              R"({"destination_channel":15,"reset_settings":{"interaction_reset_settings":)" + range +
                  R"(,"section_reset_settings":)" + range + R"(,"source_reset_settings":)" + range + "}}"),
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Here the order of the keys is checked, so the JSON value must keep the order in which members
// were added. One that sorted its keys would start with activate_slot_on_trigger and fail the
// first comparison.
TEST(SettingsWriters, MatrixSettingsMembersInOrder) {
  const auto json = toJson(defaultMatrixSettings());
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"clip_play_settings", "clip_record_settings", "common_tempo_range",
                                      "color_palette", "content_quantization_settings",
                                      "activate_slot_on_trigger", "transport_sync_mode", "pre_roll_bars"}));
  // A generic lambda, since it takes the nested values that indexing json returns. It walks an
  // object in its own order and collects the keys.
  auto keysOf = [](const auto& object) {
    std::vector<std::string> out;
    for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
    return out;
  };
  EXPECT_EQ(keysOf(json["clip_play_settings"]),
            (std::vector<std::string>{"trigger_behavior", "start_timing", "stop_timing", "audio_settings",
                                      "velocity_sensitivity"}));
  EXPECT_EQ(keysOf(json["clip_record_settings"]),
            (std::vector<std::string>{"start_timing", "stop_timing", "length_mode",
                                      "allow_tempo_detection_recording", "custom_length", "play_start_timing",
                                      "play_stop_timing", "time_base", "looped", "midi_settings",
                                      "audio_settings"}));
  EXPECT_EQ(keysOf(json["clip_record_settings"]["midi_settings"]),
            (std::vector<std::string>{"record_mode", "detect_downbeat", "detect_input", "auto_quantize",
                                      "clip_settings"}));
  // These matrix-wide audio settings put resample_mode before time_stretch_mode, the reverse of
  // ClipAudioSettings in the test above, and have neither apply_source_fades nor original_tempo.
  // The two orders are separate and must not be unified.
  EXPECT_EQ(keysOf(json["clip_play_settings"]["audio_settings"]),
            (std::vector<std::string>{"resample_mode", "time_stretch_mode", "cache_behavior"}));
  // Comparing the dumped text tells a double from an integer: an integer zero would be dumped as
  // 0, yet compare equal to 0.0 as a JSON number.
  EXPECT_EQ(json["clip_play_settings"]["velocity_sensitivity"].dump(), "0.0");
  // The length mode is a plain string, unlike the timings, which are objects with a kind.
  EXPECT_EQ(json["clip_record_settings"]["length_mode"], "OpenEnd");
}

}  // namespace
}  // namespace vornakit::model

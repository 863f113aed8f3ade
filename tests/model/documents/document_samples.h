/*
 * Builds JSON texts by joining smaller ones: reset flags go into the MIDI settings of a clip, the
 * clip into a slot, the slot into a column, and the column, a row, default settings and a
 * sequencer into a whole matrix. Tests use them as input and as exact expected output, so a change
 * of white space, key order or number spelling can break a test even when the data stays equal.
 * Each constant has to stand below the ones it embeds, because they are initialised in this order.
 * Error cases also reach into them by JSON pointer.
 */
#pragma once
// Sample documents as the host writes them: compact, keys in declaration order, nulls written.

#include <string>

namespace vornakit::model::samples {

inline const std::string kNoResets =
    R"({"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,"on_damper_pedal_off":false})";
// On and off alternate, so code that mixes up two neighbouring flags gives a different text.
inline const std::string kSomeResets =
    R"({"on_notes_off":true,"all_notes_off":false,"all_sound_off":true,"reset_all_controllers":false,"on_damper_pedal_off":true})";
inline const std::string kNoResetRange = R"({"left":)" + kNoResets + R"(,"right":)" + kNoResets + "}";
// Only the left side has flags set, so a swap of left and right shows.
inline const std::string kSomeResetRange = R"({"left":)" + kSomeResets + R"(,"right":)" + kNoResets + "}";
inline const std::string kNoResetSettings = R"({"interaction_reset_settings":)" + kNoResetRange +
                                            R"(,"section_reset_settings":)" + kNoResetRange +
                                            R"(,"source_reset_settings":)" + kNoResetRange + "}";
// Only the interaction part has flags set. Were the three parts equal, a mix-up among them would
// pass unseen.
inline const std::string kSomeResetSettings = R"({"interaction_reset_settings":)" + kSomeResetRange +
                                              R"(,"section_reset_settings":)" + kNoResetRange +
                                              R"(,"source_reset_settings":)" + kNoResetRange + "}";
inline const std::string kClipMidiSettings =
    R"({"destination_channel":2,"reset_settings":)" + kSomeResetSettings + "}";

// Adjacent literals are joined before + is applied, so one long literal plus kClipMidiSettings
// makes the string. Real numbers carry a fraction (120.0) and integers do not (index 3), as the
// document writer spells them. Error cases replace source, color, active_source and the kind of
// time_base in this text.
inline const std::string kClip =
    R"({"id":"clip-1","name":"Kick","source":{"path":"/audio/kick.wav","kind":"File"},"frozen_source":null,)"
    R"("active_source":"Normal","time_base":{"audio_tempo":120.0,"time_signature":{"numerator":4,"denominator":4},)"
    R"("downbeat":0.0,"kind":"Beat"},"start_timing":null,"stop_timing":{"kind":"UntilEndOfClip"},)"
    R"("velocity_sensitivity":null,"looped":true,"volume":0.0,"color":{"index":3,"kind":"PaletteColor"},)"
    R"("dynamic_section":{"start_pos":0.0,"length":null},"fixed_section":{"start_pos":1.5,"length":8.0},)"
    R"("pitch_shift":-2.0,"audio_settings":{"apply_source_fades":true,"time_stretch_mode":null,"resample_mode":null,)"
    R"("cache_behavior":null,"original_tempo":null},"midi_settings":)" +
    kClipMidiSettings + "}";

inline const std::string kSlot =
    R"({"id":"slot-0","row":0,"clip_old":null,"clips":[)" + kClip + R"(],"ignited":false})";

// The audio settings have resample_mode before time_stretch_mode here, the other way round than in
// a clip. Key order belongs to each type, so such parts cannot be shared between them.
inline const std::string kColumnPlaySettings =
    R"({"follows_scene":true,"exclusive":true,"track":"{TRACK-GUID}","start_timing":null,)"
    R"("stop_timing":{"numerator":1,"denominator":1,"kind":"Quantized"},"trigger_behavior":null,)"
    R"("velocity_sensitivity":null,"audio_settings":{"resample_mode":null,"time_stretch_mode":null,"cache_behavior":null}})";
inline const std::string kColumnRecordSettings = R"({"origin":{"kind":"TrackInput"},"track":null})";
inline const std::string kColumn = R"({"id":"col-1","name":null,"clip_play_settings":)" +
                                   kColumnPlaySettings + R"(,"clip_record_settings":)" +
                                   kColumnRecordSettings + R"(,"slots":[)" + kSlot + "]}";
// No field is null, so a test can clear one and see that the others stay.
inline const std::string kRow =
    R"({"id":"0","name":"Intro","tempo":120.0,"time_signature":{"numerator":3,"denominator":4}})";

// The play and record settings of the default matrix settings.
inline const std::string kDefaultPlaySettings =
    R"({"trigger_behavior":{"kind":"TogglePlayStop"},"start_timing":{"kind":"Immediately"},)"
    R"("stop_timing":{"kind":"Immediately"},"audio_settings":{"resample_mode":{"kind":"ProjectDefault"},)"
    R"("time_stretch_mode":{"kind":"VariSpeed"},"cache_behavior":{"kind":"DirectFromDisk"}},"velocity_sensitivity":0.0})";
// After the reset settings the first closing brace ends clip_settings and the second
// midi_settings, which makes the audio_settings that follow a member of the outer object.
inline const std::string kDefaultRecordSettings =
    R"({"start_timing":{"kind":"Immediately"},"stop_timing":{"kind":"Immediately"},"length_mode":"OpenEnd",)"
    R"("allow_tempo_detection_recording":true,"custom_length":{"numerator":1,"denominator":1},)"
    R"("play_start_timing":{"kind":"Inherit"},"play_stop_timing":{"kind":"Inherit"},)"
    R"("time_base":{"kind":"DeriveFromRecordTiming"},"looped":false,"midi_settings":{"record_mode":{"kind":"Normal"},)"
    R"("detect_downbeat":false,"detect_input":false,"auto_quantize":false,"clip_settings":{"destination_channel":null,)"
    R"("reset_settings":)" +
    kNoResetSettings + R"(}},"audio_settings":{"detect_downbeat":false,"detect_input":false}})";

inline const std::string kSequencer =
    R"({"sequences":[{"id":"seq-1","info":{"name":"Take 1","created_at":"2026-12-31T09:00:00Z"},)"
    R"("data":{"ppq":960,"count_in":0,"events":[{"pulse_diff":0,"message":"StartScene"},)"
    R"({"pulse_diff":1920,"message":"StopMatrix"}]}}],"active_sequence":"seq-1"})";

// unknown_props has to stay last, because matrixWith in the differential test replaces the rest of
// the text after that key. Its own keys come as z and then a, so output with sorted keys would
// differ.
inline const std::string kMatrix =
    R"({"columns":[)" + kColumn + R"(],"rows":[)" + kRow + R"(],"clip_play_settings":)" +
    kDefaultPlaySettings + R"(,"clip_record_settings":)" + kDefaultRecordSettings +
    R"(,"transport_sync_mode":"Full","common_tempo_range":{"min":60.0,"max":200.0},"activate_slot_on_trigger":true,)"
    R"("click_volume":0.5,"pre_roll_bars":2,"color_palette":{"entries":[{"color":[255,0,0]}]},)"
    R"("content_quantization_settings":{"quantization":{"numerator":1,"denominator":16}},"sequencer":)" +
    kSequencer + R"(,"unknown_props":{"z":[1,{"deep":[true,null,2.5]}],"a":"x"}})";

// The members shared with the matrix stand partly in another order here, so neither text can be
// cut out of the other.
inline const std::string kDefaultMatrixSettings =
    R"({"clip_play_settings":)" + kDefaultPlaySettings + R"(,"clip_record_settings":)" +
    kDefaultRecordSettings +
    R"(,"common_tempo_range":{"min":60.0,"max":200.0},"color_palette":{"entries":[]},)"
    R"("content_quantization_settings":{"quantization":{"numerator":1,"denominator":16}},)"
    R"("activate_slot_on_trigger":false,"transport_sync_mode":"Partial","pre_roll_bars":4})";

// A matrix with no columns and eight rows. The row ids run from "0" to "7" and are strings, though
// they look like numbers.
inline std::string emptyMatrixJson() {
  std::string rows;
  for (int i = 0; i < 8; ++i) {
    if (i > 0) rows += ',';
    rows += R"({"id":")" + std::to_string(i) + R"(","name":null,"tempo":null,"time_signature":null})";
  }
  return R"({"columns":[],"rows":[)" + rows + R"(],"clip_play_settings":)" + kDefaultPlaySettings +
         R"(,"clip_record_settings":)" + kDefaultRecordSettings +
         R"(,"transport_sync_mode":"Partial","common_tempo_range":{"min":60.0,"max":200.0},)"
         R"("activate_slot_on_trigger":false,"click_volume":0.0,"pre_roll_bars":4,"color_palette":{"entries":[]},)"
         R"("content_quantization_settings":{"quantization":{"numerator":1,"denominator":16}},)"
         R"("sequencer":{"sequences":[],"active_sequence":null},"unknown_props":null})";
}

}  // namespace vornakit::model::samples

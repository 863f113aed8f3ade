/*
 * Stands in for the host side of a connection: it makes up a clip matrix, answers a client's calls
 * and streams play states, positions and levels through a TestHost. The content, either hand-made
 * or generated to a requested size, is fixed at construction, while play states, settings and the
 * clock change in a State guarded by one mutex. The constructor registers handlers that read or
 * change that State and push what changed back to the streams. Nothing moves by itself: tick() has
 * to be called repeatedly with the seconds passed, and it advances the clock and pushes the
 * continuous updates.
 */
#include "support/demo_host.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"
#include "model/peak_file_writer.h"

namespace vornakit::test {

namespace {

using Json = nlohmann::ordered_json;

// At 124 beats per minute and four beats per bar, a bar lasts 4 * 60 / 124 = 1.935 seconds. This
// is the starting tempo; the one in State can change later, while the tempo written into audio
// clips and the demo peak files stay at this value.
constexpr double kTempo = 124.0;
constexpr int kBeatsPerBar = 4;
constexpr double kSampleRate = 48000.0;

struct DemoTrack {
  std::string name;
  std::int32_t color;  // 0xRRGGBB
  bool midi;
};

// The id, name, source and colour go into the matrix JSON through clipJson(). The length in bars
// does not: just tick() and demoPeakFile() use it.
struct DemoClip {
  std::string id;
  std::string name;
  bool midi;
  std::string path;  // audio only
  // Holds a ready-made JSON object from kind(), paletteColor() or customColor(), so clipJson() can
  // insert it as it is.
  Json color;
  int bars;  // the loop length that the play positions follow
};

// What the demo shows: tracks (one per column), rows, the clips of each slot and the states the
// slots start in. Slots are numbered column by column.
struct DemoContent {
  std::vector<DemoTrack> tracks;
  std::vector<std::optional<std::string>> rowNames;
  // Indexed by slot(). An empty inner vector is an empty slot, and several clips in one slot form
  // a layered sound.
  std::vector<std::vector<DemoClip>> slotClips;
  std::vector<generated::SlotPlayState> initialStates;
  std::vector<bool> armedTracks;
  std::vector<bool> offlineClips;  // by slot: its audio clips' files are missing
  // Goes into each column's JSON and also decides in TriggerSlot whether starting a slot stops the
  // others in its column, so what the client reads and what the host does agree.
  bool exclusiveColumns = true;

  int columns() const { return static_cast<int>(tracks.size()); }
  int rows() const { return static_cast<int>(rowNames.size()); }
  // Maps a grid cell to its place in slotClips, initialStates, offlineClips and the play states of
  // State. With 16 rows, column 3 and row 3 give 3 * 16 + 3 = 51. It multiplies by the size of
  // rowNames, so rowNames must be filled before the first call and must not change length
  // afterwards. Neither argument is range-checked.
  std::size_t slot(int column, int row) const {
    return static_cast<std::size_t>(column) * rowNames.size() + static_cast<std::size_t>(row);
  }
  bool hasClip(int column, int row) const { return !slotClips[slot(column, row)].empty(); }
};

// Serves both as the palette sent to the client and as the track colours of generated content.
// paletteColor() refers to these entries by index, so reordering them recolours clips.
constexpr std::array<std::int32_t, 8> kPaletteColors{0xE0533D, 0xE8A33B, 0xE6D23A, 0x5DBB63,
                                                     0x2FB5B0, 0x3A7BD0, 0x8E5BD6, 0xD9487E};

// Declared ahead of its definition because demoClip() needs it first.
Json kind(const char* name);

Json paletteColor(int index) {
  return Json{{"index", index}, {"kind", "PaletteColor"}};
}

// The inner braces hold plain numbers rather than key and value pairs, so the JSON library makes
// an array of them, such as [255, 140, 0], while the outer pairs become an object.
Json customColor(int red, int green, int blue) {
  return Json{{"value", {red, green, blue}}, {"kind", "CustomColor"}};
}

std::string fileSlug(std::string_view name) {
  std::string slug;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold. "Drums A fill" becomes "drums-a-fill"; other characters pass
  // through.
  for (char c : name) slug += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return slug;
}

// Builds the id from one-based numbers, so column 3, row 3, index 1 gives "clip-4-4-2". These ids
// are unique across the grid, and GetClipDetail relies on that to find a clip. The audio path
// comes from the name alone, so two "Drums A" clips share one file path. MIDI clips get an empty
// path.
DemoClip demoClip(const DemoTrack& track, int column, int row, int index, std::string name, int bars) {
  DemoClip clip{.id = "clip-" + std::to_string(column + 1) + "-" + std::to_string(row + 1) + "-" +
                      std::to_string(index + 1),
                .name = name,
                .midi = track.midi,
                .path = track.midi ? std::string() : "/demo/audio/" + fileSlug(name) + ".wav",
                .color = kind("PlayTrackColor"),
                .bars = bars};
  return clip;
}

// Builds the hand-made song in steps whose order matters: names and sizes first, then one clip per
// named cell, then extra layers and colours, and last the play states, which depend on which slots
// ended up with clips.
DemoContent demoContent() {
  using Names = std::array<const char*, DemoHost::kRows>;
  // One column of the table below: the track, a loop length shared by its clips, and a clip name
  // per row, where nullptr leaves the slot empty.
  struct TrackSpec {
    DemoTrack track;
    int bars;
    Names clips;
  };
  // The order here fixes the column numbers that the code further down uses as literals: 0 is
  // Drums, 1 Percussion, 3 Keys, 5 Lead, 6 Vocals and 7 FX. Moving a track or a clip name means
  // checking those literals too.
  const std::array<TrackSpec, DemoHost::kColumns> specs{{
      {{"Drums", 0xE0533D, false},
       2,
       {"Drums intro", "Drums A", "Drums A fill", "Drums B", "Drums A", "Drums B", nullptr, "Drums break",
        "Drums build", "Drums drop", "Drums drop 2", nullptr, "Drums B", "Drums outro", nullptr, nullptr}},
      {{"Percussion", 0xE8A33B, false},
       1,
       {nullptr, "Shaker", "Shaker", "Congas", "Shaker", "Congas", "Tambourine", nullptr, "Snare roll",
        "Perc loop", "Perc loop", nullptr, "Congas", nullptr, nullptr, nullptr}},
      {{"Bass", 0x3A7BD0, true},
       4,
       {nullptr, "Bass 1", "Bass 1", "Bass 2", "Bass 1", "Bass 2", "Bass bridge", nullptr, "Bass build",
        "Bass drop", "Bass drop", nullptr, "Bass 2", "Bass outro", nullptr, nullptr}},
      {{"Keys", 0x5DBB63, true},
       4,
       {"Piano intro", "Keys verse", "Keys pre", "Rhodes chords", "Keys verse", "Keys chorus", "Keys bridge",
        "Piano solo", nullptr, "Stabs", "Stabs", nullptr, "Keys chorus", "Piano outro", nullptr, nullptr}},
      {{"Pad", 0x8E5BD6, true},
       8,
       {"Pad", "Pad", "Pad swell", "Pad wide", "Pad", "Pad wide", "Pad dark", "Pad dark", "Riser pad",
        nullptr, nullptr, "Pad", "Pad wide", "Pad", nullptr, nullptr}},
      {{"Lead", 0x2FB5B0, true},
       2,
       {nullptr, nullptr, "Arp", "Lead hook", "Arp", "Lead hook", "Lead solo", nullptr, "Arp up", "Lead drop",
        "Lead drop 2", nullptr, "Lead hook", nullptr, nullptr, nullptr}},
      {{"Vocals", 0xD9487E, false},
       8,
       {nullptr, "Vox verse 1", nullptr, "Vox chorus", "Vox verse 2", "Vox chorus", "Vox bridge", "Vox chops",
        nullptr, "Vox chops", "Vox chops", nullptr, "Vox chorus", "Vox outro", nullptr, nullptr}},
      {{"FX", 0x8A8F98, false},
       4,
       {"Vinyl noise", nullptr, "Riser", nullptr, nullptr, "Impact", "Reverse cymbal", nullptr, "Riser long",
        "Impact", "Impact", nullptr, nullptr, "Tape stop", nullptr, nullptr}},
  }};
  DemoContent content;
  // Must come before any use of slot(), which takes the row count from this list. The last two
  // rows have no name and reach the client as null.
  content.rowNames = {"Intro",       "Verse 1",   "Pre-chorus", "Chorus",    "Verse 2", "Chorus 2",
                      "Bridge",      "Breakdown", "Build-up",   "Drop",      "Drop 2",  "Interlude",
                      "Last chorus", "Outro",     std::nullopt, std::nullopt};
  content.slotClips.resize(DemoHost::kColumns * DemoHost::kRows);
  // Unknown is the state of a slot with nothing to report; slotStates() leaves such slots out of
  // its reply.
  content.initialStates.resize(content.slotClips.size(), generated::SLOT_PLAY_STATE_UNKNOWN);
  content.offlineClips.resize(content.slotClips.size(), false);
  for (int column = 0; column < DemoHost::kColumns; ++column) {
    const TrackSpec& spec = specs[column];
    content.tracks.push_back(spec.track);
    for (int row = 0; row < DemoHost::kRows; ++row) {
      if (!spec.clips[row]) continue;
      content.slotClips[content.slot(column, row)].push_back(
          demoClip(spec.track, column, row, 0, spec.clips[row], spec.bars));
    }
  }
  // Uses at(), so colouring a slot that holds no clip, or a layer that does not exist, throws
  // instead of writing out of bounds.
  auto clipAt = [&](int column, int row, std::size_t index = 0) -> DemoClip& {
    return content.slotClips[content.slot(column, row)].at(index);
  };
  // One slot with a layered sound: its clips play together.
  auto& layered = content.slotClips[content.slot(3, 3)];
  // Joins "Rhodes chords", which the table put at index 0. The 8-bar strings loop over two rounds
  // of the 4-bar clips, so the positions of clips within one slot drift apart and meet again.
  layered.push_back(demoClip(content.tracks[3], 3, 3, 1, "Rhodes high", 4));
  layered.push_back(demoClip(content.tracks[3], 3, 3, 2, "Strings", 8));
  // Index 2 is the strings clip, so this has to follow the two push_back calls above.
  clipAt(3, 3, 2).color = paletteColor(6);
  // Clips coloured by hand, from the palette or freely.
  for (int row : {0, 2, 5, 6, 8, 9, 10, 13})
    if (content.hasClip(7, row))
      clipAt(7, row).color = paletteColor(row % static_cast<int>(kPaletteColors.size()));
  clipAt(6, 7).color = customColor(255, 140, 0);
  clipAt(6, 9).color = customColor(255, 140, 0);
  clipAt(3, 7).color = customColor(240, 240, 232);
  clipAt(0, 7).color = paletteColor(2);

  // Sets each filled slot to stopped. It has to run before the single states below, which it would
  // otherwise overwrite, and after all clips are in place.
  for (std::size_t slot = 0; slot < content.slotClips.size(); ++slot)
    if (!content.slotClips[slot].empty()) content.initialStates[slot] = generated::SLOT_PLAY_STATE_STOPPED;
  // The verse plays, the arp waits for the next bar, a vocal take is being recorded into an empty slot.
  for (int column : {0, 2, 3, 4})
    content.initialStates[content.slot(column, 1)] = generated::SLOT_PLAY_STATE_PLAYING;
  content.initialStates[content.slot(5, 2)] = generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START;
  // This slot has no clip, so the loop above left it unknown. Giving it a state makes slotStates()
  // report it and tick() send a position for it.
  content.initialStates[content.slot(6, 2)] = generated::SLOT_PLAY_STATE_RECORDING;
  content.armedTracks.resize(DemoHost::kColumns, false);
  // Column 6 is the vocal track, the same one that records above.
  content.armedTracks[6] = true;
  // The tambourine's file was moved away.
  content.offlineClips[content.slot(1, 6)] = true;
  return content;
}

// Generates a grid of any size for load tests: every fourth row holds one clip per column, the
// rows between stay empty, and the first load.playing filled slots start out playing.
DemoContent loadContent(const DemoLoad& load) {
  constexpr std::array<const char*, 8> kNames{"Drums", "Bass", "Keys", "Pad", "Lead", "Vocals", "Perc", "FX"};
  DemoContent content;
  // Without exclusivity several slots of one column may play at once, which a high playing count
  // needs once it exceeds the number of columns.
  content.exclusiveColumns = false;
  for (int row = 0; row < load.rows; ++row) content.rowNames.push_back("Scene " + std::to_string(row + 1));
  for (int column = 0; column < load.columns; ++column) {
    // Picks both the name and the colour, so the name list and the palette must keep the same
    // length of eight. Column 9 gives look 1 and the track name "Bass 2".
    const std::size_t look = static_cast<std::size_t>(column) % kNames.size();
    // Looks 1 to 4, which are Bass, Keys, Pad and Lead, become MIDI tracks; the other four are
    // audio.
    content.tracks.push_back(DemoTrack{std::string(kNames[look]) + " " + std::to_string(column / 8 + 1),
                                       kPaletteColors[look], look >= 1 && look <= 4});
  }
  // The factors are widened before multiplying, so a large grid does not overflow int.
  content.slotClips.resize(static_cast<std::size_t>(load.columns) * static_cast<std::size_t>(load.rows));
  content.initialStates.resize(content.slotClips.size(), generated::SLOT_PLAY_STATE_UNKNOWN);
  content.offlineClips.resize(content.slotClips.size(), false);
  content.armedTracks.resize(content.tracks.size(), false);
  for (int column = 0; column < load.columns; ++column) {
    const DemoTrack& track = content.tracks[column];
    for (int row = 0; row < load.rows; row += 4) {
      // The loop length cycles through 1, 2, 4 and 8 bars: rows 0, 4, 8 and 12 shift by 0 to 3,
      // and row 16 starts again at 1. The number in the name counts filled rows, so row 8 on track
      // "Bass 1" is called "Bass 1 3".
      DemoClip clip =
          demoClip(track, column, row, 0, track.name + " " + std::to_string(row / 4 + 1), 1 << (row / 4 % 4));
      // Colours every fourth clip from the palette: row 8 takes entry 0, row 24 entry 1, row 40
      // entry 2. The others keep the track's colour.
      if (row % 16 == 8) clip.color = paletteColor(row / 16 % static_cast<int>(kPaletteColors.size()));
      content.slotClips[content.slot(column, row)].push_back(std::move(clip));
      content.initialStates[content.slot(column, row)] = generated::SLOT_PLAY_STATE_STOPPED;
    }
  }
  // Row by row through the rows that hold clips.
  for (int i = 0; i < load.playing; ++i) {
    const int row = 4 * (i / load.columns);
    if (row >= load.rows) break;
    content.initialStates[content.slot(i % load.columns, row)] = generated::SLOT_PLAY_STATE_PLAYING;
  }
  return content;
}

// Without a load the hand-made song is used. State and matrixJson() both come through here, so the
// same load gives the same matrix text in both.
DemoContent contentFor(const std::optional<DemoLoad>& load) {
  return load ? loadContent(*load) : demoContent();
}

// Columns in the matrix JSON, the track updates and the track list all name a track through this
// function, and the client can match them just because the ids are equal. Column 0 is "track-1".
std::string trackId(int column) {
  return "track-" + std::to_string(column + 1);
}

Json kind(const char* name) {
  return Json{{"kind", name}};
}

Json quantized(int numerator, int denominator) {
  return Json{{"numerator", numerator}, {"denominator", denominator}, {"kind", "Quantized"}};
}

Json resetMessages() {
  return Json{{"on_notes_off", false},
              {"all_notes_off", false},
              {"all_sound_off", false},
              {"reset_all_controllers", false},
              {"on_damper_pedal_off", false}};
}

// The same settings object stands in each clip and in the matrix's record settings. All reset
// flags are off at both ends of all three ranges.
Json clipMidiSettings() {
  const Json range{{"left", resetMessages()}, {"right", resetMessages()}};
  return Json{{"destination_channel", nullptr},
              {"reset_settings",
               {{"interaction_reset_settings", range},
                {"section_reset_settings", range},
                {"source_reset_settings", range}}}};
}

// Settings for the whole matrix. Columns and clips carry null under the timing, velocity and audio
// keys, so this is where actual values stand.
Json clipPlaySettings() {
  return Json{{"trigger_behavior", kind("TogglePlayStop")},
              {"start_timing", quantized(1, 1)},
              {"stop_timing", kind("LikeClipStartTiming")},
              {"audio_settings",
               {{"resample_mode", kind("ProjectDefault")},
                {"time_stretch_mode", kind("VariSpeed")},
                {"cache_behavior", kind("DirectFromDisk")}}},
              {"velocity_sensitivity", 0.0}};
}

Json clipRecordSettings() {
  return Json{{"start_timing", kind("LikeClipPlayStartTiming")},
              {"stop_timing", kind("LikeClipRecordStartTiming")},
              {"length_mode", "OpenEnd"},
              {"allow_tempo_detection_recording", true},
              {"custom_length", {{"numerator", 1}, {"denominator", 1}}},
              {"play_start_timing", kind("Inherit")},
              {"play_stop_timing", kind("Inherit")},
              {"time_base", kind("DeriveFromRecordTiming")},
              {"looped", true},
              {"midi_settings",
               {{"record_mode", kind("Normal")},
                {"detect_downbeat", false},
                {"detect_input", false},
                {"auto_quantize", false},
                {"clip_settings", clipMidiSettings()}}},
              {"audio_settings", {{"detect_downbeat", false}, {"detect_input", false}}}};
}

// Splits each 0xRRGGBB value into three numbers from 0 to 255; 0xE0533D becomes [224, 83, 61]. The
// order is that of kPaletteColors, so the indexes in paletteColor() fit these entries.
Json colorPalette() {
  Json entries = Json::array();
  for (std::int32_t rgb : kPaletteColors) {
    entries.push_back({{"color", {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF}}});
  }
  return Json{{"entries", entries}};
}

// Writes one clip as the client loads it. Every MIDI clip carries the same short chunk whatever
// its name or length, and audio clips refer to their file by path.
Json clipJson(const DemoClip& clip) {
  Json source =
      clip.midi ? Json{{"chunk", "HASDATA 1 960 QN\nE 0 90 30 60\nE 480 80 30 00\n"}, {"kind", "MidiChunk"}}
                : Json{{"path", clip.path}, {"kind", "File"}};
  return Json{{"id", clip.id},
              {"name", clip.name},
              {"source", source},
              {"frozen_source", nullptr},
              {"active_source", "Normal"},
              {"time_base",
               {{"audio_tempo", clip.midi ? Json(nullptr) : Json(kTempo)},
                {"time_signature", {{"numerator", kBeatsPerBar}, {"denominator", 4}}},
                {"downbeat", 0.0},
                {"kind", "Beat"}}},
              {"start_timing", nullptr},
              {"stop_timing", nullptr},
              {"velocity_sensitivity", nullptr},
              {"looped", true},
              {"volume", 0.0},
              {"color", clip.color},
              {"dynamic_section", {{"start_pos", 0.0}, {"length", nullptr}}},
              {"fixed_section", {{"start_pos", 0.0}, {"length", nullptr}}},
              {"pitch_shift", 0.0},
              {"audio_settings",
               {{"apply_source_fades", true},
                {"time_stretch_mode", nullptr},
                {"resample_mode", nullptr},
                {"cache_behavior", nullptr},
                {"original_tempo", nullptr}}},
              {"midi_settings", clipMidiSettings()}};
}

// An empty slot is still written, with an empty clips array, so a column always lists all rows.
// Slot ids count from zero here, while clip, column and track ids count from one.
Json slotJson(const DemoContent& content, int column, int row) {
  Json clips = Json::array();
  for (const DemoClip& clip : content.slotClips[content.slot(column, row)]) clips.push_back(clipJson(clip));
  return Json{{"id", "slot-" + std::to_string(column) + "-" + std::to_string(row)},
              {"row", row},
              {"clip_old", nullptr},
              {"clips", clips},
              {"ignited", false}};
}

Json columnJson(const DemoContent& content, int column) {
  Json slots = Json::array();
  for (int row = 0; row < content.rows(); ++row) slots.push_back(slotJson(content, column, row));
  return Json{{"id", "column-" + std::to_string(column + 1)},
              {"name", nullptr},
              {"clip_play_settings",
               {{"follows_scene", true},
                {"exclusive", content.exclusiveColumns},
                {"track", trackId(column)},
                {"start_timing", nullptr},
                {"stop_timing", nullptr},
                {"trigger_behavior", nullptr},
                {"velocity_sensitivity", nullptr},
                {"audio_settings",
                 {{"resample_mode", nullptr}, {"time_stretch_mode", nullptr}, {"cache_behavior", nullptr}}}}},
              {"clip_record_settings", {{"origin", kind("TrackInput")}, {"track", nullptr}}},
              {"slots", slots}};
}

// The id is the zero-based row number as text. A row without a name is written with null, not with
// an empty string.
Json rowJson(const DemoContent& content, int row) {
  const auto& name = content.rowNames[static_cast<std::size_t>(row)];
  return Json{{"id", std::to_string(row)},
              {"name", name ? Json(*name) : Json(nullptr)},
              {"tempo", nullptr},
              {"time_signature", nullptr}};
}

Json sequencerJson() {
  return Json{{"sequences", Json::array()}, {"active_sequence", nullptr}};
}

// Puts the whole matrix together as compact text. Several keys here appear again with the same
// values in DemoHost::matrixSettingsJson(), and the matrix stream sends both texts, so a changed
// setting has to be changed in both places.
std::string matrixJsonOf(const DemoContent& content) {
  Json columns = Json::array();
  Json rows = Json::array();
  for (int column = 0; column < content.columns(); ++column) columns.push_back(columnJson(content, column));
  for (int row = 0; row < content.rows(); ++row) rows.push_back(rowJson(content, row));
  return Json{{"columns", columns},
              {"rows", rows},
              {"clip_play_settings", clipPlaySettings()},
              {"clip_record_settings", clipRecordSettings()},
              {"transport_sync_mode", "Partial"},
              {"common_tempo_range", {{"min", 60.0}, {"max", 200.0}}},
              {"activate_slot_on_trigger", false},
              {"click_volume", 0.5},
              {"pre_roll_bars", 4},
              {"color_palette", colorPalette()},
              {"content_quantization_settings", {{"quantization", {{"numerator", 1}, {"denominator", 16}}}}},
              {"sequencer", sequencerJson()},
              {"unknown_props", nullptr}}
      .dump();
}

template <typename Message>
std::vector<std::string> one(const Message& message) {
  return {message.SerializeAsString()};
}

// Answers `method` with `handler` applied to the decoded request; a request that does not decode is refused.
template <typename Request, typename Handler>
void answerWith(TestHost& host, std::string_view method, Handler handler) {
  // Request cannot be deduced from the handler, so callers name it in angle brackets. Both return
  // statements must have the same type for the lambda to compile, which means a handler has to
  // return exactly Answer on all its paths.
  host.setAnswerHandler(method, [handler = std::move(handler)](const std::string& bytes) {
    Request request;
    if (!request.ParseFromString(bytes)) return Answer::status(3, "request does not parse");
    return handler(request);
  });
}

}  // namespace

// Builds the content afresh on each call and needs no DemoHost, so a test can compare this text
// with what the matrix stream delivered.
std::string DemoHost::matrixJson(const std::optional<DemoLoad>& load) {
  return matrixJsonOf(contentFor(load));
}

// The settings part of matrixJsonOf() as a text of its own; the two lists must keep equal values.
std::string DemoHost::matrixSettingsJson() {
  return Json{{"clip_play_settings", clipPlaySettings()},
              {"clip_record_settings", clipRecordSettings()},
              {"common_tempo_range", {{"min", 60.0}, {"max", 200.0}}},
              {"color_palette", colorPalette()},
              {"content_quantization_settings", {{"quantization", {{"numerator", 1}, {"denominator", 16}}}}},
              {"activate_slot_on_trigger", false},
              {"transport_sync_mode", "Partial"},
              {"pre_roll_bars", 4}}
      .dump();
}

std::string DemoHost::instanceSettingsJson(bool globalControlEnabled) {
  return Json{{"control", {{"global_control_enabled", globalControlEnabled}}}}.dump();
}

std::string DemoHost::engineSettingsJson() {
  return Json{{"tempo_latency", kind("Auto")}}.dump();
}

// Everything the handlers and tick() share. It is held by shared pointer, and each handler that
// needs it keeps its own copy, so it lives as long as the last of them.
struct DemoHost::State {
  // Guards the members that change. The content and the matrix text are const after construction
  // and may be read without it, as GetClipDetail and TriggerSlot do. The mutex is not recursive,
  // so nothing that locks it may be called while it is held.
  std::mutex mutex;
  // Members are initialised in the order they are declared, so content has to stay the first of
  // these four: the matrix text and play states are made from it, and startedAt takes its size
  // from the play states. The initialisers say this->content because the plain name means the
  // parameter, which has already been moved from.
  explicit State(DemoContent content)
      : content(std::move(content)),
        matrixText(matrixJsonOf(this->content)),
        playStates(this->content.initialStates),
        startedAt(playStates.size(), 0.0) {}

  const DemoContent content;
  // Made once: a large matrix takes a while to write, and every new matrix stream sends it.
  const std::string matrixText;
  // Changed by SetMatrixTempo. It sets the bar length in tick(), so loops run longer or shorter,
  // but the matrix text and the peak files keep kTempo.
  double tempo = kTempo;
  bool clickEnabled = false;
  // A client's slot and clip streams may deliver before its matrix stream, which replaces the grid
  // they went to: their first replies are repeated a moment after a client opens them.
  std::optional<std::chrono::steady_clock::time_point> repeatSlotStatesAt;
  // Settings are kept as the text the client last sent, without looking into them.
  std::string instanceSettings = instanceSettingsJson(false);
  std::string engineSettings = engineSettingsJson();
  std::string appSettings = "{}";
  std::map<std::string, std::string> customInstanceData;
  // Keyed by unit id and compartment number, such as "0/1". The value is the text last saved under
  // the custom key "companion".
  std::map<std::string, std::string> compartmentData;
  // By slot; what each slot plays, and the clock time at which it started.
  std::vector<generated::SlotPlayState> playStates;
  // Measured in seconds on the position clock below, not in wall time. It starts at zero, so slots
  // that play from the beginning count from the start of the clock.
  std::vector<double> startedAt;
  // Seconds of play so far. It advances in tick() while at least one slot is active and stands
  // still otherwise.
  double position = 0.0;
};

namespace {

// Reports every slot that has a state, which includes the empty one being recorded into. The play
// states are passed by reference from State, so the caller must hold its mutex.
generated::GetOccasionalSlotUpdatesReply slotStates(const DemoContent& content,
                                                   const std::vector<generated::SlotPlayState>& playStates) {
  generated::GetOccasionalSlotUpdatesReply reply;
  for (int column = 0; column < content.columns(); ++column) {
    for (int row = 0; row < content.rows(); ++row) {
      const generated::SlotPlayState playState = playStates[content.slot(column, row)];
      if (playState == generated::SLOT_PLAY_STATE_UNKNOWN) continue;
      generated::QualifiedOccasionalSlotUpdate* update = reply.add_slotupdates();
      update->mutable_slotaddress()->set_columnindex(column);
      update->mutable_slotaddress()->set_rowindex(row);
      update->set_playstate(playState);
    }
  }
  return reply;
}

// Each kind of information goes into a global update entry of its own: the instance, the
// arrangement state, the MIDI inputs, the MIDI outputs and the audio inputs. Nothing here depends
// on State, so no lock is needed.
generated::GetOccasionalGlobalUpdatesReply globalUpdates() {
  generated::GetOccasionalGlobalUpdatesReply reply;
  generated::VornakitInstance* instance = reply.add_globalupdates()->mutable_instances()->add_instances();
  instance->mutable_data()->set_id(DemoHost::kInstanceId);
  instance->mutable_data()->set_key("demo");
  instance->mutable_data()->add_tags("demo");
  generated::FxLocationInfo* fx = instance->mutable_fx();
  fx->set_id("{DEMO-FX}");
  fx->set_index(0);
  fx->set_name("Vornakit (demo)");
  generated::TrackLocationInfo* track = fx->mutable_fxchain()->mutable_trackfx()->mutable_track();
  // An id that trackId() never makes, so the instance does not appear to sit on one of the column
  // tracks.
  track->set_id("track-master");
  track->set_name("Demo");
  track->mutable_project()->set_path("/tmp/vornakit-demo/demo.rpp");
  reply.add_globalupdates()->set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_STOPPED);
  generated::MidiInputDevices* inputs = reply.add_globalupdates()->mutable_midiinputdevices();
  generated::MidiInputDevice* keyboard = inputs->add_devices();
  keyboard->set_id(0);
  keyboard->set_name("Demo keyboard");
  keyboard->set_status(generated::MIDI_DEVICE_STATUS_CONNECTED);
  generated::MidiOutputDevices* outputs = reply.add_globalupdates()->mutable_midioutputdevices();
  generated::MidiOutputDevice* synth = outputs->add_devices();
  synth->set_id(0);
  synth->set_name("Demo synth");
  synth->set_status(generated::MIDI_DEVICE_STATUS_CONNECTED);
  generated::AudioInputChannels* channels = reply.add_globalupdates()->mutable_audioinputchannels();
  for (std::uint32_t i = 0; i < 4; ++i) {
    generated::AudioInputChannel* channel = channels->add_channels();
    channel->set_index(i);
    channel->set_name("Input " + std::to_string(i + 1));
  }
  return reply;
}

// Gives each track one qualified update with a separate entry per property. It reads just the
// constant content, so it can run without the mutex.
generated::GetOccasionalTrackUpdatesReply trackUpdates(const DemoContent& content) {
  generated::GetOccasionalTrackUpdatesReply reply;
  for (int column = 0; column < content.columns(); ++column) {
    const DemoTrack& demoTrack = content.tracks[static_cast<std::size_t>(column)];
    generated::QualifiedOccasionalTrackUpdate* track = reply.add_trackupdates();
    track->set_trackid(trackId(column));
    track->add_trackupdates()->set_name(demoTrack.name);
    track->add_trackupdates()->mutable_color()->set_color(demoTrack.color);
    if (demoTrack.midi) {
      // Calling the mutable accessor is enough: protobuf creates the empty submessage and marks it
      // as present, which tells a MIDI input from the stereo one below.
      track->add_trackupdates()->mutable_input()->mutable_midi();
    } else {
      track->add_trackupdates()->mutable_input()->set_stereo(0);
    }
    track->add_trackupdates()->set_armed(content.armedTracks[static_cast<std::size_t>(column)]);
    track->add_trackupdates()->set_inputmonitoring(generated::TRACK_INPUT_MONITORING_AUTO);
    track->add_trackupdates()->set_mute(false);
    track->add_trackupdates()->set_solo(false);
    track->add_trackupdates()->set_volume(0.0);
    track->add_trackupdates()->set_pan(0.0);
  }
  return reply;
}

// Sends one update per clip, so a layered slot gives several that differ in the clip index. Empty
// slots give none. It depends on the constant content alone.
generated::GetOccasionalClipUpdatesReply clipUpdates(const DemoContent& content) {
  generated::GetOccasionalClipUpdatesReply reply;
  for (int column = 0; column < content.columns(); ++column) {
    for (int row = 0; row < content.rows(); ++row) {
      const std::size_t slot = content.slot(column, row);
      const auto& clips = content.slotClips[slot];
      for (std::size_t index = 0; index < clips.size(); ++index) {
        generated::QualifiedOccasionalClipUpdate* update = reply.add_clipupdates();
        update->mutable_clipaddress()->mutable_slotaddress()->set_columnindex(column);
        update->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(row);
        update->mutable_clipaddress()->set_clipindex(index);
        if (clips[index].midi) {
          update->mutable_contentinfo()->mutable_midi()->set_quantized(false);
        } else {
          // The offline mark belongs to the slot, so all audio clips in it go offline together;
          // MIDI clips have no such flag.
          update->mutable_contentinfo()->mutable_audio()->set_online(!content.offlineClips[slot]);
        }
      }
    }
  }
  return reply;
}

// A waiting slot counts as active because its count-in has to keep moving. When no slot is active,
// tick() stops the clock.
bool isActive(generated::SlotPlayState state) {
  return state == generated::SLOT_PLAY_STATE_PLAYING ||
         state == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START ||
         state == generated::SLOT_PLAY_STATE_RECORDING;
}

// A level that moves like music does, different for each slot.
double demoPeak(double position, std::size_t slot) {
  // The sine is shifted into 0 to 2, so the level stays between 0.3 and 0.8. The slot number
  // shifts the phase, so neighbouring slots do not rise and fall together.
  return 0.3 + 0.25 * (1.0 + std::sin(position * 9.0 + static_cast<double>(slot) * 1.7));
}

// Fills one clip position. The seconds are passed on as given, while the proportion and frames
// wrap at the loop length: 5 seconds in a 4-second loop give 0.25 and 48000 frames. Negative
// seconds mean a count-in, for which the proportion and frames stay at zero. The length must be
// above zero, or fmod has no result.
void setClipPosition(generated::ContinuousClipUpdate& clip, double seconds, double lengthSeconds,
                     double peak) {
  clip.set_positioninseconds(seconds);
  clip.set_proportionalposition(seconds <= 0.0 ? 0.0 : std::fmod(seconds, lengthSeconds) / lengthSeconds);
  const auto frames =
      static_cast<std::int64_t>(std::fmod(std::max(seconds, 0.0), lengthSeconds) * kSampleRate);
  clip.set_sourcepositioninframes(frames);
  clip.set_hypotheticalsourcepositioninframes(frames);
  clip.set_peak(peak);
}

// The peak file of a demo audio clip over its loop at the demo's tempo: a hit on every eighth that
// rings and fades, louder on the beat, at three resolutions.
std::string demoPeakFile(const DemoClip& clip) {
  // Uses the fixed kTempo and not the current tempo, so a clip's waveform stays the same after a
  // tempo change.
  const double seconds = clip.bars * kBeatsPerBar * 60.0 / kTempo;
  // Half a beat, about 0.242 seconds at 124 beats per minute.
  const double eighth = 30.0 / kTempo;
  // Gives each clip a stable variation from 0 to 6/7, taken from its id. The off-beat level below
  // thus stays under 0.71, less than the 0.8 on the beat. std::hash differs between standard
  // libraries, so tests should not expect exact sample values.
  const double colour = static_cast<double>(std::hash<std::string>{}(clip.id) % 7) / 7.0;
  model::PeakFileContent content{"RPKN", 2, static_cast<std::uint32_t>(kSampleRate), {}};
  for (const std::uint32_t division : {48u, 480u, 4800u}) {
    // One step per division frames, rounded down. A 1-bar clip of 1.935 seconds has 1935 steps at
    // 48, 193 at 480 and 19 at 4800.
    const auto count = static_cast<std::uint32_t>(seconds * kSampleRate / division);
    model::PeakMipmapContent mipmap{division, count, {}};
    for (std::uint32_t i = 0; i < count; ++i) {
      const double t = i * static_cast<double>(division) / kSampleRate;
      const auto hit = static_cast<int>(t / eighth);
      // Two eighths make a beat, so even hits fall on the beat. Within an eighth the level decays
      // to about 30 percent, as exp(-5 * 0.242) is 0.298, and the next hit starts high again.
      const double level = (hit % 2 == 0 ? 0.8 : 0.45 + 0.3 * colour) * std::exp(-5.0 * std::fmod(t, eighth));
      // Each step adds four values: the peak of the first side and its negative, then the same for
      // the second side at 85 percent. The largest is 0.8 * 32767 = 26213, so neither it nor its
      // negative overflows 16 bits.
      for (const double side : {1.0, 0.85}) {
        const auto value = static_cast<std::int16_t>(level * side * 32767);
        mipmap.values.push_back(value);
        mipmap.values.push_back(static_cast<std::int16_t>(-value));
      }
    }
    content.mipmaps.push_back(std::move(mipmap));
  }
  return model::writePeakFile(content);
}

}  // namespace

// Registers one handler for opened streams and one per answered method. The handlers capture the
// shared State and, where they push, a plain pointer to the host, but not this object, so they do
// not depend on its lifetime.
DemoHost::DemoHost(TestHost& host, std::optional<DemoLoad> load)
    : host_(host), state_(std::make_shared<State>(contentFor(load))) {
  std::shared_ptr<State> state = state_;
  TestHost* target = &host_;

  // Describes the matrix as it is now: the text, settings and track list are those of the start,
  // while the tempo and click come from State and include later changes.
  auto matrixUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(true);
    reply.add_matrixupdates()->set_completepersistentdata(state->matrixText);
    reply.add_matrixupdates()->set_settings(matrixSettingsJson());
    reply.add_matrixupdates()->set_sequencer(sequencerJson().dump());
    reply.add_matrixupdates()->set_tempo(state->tempo);
    generated::TimeSignature* signature = reply.add_matrixupdates()->mutable_timesignature();
    signature->set_numerator(kBeatsPerBar);
    signature->set_denominator(4);
    reply.add_matrixupdates()->set_mastervolume(0.0);
    reply.add_matrixupdates()->set_pan(0.0);
    reply.add_matrixupdates()->set_playrate(1.0);
    reply.add_matrixupdates()->set_clickenabled(state->clickEnabled);
    reply.add_matrixupdates()->set_clickvolume(-6.0);
    reply.add_matrixupdates()->set_tempotapvolume(-6.0);
    reply.add_matrixupdates()->set_mute(false);
    reply.add_matrixupdates()->set_silencemode(false);
    reply.add_matrixupdates()->set_hasunloadedcontent(false);
    reply.add_matrixupdates()->set_sequencerplaystate(generated::SEQUENCER_PLAY_STATE_STOPPED);
    generated::HistoryState* history = reply.add_matrixupdates()->mutable_historystate();
    history->set_undolabel("Load demo");
    generated::TrackList* tracks = reply.add_matrixupdates()->mutable_tracklist();
    for (int column = 0; column < state->content.columns(); ++column) {
      generated::TrackInList* track = tracks->add_tracks();
      track->set_id(trackId(column));
      track->set_name(state->content.tracks[static_cast<std::size_t>(column)].name);
      // The same level for every track makes the list flat.
      track->set_level(0);
    }
    return reply;
  };
  auto slotUpdates = [state] {
    std::lock_guard lock(state->mutex);
    return slotStates(state->content, state->playStates);
  };
  auto instanceUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalInstanceUpdatesReply reply;
    reply.add_instanceupdates()->set_settings(state->instanceSettings);
    generated::Unit* unit = reply.add_instanceupdates()->mutable_units()->add_units();
    unit->set_id(0);
    unit->set_key("main");
    unit->set_name("Main unit");
    // Marks the warnings as present but empty, which differs from sending no warnings entry.
    reply.add_instanceupdates()->mutable_warnings();
    return reply;
  };
  auto engineUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalRondelayEngineUpdatesReply reply;
    reply.add_updates()->set_enginesettings(state->engineSettings);
    generated::RondelayEngineStats* stats = reply.add_updates()->mutable_enginestats();
    stats->set_minbufferedblocks(4);
    stats->set_avgbufferedblocks(6);
    stats->set_maxbufferedblocks(8);
    stats->set_futuresizeinblocks(8);
    return reply;
  };

  // Chooses the first message of a newly opened stream by its method name. Other streams, among
  // them the continuous ones, get an empty list here and are fed by tick().
  host_.setStreamOpenedHandler([=](const RecordedCall& call) -> std::vector<std::string> {
    const std::string name = call.name();
    if (name == "GetOccasionalGlobalUpdates") return one(globalUpdates());
    if (name == "GetOccasionalInstanceUpdates") return one(instanceUpdates());
    if (name == "GetOccasionalRondelayEngineUpdates") return one(engineUpdates());
    if (name == "GetOccasionalMatrixUpdates") return one(matrixUpdates());
    if (name == "GetOccasionalTrackUpdates") return one(trackUpdates(state->content));
    if (name == "GetOccasionalSlotUpdates" || name == "GetOccasionalClipUpdates") {
      // The lock ends with this block, before slotUpdates() is called below. That function takes
      // the same mutex, and locking it twice on one thread would hang or worse.
      std::lock_guard lock(state->mutex);
      // Each opening moves the time, so the repeat follows the latest one: with the slot stream
      // opened at 0 ms and the clip stream at 100 ms, it falls due at 400 ms. tick() then does the
      // sending.
      state->repeatSlotStatesAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    }
    if (name == "GetOccasionalSlotUpdates") return one(slotUpdates());
    if (name == "GetOccasionalClipUpdates") return one(clipUpdates(state->content));
    return {};
  });

  host_.setAnswerHandler("GetHostInfo", [](const std::string&) {
    generated::GetHostInfoReply reply;
    reply.set_publicversion("2.16.0");
    reply.set_apiversion("16.0.0");
    return Answer::of(reply);
  });
  host_.setAnswerHandler("GetProjectDir", [](const std::string&) {
    generated::GetProjectDirReply reply;
    reply.set_projectdir("/tmp/vornakit-demo");
    return Answer::of(reply);
  });
  // Audio clips have a waveform; MIDI clips and unknown ids none.
  host_.setAnswerHandler("GetClipDetail", [state](const std::string& bytes) {
    generated::GetClipDetailRequest request;
    request.ParseFromString(bytes);
    generated::GetClipDetailReply reply;
    // Searches all clips for the id and makes the peak file anew on each request. Without a match
    // the reply goes out with no peaks. No lock is taken, as the content never changes.
    for (const auto& clips : state->content.slotClips) {
      for (const DemoClip& clip : clips) {
        if (clip.id == request.clipid().clipid() && !clip.midi) reply.set_reapeaks(demoPeakFile(clip));
      }
    }
    return Answer::of(reply);
  });
  host_.setAnswerHandler("GetArrangementInfo", [](const std::string&) {
    generated::GetArrangementInfoReply reply;
    reply.set_clean(true);
    return Answer::of(reply);
  });
  host_.setAnswerHandler("GetAppSettings", [state](const std::string&) {
    std::lock_guard lock(state->mutex);
    generated::GetAppSettingsReply reply;
    reply.set_appsettings(state->appSettings);
    return Answer::of(reply);
  });
  answerWith<generated::SetAppSettingsRequest>(host_, "SetAppSettings",
                                               [state](const generated::SetAppSettingsRequest& request) {
                                                 std::lock_guard lock(state->mutex);
                                                 state->appSettings = request.appsettings();
                                                 return Answer{};
                                               });
  answerWith<generated::GetCustomInstanceDataRequest>(
      host_, "GetCustomInstanceData", [state](const generated::GetCustomInstanceDataRequest& request) {
        std::lock_guard lock(state->mutex);
        generated::GetCustomInstanceDataReply reply;
        // A key that was never set gives a reply without data, not an error status.
        if (auto it = state->customInstanceData.find(request.customkey());
            it != state->customInstanceData.end()) {
          reply.set_data(it->second);
        }
        return Answer::of(reply);
      });
  answerWith<generated::SetCustomInstanceDataRequest>(
      host_, "SetCustomInstanceData", [state](const generated::SetCustomInstanceDataRequest& request) {
        std::lock_guard lock(state->mutex);
        state->customInstanceData[request.customkey()] = request.customdata();
        return Answer{};
      });
  answerWith<generated::GetCompartmentDataRequest>(
      host_, "GetCompartmentData", [state](const generated::GetCompartmentDataRequest& request) {
        // The key must be put together exactly as in SaveCustomCompartmentData, or saved data is
        // not found again.
        const std::string key = std::to_string(request.compartmentid().unitid()) + "/" +
                                std::to_string(static_cast<int>(request.compartmentid().compartment()));
        std::lock_guard lock(state->mutex);
        Json data = Json::object();
        if (auto it = state->compartmentData.find(key); it != state->compartmentData.end()) {
          // With exceptions turned off, text that is not JSON gives a discarded value instead of a
          // throw. It is then left out and the client receives an empty object.
          Json companion = Json::parse(it->second, nullptr, false);
          if (!companion.is_discarded()) data["companion"] = companion;
        }
        generated::GetCompartmentDataReply reply;
        reply.set_data(data.dump());
        return Answer::of(reply);
      });
  answerWith<generated::SaveCustomCompartmentDataRequest>(
      host_, "SaveCustomCompartmentData",
      [state](const generated::SaveCustomCompartmentDataRequest& request) {
        const std::string key = std::to_string(request.compartmentid().unitid()) + "/" +
                                std::to_string(static_cast<int>(request.compartmentid().compartment()));
        std::lock_guard lock(state->mutex);
        // Data under other custom keys is acknowledged but not kept, because GetCompartmentData
        // returns just the companion part.
        if (request.customkey() == "companion") state->compartmentData[key] = request.customdata();
        return Answer{};
      });

  answerWith<generated::SetMatrixTempoRequest>(
      host_, "SetMatrixTempo", [state, target](const generated::SetMatrixTempoRequest& request) {
        {
          std::lock_guard lock(state->mutex);
          state->tempo = request.bpm();
        }
        // The new tempo goes out on the matrix stream as well, since the answer itself carries no
        // value.
        generated::GetOccasionalMatrixUpdatesReply reply;
        reply.add_matrixupdates()->set_tempo(request.bpm());
        target->push("GetOccasionalMatrixUpdates", reply);
        return Answer{};
      });
  // Handles the click toggle and stopping all clips. Any other action is answered as a success and
  // changes nothing.
  answerWith<generated::TriggerMatrixRequest>(
      host_, "TriggerMatrix", [state, target](const generated::TriggerMatrixRequest& request) {
        if (request.action() == generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK) {
          bool enabled;
          {
            std::lock_guard lock(state->mutex);
            // The new value is copied out under the lock, so the push after it sends what this
            // call set, even if another call toggles the click in between.
            enabled = state->clickEnabled = !state->clickEnabled;
          }
          generated::GetOccasionalMatrixUpdatesReply reply;
          reply.add_matrixupdates()->set_clickenabled(enabled);
          target->push("GetOccasionalMatrixUpdates", reply);
        } else if (request.action() == generated::TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS) {
          generated::GetOccasionalSlotUpdatesReply reply;
          std::lock_guard lock(state->mutex);
          const DemoContent& content = state->content;
          for (int column = 0; column < content.columns(); ++column) {
            for (int row = 0; row < content.rows(); ++row) {
              auto& playState = state->playStates[content.slot(column, row)];
              // Recording slots are left running, as are all slots that neither play nor wait. The
              // reply lists just the slots that really changed.
              if (playState != generated::SLOT_PLAY_STATE_PLAYING &&
                  playState != generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START)
                continue;
              playState = generated::SLOT_PLAY_STATE_STOPPED;
              generated::QualifiedOccasionalSlotUpdate* update = reply.add_slotupdates();
              update->mutable_slotaddress()->set_columnindex(column);
              update->mutable_slotaddress()->set_rowindex(row);
              update->set_playstate(generated::SLOT_PLAY_STATE_STOPPED);
            }
          }
          target->push("GetOccasionalSlotUpdates", reply);
        }
        return Answer{};
      });
  // Starts or stops one slot and pushes the resulting states of its column. A started slot plays
  // at once; it does not pass through the scheduled state.
  answerWith<generated::TriggerSlotRequest>(
      host_, "TriggerSlot", [state, target](const generated::TriggerSlotRequest& request) {
        const std::uint32_t column = request.slotaddress().slotaddress().columnindex();
        const std::uint32_t row = request.slotaddress().slotaddress().rowindex();
        const DemoContent& content = state->content;
        // Indexes come from the client: check them before use.
        if (column >= static_cast<std::uint32_t>(content.columns()) ||
            row >= static_cast<std::uint32_t>(content.rows()))
          return Answer::status(3, "no such slot");
        // Other actions, and slots without clips, are answered as a success with no change. The
        // empty slot that is recording therefore cannot be stopped through this call.
        const bool play = request.action() == generated::TRIGGER_SLOT_ACTION_PLAY;
        const bool stop = request.action() == generated::TRIGGER_SLOT_ACTION_STOP;
        if ((!play && !stop) || !content.hasClip(static_cast<int>(column), static_cast<int>(row)))
          return Answer{};
        generated::GetOccasionalSlotUpdatesReply reply;
        {
          std::lock_guard lock(state->mutex);
          // Goes through the whole column to find the slots that must give way. If Keys plays row
          // 1 and row 3 is started, the push holds row 1 as stopped and row 3 as playing. In a
          // column that is not exclusive, just the triggered row passes the check.
          for (int other = 0; other < content.rows(); ++other) {
            const bool isTarget = other == static_cast<int>(row);
            if (!isTarget && !content.exclusiveColumns) continue;
            const std::size_t slot = content.slot(static_cast<int>(column), other);
            generated::SlotPlayState next = state->playStates[slot];
            if (isTarget)
              next = play ? generated::SLOT_PLAY_STATE_PLAYING : generated::SLOT_PLAY_STATE_STOPPED;
            // In an exclusive column, starting a slot stops the one that played or waited to.
            if (!isTarget && play &&
                (next == generated::SLOT_PLAY_STATE_PLAYING ||
                 next == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START))
              next = generated::SLOT_PLAY_STATE_STOPPED;
            // Unchanged neighbours are skipped, but the triggered slot is always reported, so the
            // client hears back even if the slot was already in that state.
            if (next == state->playStates[slot] && !isTarget) continue;
            // Has to come before the new state is stored, since it compares with the old one.
            // Starting a slot that already plays keeps its start time, so its loop does not jump
            // back.
            if (isTarget && play && state->playStates[slot] != generated::SLOT_PLAY_STATE_PLAYING)
              state->startedAt[slot] = state->position;
            state->playStates[slot] = next;
            generated::QualifiedOccasionalSlotUpdate* update = reply.add_slotupdates();
            update->mutable_slotaddress()->set_columnindex(column);
            update->mutable_slotaddress()->set_rowindex(static_cast<std::uint32_t>(other));
            update->set_playstate(next);
          }
        }
        target->push("GetOccasionalSlotUpdates", reply);
        return Answer{};
      });
  // The text is stored and sent back on the instance stream unchanged, without checking that it is
  // valid JSON. SetRondelayEngineSettings does the same on its own stream.
  answerWith<generated::SetInstanceSettingsRequest>(
      host_, "SetInstanceSettings", [state, target](const generated::SetInstanceSettingsRequest& request) {
        {
          std::lock_guard lock(state->mutex);
          state->instanceSettings = request.settings();
        }
        generated::GetOccasionalInstanceUpdatesReply reply;
        reply.add_instanceupdates()->set_settings(request.settings());
        target->push("GetOccasionalInstanceUpdates", reply);
        return Answer{};
      });
  answerWith<generated::SetRondelayEngineSettingsRequest>(
      host_, "SetRondelayEngineSettings",
      [state, target](const generated::SetRondelayEngineSettingsRequest& request) {
        {
          std::lock_guard lock(state->mutex);
          state->engineSettings = request.settings();
        }
        generated::GetOccasionalRondelayEngineUpdatesReply reply;
        reply.add_updates()->set_enginesettings(request.settings());
        target->push("GetOccasionalRondelayEngineUpdates", reply);
        return Answer{};
      });
}

DemoHost::~DemoHost() {
  // Just the stream handler is taken back. The answer handlers stay registered and hold State
  // through their own shared pointers, so they do not reach into this destroyed object.
  host_.setStreamOpenedHandler(nullptr);
}

// Reports one moment of play and then moves the clock on. The messages are put together under the
// mutex, so all slots are seen at the same position and in matching states, and the regular pushes
// follow once it is released.
void DemoHost::tick(double seconds) {
  generated::GetContinuousSlotUpdatesReply slots;
  generated::GetContinuousMatrixUpdatesReply matrix;
  generated::GetContinuousColumnUpdatesReply columns;
  std::optional<generated::GetOccasionalSlotUpdatesReply> repeatedSlots;
  std::optional<generated::GetOccasionalClipUpdatesReply> repeatedClips;
  {
    std::lock_guard lock(state_->mutex);
    // Measured by the steady clock, not by the seconds passed in, so a test that ticks quickly
    // with large steps still waits 300 ms of real time. Resetting the value makes the repeat
    // happen once.
    if (state_->repeatSlotStatesAt && std::chrono::steady_clock::now() >= *state_->repeatSlotStatesAt) {
      state_->repeatSlotStatesAt.reset();
      repeatedSlots = slotStates(state_->content, state_->playStates);
      repeatedClips = clipUpdates(state_->content);
    }
    const DemoContent& content = state_->content;
    // Computed on each tick, so a new tempo counts from the next one. At 124 it is 1.935 seconds,
    // at 120 exactly 2.
    const double barSeconds = kBeatsPerBar * 60.0 / state_->tempo;
    bool active = false;
    for (int column = 0; column < content.columns(); ++column) {
      double columnPeak = 0.0;
      for (int row = 0; row < content.rows(); ++row) {
        const std::size_t slot = content.slot(column, row);
        const generated::SlotPlayState playState = state_->playStates[slot];
        if (!isActive(playState)) continue;
        active = true;
        generated::QualifiedContinuousSlotUpdate* update = slots.add_slotupdates();
        update->mutable_slotaddress()->set_columnindex(static_cast<std::uint32_t>(column));
        update->mutable_slotaddress()->set_rowindex(static_cast<std::uint32_t>(row));
        generated::ContinuousSlotUpdate* slotUpdate = update->mutable_update();
        // Seconds since the slot was started, not yet wrapped to a loop.
        const double elapsed = state_->position - state_->startedAt[slot];
        const double peak = demoPeak(state_->position, slot);
        if (playState == generated::SLOT_PLAY_STATE_RECORDING) {
          // The take grows: one position for the recording, not one per clip.
          setClipPosition(*slotUpdate->add_clipupdate(), elapsed, barSeconds, peak);
          columnPeak = std::max(columnPeak, peak);
          continue;
        }
        for (const DemoClip& clip : content.slotClips[slot]) {
          const double length = clip.bars * barSeconds;
          if (playState == generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START) {
            // Counts in to the next bar, again and again: the demo keeps one slot waiting.
            setClipPosition(*slotUpdate->add_clipupdate(),
                            std::fmod(state_->position, barSeconds) - barSeconds, length, 0.0);
          } else {
            // Each clip wraps at its own length. Ten seconds into the layered slot, the 4-bar
            // clips of 7.742 seconds stand at 2.258, while the 8-bar strings of 15.484 seconds are
            // still at 10.
            setClipPosition(*slotUpdate->add_clipupdate(), std::fmod(elapsed, length), length, peak);
            columnPeak = std::max(columnPeak, peak);
          }
        }
      }
      // The entry carries no column index, so silent columns get one too, with peaks of zero. That
      // keeps the entry at place n belonging to column n.
      generated::ContinuousColumnUpdate* columnUpdate = columns.add_columnupdates();
      columnUpdate->add_peaks(columnPeak);
      columnUpdate->add_peaks(columnPeak * 0.9);
    }
    // With nothing active the clock stands still and no continuous update is sent. A repeat that
    // fell due is still delivered, otherwise a client of a stopped matrix would miss it.
    if (!active) {
      if (repeatedSlots) host_.push("GetOccasionalSlotUpdates", *repeatedSlots);
      if (repeatedClips) host_.push("GetOccasionalClipUpdates", *repeatedClips);
      return;
    }
    state_->position += seconds;
    // Counts all beats since the start of the clock. At 30 seconds and tempo 124 that is 62 beats,
    // so the bar is 15 and the beat 2.0, both counted from zero.
    const double beats = state_->position * state_->tempo / 60.0;
    generated::ContinuousMatrixUpdate* update = matrix.mutable_matrixupdate();
    update->set_second(state_->position);
    update->set_bar(static_cast<std::int32_t>(beats / kBeatsPerBar));
    update->set_beat(std::fmod(beats, kBeatsPerBar));
    update->add_peaks(0.5);
    update->add_peaks(0.5);
  }
  // The repeated states go out ahead of the positions, so the grid knows its slots and clips
  // before it is told where they stand.
  if (repeatedSlots) host_.push("GetOccasionalSlotUpdates", *repeatedSlots);
  if (repeatedClips) host_.push("GetOccasionalClipUpdates", *repeatedClips);
  host_.push("GetContinuousMatrixUpdates", matrix);
  host_.push("GetContinuousColumnUpdates", columns);
  host_.push("GetContinuousSlotUpdates", slots);
}

}  // namespace vornakit::test

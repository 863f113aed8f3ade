#include "support/demo_host.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"

namespace vornakit::test {

namespace {

using Json = nlohmann::ordered_json;

struct DemoClip {
  int column;
  int row;
  const char* id;
  const char* name;
  bool midi;
  const char* path;
};

constexpr std::array<const char*, DemoHost::kColumns> kTrackNames{"Drums", "Bass", "Keys", "Vocals"};
constexpr std::array<std::int32_t, DemoHost::kColumns> kTrackColors{0xD0453A, 0x3A7BD0, 0x4FB35A, 0xC9A227};
constexpr std::array<const char*, DemoHost::kRows> kRowNames{"Intro", "Verse", "Chorus", "Outro"};
constexpr std::array<DemoClip, 6> kClips{{
    {0, 0, "clip-drums-intro", "Drums intro", false, "/demo/drums-intro.wav"},
    {0, 1, "clip-drums-verse", "Drums verse", false, "/demo/drums-verse.wav"},
    {0, 2, "clip-drums-chorus", "Drums chorus", false, "/demo/drums-chorus.wav"},
    {1, 1, "clip-bass-verse", "Bass verse", true, nullptr},
    {2, 2, "clip-keys-chorus", "Keys chorus", true, nullptr},
    {3, 2, "clip-vocals-chorus", "Vocals chorus", false, "/demo/vocals-chorus.wav"},
}};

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

Json clipMidiSettings() {
  const Json range{{"left", resetMessages()}, {"right", resetMessages()}};
  return Json{{"destination_channel", nullptr},
              {"reset_settings",
               {{"interaction_reset_settings", range},
                {"section_reset_settings", range},
                {"source_reset_settings", range}}}};
}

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

Json colorPalette() {
  Json entries = Json::array();
  for (std::int32_t rgb : kTrackColors) {
    entries.push_back({{"color", {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF}}});
  }
  return Json{{"entries", entries}};
}

Json clipJson(const DemoClip& clip) {
  Json source =
      clip.midi ? Json{{"chunk", "HASDATA 1 960 QN\nE 0 90 30 60\nE 480 80 30 00\n"}, {"kind", "MidiChunk"}}
                : Json{{"path", clip.path}, {"kind", "File"}};
  return Json{
      {"id", clip.id},
      {"name", clip.name},
      {"source", source},
      {"frozen_source", nullptr},
      {"active_source", "Normal"},
      {"time_base",
       {{"audio_tempo", clip.midi ? Json(nullptr) : Json(120.0)},
        {"time_signature", {{"numerator", 4}, {"denominator", 4}}},
        {"downbeat", 0.0},
        {"kind", "Beat"}}},
      {"start_timing", nullptr},
      {"stop_timing", nullptr},
      {"velocity_sensitivity", nullptr},
      {"looped", true},
      {"volume", 0.0},
      {"color", clip.column == 3 ? Json{{"index", 3}, {"kind", "PaletteColor"}} : kind("PlayTrackColor")},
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

Json slotJson(int column, int row) {
  Json clips = Json::array();
  for (const DemoClip& clip : kClips)
    if (clip.column == column && clip.row == row) clips.push_back(clipJson(clip));
  return Json{{"id", "slot-" + std::to_string(column) + "-" + std::to_string(row)},
              {"row", row},
              {"clip_old", nullptr},
              {"clips", clips},
              {"ignited", false}};
}

Json columnJson(int column) {
  Json slots = Json::array();
  for (int row = 0; row < DemoHost::kRows; ++row) slots.push_back(slotJson(column, row));
  return Json{{"id", "column-" + std::to_string(column + 1)},
              {"name", nullptr},
              {"clip_play_settings",
               {{"follows_scene", true},
                {"exclusive", true},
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

Json rowJson(int row) {
  return Json{
      {"id", std::to_string(row)}, {"name", kRowNames[row]}, {"tempo", nullptr}, {"time_signature", nullptr}};
}

Json sequencerJson() {
  return Json{{"sequences", Json::array()}, {"active_sequence", nullptr}};
}

bool hasClip(int column, int row) {
  for (const DemoClip& clip : kClips)
    if (clip.column == column && clip.row == row) return true;
  return false;
}

template <typename Message>
std::vector<std::string> one(const Message& message) {
  return {message.SerializeAsString()};
}

// Answers `method` with `handler` applied to the decoded request; a request that does not decode is refused.
template <typename Request, typename Handler>
void answerWith(TestHost& host, std::string_view method, Handler handler) {
  host.setAnswerHandler(method, [handler = std::move(handler)](const std::string& bytes) {
    Request request;
    if (!request.ParseFromString(bytes)) return Answer::status(3, "request does not parse");
    return handler(request);
  });
}

}  // namespace

std::string DemoHost::matrixJson() {
  Json columns = Json::array();
  Json rows = Json::array();
  for (int column = 0; column < kColumns; ++column) columns.push_back(columnJson(column));
  for (int row = 0; row < kRows; ++row) rows.push_back(rowJson(row));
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

struct DemoHost::State {
  std::mutex mutex;
  double tempo = 120.0;
  bool clickEnabled = false;
  std::string instanceSettings = instanceSettingsJson(false);
  std::string engineSettings = engineSettingsJson();
  std::string appSettings = "{}";
  std::map<std::string, std::string> customInstanceData;
  std::map<std::string, std::string> compartmentData;
  std::array<std::array<generated::SlotPlayState, kRows>, kColumns> playStates{};
  double position = 0.0;
};

namespace {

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

generated::GetOccasionalTrackUpdatesReply trackUpdates() {
  generated::GetOccasionalTrackUpdatesReply reply;
  for (int column = 0; column < DemoHost::kColumns; ++column) {
    generated::QualifiedOccasionalTrackUpdate* track = reply.add_trackupdates();
    track->set_trackid(trackId(column));
    track->add_trackupdates()->set_name(kTrackNames[column]);
    track->add_trackupdates()->mutable_color()->set_color(kTrackColors[column]);
    if (column == 1 || column == 2) {
      track->add_trackupdates()->mutable_input()->mutable_midi();
    } else {
      track->add_trackupdates()->mutable_input()->set_stereo(0);
    }
    track->add_trackupdates()->set_armed(false);
    track->add_trackupdates()->set_inputmonitoring(generated::TRACK_INPUT_MONITORING_AUTO);
    track->add_trackupdates()->set_mute(false);
    track->add_trackupdates()->set_solo(false);
    track->add_trackupdates()->set_volume(0.0);
    track->add_trackupdates()->set_pan(0.0);
  }
  return reply;
}

generated::GetOccasionalClipUpdatesReply clipUpdates() {
  generated::GetOccasionalClipUpdatesReply reply;
  for (const DemoClip& clip : kClips) {
    generated::QualifiedOccasionalClipUpdate* update = reply.add_clipupdates();
    update->mutable_clipaddress()->mutable_slotaddress()->set_columnindex(clip.column);
    update->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(clip.row);
    if (clip.midi) {
      update->mutable_contentinfo()->mutable_midi()->set_quantized(false);
    } else {
      update->mutable_contentinfo()->mutable_audio()->set_online(true);
    }
  }
  return reply;
}

}  // namespace

DemoHost::DemoHost(TestHost& host) : host_(host), state_(std::make_shared<State>()) {
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      state_->playStates[column][row] =
          hasClip(column, row) ? generated::SLOT_PLAY_STATE_STOPPED : generated::SLOT_PLAY_STATE_UNKNOWN;

  std::shared_ptr<State> state = state_;
  TestHost* target = &host_;

  auto matrixUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(true);
    reply.add_matrixupdates()->set_completepersistentdata(matrixJson());
    reply.add_matrixupdates()->set_settings(matrixSettingsJson());
    reply.add_matrixupdates()->set_sequencer(sequencerJson().dump());
    reply.add_matrixupdates()->set_tempo(state->tempo);
    generated::TimeSignature* signature = reply.add_matrixupdates()->mutable_timesignature();
    signature->set_numerator(4);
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
    for (int column = 0; column < kColumns; ++column) {
      generated::TrackInList* track = tracks->add_tracks();
      track->set_id(trackId(column));
      track->set_name(kTrackNames[column]);
      track->set_level(0);
    }
    return reply;
  };
  auto slotUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalSlotUpdatesReply reply;
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (!hasClip(column, row)) continue;
        generated::QualifiedOccasionalSlotUpdate* update = reply.add_slotupdates();
        update->mutable_slotaddress()->set_columnindex(column);
        update->mutable_slotaddress()->set_rowindex(row);
        update->set_playstate(state->playStates[column][row]);
      }
    }
    return reply;
  };
  auto instanceUpdates = [state] {
    std::lock_guard lock(state->mutex);
    generated::GetOccasionalInstanceUpdatesReply reply;
    reply.add_instanceupdates()->set_settings(state->instanceSettings);
    generated::Unit* unit = reply.add_instanceupdates()->mutable_units()->add_units();
    unit->set_id(0);
    unit->set_key("main");
    unit->set_name("Main unit");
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

  host_.setStreamOpenedHandler([=](const RecordedCall& call) -> std::vector<std::string> {
    const std::string name = call.name();
    if (name == "GetOccasionalGlobalUpdates") return one(globalUpdates());
    if (name == "GetOccasionalInstanceUpdates") return one(instanceUpdates());
    if (name == "GetOccasionalRondelayEngineUpdates") return one(engineUpdates());
    if (name == "GetOccasionalMatrixUpdates") return one(matrixUpdates());
    if (name == "GetOccasionalTrackUpdates") return one(trackUpdates());
    if (name == "GetOccasionalSlotUpdates") return one(slotUpdates());
    if (name == "GetOccasionalClipUpdates") return one(clipUpdates());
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
        const std::string key = std::to_string(request.compartmentid().unitid()) + "/" +
                                std::to_string(static_cast<int>(request.compartmentid().compartment()));
        std::lock_guard lock(state->mutex);
        Json data = Json::object();
        if (auto it = state->compartmentData.find(key); it != state->compartmentData.end()) {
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
        if (request.customkey() == "companion") state->compartmentData[key] = request.customdata();
        return Answer{};
      });

  answerWith<generated::SetMatrixTempoRequest>(
      host_, "SetMatrixTempo", [state, target](const generated::SetMatrixTempoRequest& request) {
        {
          std::lock_guard lock(state->mutex);
          state->tempo = request.bpm();
        }
        generated::GetOccasionalMatrixUpdatesReply reply;
        reply.add_matrixupdates()->set_tempo(request.bpm());
        target->push("GetOccasionalMatrixUpdates", reply);
        return Answer{};
      });
  answerWith<generated::TriggerMatrixRequest>(
      host_, "TriggerMatrix", [state, target](const generated::TriggerMatrixRequest& request) {
        if (request.action() == generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK) {
          bool enabled;
          {
            std::lock_guard lock(state->mutex);
            enabled = state->clickEnabled = !state->clickEnabled;
          }
          generated::GetOccasionalMatrixUpdatesReply reply;
          reply.add_matrixupdates()->set_clickenabled(enabled);
          target->push("GetOccasionalMatrixUpdates", reply);
        } else if (request.action() == generated::TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS) {
          generated::GetOccasionalSlotUpdatesReply reply;
          std::lock_guard lock(state->mutex);
          for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
              if (state->playStates[column][row] != generated::SLOT_PLAY_STATE_PLAYING) continue;
              state->playStates[column][row] = generated::SLOT_PLAY_STATE_STOPPED;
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
  answerWith<generated::TriggerSlotRequest>(
      host_, "TriggerSlot", [state, target](const generated::TriggerSlotRequest& request) {
        const std::uint32_t column = request.slotaddress().slotaddress().columnindex();
        const std::uint32_t row = request.slotaddress().slotaddress().rowindex();
        // Indexes come from the client: check them before use.
        if (column >= kColumns || row >= kRows) return Answer::status(3, "no such slot");
        const bool play = request.action() == generated::TRIGGER_SLOT_ACTION_PLAY;
        const bool stop = request.action() == generated::TRIGGER_SLOT_ACTION_STOP;
        if ((!play && !stop) || !hasClip(static_cast<int>(column), static_cast<int>(row))) return Answer{};
        generated::GetOccasionalSlotUpdatesReply reply;
        {
          std::lock_guard lock(state->mutex);
          auto& states = state->playStates[column];
          for (std::uint32_t other = 0; other < kRows; ++other) {
            // Columns are exclusive: starting a slot stops the one that played.
            const bool isTarget = other == row;
            generated::SlotPlayState next = states[other];
            if (isTarget)
              next = play ? generated::SLOT_PLAY_STATE_PLAYING : generated::SLOT_PLAY_STATE_STOPPED;
            if (!isTarget && play && next == generated::SLOT_PLAY_STATE_PLAYING)
              next = generated::SLOT_PLAY_STATE_STOPPED;
            if (next == states[other] && !isTarget) continue;
            states[other] = next;
            generated::QualifiedOccasionalSlotUpdate* update = reply.add_slotupdates();
            update->mutable_slotaddress()->set_columnindex(column);
            update->mutable_slotaddress()->set_rowindex(other);
            update->set_playstate(next);
          }
        }
        target->push("GetOccasionalSlotUpdates", reply);
        return Answer{};
      });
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
  host_.setStreamOpenedHandler(nullptr);
}

void DemoHost::tick(double seconds) {
  generated::GetContinuousSlotUpdatesReply slots;
  generated::GetContinuousMatrixUpdatesReply matrix;
  {
    std::lock_guard lock(state_->mutex);
    bool playing = false;
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (state_->playStates[column][row] != generated::SLOT_PLAY_STATE_PLAYING) continue;
        playing = true;
        generated::QualifiedContinuousSlotUpdate* update = slots.add_slotupdates();
        update->mutable_slotaddress()->set_columnindex(column);
        update->mutable_slotaddress()->set_rowindex(row);
        generated::ContinuousClipUpdate* clip = update->mutable_update()->add_clipupdate();
        const double barSeconds = 4 * 60.0 / state_->tempo;
        clip->set_positioninseconds(state_->position);
        clip->set_proportionalposition(std::fmod(state_->position, barSeconds) / barSeconds);
        clip->set_peak(0.5);
      }
    }
    if (!playing) return;
    state_->position += seconds;
    const double beats = state_->position * state_->tempo / 60.0;
    generated::ContinuousMatrixUpdate* update = matrix.mutable_matrixupdate();
    update->set_second(state_->position);
    update->set_bar(static_cast<std::int32_t>(beats / 4));
    update->set_beat(std::fmod(beats, 4.0));
    update->add_peaks(0.5);
    update->add_peaks(0.5);
  }
  host_.push("GetContinuousMatrixUpdates", matrix);
  host_.push("GetContinuousSlotUpdates", slots);
}

}  // namespace vornakit::test

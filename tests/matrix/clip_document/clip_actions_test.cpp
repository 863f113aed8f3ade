// What the clip inspector sends over either transport: its quick actions (labels, help, exact requests)
// and a field edit as the whole clip document; and the tempo a clip is shown at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/clip_edits.h"
#include "matrix/clip_quick_actions.h"
#include "matrix/clip_tempo.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"

namespace vornakit::matrix {
namespace {

using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;

const host_api::ClipAddress kClip{.slot = {.columnIndex = 2, .rowIndex = 5}, .clipIndex = 1};
// The text form of kClip under matrix id 9, so the two have to be changed together. It is joined
// with an action to form an expected command, and parsed alone in the edit test.
const std::string kClipAddress =
    "clipAddress { matrixId: 9 clipAddress { slotAddress { columnIndex: 2 rowIndex: 5 } clipIndex: 1 } }";

generated::ClipContentInfo midi(bool quantized) {
  generated::ClipContentInfo info;
  info.mutable_midi()->set_quantized(quantized);
  return info;
}

generated::ClipContentInfo audio() {
  generated::ClipContentInfo info;
  info.mutable_audio()->set_online(true);
  return info;
}

// Each test runs once per transport. The expectations do not mention the transport, so both must
// send the same commands.
class ClipQuickActions : public ::testing::TestWithParam<Transport> {
 protected:
  CommandHostRig rig{GetParam()};
};

TEST_P(ClipQuickActions, QuantizeFollowsTheClipsStateAndSendsTheMatchingClipAction) {
  const auto quantize = quantizeQuickAction(rig.container(), kClip, midi(false));
  const auto unquantize = quantizeQuickAction(rig.container(), kClip, midi(true));
  // Stops the test if either action is missing, because both are dereferenced from here on.
  ASSERT_TRUE(quantize && unquantize);
  EXPECT_EQ(quantize->label, "Quantize");
  EXPECT_EQ(unquantize->label, "Unquantize");
  // One help entry serves both directions, so label and action change with the clip but the help
  // does not.
  for (const auto* a : {&*quantize, &*unquantize}) {
    EXPECT_EQ(a->helpItem.key, (ui_kit::HelpKey{"rondelay", "inspector/clip/quantize"}));
    EXPECT_EQ(
        a->helpItem.description,
        "Pressing this will quantize or unquantize the MIDI notes of this clip according to the matrix-wide "
        "MIDI quantization grid setting.");
  }
  quantize->action();
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText("TriggerClip", kClipAddress + " action: TRIGGER_CLIP_ACTION_QUANTIZE")));
  // Only the second command may turn up here, so takeCommands() has to have removed the first one.
  unquantize->action();
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText("TriggerClip", kClipAddress + " action: TRIGGER_CLIP_ACTION_UNQUANTIZE")));
}

TEST_P(ClipQuickActions, OverdubStartsOnTheClipAndStopsTheSlotWhileRecording) {
  struct Case {
    generated::SlotPlayState state;
    const char* label;
    std::string sent;
  };
  const std::string overdub =
      commandText("TriggerClip", kClipAddress + " action: TRIGGER_CLIP_ACTION_MIDI_OVERDUB");
  // Stopping is addressed to the slot and has no clip index, while starting is addressed to the
  // single clip.
  const std::string slotStop = commandText("TriggerSlot",
                                           "slotAddress { matrixId: 9 slotAddress { columnIndex: 2 rowIndex: "
                                           "5 } } action: TRIGGER_SLOT_ACTION_STOP");
  // A scheduled recording start already offers the stop, so an overdub can be called off before it
  // begins. A scheduled recording stop still offers it, whereas a scheduled play stop counts as
  // not recording.
  const std::vector<Case> cases = {
      {generated::SLOT_PLAY_STATE_STOPPED, "Overdub", overdub},
      {generated::SLOT_PLAY_STATE_PLAYING, "Overdub", overdub},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP, "Overdub", overdub},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START, "Stop overdubbing", slotStop},
      {generated::SLOT_PLAY_STATE_RECORDING, "Stop overdubbing", slotStop},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP, "Stop overdubbing", slotStop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(generated::SlotPlayState_Name(c.state));
    const auto action = overdubQuickAction(rig.container(), kClip, midi(false), c.state);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->label, c.label);
    EXPECT_EQ(action->helpItem.key, (ui_kit::HelpKey{"rondelay", "inspector/clip/overdub"}));
    EXPECT_EQ(action->helpItem.description, "Starts/stops a MIDI overdub session on this clip.");
    action->action();
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
}

TEST_P(ClipQuickActions, ExistOnlyForClipsKnownToBeMidi) {
  // The second info has neither kind set. As long as the content is unknown, the clip is treated
  // like audio and gets no MIDI actions.
  for (const auto& info : {audio(), generated::ClipContentInfo{}}) {
    EXPECT_FALSE(quantizeQuickAction(rig.container(), kClip, info));
    // For a MIDI clip this state would give "Stop overdubbing"; here even a recording slot must
    // not bring the action up.
    EXPECT_FALSE(overdubQuickAction(rig.container(), kClip, info, generated::SLOT_PLAY_STATE_RECORDING));
  }
  // Asking for an action sends nothing; a command goes out only when the action is run.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// Adds nothing to the fixture but a suite name of its own for the edit test.
class ClipEditsSent : public ClipQuickActions {};

TEST_P(ClipEditsSent, AsTheWholeDocumentWithTheFieldsSetAbsent) {
  model::Clip clip;
  clip.id = "c9";
  clip.name = "Loop";
  clip.source.variant = model::Source::File{{"/a.wav"}, {}};
  clip.fixedSection = {.startPos = 1.5, .length = 8.0};
  clip.midiSettings.destinationChannel = 3;
  // Each edit returns a changed copy, so the two can be nested and clip itself keeps its length
  // and channel.
  const auto edited = withMidiChannel(withSourceCutLength(clip, std::nullopt), std::nullopt);
  host_api::setClipData(host_api::matrixCommandContext(rig.container()), kClip, edited);

  generated::SetClipDataRequest expected;
  // Only the address comes from text. The document is put in with set_data, which spares its many
  // quotes from being escaped.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(kClipAddress, &expected));
  const std::string document = model::toJsonText(edited);
  expected.set_data(document);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(commandText(expected)));
  // The length was 8.0 and is now null, while the start beside it keeps its 1.5. The cleared key
  // must be present, not left out.
  EXPECT_NE(document.find(R"("fixed_section":{"start_pos":1.5,"length":null})"), std::string::npos);
  EXPECT_NE(document.find(R"("destination_channel":null)"), std::string::npos);
  EXPECT_NE(document.find(R"("name":"Loop")"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, ClipQuickActions,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);
// An instantiation does not carry over to a derived fixture, so this suite needs its own for its
// test to run on either transport.
INSTANTIATE_TEST_SUITE_P(BothTransports, ClipEditsSent,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

TEST(ClipDisplayTempo, TimeHasNoneMidiPlaysAt120AudioAtItsBeatTempo) {
  struct Case {
    const char* what;
    model::Source source;
    model::ClipTimeBase timeBase;
    std::optional<double> tempo;
  };
  const model::Source file{model::Source::File{{"/a.wav"}, {}}};
  const model::Source chunk{model::Source::MidiChunk{{"HASDATA 1 960 QN\n>"}, {}}};
  const model::ClipTimeBase time{model::ClipTimeBase::Time{}};
  const model::ClipTimeBase beat93{model::ClipTimeBase::Beat{{.audioTempo = 93.5}, {}}};
  const model::ClipTimeBase beatUnknown{model::ClipTimeBase::Beat{{.audioTempo = std::nullopt}, {}}};
  // The time base decides first: in time there is no tempo, for MIDI either. On the beat the
  // source decides: the same 93.5 is shown for a file but ignored for a MIDI chunk, which gives
  // 120.
  const std::vector<Case> cases = {
      {"audio in time", file, time, std::nullopt},
      {"MIDI in time", chunk, time, std::nullopt},
      {"audio on the beat", file, beat93, 93.5},
      {"audio on the beat without a tempo", file, beatUnknown, std::nullopt},
      {"MIDI on the beat, whatever its time base holds", chunk, beat93, 120.0},
      {"MIDI on the beat without a tempo", chunk, beatUnknown, 120.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::Clip clip;
    clip.source = c.source;
    clip.timeBase = c.timeBase;
    EXPECT_EQ(clipDisplayTempo(clip), c.tempo);
  }
}

}  // namespace
}  // namespace vornakit::matrix

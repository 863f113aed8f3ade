/*
 * Covers the info events that arrive as JSON with a kind tag, the notifications they turn into,
 * and the instance settings with their global control switch. Each event family gets the same
 * three checks: golden round trips, read failures, and a table run through the shared notification
 * helper. That helper parses the JSON first, so a notification row also depends on reading
 * working. Message texts are compared exactly.
 */
#include <gtest/gtest.h>

#include "model/instance_settings.h"
#include "model/matrix_info_events.h"
#include "model/settings/document_tables.h"

namespace vornakit::model {
namespace {

using testing::ErrorKind;
using testing::expectGolden;
using testing::expectReadFailure;

// The kind picks the variant, and fields that the variant lacks are dropped: the "message" and "x"
// given to RemovedMatrixSequence do not come back. Generic is written with its message before the
// kind.
TEST(InfoEvent, GoldenRoundTripsAndTextForms) {
  const testing::Golden cases[] = {
      {R"({"kind":"Generic","message":"Hello"})", R"({"message":"Hello","kind":"Generic"})",
       "InfoEvent.generic(value: GenericInfoEvent(message: Hello))"},
      {R"({"kind":"RecordedMatrixSequence"})", R"({"kind":"RecordedMatrixSequence"})",
       "InfoEvent.recordedMatrixSequence()"},
      {R"({"kind":"DiscardedMatrixSequenceBecauseEmpty"})",
       R"({"kind":"DiscardedMatrixSequenceBecauseEmpty"})",
       "InfoEvent.discardedMatrixSequenceBecauseEmpty()"},
      {R"({"kind":"RemovedMatrixSequence","message":"ignored","x":[1]})",
       R"({"kind":"RemovedMatrixSequence"})", "InfoEvent.removedMatrixSequence()"},
      {R"({"kind":"WroteMatrixSequenceToArrangement"})", R"({"kind":"WroteMatrixSequenceToArrangement"})",
       "InfoEvent.wroteMatrixSequenceToArrangement()"},
  };
  for (const auto& c : cases) expectGolden<InfoEvent>(c);
}

// Two error kinds are kept apart. A kind that is unknown, wrongly cased or missing is a union
// error that quotes the value, with "null" for a missing one. A known kind with a bad payload, or
// a top-level value that is not an object, is a type mismatch.
TEST(InfoEvent, ReadFailures) {
  const testing::ReadFailure cases[] = {
      {R"({"kind":"Removed"})", ErrorKind::unionKind, R"(Invalid union type "Removed"!)", "InfoEvent"},
      {R"({"kind":"generic","message":"x"})", ErrorKind::unionKind, R"(Invalid union type "generic"!)",
       "InfoEvent"},
      {R"({"message":"x"})", ErrorKind::unionKind, R"(Invalid union type "null"!)", "InfoEvent"},
      {R"({"kind":"Generic"})", ErrorKind::typeMismatch},
      {R"({"kind":"Generic","message":7})", ErrorKind::typeMismatch},
      {R"(["Generic"])", ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<InfoEvent>(c);
}

// One row of a notification table: the event as JSON and what the user should see. The duration is
// left out because the helper expects the same one for each row.
struct NotificationCase {
  std::string_view json;
  std::string_view message;
  NotificationKind kind;
  bool undoable;
};

// Each event reads and maps to its notification, shown for 4 s.
template <class Event, std::size_t N, class F>
void expectNotifications(const NotificationCase (&cases)[N], F toNotification) {
  for (const auto& c : cases) {
    // Names the row in a failure message, since all rows share the assertion below.
    SCOPED_TRACE(std::string(c.json));
    const Notification n = toNotification(readJsonText<Event>(c.json));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The message needs an explicit std::string because a string_view does not convert
    // implicitly.
    EXPECT_EQ(n, (Notification{std::string(c.message), c.kind, c.undoable, std::chrono::seconds(4)}));
  }
}

// A generic message passes through untouched, including its double space and trailing newline.
// Removing the sequence is the one event here that offers undo; discarding an empty one is plain
// info and does not.
TEST(InfoEvent, BecomesFourSecondNotification) {
  const NotificationCase cases[] = {
      {R"({"kind":"Generic","message":"Clip  imported\n"})", "Clip  imported\n", NotificationKind::info,
       false},
      {R"({"kind":"RecordedMatrixSequence"})", "Finished recording the matrix sequence",
       NotificationKind::success, false},
      {R"({"kind":"DiscardedMatrixSequenceBecauseEmpty"})", "Discarded matrix sequence because empty",
       NotificationKind::info, false},
      {R"({"kind":"RemovedMatrixSequence","other":true})", "Removed matrix sequence",
       NotificationKind::success, true},
      {R"({"kind":"WroteMatrixSequenceToArrangement"})", "Wrote matrix sequence to arrangement",
       NotificationKind::success, false},
  };
  expectNotifications<InfoEvent>(cases, infoEventToNotification);
}

// Unknown keys are ignored at both levels: "extra" beside control and "x" inside it are read past
// and not written back.
TEST(InstanceSettings, GoldenRoundTripsAndTextForms) {
  const testing::Golden cases[] = {
      {R"({"control":{"global_control_enabled":false}})", R"({"control":{"global_control_enabled":false}})",
       "InstanceSettings(control: InstanceControlSettings(globalControlEnabled: false))"},
      {R"({"extra":1,"control":{"global_control_enabled":true,"x":null}})",
       R"({"control":{"global_control_enabled":true}})",
       "InstanceSettings(control: InstanceControlSettings(globalControlEnabled: true))"},
  };
  for (const auto& c : cases) expectGolden<InstanceSettings>(c);
}

// Unlike the tempo latency, control has no fallback when read: a missing key, null and an empty
// object all fail. The flag must be a real boolean, so 1 is refused too.
TEST(InstanceSettings, ReadFailures) {
  const testing::ReadFailure cases[] = {
      {R"({})", ErrorKind::typeMismatch},
      {R"({"control":null})", ErrorKind::typeMismatch},
      {R"({"control":{}})", ErrorKind::typeMismatch},
      {R"({"control":{"global_control_enabled":1}})", ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<InstanceSettings>(c);
}

TEST(InstanceSettings, DefaultIsOffAndToggleNegatesWhatIsShown) {
  // The default exists in code only; reading JSON without the field still fails, as the table
  // above shows.
  const InstanceSettings initial;
  EXPECT_FALSE(initial.control.globalControlEnabled);
  // The second argument is the value the switch displays, and the result is its negation: shown
  // false gives true.
  EXPECT_EQ(toJsonText(withGlobalControlToggled(initial, false)),
            R"({"control":{"global_control_enabled":true}})");
  // The switch negates what it shows, even if the state already moved on.
  EXPECT_FALSE(
      withGlobalControlToggled(withGlobalControlToggled(initial, false), true).control.globalControlEnabled);
}

// The controller id is written ahead of the kind, as the message is for Generic. In the text form
// it appears as controllerId, while the JSON key is controller_id.
TEST(GlobalInfoEvent, GoldenRoundTripsAndTextForms) {
  const testing::Golden cases[] = {
      {R"({"kind":"Generic","message":"Hi"})", R"({"message":"Hi","kind":"Generic"})",
       "GlobalInfoEvent.generic(value: GenericGlobalInfoEvent(message: Hi))"},
      {R"({"controller_id":"c1","kind":"AutoAddedController"})",
       R"({"controller_id":"c1","kind":"AutoAddedController"})",
       "GlobalInfoEvent.autoAddedController(value: AutoAddedControllerEvent(controllerId: c1))"},
  };
  for (const auto& c : cases) expectGolden<GlobalInfoEvent>(c);
}

// The union error names GlobalInfoEvent, so a reader can tell which event family refused the kind.
// A missing or numeric controller id is a type mismatch.
TEST(GlobalInfoEvent, ReadFailures) {
  const testing::ReadFailure cases[] = {
      {R"({"kind":"generic","message":"x"})", ErrorKind::unionKind, R"(Invalid union type "generic"!)",
       "GlobalInfoEvent"},
      {R"({"kind":"AutoAddedController"})", ErrorKind::typeMismatch},
      {R"({"kind":"AutoAddedController","controller_id":3})", ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<GlobalInfoEvent>(c);
}

// The controller id does not show up in the text: the row passes "whatever" and still expects the
// fixed message.
TEST(GlobalInfoEvent, BecomesFourSecondNotification) {
  const NotificationCase cases[] = {
      {R"({"kind":"Generic","message":"Host says hi"})", "Host says hi", NotificationKind::info, false},
      {R"({"kind":"AutoAddedController","controller_id":"whatever"})",
       "Vornakit detected a new controller and automatically added it to the controller list.\n\n"
       "Click the settings button in the window title bar and open the \"Controllers\" page to change its "
       "settings!",
       NotificationKind::success, false},
  };
  expectNotifications<GlobalInfoEvent>(cases, globalInfoEventToNotification);
}

// A variant without payload does not look at other fields, so a "message" of the wrong type, here
// the number 1, does no harm and is dropped.
TEST(InstanceInfoEvent, GoldenRoundTripsAndTextForms) {
  const testing::Golden cases[] = {
      {R"({"kind":"Generic","message":"Hi"})", R"({"message":"Hi","kind":"Generic"})",
       "InstanceInfoEvent.generic(value: GenericInstanceInfoEvent(message: Hi))"},
      {R"({"kind":"MidiLearnFromFxInputButTrackNotArmed"})",
       R"({"kind":"MidiLearnFromFxInputButTrackNotArmed"})",
       "InstanceInfoEvent.midiLearnFromFxInputButTrackNotArmed()"},
      {R"({"kind":"MidiLearnFromFxInputButTrackHasAudioInput","message":1})",
       R"({"kind":"MidiLearnFromFxInputButTrackHasAudioInput"})",
       "InstanceInfoEvent.midiLearnFromFxInputButTrackHasAudioInput()"},
  };
  for (const auto& c : cases) expectGolden<InstanceInfoEvent>(c);
}

// An explicit null kind gives the same "null" message as an absent one does for the other events.
// A null message counts as a type mismatch, not as an empty text.
TEST(InstanceInfoEvent, ReadFailures) {
  const testing::ReadFailure cases[] = {
      {R"({"kind":"generic"})", ErrorKind::unionKind, R"(Invalid union type "generic"!)",
       "InstanceInfoEvent"},
      {R"({"kind":null})", ErrorKind::unionKind, R"(Invalid union type "null"!)", "InstanceInfoEvent"},
      {R"({"kind":"Generic","message":null})", ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<InstanceInfoEvent>(c);
}

// Both MIDI-learn events map to warnings, unlike the plain info of a generic one.
TEST(InstanceInfoEvent, BecomesFourSecondNotification) {
  // Adjacent literals are joined by the compiler, so the odd breaks after "input ", "currently "
  // and "MIDI " leave one running text. The spaces at the ends of the pieces belong to the
  // expected message; losing one fails the comparison.
  const NotificationCase cases[] = {
      {R"({"kind":"Generic","message":"Instance note"})", "Instance note", NotificationKind::info, false},
      {R"({"kind":"MidiLearnFromFxInputButTrackNotArmed"})",
       "You are trying to MIDI-learn something, but the REAPER track that contains Vornakit is not armed or "
       "doesn't have input monitoring enabled, so Vornakit will not be able to receive MIDI signals.\n\n"
       "Please arm the track and make sure that input monitoring is on. Alternatively, you can switch the "
       "input "
       "of Knobwire's main unit from \"<FX input>\" to a specific MIDI device.",
       NotificationKind::warn, false},
      {R"({"kind":"MidiLearnFromFxInputButTrackHasAudioInput"})",
       "You are trying to MIDI-learn something, but the REAPER track that contains Vornakit doesn't "
       "currently "
       "receive MIDI input, so this probably won't work.\n\n"
       "Please change the input of that track to the MIDI device that you want to use for control. "
       "Alternatively, you can switch the input of Knobwire's main unit from \"<FX input>\" to a specific "
       "MIDI "
       "device.",
       NotificationKind::warn, false},
  };
  expectNotifications<InstanceInfoEvent>(cases, instanceInfoEventToNotification);
}

}  // namespace
}  // namespace vornakit::model

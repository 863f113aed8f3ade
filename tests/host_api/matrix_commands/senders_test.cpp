// The senders of every scope put exactly their request on the wire, over gRPC and through the
// embedded bridge: matrix commands with the matrix id, instance commands with the instance id (also
// in the envelope), app-wide commands with none.
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/global_commands.h"
#include "host_api/instance_commands.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_commands/embedded_session.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "host_api/track_commands.h"
#include "model/app_settings.h"
#include "model/engine_settings.h"
#include "model/instance_settings.h"
#include "model/json_io.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api {
namespace {

using google::protobuf::Message;
using platform::ProviderContainer;

// Calls each command sender with a real provider container and compares the protobuf message that
// reaches a test host with one built by hand. senderCases pairs a sender call with its expected
// request; one test runs the list over gRPC, another through the embedded bridge. Over gRPC the
// calls are collected first and then matched by method name, while the embedded test reads and
// clears the host after each case. A last test checks the two queries that return an optional
// text. This helper pumps the Qt event loop for up to ten seconds until a condition holds, then
// evaluates it once more, so a timeout shows as false.
bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Builds the expected request from protobuf text format, then lets `more` fill what is easier to
// set in code, such as a serialized document. The result is held as a plain Message, so requests
// of different types fit in one list. An empty text is valid and gives a message with no field
// set.
template <class Request>
std::shared_ptr<const Message> expect(const char* text, std::function<void(Request&)> more = {}) {
  auto request = std::make_shared<Request>();
  // A misspelled field or enum name makes the parse fail. The check is not fatal, so the list is
  // still built, and the offending text is printed.
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, request.get())) << text;
  if (more) more(*request);
  return request;
}

// The method of a request type: its name without "Request".
std::string methodOf(const Message& request) {
  std::string name = request.GetDescriptor()->name();
  // Cuts the seven characters of the suffix, so "TriggerSlotRequest" gives "TriggerSlot". The
  // suffix itself is not checked; the caller must pass a request type.
  return name.substr(0, name.size() - std::string("Request").size());
}

// One sender call and the message it must produce. The same list serves both transports, so a new
// sender needs one entry here to be tested on each.
struct SenderCase {
  // Label for the failure trace. It may carry a suffix, as in "setTrackInput none", so it is no
  // method name; that comes from the type of `expected`.
  const char* sender;
  std::function<void(ProviderContainer&)> send;
  std::shared_ptr<const Message> expected;
  // True for a command whose request type has no gRPC method. The gRPC test still sends it, but
  // leaves it out of the number of calls it waits for.
  bool embeddedOnly = false;
};

// The current instance is 9 in every case.
std::vector<SenderCase> senderCases() {
  // Each of the three settings objects changes a value, so its document has some content to
  // compare. The lambdas below capture them by copy, because the cases outlive this function's
  // locals.
  model::RondelaySettings engine;
  engine.tempoLatency = model::TempoLatency{model::TempoLatency::Manual{{250}, {}}};
  model::Settings app;
  app.main.dimOpacity = 0.5;
  model::InstanceSettings instance;
  // The expected document for this object is written out by hand below, so that case also pins the
  // JSON: only the changed setting appears, under snake case keys.
  instance.control.globalControlEnabled = true;
  return {
      {"undoMatrix", [](auto& c) { undoMatrix(matrixCommandContext(c)); },
       expect<generated::TriggerMatrixRequest>("matrixId: 9 action: TRIGGER_MATRIX_ACTION_UNDO")},
      {"setTrackName", [](auto& c) { setTrackName(matrixCommandContext(c), "track-2", "Keys"); },
       expect<generated::SetTrackNameRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } name: "Keys")")},
      {"triggerTrack",
       [](auto& c) {
         // The sender gets only the track id. The matrix id 9 in the expected address comes from
         // the context, which takes it from the current instance.
         triggerTrack(matrixCommandContext(c), "track-2", generated::TRIGGER_TRACK_ACTION_SHOW_ROUTING);
       },
       expect<generated::TriggerTrackRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } action: TRIGGER_TRACK_ACTION_SHOW_ROUTING)")},
      {"openTrackFx", [](auto& c) { openTrackFx(matrixCommandContext(c), "track-2", 3); },
       expect<generated::OpenTrackFxRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } fxIndex: 3)")},
      {"setTrackPan", [](auto& c) { setTrackPan(matrixCommandContext(c), "track-2", -0.25); },
       expect<generated::SetTrackPanRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } pan: -0.25)")},
      {"setTrackVolume", [](auto& c) { setTrackVolume(matrixCommandContext(c), "track-2", -6.5); },
       expect<generated::SetTrackVolumeRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } db: -6.5)")},
      {"setTrackInput",
       [](auto& c) { setTrackInput(matrixCommandContext(c), "track-2", stereoTrackInput(2)); },
       expect<generated::SetTrackInputRequest>("",
                                               [](auto& r) {
                                                 *r.mutable_trackaddress() = fullTrackAddress(9, "track-2");
                                                 *r.mutable_input() = stereoTrackInput(2);
                                               })},
      // No input: the field stays unset (an empty input would be a choice of its own).
      {"setTrackInput none", [](auto& c) { setTrackInput(matrixCommandContext(c), "track-3", std::nullopt); },
       expect<generated::SetTrackInputRequest>(R"(trackAddress { matrixId: 9 trackId: "track-3" })")},
      {"setTrackColor", [](auto& c) { setTrackColor(matrixCommandContext(c), "track-2", 0xFF8000u); },
       expect<generated::SetTrackColorRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } color { color: 16744448 })")},
      // No colour: the field stays unset (black would be a colour of its own).
      {"setTrackColor none", [](auto& c) { setTrackColor(matrixCommandContext(c), "track-2", std::nullopt); },
       expect<generated::SetTrackColorRequest>(R"(trackAddress { matrixId: 9 trackId: "track-2" })")},
      {"setColumnTrack", [](auto& c) { setColumnTrack(matrixCommandContext(c), 3, std::string("track-2")); },
       expect<generated::SetColumnTrackRequest>(R"(columnAddress { matrixId: 9 columnIndex: 3 } trackId: "track-2")")},
      // No track: the field stays unset.
      {"setColumnTrack none", [](auto& c) { setColumnTrack(matrixCommandContext(c), 3, std::nullopt); },
       expect<generated::SetColumnTrackRequest>(R"(columnAddress { matrixId: 9 columnIndex: 3 })")},
      {"setTrackInputMonitoring",
       [](auto& c) {
         // AUTO is a state that can be requested. UNKNOWN is refused with an exception, which the
         // embedded test checks after its loop.
         setTrackInputMonitoring(matrixCommandContext(c), "track-2", generated::TRACK_INPUT_MONITORING_AUTO);
       },
       expect<generated::SetTrackInputMonitoringRequest>(
           R"(trackAddress { matrixId: 9 trackId: "track-2" } inputMonitoring: TRACK_INPUT_MONITORING_AUTO)")},
      {"setAppIsInTextEntryMode", [](auto& c) { setAppIsInTextEntryMode(matrixCommandContext(c), true); },
       expect<generated::SetAppIsInTextEntryModeRequest>("matrixId: 9 isInTextEntryMode: true"), true},
      {"triggerSlot",
       [](auto& c) {
         // The address is nested: the outer slotAddress adds the matrix id to an inner one with
         // column and row. Column 2 and row 5 differ, so swapped arguments would not match.
         triggerSlot(matrixCommandContext(c), {.columnIndex = 2, .rowIndex = 5},
                     generated::TRIGGER_SLOT_ACTION_CREATE_EMPTY_MIDI_CLIP);
       },
       expect<generated::TriggerSlotRequest>(
           "slotAddress { matrixId: 9 slotAddress { columnIndex: 2 rowIndex: 5 } } "
           "action: TRIGGER_SLOT_ACTION_CREATE_EMPTY_MIDI_CLIP")},
      {"triggerClip",
       [](auto& c) {
         // A clip address goes one level deeper than a slot address: matrix, then clip index, then
         // column and row. The values 1, 3 and 2 all differ, so a mix-up between the levels shows.
         triggerClip(matrixCommandContext(c), {.slot = {.columnIndex = 1, .rowIndex = 3}, .clipIndex = 2},
                     generated::TRIGGER_CLIP_ACTION_EDIT);
       },
       expect<generated::TriggerClipRequest>("clipAddress { matrixId: 9 clipAddress { slotAddress { "
                                             "columnIndex: 1 rowIndex: 3 } clipIndex: 2 } } "
                                             "action: TRIGGER_CLIP_ACTION_EDIT")},
      {"triggerColumn",
       [](auto& c) { triggerColumn(matrixCommandContext(c), 4, generated::TRIGGER_COLUMN_ACTION_INSERT); },
       expect<generated::TriggerColumnRequest>(
           "columnAddress { matrixId: 9 columnIndex: 4 } action: TRIGGER_COLUMN_ACTION_INSERT")},
      {"triggerRow",
       [](auto& c) { triggerRow(matrixCommandContext(c), 7, generated::TRIGGER_ROW_ACTION_PLAY); },
       expect<generated::TriggerRowRequest>(
           "rowAddress { matrixId: 9 rowIndex: 7 } action: TRIGGER_ROW_ACTION_PLAY")},
      {"dragSlot",
       [](auto& c) {
         // A drag names its matrix once at the top, and both ends are bare slot addresses, so a
         // drag between two matrices cannot be expressed. The numbers 0, 1, 3 and 4 are distinct
         // to expose swapped ends or swapped coordinates.
         dragSlot(matrixCommandContext(c), {.columnIndex = 0, .rowIndex = 1},
                  {.columnIndex = 3, .rowIndex = 4}, generated::DRAG_SLOT_ACTION_COPY);
       },
       expect<generated::DragSlotRequest>(
           "matrixId: 9 sourceSlotAddress { columnIndex: 0 rowIndex: 1 } "
           "destinationSlotAddress { columnIndex: 3 rowIndex: 4 } action: DRAG_SLOT_ACTION_COPY")},
      {"dragClip",
       [](auto& c) {
         // The source is a clip and the destination a slot, so only the source has a clip index.
         dragClip(matrixCommandContext(c), {.slot = {.columnIndex = 1, .rowIndex = 1}, .clipIndex = 1},
                  {.columnIndex = 2, .rowIndex = 0}, generated::DRAG_CLIP_ACTION_MOVE);
       },
       expect<generated::DragClipRequest>(
           "matrixId: 9 sourceClipAddress { slotAddress { columnIndex: 1 rowIndex: 1 } clipIndex: 1 } "
           "destinationSlotAddress { columnIndex: 2 rowIndex: 0 } action: DRAG_CLIP_ACTION_MOVE")},
      {"dragColumn",
       [](auto& c) { dragColumn(matrixCommandContext(c), 2, 0, generated::DRAG_COLUMN_ACTION_REORDER); },
       expect<generated::DragColumnRequest>(
           "matrixId: 9 sourceColumnIndex: 2 destinationColumnIndex: 0 action: DRAG_COLUMN_ACTION_REORDER")},
      {"insertColumns",
       [](auto& c) { insertColumns(matrixCommandContext(c), 4, 4, generated::COLUMN_KIND_MIDI); },
       expect<generated::InsertColumnsRequest>(
           "columnAddress { matrixId: 9 columnIndex: 4 } count: 4 kind: COLUMN_KIND_MIDI")},
      {"setClipData",
       [](auto& c) {
         // Only the id is set; the other members keep their defaults, and the serializer decides
         // what becomes of them.
         model::Clip clip;
         clip.id = "clip-1";
         setClipData(matrixCommandContext(c), {.slot = {.columnIndex = 0, .rowIndex = 2}, .clipIndex = 0},
                     clip);
       },
       expect<generated::SetClipDataRequest>("", [](auto& r) {
         // An equal clip goes through model::toJsonText again to get the expected text. The case
         // therefore shows that the sender passes on the serializer's output, not what that output
         // looks like.
         model::Clip clip;
         clip.id = "clip-1";
         r.mutable_clipaddress()->set_matrixid(9);
         // Only the row is set. Column 0 and clip index 0 are the defaults of fields without
         // presence, so leaving them out gives the same message as setting them. The nested
         // address messages must exist, though, and the mutable calls create them.
         r.mutable_clipaddress()->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(2);
         r.set_data(model::toJsonText(clip));
       })},
      {"triggerSequence",
       [](auto& c) {
         // The sequence id is a text, and it travels together with the matrix id in one address
         // message.
         triggerSequence(matrixCommandContext(c), "seq-4", generated::TRIGGER_SEQUENCE_ACTION_REMOVE);
       },
       expect<generated::TriggerSequenceRequest>(
           R"(sequenceId { matrixId: 9 sequenceId: "seq-4" } action: TRIGGER_SEQUENCE_ACTION_REMOVE)")},
      {"setSequenceInfo",
       [](auto& c) {
         // The name is absent on purpose: it must appear as null in the document instead of being
         // dropped. The data is compared as a string, so the key order and the spacing count as
         // well.
         setSequenceInfo(matrixCommandContext(c), "seq-4", {.name = std::nullopt, .createdAt = "2026-12-31T09:00:00"});
       },
       expect<generated::SetSequenceInfoRequest>(
           R"(sequenceId { matrixId: 9 sequenceId: "seq-4" } )"
           R"(data: '{"name":null,"created_at":"2026-12-31T09:00:00"}')")},
      {"triggerInstance",
       [](auto& c) {
         // From here the context is that of the instance. The same number 9 now goes into
         // instanceId instead of matrixId.
         triggerInstance(instanceCommandContext(c), generated::TRIGGER_INSTANCE_ACTION_SAVE_PROJECT);
       },
       expect<generated::TriggerInstanceRequest>(
           "instanceId: 9 action: TRIGGER_INSTANCE_ACTION_SAVE_PROJECT")},
      {"setInstanceSettings",
       [instance](auto& c) { setInstanceSettings(instanceCommandContext(c), instance); },
       expect<generated::SetInstanceSettingsRequest>(
           R"(instanceId: 9 settings: '{"control":{"global_control_enabled":true}}')")},
      {"setCustomInstanceData",
       [](auto& c) { setCustomInstanceData(instanceCommandContext(c), "app", R"({"fullScreen":true})"); },
       expect<generated::SetCustomInstanceDataRequest>(
           R"(instanceId: 9 customKey: "app" customData: '{"fullScreen":true}')")},
      {"triggerGlobal",
       [](auto& c) { triggerGlobal(globalCommandContext(c), generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC); },
       expect<generated::TriggerGlobalRequest>("action: TRIGGER_GLOBAL_ACTION_MIDI_PANIC")},
      {"setAppSettings", [app](auto& c) { setAppSettings(globalCommandContext(c), app); },
       expect<generated::SetAppSettingsRequest>(
           "", [app](auto& r) { r.set_appsettings(model::settingsToStoredText(app)); })},
      {"setRondelayEngineSettings",
       [engine](auto& c) { setRondelayEngineSettings(globalCommandContext(c), engine); },
       expect<generated::SetRondelayEngineSettingsRequest>(
           "", [engine](auto& r) { r.set_settings(model::toJsonText(engine)); })},
  };
}

// Readable form of a message, used only in failure output.
std::string text(const Message& message) {
  std::string out;
  google::protobuf::TextFormat::PrintToString(message, &out);
  return out;
}

// Sends the whole list before looking at anything, then checks the total, the number of calls per
// method and the content of each request.
TEST(Senders, EachPutsExactlyItsRequestOnTheGrpcWire) {
  test::TestHost host;
  ProviderContainer container(
      {connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}),
       currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("9"))});
  // What the app keeps alive anyway (its backbone service does); the channel must outlive the calls.
  auto client = container.listen(grpcClientProvider, [](const auto&) {});
  // No service is needed to send, and none is built for it.
  const auto cases = senderCases();
  // None of the calls is awaited here. Their order of arrival is left open, so the checks below
  // must not rely on it.
  for (const auto& c : cases) c.send(container);
  EXPECT_FALSE(container.exists(matrixServiceProvider));
  EXPECT_FALSE(container.exists(instanceServiceProvider));
  EXPECT_FALSE(container.exists(backboneServiceProvider));

  // Of the 31 cases, 30 have a gRPC method, so the host must see 30 calls.
  const auto sent = std::count_if(cases.begin(), cases.end(), [](const auto& c) { return !c.embeddedOnly; });
  ASSERT_TRUE(host.waitForCalls(static_cast<std::size_t>(sent)));
  // Gives work still queued in the event loop a turn before the exact count, so that a surplus
  // call has a chance to show.
  QCoreApplication::processEvents();
  EXPECT_EQ(host.callCount(), static_cast<std::size_t>(sent));  // the embedded-only one stays at home
  // Cases of one method arrive in any order: each expected request must be among that method's calls.
  std::map<std::string, std::size_t> casesOfMethod;
  // Three methods have two cases each: SetTrackInput, SetTrackColor and SetColumnTrack, once with
  // a value and once without. The others have one, so 30 calls spread over 27 methods.
  for (const auto& c : cases)
    if (!c.embeddedOnly) ++casesOfMethod[methodOf(*c.expected)];
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sender);
    if (c.embeddedOnly) continue;
    const auto calls = host.calls(methodOf(*c.expected));
    // The numbers must agree exactly. Since the two cases of one method expect different requests,
    // this and the search below together pair calls and cases one to one.
    ASSERT_EQ(calls.size(), casesOfMethod[methodOf(*c.expected)]);
    // An empty message of the same concrete type as the expected one. It can be reused for all
    // calls because ParseFromString clears it first.
    std::unique_ptr<Message> received(c.expected->New());
    // The recorded call holds raw bytes, so each is parsed before the comparison. A call that
    // cannot be parsed counts as no match.
    const auto match = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
      return received->ParseFromString(call.request) &&
             google::protobuf::util::MessageDifferencer::Equals(*received, *c.expected);
    });
    EXPECT_NE(match, calls.end()) << "not received:\n" << text(*c.expected);
  }

  // The context is read when sending: another current instance gets the next command.
  host.clearCalls();
  // The container stays the same and only the provider's value changes. The context built in the
  // next line must see 12, which a number remembered from the first sends would not give.
  container.set(currentInstanceKeyProvider, std::optional<std::string>("12"));
  triggerInstance(instanceCommandContext(container), generated::TRIGGER_INSTANCE_ACTION_HIDE_APP);
  ASSERT_TRUE(host.waitForCalls("TriggerInstance", 1));
  EXPECT_EQ(host.calls("TriggerInstance")[0].as<generated::TriggerInstanceRequest>().instanceid(), 12u);
}

// The same cases through the bridge, where a command travels as one member of an envelope. Here
// the embedded-only case is checked too.
TEST(Senders, EachPutsExactlyItsRequestInTheEmbeddedEnvelope) {
  test::EmbeddedTestHost host;
  EmbeddedSession session(host, 9);
  auto& container = session.container;
  for (const auto& c : senderCases()) {
    SCOPED_TRACE(c.sender);
    c.send(container);
    // There is no wait: the request must have been recorded by the time the sender returns.
    const auto requests = host.requests();
    // Cleared before the checks, so the count of one below belongs to this case alone.
    host.clearRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The envelope carries the instance id in each case, including the app-wide commands whose own
    // message has no id.
    EXPECT_EQ(requests[0].instanceid(), 9u);
    const auto& command = requests[0].commandrequest();
    // Reflection lists the fields that are set, so the test needs no switch over the command
    // members. There must be exactly one, and it is the request itself. A member message counts as
    // set even when it is empty.
    std::vector<const google::protobuf::FieldDescriptor*> members;
    command.GetReflection()->ListFields(command, &members);
    ASSERT_EQ(members.size(), 1u);
    const Message& member = command.GetReflection()->GetMessage(command, members[0]);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(member, *c.expected))
        << text(member) << "instead of\n"
        << text(*c.expected);
  }
  // Unknown input monitoring is no setting to ask for.
  EXPECT_THROW(setTrackInputMonitoring(matrixCommandContext(container), "track-2",
                                       generated::TRACK_INPUT_MONITORING_UNKNOWN),
               std::invalid_argument);
  // The exception must come before anything is sent. The list was emptied after the last case, so
  // any entry would stem from this call.
  EXPECT_TRUE(host.requests().empty());
}

// Runs two queries against prepared answers, first with a text in the reply and then with the
// field unset.
TEST(Queries, CustomInstanceDataAndAppSettingsGiveTheFieldTheCallerNeeds) {
  test::TestHost host;
  ProviderContainer container(
      {connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}),
       currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("4"))});
  auto client = container.listen(grpcClientProvider, [](const auto&) {});
  generated::GetCustomInstanceDataReply stored;
  stored.set_data(R"({"fullScreen":false})");
  // The answers are set before the queries start, since a query may reach the host as soon as the
  // event loop runs.
  host.setAnswer("GetCustomInstanceData", test::Answer::of(stored));
  generated::GetAppSettingsReply settings;
  settings.set_appsettings("{}");
  host.setAnswer("GetAppSettings", test::Answer::of(settings));

  auto data = customInstanceDataQuery(container, "app");
  auto appSettings = appSettingsQuery(*container.read(instanceQueryTransportProvider));
  // Both results arrive through the event loop. The assertion ends the test on a timeout, because
  // the peeks below need a finished result.
  ASSERT_TRUE(waitUntil([&] { return data.isReady() && appSettings.isReady(); }));
  EXPECT_EQ(data.peek()->value(), std::optional<std::string>(R"({"fullScreen":false})"));
  // The text "{}" is a value like any other and must not be taken for missing settings.
  EXPECT_EQ(appSettings.peek()->value(), std::optional<std::string>("{}"));
  // The caller passed only the key; instance 4 was added from the current instance.
  const auto request = host.calls("GetCustomInstanceData")[0].as<generated::GetCustomInstanceDataRequest>();
  EXPECT_EQ(request.instanceid(), 4u);
  EXPECT_EQ(request.customkey(), "app");

  // An unset field is no data, and no settings text.
  host.setAnswer("GetCustomInstanceData", test::Answer::of(generated::GetCustomInstanceDataReply{}));
  host.setAnswer("GetAppSettings", test::Answer::of(generated::GetAppSettingsReply{}));
  // New queries are started, because the first two already hold their results.
  auto none = customInstanceDataQuery(container, "app");
  auto noSettings = appSettingsQuery(*container.read(instanceQueryTransportProvider));
  ASSERT_TRUE(waitUntil([&] { return none.isReady() && noSettings.isReady(); }));
  // The result must be nullopt and not an empty string. That works because the reply field has
  // explicit presence, so unset and empty can be told apart.
  EXPECT_EQ(none.peek()->value(), std::nullopt);
  EXPECT_EQ(noSettings.peek()->value(), std::nullopt);
}

}  // namespace
}  // namespace vornakit::host_api

/*
 * Runs a gRPC test host and the demo built on it inside the test process and talks to them over
 * real connections. A test starts its own TestHost, connects a client to host.target(), and then
 * compares what the client received with what the host recorded or counted. Replies travel as raw
 * bytes and are parsed in the tests. For streams the order matters: the host must have seen a
 * stream open before a test pushes to it, ends it or ticks the demo, since only streams open at
 * that moment are reached.
 */
#include "support/test_host.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"
#include "generated/service.grpc.pb.h"
#include "support/demo_host.h"
#include "support/service_schema.h"
#include "support/test_client.h"

namespace vornakit::test {
namespace {

// gRPC status codes as numbers. The tests below also use 3 (invalid argument), 5 (not found), 9
// (failed precondition) and 13 (internal) directly.
constexpr int kOk = 0;
constexpr int kUnimplemented = 12;
constexpr int kUnavailable = 14;

// A reply with a single tempo update; the differing tempos let a test tell pushed replies apart
// and check their order.
generated::GetOccasionalMatrixUpdatesReply tempoUpdate(double bpm) {
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_tempo(bpm);
  return reply;
}

// Walks the service descriptor instead of a list of names, so a method added to the service is
// called here too. The expected counts must then change with it: 40 commands, 8 queries and 13
// streams make the 61 methods.
TEST(TestHost, AnswersEveryMethodOfTheService) {
  TestHost host;
  TestClient client(host.target());
  const google::protobuf::ServiceDescriptor& service = vornakitServiceDescriptor();
  ASSERT_EQ(service.method_count(), 61);
  int commands = 0, queries = 0, streams = 0;
  for (int i = 0; i < service.method_count(); ++i) {
    const google::protobuf::MethodDescriptor& method = *service.method(i);
    SCOPED_TRACE(method.name());
    switch (methodKind(method)) {
      case MethodKind::command:
      case MethodKind::query: {
        // Empty bytes are the encoding of a message with no field set, so one request fits each
        // method without building its type.
        CallResult result = client.call(method.name(), std::string());
        ASSERT_EQ(result.code, kOk) << result.message;
        // The reply type is known only at run time, so the message is created from the method's
        // descriptor. New() hands over ownership, hence the unique_ptr.
        std::unique_ptr<google::protobuf::Message> reply(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(method.output_type())->New());
        EXPECT_TRUE(reply->ParseFromString(result.reply));
        ++(methodKind(method) == MethodKind::command ? commands : queries);
        break;
      }
      case MethodKind::stream: {
        auto stream = client.openStream(method.name(), std::string());
        // endStreams returns how many streams it ended, so the host must have registered this one
        // first or the count below could be 0.
        ASSERT_TRUE(host.waitForOpenStreams(method.name(), 1));
        EXPECT_EQ(host.endStreams(method.name()), 1u);
        ASSERT_TRUE(stream->waitForEnd());
        EXPECT_EQ(stream->code(), kOk);
        ++streams;
        break;
      }
      case MethodKind::unknown:
        ADD_FAILURE() << "client streaming method";
    }
  }
  EXPECT_EQ(commands, 40);
  EXPECT_EQ(queries, 8);
  EXPECT_EQ(streams, 13);
  const std::vector<RecordedCall> calls = host.calls();
  // Streams are recorded as calls as well. The loop made one call at a time, so the record has the
  // order of the descriptor.
  ASSERT_EQ(calls.size(), 61u);
  for (int i = 0; i < service.method_count(); ++i)
    EXPECT_EQ(calls[i].method, methodPath(service.method(i)->name()));
}

// Uses the client code generated from the service definition instead of TestClient, which shows
// that the host's method paths and messages fit an ordinary gRPC client.
TEST(TestHost, ServesTheGeneratedClientStub) {
  TestHost host;
  auto stub = generated::VornakitService::NewStub(
      grpc::CreateChannel(host.target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext context;
  // Without a deadline a host that never answers would hang the test instead of failing it.
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
  generated::GetHostInfoReply info;
  ASSERT_TRUE(stub->GetHostInfo(&context, generated::GetHostInfoRequest(), &info).ok());
  EXPECT_EQ(info.apiversion(), "16.0.0");
  EXPECT_EQ(host.calls().at(0).method, "/generated.VornakitService/GetHostInfo");
}

// An exception in a handler must reach the client as status 13 with the exception's text in the
// message, and not end the process that runs the host.
TEST(TestHost, TurnsAThrowingHandlerIntoAnInternalError) {
  TestHost host;
  host.setAnswerHandler("GetAppSettings",
                        [](const std::string&) -> Answer { throw std::runtime_error("broken"); });
  TestClient client(host.target());
  const CallResult result = client.call("GetAppSettings", std::string());
  EXPECT_EQ(result.code, 13);
  EXPECT_NE(result.message.find("broken"), std::string::npos);
}

// Four threads make ten calls each, so 40 calls must be recorded, none lost or mixed up.
TEST(TestHost, RecordsRequestsFromManyThreadsAndRejectsUnknownMethods) {
  TestHost host;
  generated::TriggerMatrixRequest request;
  request.set_matrixid(7);
  request.set_action(generated::TRIGGER_MATRIX_ACTION_UNDO);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The threads share `request` by reference without a lock, which works because they only read
    // it. Each has a client of its own.
    threads.emplace_back([&] {
      TestClient client(host.target());
      for (int i = 0; i < 10; ++i) EXPECT_EQ(client.call("TriggerMatrix", request).code, kOk);
    });
  }
  // Joined before anything else, since the threads use locals of this test.
  for (std::thread& thread : threads) thread.join();
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 40));
  for (const RecordedCall& call : host.calls("TriggerMatrix")) {
    EXPECT_EQ(call.name(), "TriggerMatrix");
    // Compares the encoded bytes, as generated messages have no equality operator; equal fields
    // give equal bytes here.
    EXPECT_EQ(call.as<generated::TriggerMatrixRequest>().SerializeAsString(), request.SerializeAsString());
  }

  TestClient client(host.target());
  EXPECT_EQ(client.call("NoSuchMethod", std::string()).code, kUnimplemented);
  // A call to an unknown method is refused but still recorded, so a test can see that a client
  // tried it.
  EXPECT_EQ(host.callCount("NoSuchMethod"), 1u);
  // Answers can be set only for methods that return one reply: both an unknown name and a
  // streaming method throw.
  EXPECT_THROW(host.setAnswer("NoSuchMethod", {}), std::invalid_argument);
  EXPECT_THROW(host.setAnswer("GetOccasionalGlobalUpdates", {}), std::invalid_argument);
  host.clearCalls();
  EXPECT_EQ(host.callCount(), 0u);
}

TEST(TestHost, PushesRepliesInOrderIntoOpenStreamsOfTheMethodOnly) {
  TestHost host;
  TestClient client(host.target());
  // Two streams of different methods are open at once, so a push that ignored the method would
  // show up in `track`.
  auto matrix = client.openStream("GetOccasionalMatrixUpdates", std::string());
  auto track = client.openStream("GetOccasionalTrackUpdates", std::string());
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1));
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalTrackUpdates", 1));

  // push returns the number of streams it reached: one, although two are open.
  for (double bpm : {90.0, 100.0, 110.0})
    EXPECT_EQ(host.push("GetOccasionalMatrixUpdates", tempoUpdate(bpm)), 1u);
  ASSERT_TRUE(matrix->waitForReplies(3));
  const std::vector<std::string> replies = matrix->replies();
  ASSERT_EQ(replies.size(), 3u);
  // The replies must come in the order of the pushes: index 0 has tempo 90, index 1 has 100 and
  // index 2 has 110.
  for (std::size_t i = 0; i < replies.size(); ++i) {
    generated::GetOccasionalMatrixUpdatesReply reply;
    ASSERT_TRUE(reply.ParseFromString(replies[i]));
    EXPECT_EQ(reply.matrixupdates(0).tempo(), 90.0 + 10.0 * static_cast<double>(i));
  }
  EXPECT_TRUE(track->replies().empty());

  // A stream can also be addressed by its id; replies queued before the end still arrive.
  const std::vector<std::uint64_t> ids = host.openStreams("GetOccasionalMatrixUpdates");
  ASSERT_EQ(ids.size(), 1u);
  // The recorded call that opened a stream carries the stream's id, which ties a request to the
  // stream it started.
  EXPECT_EQ(host.calls("GetOccasionalMatrixUpdates").at(0).streamId, ids[0]);
  EXPECT_TRUE(host.pushBytesTo(ids[0], tempoUpdate(120.0).SerializeAsString()));
  EXPECT_EQ(host.endStreams("GetOccasionalMatrixUpdates"), 1u);
  ASSERT_TRUE(matrix->waitForEnd());
  EXPECT_EQ(matrix->code(), kOk);
  // Three pushed replies and the one sent by id just before the end.
  EXPECT_EQ(matrix->replies().size(), 4u);
  // Once the stream has ended, a push by method reaches nobody and a push by id reports false;
  // neither throws.
  EXPECT_EQ(host.push("GetOccasionalMatrixUpdates", tempoUpdate(1.0)), 0u);
  EXPECT_FALSE(host.pushBytesTo(ids[0], std::string()));

  // Unlike endStreams, this ends the stream with a chosen status and message, and both must arrive
  // at the client unchanged.
  EXPECT_EQ(host.failStreams("GetOccasionalTrackUpdates", 9, "track stream failed"), 1u);
  ASSERT_TRUE(track->waitForEnd());
  EXPECT_EQ(track->code(), 9);
  EXPECT_EQ(track->message(), "track stream failed");
}

TEST(TestHost, ForgetsStreamsThatTheClientCancels) {
  TestHost host;
  TestClient client(host.target());
  auto stream = client.openStream("GetOccasionalGlobalUpdates", std::string());
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalGlobalUpdates", 1));
  stream->cancel();
  ASSERT_TRUE(stream->waitForEnd());
  // The client can see its stream end before the host has dropped it, so this polls for up to 100
  // times 10 ms, about a second, before the check below.
  for (int i = 0; i < 100 && !host.openStreams("GetOccasionalGlobalUpdates").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(host.openStreams("GetOccasionalGlobalUpdates").empty());
  EXPECT_EQ(host.push("GetOccasionalGlobalUpdates", generated::GetOccasionalGlobalUpdatesReply()), 0u);
}

// Goes through the kinds of answer a query can get: the default, a message, an error status and
// bytes that don't parse. Each setAnswer replaces the one before it for that method.
TEST(TestHost, AnswersQueriesWithRepliesStatusesOrUnparsableBytes) {
  TestHost host;
  TestClient client(host.target());

  generated::GetHostInfoReply info;
  ASSERT_TRUE(info.ParseFromString(client.call("GetHostInfo", std::string()).reply));
  EXPECT_EQ(info.apiversion(), "16.0.0");

  generated::GetProjectDirReply dir;
  dir.set_projectdir("/projects/live");
  host.setAnswer("GetProjectDir", Answer::of(dir));
  generated::GetProjectDirReply received;
  ASSERT_TRUE(received.ParseFromString(client.call("GetProjectDir", std::string()).reply));
  EXPECT_EQ(received.projectdir(), "/projects/live");

  host.setAnswer("GetProjectDir", Answer::status(5, "no project"));
  CallResult failed = client.call("GetProjectDir", std::string());
  EXPECT_EQ(failed.code, 5);
  EXPECT_EQ(failed.message, "no project");

  host.setAnswer("GetHostInfo", Answer::unparsable());
  CallResult garbage = client.call("GetHostInfo", std::string());
  // The call itself succeeds and only the parsing fails, so a client must handle this case apart
  // from a failed status.
  EXPECT_EQ(garbage.code, kOk);
  EXPECT_FALSE(generated::GetHostInfoReply().ParseFromString(garbage.reply));
  // Empty has no fields, and well-formed bytes would parse as unknown fields. That it fails shows
  // that the bytes are malformed for message types in general, not just for GetHostInfoReply.
  EXPECT_FALSE(generated::Empty().ParseFromString(std::string(kUnparsableBytes)));

  host.clearAnswer("GetHostInfo");
  // clearAnswer brings the default answer back. Parsing clears `info` first, so values from the
  // earlier query can't make this pass.
  ASSERT_TRUE(info.ParseFromString(client.call("GetHostInfo", std::string()).reply));
  EXPECT_EQ(info.publicversion(), "2.16.0");

  // Commands can fail too.
  host.setAnswer("TriggerGlobal", Answer::status(13, "host busy"));
  EXPECT_EQ(client.call("TriggerGlobal", std::string()).code, 13);
}

TEST(TestHost, HoldsCallsUntilReleased) {
  TestHost host;
  // Set before the call is made; otherwise the host could answer it at once.
  host.holdCalls("GetArrangementInfo", true);
  generated::GetArrangementInfoReply clean;
  clean.set_clean(true);
  host.setAnswer("GetArrangementInfo", Answer::of(clean));
  // The call blocks until the host answers, so it runs on a thread of its own while this one
  // watches and releases it.
  auto pending = std::async(std::launch::async, [&] {
    TestClient client(host.target());
    return client.call("GetArrangementInfo", std::string());
  });
  // A held call is recorded when it arrives, not when it is answered, so waiting for it works
  // before the release.
  ASSERT_TRUE(host.waitForCalls("GetArrangementInfo", 1));
  // Still no answer after 200 ms: the call is really held and not just slow to start.
  EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  EXPECT_EQ(host.heldCallCount("GetArrangementInfo"), 1u);
  EXPECT_EQ(host.releaseHeldCalls("GetArrangementInfo"), 1u);
  // The released call gets the answer set above, so `clean` must be true.
  CallResult result = pending.get();
  ASSERT_EQ(result.code, kOk);
  generated::GetArrangementInfoReply reply;
  ASSERT_TRUE(reply.ParseFromString(result.reply));
  EXPECT_TRUE(reply.clean());
}

// Ed25519 signatures are deterministic: one key and one message give one signature, so the result
// can be compared with fixed bytes. The explicit length of 64 is needed because a string literal
// would otherwise be cut at its first zero byte.
TEST(TestHost, SignsChallengesWithTheChosenKey) {
  // RFC 8032, test 1: the empty message.
  EXPECT_EQ(signEd25519(testHostKey(), ""),
            std::string(
                "\xe5\x56\x43\x00\xc3\x60\xac\x72\x90\x86\xe2\xcc\x80\x6e\x82\x8a\x84\x87\x7f\x1e\xb8\xe5\xd9"
                "\x74\xd8\x73\xe0\x65\x22\x49\x01\x55\x5f\xb8\x82\x15\x90\xa3\x3b\xac\xc6\x1e\x39\x70\x1c\xf9"
                "\xb4\x6b\xd2\x5b\xf5\xf0\x59\x5b\xbe\x24\x65\x51\x41\x43\x8e\x7a\x10\x0b",
                64));

  TestHost host;
  TestClient client(host.target());
  generated::ProveAuthenticityRequest request;
  // The challenge starts with a zero byte, so its length of 10 is given; without it the string
  // would be empty.
  request.set_challenge(std::string("\x00\x01\x02\xfe\x10\x20\x30\x40\x50\x60", 10));
  generated::ProveAuthenticityReply reply;
  ASSERT_TRUE(reply.ParseFromString(client.call("ProveAuthenticity", request).reply));
  ASSERT_EQ(reply.signature().size(), 64u);
  EXPECT_TRUE(verifyEd25519(testHostKey().publicKey, request.challenge(), reply.signature()));
  EXPECT_FALSE(verifyEd25519(testHostKey().publicKey, "other bytes", reply.signature()));

  // The key can change while the host runs. The same challenge must then verify with the new
  // public key only, which lets a test play a host that fails the authenticity check.
  host.setSigningKey(otherTestKey());
  ASSERT_TRUE(reply.ParseFromString(client.call("ProveAuthenticity", request).reply));
  EXPECT_FALSE(verifyEd25519(testHostKey().publicKey, request.challenge(), reply.signature()));
  EXPECT_TRUE(verifyEd25519(otherTestKey().publicKey, request.challenge(), reply.signature()));
}

TEST(TestHost, StopsLikeAHostThatGoesAwayAndStartsAgainOnTheSamePort) {
  TestHost host;
  // Kept for comparison after the restart, because the test didn't choose the port itself.
  const int port = host.port();
  ASSERT_GT(port, 0);
  TestClient client(host.target());
  auto stream = client.openStream("GetOccasionalSlotUpdates", std::string());
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalSlotUpdates", 1));

  host.stop();
  EXPECT_FALSE(host.isRunning());
  ASSERT_TRUE(stream->waitForEnd());
  // Stopping the host ends the stream with "unavailable", not with the OK of endStreams, so a
  // client can tell a lost host from a finished stream.
  EXPECT_EQ(stream->code(), kUnavailable);
  // The short time limit bounds the attempt to reach a host that no longer listens.
  EXPECT_EQ(client.call("TriggerGlobal", std::string(), std::chrono::milliseconds(500)).code, kUnavailable);

  host.start();
  EXPECT_TRUE(host.isRunning());
  EXPECT_EQ(host.port(), port);
  // A new client connects at once, while a gRPC channel that lost its server may wait a while
  // before it tries again.
  TestClient again(host.target());
  EXPECT_EQ(again.call("TriggerGlobal", std::string()).code, kOk);
  auto reopened = again.openStream("GetOccasionalSlotUpdates", std::string());
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalSlotUpdates", 1));
  EXPECT_EQ(host.push("GetOccasionalSlotUpdates", generated::GetOccasionalSlotUpdatesReply()), 1u);
  EXPECT_TRUE(reopened->waitForReplies(1));

  // The port is taken while a host serves on it.
  EXPECT_THROW(TestHost{port}, std::runtime_error);
}

// The play states that the demo's slot stream reports first, counted by state.
std::map<generated::SlotPlayState, int> initialPlayStates(TestClient& client) {
  auto slots = client.openStream("GetOccasionalSlotUpdates", std::string());
  std::map<generated::SlotPlayState, int> counts;
  // Without a readable first reply the map stays empty, and callers count a state that is absent
  // as 0.
  if (!slots->waitForReplies(1)) return counts;
  generated::GetOccasionalSlotUpdatesReply reply;
  if (!reply.ParseFromString(slots->replies()[0])) return counts;
  for (const auto& update : reply.slotupdates()) ++counts[update.playstate()];
  return counts;
}

// The continuous slot updates of one reply, by slot.
std::map<std::pair<std::uint32_t, std::uint32_t>, generated::ContinuousSlotUpdate> continuousBySlot(
    const std::string& bytes) {
  generated::GetContinuousSlotUpdatesReply reply;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in functions
  // that return void.
  EXPECT_TRUE(reply.ParseFromString(bytes));
  std::map<std::pair<std::uint32_t, std::uint32_t>, generated::ContinuousSlotUpdate> slots;
  // Keyed by column and row, so that two replies can be compared slot by slot whatever the order
  // of their updates. A slot that came twice in one reply would keep its last update.
  for (const auto& update : reply.slotupdates())
    slots[{update.slotaddress().columnindex(), update.slotaddress().rowindex()}] = update.update();
  return slots;
}

// Follows one session with the demo: the first reply of each occasional stream gives the current
// state, and later replies give the changes that commands cause. That is why the streams are
// opened before the commands are sent.
TEST(DemoHost, ServesTheDemoMatrixAndReactsToCommands) {
  TestHost host;
  DemoHost demo(host);
  TestClient client(host.target());

  generated::GetHostInfoReply info;
  ASSERT_TRUE(info.ParseFromString(client.call("GetHostInfo", std::string()).reply));
  EXPECT_EQ(info.apiversion(), "16.0.0");

  auto matrix = client.openStream("GetOccasionalMatrixUpdates", std::string());
  ASSERT_TRUE(matrix->waitForReplies(1));
  generated::GetOccasionalMatrixUpdatesReply first;
  ASSERT_TRUE(first.ParseFromString(matrix->replies()[0]));
  std::string document;
  double initialTempo = 0.0;
  // Picks the document and the tempo out by field, so their order among the updates doesn't
  // matter.
  for (const generated::OccasionalMatrixUpdate& update : first.matrixupdates()) {
    if (update.has_completepersistentdata()) document = update.completepersistentdata();
    if (update.has_tempo()) initialTempo = update.tempo();
  }
  EXPECT_EQ(document, DemoHost::matrixJson());
  EXPECT_GT(initialTempo, 60.0);
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(document);
  ASSERT_EQ(json["columns"].size(), std::size_t{DemoHost::kColumns});
  ASSERT_EQ(json["rows"].size(), std::size_t{DemoHost::kRows});

  // A few slots play, one waits for its start, one records.
  const auto states = initialPlayStates(client);
  // `states` is const, so operator[] can't be used and a missing state is counted as 0 by hand.
  EXPECT_GE(
      states.count(generated::SLOT_PLAY_STATE_PLAYING) ? states.at(generated::SLOT_PLAY_STATE_PLAYING) : 0,
      3);
  EXPECT_EQ(states.count(generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START)
                ? states.at(generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START)
                : 0,
            1);
  EXPECT_EQ(states.count(generated::SLOT_PLAY_STATE_RECORDING)
                ? states.at(generated::SLOT_PLAY_STATE_RECORDING)
                : 0,
            1);

  // One audio clip is offline; the tracks have colours of their own.
  auto clips = client.openStream("GetOccasionalClipUpdates", std::string());
  ASSERT_TRUE(clips->waitForReplies(1));
  generated::GetOccasionalClipUpdatesReply clipInfo;
  ASSERT_TRUE(clipInfo.ParseFromString(clips->replies()[0]));
  int offline = 0, midi = 0, multiClip = 0;
  for (const auto& update : clipInfo.clipupdates()) {
    // Each condition adds 1 when true. An audio clip counts as offline only if it has audio
    // content and isn't online; `multiClip` counts the clips with index 2.
    offline += update.contentinfo().has_audio() && !update.contentinfo().audio().online();
    midi += update.contentinfo().has_midi();
    multiClip += update.clipaddress().clipindex() == 2;
  }
  EXPECT_EQ(offline, 1);
  EXPECT_GT(midi, 0);
  EXPECT_EQ(multiClip, 1);
  auto tracks = client.openStream("GetOccasionalTrackUpdates", std::string());
  ASSERT_TRUE(tracks->waitForReplies(1));
  generated::GetOccasionalTrackUpdatesReply trackInfo;
  ASSERT_TRUE(trackInfo.ParseFromString(tracks->replies()[0]));
  // A set drops duplicates, so two tracks with the same colour would leave fewer colours than
  // columns.
  std::set<std::int32_t> colors;
  for (const auto& track : trackInfo.trackupdates())
    for (const auto& update : track.trackupdates())
      if (update.has_color()) colors.insert(update.color().color());
  EXPECT_EQ(colors.size(), std::size_t{DemoHost::kColumns});

  generated::SetMatrixTempoRequest tempo;
  tempo.set_matrixid(DemoHost::kInstanceId);
  tempo.set_bpm(97.5);
  ASSERT_EQ(client.call("SetMatrixTempo", tempo).code, kOk);
  // The command's own reply carries only success; the new tempo arrives as the second reply of the
  // stream opened earlier. 97.5 is exact in binary, so it can be compared with ==.
  ASSERT_TRUE(matrix->waitForReplies(2));
  generated::GetOccasionalMatrixUpdatesReply second;
  ASSERT_TRUE(second.ParseFromString(matrix->replies()[1]));
  EXPECT_EQ(second.matrixupdates(0).tempo(), 97.5);

  auto slots = client.openStream("GetOccasionalSlotUpdates", std::string());
  ASSERT_TRUE(slots->waitForReplies(1));
  generated::TriggerSlotRequest play;
  play.mutable_slotaddress()->set_matrixid(DemoHost::kInstanceId);
  // The column is left unset and therefore 0; only the row is given.
  play.mutable_slotaddress()->mutable_slotaddress()->set_rowindex(3);
  ASSERT_EQ(client.call("TriggerSlot", play).code, kOk);
  ASSERT_TRUE(slots->waitForReplies(2));
  generated::GetOccasionalSlotUpdatesReply played;
  ASSERT_TRUE(played.ParseFromString(slots->replies()[1]));
  // The column is exclusive: the slot that played in it stops.
  std::map<std::uint32_t, generated::SlotPlayState> changed;
  for (const auto& update : played.slotupdates()) {
    EXPECT_EQ(update.slotaddress().columnindex(), 0u);
    changed[update.slotaddress().rowindex()] = update.playstate();
  }
  // Comparing the whole map also fails if any further slot is reported. Row 1 stops and row 3
  // starts, both in the same reply.
  EXPECT_EQ(changed, (std::map<std::uint32_t, generated::SlotPlayState>{
                         {1, generated::SLOT_PLAY_STATE_STOPPED}, {3, generated::SLOT_PLAY_STATE_PLAYING}}));

  // Out-of-range indexes from the client are refused, not used.
  play.mutable_slotaddress()->mutable_slotaddress()->set_columnindex(4000000000u);
  // 4000000000 doesn't fit a signed 32-bit integer, where it would turn negative and could slip
  // past a check of the upper bound alone. Status 3 means an invalid argument.
  EXPECT_EQ(client.call("TriggerSlot", play).code, 3);

  generated::ProveAuthenticityRequest challenge;
  challenge.set_challenge("0123456789");
  generated::ProveAuthenticityReply proof;
  ASSERT_TRUE(proof.ParseFromString(client.call("ProveAuthenticity", challenge).reply));
  EXPECT_TRUE(verifyEd25519(keyFromHex(kTestHostPublicKeyHex), challenge.challenge(), proof.signature()));
}

TEST(DemoHost, ItsContinuousStreamsMoveThePlayPositions) {
  TestHost host;
  DemoHost demo(host);
  TestClient client(host.target());
  auto slots = client.openStream("GetContinuousSlotUpdates", std::string());
  auto matrix = client.openStream("GetContinuousMatrixUpdates", std::string());
  auto columns = client.openStream("GetContinuousColumnUpdates", std::string());
  // All three streams must be open before the first tick: a reply sent earlier would be missed,
  // and the waits for two replies would fail.
  ASSERT_TRUE(host.waitForOpenStreams("GetContinuousSlotUpdates", 1));
  ASSERT_TRUE(host.waitForOpenStreams("GetContinuousMatrixUpdates", 1));
  ASSERT_TRUE(host.waitForOpenStreams("GetContinuousColumnUpdates", 1));
  // Two ticks give two replies to compare, and 0.25 is exact in binary, which keeps the
  // differences below precise.
  demo.tick(0.25);
  demo.tick(0.25);
  ASSERT_TRUE(slots->waitForReplies(2));
  ASSERT_TRUE(matrix->waitForReplies(2));
  ASSERT_TRUE(columns->waitForReplies(2));

  const auto before = continuousBySlot(slots->replies()[0]);
  const auto after = continuousBySlot(slots->replies()[1]);
  // Four playing, one scheduled, one recording.
  ASSERT_EQ(before.size(), 6u);
  ASSERT_EQ(after.size(), 6u);
  // Each of the six slots falls into exactly one of these groups: 4 moved, 1 counting in and 1
  // recording.
  int moved = 0, countingIn = 0, recording = 0;
  for (const auto& [address, update] : after) {
    ASSERT_TRUE(before.contains(address));
    const auto& earlier = before.at(address).clipupdate();
    ASSERT_EQ(update.clipupdate_size(), earlier.size());
    ASSERT_GT(update.clipupdate_size(), 0);
    const auto& now = update.clipupdate(0);
    EXPECT_GE(now.proportionalposition(), 0.0);
    EXPECT_LT(now.proportionalposition(), 1.0);
    // A negative position means that the clip hasn't started yet. This is tested first so that the
    // scheduled slot skips the checks for running clips.
    if (now.positioninseconds() < 0.0) {
      ++countingIn;
    } else if (address == std::pair<std::uint32_t, std::uint32_t>{6, 2}) {
      // The recording slot, at column 6 and row 2, advances in seconds like the others, but its
      // proportional position isn't expected to grow.
      ++recording;
      EXPECT_DOUBLE_EQ(now.positioninseconds() - earlier[0].positioninseconds(), 0.25);
    } else {
      ++moved;
      EXPECT_DOUBLE_EQ(now.positioninseconds() - earlier[0].positioninseconds(), 0.25);
      // Holds only while no clip passes its end and starts over between the two ticks; other tick
      // lengths or demo positions could break it.
      EXPECT_GT(now.proportionalposition(), earlier[0].proportionalposition());
      EXPECT_GT(now.peak(), 0.0);
    }
  }
  EXPECT_EQ(moved, 4);
  EXPECT_EQ(countingIn, 1);
  EXPECT_EQ(recording, 1);

  generated::GetContinuousMatrixUpdatesReply first, second;
  ASSERT_TRUE(first.ParseFromString(matrix->replies()[0]));
  ASSERT_TRUE(second.ParseFromString(matrix->replies()[1]));
  EXPECT_DOUBLE_EQ(second.matrixupdate().second() - first.matrixupdate().second(), 0.25);
  generated::GetContinuousColumnUpdatesReply levels;
  ASSERT_TRUE(levels.ParseFromString(columns->replies()[1]));
  ASSERT_EQ(levels.columnupdates_size(), DemoHost::kColumns);
  EXPECT_GT(levels.columnupdates(0).peaks(0), 0.0);  // the drums play
  EXPECT_EQ(levels.columnupdates(7).peaks(0), 0.0);  // the effects do not
}

TEST(DemoHost, ALoadPlaysAsManySlotsAsAskedAndStreamsThemAll) {
  struct Case {
    DemoLoad load;
    int playing;  // what plays: at most one clip every fourth row of each column
  };
  // 16 columns of 32 rows have room for 16 x 8 = 128 playing clips, so all 20 play. In 6 rows only
  // two per column fit, so 4 columns play 8 and not 100. The last case has nothing playing at all.
  for (const Case& c : {Case{{.columns = 16, .rows = 32, .playing = 20}, 20},
                        Case{{.columns = 4, .rows = 6, .playing = 100}, 8},
                        Case{{.columns = 3, .rows = 9, .playing = 0}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.load.columns << "x" << c.load.rows << " playing " << c.load.playing);
    TestHost host;
    DemoHost demo(host, c.load);
    TestClient client(host.target());
    const auto states = initialPlayStates(client);
    EXPECT_EQ(
        states.count(generated::SLOT_PLAY_STATE_PLAYING) ? states.at(generated::SLOT_PLAY_STATE_PLAYING) : 0,
        c.playing);
    auto slots = client.openStream("GetContinuousSlotUpdates", std::string());
    ASSERT_TRUE(host.waitForOpenStreams("GetContinuousSlotUpdates", 1));
    demo.tick(0.1);
    // With nothing playing there is no slot update to wait for; this case only runs the tick.
    if (c.playing == 0) continue;
    ASSERT_TRUE(slots->waitForReplies(1));
    EXPECT_EQ(continuousBySlot(slots->replies()[0]).size(), static_cast<std::size_t>(c.playing));
  }

  // Columns are not exclusive: starting a slot leaves the others of its column playing.
  TestHost host;
  DemoHost demo(host, DemoLoad{.columns = 2, .rows = 12, .playing = 4});
  TestClient client(host.target());
  auto slots = client.openStream("GetOccasionalSlotUpdates", std::string());
  ASSERT_TRUE(slots->waitForReplies(1));
  generated::TriggerSlotRequest play;
  play.mutable_slotaddress()->mutable_slotaddress()->set_rowindex(8);
  ASSERT_EQ(client.call("TriggerSlot", play).code, kOk);
  ASSERT_TRUE(slots->waitForReplies(2));
  generated::GetOccasionalSlotUpdatesReply played;
  ASSERT_TRUE(played.ParseFromString(slots->replies()[1]));
  // A single update means that no other slot was stopped, unlike in the demo matrix, where the
  // same command also reports the slot that stops.
  ASSERT_EQ(played.slotupdates_size(), 1);
  EXPECT_EQ(played.slotupdates(0).slotaddress().rowindex(), 8u);
  EXPECT_EQ(played.slotupdates(0).playstate(), generated::SLOT_PLAY_STATE_PLAYING);
  // The rows are 0 to 11, so 12 is the first index out of range.
  play.mutable_slotaddress()->mutable_slotaddress()->set_rowindex(12);
  EXPECT_EQ(client.call("TriggerSlot", play).code, 3);
}

}  // namespace
}  // namespace vornakit::test

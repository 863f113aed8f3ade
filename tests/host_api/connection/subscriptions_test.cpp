// The update streams: the order in which the services open them, what disposal cancels, the reopen
// operations, the reset event, a host that restarts, and updates above gRPC's default size limit.
#include "connection_test_support.h"
#include "generated/envelope.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using platform::ProviderContainer;

// Records which handler operation received what.
class RecordingApplier : public MatrixUpdateApplier, public BackboneUpdateApplier {
 public:
  // Both lists grow together in note, so equal positions describe the same reply. Tests that clear
  // only the names between rounds give up that pairing and must not read the sizes afterwards.
  std::vector<std::string> received;
  std::vector<std::size_t> sizes;

  // The size stands in for the content: a test that gives its replies different sizes can check
  // their order without keeping the messages.
  void note(const char* op, const google::protobuf::Message& reply) {
    received.push_back(op);
    sizes.push_back(reply.ByteSizeLong());
  }
  // The overrides ignore the handler they are given and only record a tag, so received data
  // changes no handler state. The tags are the names the routing tables of the tests expect, and
  // one instance can serve as both appliers, which puts matrix and backbone updates into a single
  // sequence.
  void engineUpdates(MatrixUpdateHandler&,
                     const generated::GetOccasionalRondelayEngineUpdatesReply& r) override {
    note("engine", r);
  }
  void occasionalMatrixUpdates(MatrixUpdateHandler&,
                               const generated::GetOccasionalMatrixUpdatesReply& r) override {
    note("occasionalMatrix", r);
  }
  void continuousMatrixUpdates(MatrixUpdateHandler&,
                               const generated::GetContinuousMatrixUpdatesReply& r) override {
    note("continuousMatrix", r);
  }
  void occasionalColumnUpdates(MatrixUpdateHandler&,
                               const generated::GetOccasionalColumnUpdatesReply& r) override {
    note("occasionalColumn", r);
  }
  void continuousColumnUpdates(MatrixUpdateHandler&,
                               const generated::GetContinuousColumnUpdatesReply& r) override {
    note("continuousColumn", r);
  }
  void trackUpdates(MatrixUpdateHandler&, const generated::GetOccasionalTrackUpdatesReply& r) override {
    note("track", r);
  }
  void rowUpdates(MatrixUpdateHandler&, const generated::GetOccasionalRowUpdatesReply& r) override {
    note("row", r);
  }
  void occasionalSlotUpdates(MatrixUpdateHandler&,
                             const generated::GetOccasionalSlotUpdatesReply& r) override {
    note("occasionalSlot", r);
  }
  void continuousSlotUpdates(MatrixUpdateHandler&,
                             const generated::GetContinuousSlotUpdatesReply& r) override {
    note("continuousSlot", r);
  }
  void clipUpdates(MatrixUpdateHandler&, const generated::GetOccasionalClipUpdatesReply& r) override {
    note("clip", r);
  }
  void globalUpdates(BackboneUpdateHandler&, const generated::GetOccasionalGlobalUpdatesReply& r) override {
    note("global", r);
  }
  void instanceUpdates(BackboneUpdateHandler&,
                       const generated::GetOccasionalInstanceUpdatesReply& r) override {
    note("instance", r);
  }
  void unitUpdates(BackboneUpdateHandler&, const generated::GetOccasionalUnitUpdatesReply& r) override {
    note("unit", r);
  }
};

// The engine stream has to stay in first place: the order is that of the log lines, and the
// disposal test skips the first entry to get the streams that are cancelled with the service.
const std::vector<std::string> kMatrixStreamsInOrder = {"GetOccasionalRondelayEngineUpdates",
                                                        "GetOccasionalMatrixUpdates",
                                                        "GetContinuousMatrixUpdates",
                                                        "GetOccasionalColumnUpdates",
                                                        "GetContinuousColumnUpdates",
                                                        "GetOccasionalTrackUpdates",
                                                        "GetOccasionalRowUpdates",
                                                        "GetOccasionalSlotUpdates",
                                                        "GetContinuousSlotUpdates",
                                                        "GetOccasionalClipUpdates"};


std::vector<std::string> linesStartingWith(const LogCapture& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& message : log.messages()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the rest of the text.
    if (message.rfind(prefix, 0) == 0) out.push_back(message);
  }
  return out;
}

generated::GetOccasionalMatrixUpdatesReply tempoUpdate(double bpm) {
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_tempo(bpm);
  return reply;
}

class GrpcSubscriptions : public ::testing::Test {
 protected:
  // The instance key is overridden with the text "5", which the requests must carry as the number
  // 5. The same recorder is given to both applier providers. The recorder and the host are used in
  // the container's initialiser, so both are declared before it.
  GrpcSubscriptions()
      : applier(std::make_shared<RecordingApplier>()),
        container({connectionTargetProvider.overrideWithValue(
                       ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}),
                   currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5")),
                   matrixUpdateApplierProvider.overrideWithValue(applier),
                   backboneUpdateApplierProvider.overrideWithValue(applier)}) {}

  // Waits until all listed methods have exactly this many open streams in the same pass. A
  // duplicate stream therefore fails the wait just as a missing one does, and a count of 0 waits
  // until all of them are closed.
  bool allOpen(const std::vector<std::string>& methods, std::size_t count = 1) {
    return waitUntil([&] {
      for (const auto& method : methods) {
        if (host.openStreams(method).size() != count) return false;
      }
      return true;
    });
  }

  // The captures come before the container, so they are in place when the first provider is built
  // and remain until the container is gone.
  LogCapture log;
  ErrorCapture errors;
  test::TestHost host;
  std::shared_ptr<RecordingApplier> applier;
  ProviderContainer container;
};

TEST_F(GrpcSubscriptions, TheMatrixServiceOpensTenStreamsWithItsLogLinesInOrder) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  // The lines are copied only after all ten streams are open, when the subscribing messages have
  // been written.
  const auto lines = log.lines();
  std::vector<std::string> sequence;
  for (const auto& line : lines) {
    if (line.message == "Creating matrix service" || line.message.rfind("Subscribing to ", 0) == 0) {
      // The logger's name is part of the comparison. The creation line comes from a logger without
      // a name, so it reads as a colon followed by the message.
      sequence.push_back(line.logger + ": " + line.message);
    }
  }
  const std::vector<std::string> expected = {": Creating matrix service",
                                             "MatrixService: Subscribing to clip engine updates...",
                                             "MatrixSubscriber: Subscribing to occasional engine updates...",
                                             "MatrixSubscriber: Subscribing to occasional matrix updates...",
                                             "MatrixSubscriber: Subscribing to continuous matrix updates...",
                                             "MatrixSubscriber: Subscribing to occasional column updates...",
                                             "MatrixSubscriber: Subscribing to continuous column updates...",
                                             "MatrixSubscriber: Subscribing to occasional track updates...",
                                             "MatrixSubscriber: Subscribing to occasional row updates...",
                                             "MatrixSubscriber: Subscribing to occasional slot updates...",
                                             "MatrixSubscriber: Subscribing to continuous slot updates...",
                                             "MatrixSubscriber: Subscribing to occasional clip updates..."};
  EXPECT_EQ(sequence, expected);
  for (const auto& method : kMatrixStreamsInOrder) {
    SCOPED_TRACE(method);
    const auto calls = host.calls(method);
    // One call per method: building the service must not open a stream twice.
    ASSERT_EQ(calls.size(), 1u);
    // Every matrix-scope request but the engine's names the matrix.
    auto request = newMessage("generated." + method + "Request");
    ASSERT_TRUE(request->ParseFromString(calls[0].request));
    // The field is looked up by name through reflection, so one loop covers ten request types. For
    // the engine request the lookup has to give null, because that type has no such field.
    const auto* field = request->GetDescriptor()->FindFieldByName("matrixId");
    if (method == "GetOccasionalRondelayEngineUpdates") {
      EXPECT_EQ(field, nullptr);
    } else {
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(request->GetReflection()->GetUInt32(*request, field), 5u);
    }
  }
}

TEST_F(GrpcSubscriptions, TwoWatchersShareOneServiceAndReturningBuildsItAnew) {
  auto first = container.listen(matrixServiceProvider, [](const auto&) {});
  auto second = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  // Counted while both listeners exist, so the second one must have joined the service that the
  // first one built.
  EXPECT_EQ(log.count("Creating matrix service"), 1u);
  // Both listeners have to go before the service is disposed of.
  first.reset();
  second.reset();
  ASSERT_TRUE(waitUntil([&] { return log.has("Disposing matrix service"); }));
  // Waiting for zero first matters: otherwise the final wait for one stream per method could be
  // met by streams of the old service.
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder, 0));
  auto again = container.listen(matrixServiceProvider, [](const auto&) {});
  // Checked without waiting, so listening has to build the service before it returns.
  EXPECT_EQ(log.count("Creating matrix service"), 2u);
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
}

TEST_F(GrpcSubscriptions, InstanceAndBackboneServicesOpenTheirStreams) {
  auto instance = container.listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container.listen(backboneServiceProvider, [](const auto&) {});
  // All three streams must be open before the calls are inspected, since the first call of each
  // method is accessed directly.
  ASSERT_TRUE(
      allOpen({"GetOccasionalInstanceUpdates", "GetOccasionalUnitUpdates", "GetOccasionalGlobalUpdates"}));
  EXPECT_EQ(host.calls("GetOccasionalInstanceUpdates")[0]
                .as<generated::GetOccasionalInstanceUpdatesRequest>()
                .instanceid(),
            5u);
  EXPECT_EQ(
      host.calls("GetOccasionalUnitUpdates")[0].as<generated::GetOccasionalUnitUpdatesRequest>().instanceid(),
      5u);
  EXPECT_TRUE(log.has("Creating instance service"));
  EXPECT_TRUE(log.has("Subscribing to instance updates..."));
  EXPECT_TRUE(log.has("Subscribing to occasional instance updates..."));
  EXPECT_TRUE(log.has("Subscribing to occasional unit updates..."));
  EXPECT_TRUE(log.has("Creating backbone service"));
  EXPECT_TRUE(log.has("Subscribing to backbone updates..."));
  EXPECT_TRUE(log.has("Subscribing to occasional global updates..."));
}

TEST_F(GrpcSubscriptions, EveryStreamFeedsItsHandlerOperation) {
  auto matrix = container.listen(matrixServiceProvider, [](const auto&) {});
  auto instance = container.listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container.listen(backboneServiceProvider, [](const auto&) {});
  // All streams have to be open first; a reply pushed to a method without a stream would reach
  // nobody.
  ASSERT_TRUE(allOpen(kAllStreams));
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"GetOccasionalRondelayEngineUpdates", "engine"},
      {"GetOccasionalMatrixUpdates", "occasionalMatrix"},
      {"GetContinuousMatrixUpdates", "continuousMatrix"},
      {"GetOccasionalColumnUpdates", "occasionalColumn"},
      {"GetContinuousColumnUpdates", "continuousColumn"},
      {"GetOccasionalTrackUpdates", "track"},
      {"GetOccasionalRowUpdates", "row"},
      {"GetOccasionalSlotUpdates", "occasionalSlot"},
      {"GetContinuousSlotUpdates", "continuousSlot"},
      {"GetOccasionalClipUpdates", "clip"},
      {"GetOccasionalInstanceUpdates", "instance"},
      {"GetOccasionalUnitUpdates", "unit"},
      {"GetOccasionalGlobalUpdates", "global"}};
  for (const auto& [method, op] : routes) {
    SCOPED_TRACE(method);
    // Cleared for each route, so the comparison below sees only what this push caused.
    applier->received.clear();
    // The returned count is the number of streams that took the bytes, and exactly one is
    // expected.
    ASSERT_EQ(host.pushBytes(method, sampleMessage("generated." + method + "Reply", 1)->SerializeAsString()),
              1u);
    ASSERT_TRUE(waitUntil([&] { return !applier->received.empty(); }));
    // The whole list is compared, not just searched, so a reply that is also passed to a second
    // operation would show up here.
    EXPECT_EQ(applier->received, std::vector<std::string>{op});
  }
}

TEST_F(GrpcSubscriptions, RepliesArriveInOrderAndABadOneIsReportedWithoutEndingTheStream) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen({"GetOccasionalMatrixUpdates"}));
  // Replies of growing size, so that their sizes show their order.
  const auto settingsUpdate = [](int length) {
    // Each further character adds one byte to the encoding at these lengths, so no two of the
    // replies have the same size.
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_settings(std::string(static_cast<std::size_t>(length), 's'));
    return reply;
  };
  for (int i = 1; i <= 20; ++i) host.push("GetOccasionalMatrixUpdates", settingsUpdate(i));
  // The undecodable bytes sit between good replies, so the one after them proves that the stream
  // goes on being read.
  host.pushBytes("GetOccasionalMatrixUpdates", std::string(test::kUnparsableBytes));
  host.push("GetOccasionalMatrixUpdates", settingsUpdate(30));
  // Twenty replies before the bad one and one after it make 21; the bad one does not reach the
  // applier.
  ASSERT_TRUE(waitUntil([&] { return applier->received.size() == 21; }));
  std::vector<std::size_t> expected;
  for (int i = 1; i <= 20; ++i) expected.push_back(settingsUpdate(i).ByteSizeLong());
  expected.push_back(settingsUpdate(30).ByteSizeLong());
  EXPECT_EQ(applier->sizes, expected);
  // The bad reply is reported once, as status 15 for data loss.
  EXPECT_EQ(errors.statusCodes(), std::vector<int>{15});
  EXPECT_EQ(host.openStreams("GetOccasionalMatrixUpdates").size(), 1u);
}

TEST_F(GrpcSubscriptions, AnUpdateAboveFourMebibytesArrives) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen({"GetOccasionalMatrixUpdates"}));
  generated::GetOccasionalMatrixUpdatesReply big;
  // By default a gRPC client refuses messages above 4 MiB, so 7 MiB arrive only if the channel was
  // set up with a higher limit.
  big.add_matrixupdates()->set_completepersistentdata(std::string(7 * 1024 * 1024, 'x'));
  ASSERT_EQ(host.push("GetOccasionalMatrixUpdates", big), 1u);
  ASSERT_TRUE(waitUntil([&] { return !applier->received.empty(); }));
  // The encoded reply is a little larger than its payload, because field tags and lengths are
  // added.
  EXPECT_GT(applier->sizes.front(), std::size_t{7 * 1024 * 1024});
  // The streamed text is evaluated only when the expectation fails, so the front of the list is
  // not touched while the list is empty.
  EXPECT_TRUE(errors.errors().empty()) << errors.texts().front();
}

TEST_F(GrpcSubscriptions, DisposingTheMatrixServiceCancelsAllButTheEngineStream) {
  // This separate listener keeps the subscriber alive after the service is gone. Without it the
  // subscriber could be disposed of together with the service and the engine stream would end as
  // well, hiding the difference tested here.
  auto subscriber = container.listen(matrixSubscriberProvider, [](const auto&) {});
  auto service = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  service.reset();
  // Skips the engine stream, the first entry of the list.
  std::vector<std::string> cancelled(kMatrixStreamsInOrder.begin() + 1, kMatrixStreamsInOrder.end());
  ASSERT_TRUE(allOpen(cancelled, 0));
  EXPECT_TRUE(log.has("Disposing matrix service"));
  // Read after the nine others have closed, so the engine stream has outlived the disposal.
  EXPECT_EQ(host.openStreams("GetOccasionalRondelayEngineUpdates").size(), 1u);
  // The engine stream ends with its subscriber.
  subscriber.reset();
  ASSERT_TRUE(allOpen({"GetOccasionalRondelayEngineUpdates"}, 0));
  // A cancelled stream also ends with a status. The pause gives such an ending time to arrive, and
  // it must not be reported as an error.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(errors.errors().empty()) << errors.texts().front();
}

TEST_F(GrpcSubscriptions, DisposingInstanceAndBackboneServicesCancelsTheirStreams) {
  auto instance = container.listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container.listen(backboneServiceProvider, [](const auto&) {});
  const std::vector<std::string> streams = {"GetOccasionalInstanceUpdates", "GetOccasionalUnitUpdates",
                                            "GetOccasionalGlobalUpdates"};
  ASSERT_TRUE(allOpen(streams));
  instance.reset();
  backbone.reset();
  // Waiting on the host's side shows that the streams were really cancelled there and not merely
  // ignored by the client.
  ASSERT_TRUE(allOpen(streams, 0));
  EXPECT_TRUE(log.has("Disposing instance service"));
  EXPECT_TRUE(log.has("Disposing backbone service"));
}

TEST_F(GrpcSubscriptions, TheCompleteMatrixReopensTheFourRuntimeStreams) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  // Kept to show later that the stream that is open then is a different one.
  const auto before = host.openStreams("GetOccasionalMatrixUpdates");
  // The reopening is started directly on the handler, because the recorder used here does not
  // process the updates that would lead to it.
  container.read(matrixUpdateHandlerProvider)->resubscribeAfterCompleteMatrixChange();
  EXPECT_TRUE(log.has(
      "Resubscribing to occasional clip engine updates that contain runtime data because complete matrix has "
      "changed..."));
  const std::vector<std::string> reopened = {"GetOccasionalMatrixUpdates", "GetOccasionalTrackUpdates",
                                             "GetOccasionalSlotUpdates", "GetOccasionalClipUpdates"};
  ASSERT_TRUE(waitUntil([&] {
    for (const auto& method : reopened) {
      // Both conditions are needed: two calls show that a new stream was opened, and a single open
      // stream shows that the old one was cancelled.
      if (host.callCount(method) != 2 || host.openStreams(method).size() != 1) return false;
    }
    return true;
  }));
  EXPECT_NE(host.openStreams("GetOccasionalMatrixUpdates"), before);
  // These stay on their first call, which shows that the reopening does not spread to streams
  // outside the list above.
  for (const auto& method : {"GetOccasionalRondelayEngineUpdates", "GetContinuousMatrixUpdates",
                             "GetOccasionalColumnUpdates", "GetOccasionalRowUpdates"}) {
    EXPECT_EQ(host.callCount(method), 1u) << method;
  }
  // The new stream feeds the handler; the old one is gone.
  ASSERT_EQ(host.push("GetOccasionalMatrixUpdates", tempoUpdate(120)), 1u);
  ASSERT_TRUE(waitUntil([&] { return applier->received.size() == 1; }));
}

TEST_F(GrpcSubscriptions, ASlotsCompleteDataReopensOnlyTheClipStream) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  // A slot's complete data affects the clips only, so this operation is narrower than the one for
  // a complete matrix.
  container.read(matrixUpdateHandlerProvider)->resubscribeToClipUpdates();
  ASSERT_TRUE(waitUntil([&] {
    return host.callCount("GetOccasionalClipUpdates") == 2 &&
           host.openStreams("GetOccasionalClipUpdates").size() == 1;
  }));
  for (const auto& method : kMatrixStreamsInOrder) {
    // Nine streams must still be on their first call; reopening more than the clip stream would
    // cause needless initial updates.
    if (method != "GetOccasionalClipUpdates") {
      EXPECT_EQ(host.callCount(method), 1u) << method;
    }
  }
}

TEST_F(GrpcSubscriptions, AUnitChangeReopensTheUnitStream) {
  auto keep = container.listen(instanceServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen({"GetOccasionalInstanceUpdates", "GetOccasionalUnitUpdates"}));
  // Called on the backbone handler, although the stream to be reopened belongs to the instance
  // service.
  container.read(backboneUpdateHandlerProvider)->resubscribeToUnitUpdates();
  ASSERT_TRUE(waitUntil([&] {
    return host.callCount("GetOccasionalUnitUpdates") == 2 &&
           host.openStreams("GetOccasionalUnitUpdates").size() == 1;
  }));
  // The instance stream is opened by the same service but must not be reopened along with the unit
  // stream.
  EXPECT_EQ(host.callCount("GetOccasionalInstanceUpdates"), 1u);
}

TEST_F(GrpcSubscriptions, StreamFailures) {
  NotificationCapture notifications(container);
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kMatrixStreamsInOrder));
  // The continuous matrix stream only logs.
  host.failStreams("GetContinuousMatrixUpdates", 13, "broken");
  ASSERT_TRUE(waitUntil(
      [&] { return !linesStartingWith(log, "Error listening to continuous matrix updates: ").empty(); }));
  // Checked after the log line has appeared, when the failure has demonstrably been handled.
  EXPECT_TRUE(errors.errors().empty());
  // Any other stream reports its error.
  host.failStreams("GetOccasionalSlotUpdates", 13, "broken too");
  ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
  // The list holds a single 13, so the earlier failure of the continuous stream has not been
  // reported late either.
  EXPECT_EQ(errors.statusCodes(), std::vector<int>{13});
  // Ends are silent but for the continuous matrix stream's log line.
  host.endStreams("GetOccasionalRowUpdates");
  pumpFor(std::chrono::milliseconds(100));
  // Still the one error from the slot stream: a regular end by the host adds none.
  EXPECT_EQ(errors.size(), 1u);
  // Nothing reopens a dead stream by itself.
  EXPECT_EQ(host.callCount("GetOccasionalSlotUpdates"), 1u);
}

TEST_F(GrpcSubscriptions, ContinuousMatrixEndIsLogged) {
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen({"GetContinuousMatrixUpdates"}));
  // This is a regular end and not a failure, so the finishing line is expected instead of the
  // error line from the test above.
  host.endStreams("GetContinuousMatrixUpdates");
  ASSERT_TRUE(waitUntil([&] { return log.has("Continuous matrix updates finished"); }));
}

TEST_F(GrpcSubscriptions, ARestartedHostGetsEveryStreamBackAndUpdatesArrive) {
  auto matrix = container.listen(matrixServiceProvider, [](const auto&) {});
  auto instance = container.listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container.listen(backboneServiceProvider, [](const auto&) {});
  ASSERT_TRUE(allOpen(kAllStreams));
  host.stop();
  // The pause gives the client time to notice the loss while the host is away, so the streams
  // opened later are new ones.
  pumpFor(std::chrono::milliseconds(300));
  host.start();
  // Exactly one stream per method is required, so reopening the same method twice would fail here
  // too.
  ASSERT_TRUE(allOpen(kAllStreams)) << "streams were not reopened";
  for (const auto& method : kAllStreams) {
    SCOPED_TRACE(method);
    applier->received.clear();
    // An open stream is not enough. A push through each one shows that it is connected to its
    // handler operation again.
    ASSERT_EQ(host.pushBytes(method, sampleMessage("generated." + method + "Reply", 2)->SerializeAsString()),
              1u);
    ASSERT_TRUE(waitUntil([&] { return applier->received.size() == 1; }));
  }
  // The host going away is status 14, which the reporter does not show; nothing else was reported.
  for (int code : errors.statusCodes()) EXPECT_EQ(code, 14);
}

// ---- embedded ----

class EmbeddedSubscriptions : public ::testing::Test {
 protected:
  // The container is held by pointer because it must not be built before embedded mode is active,
  // and a plain member would be constructed ahead of this body. The bridge is then connected to
  // it, and the requests are cleared last so that the announcement made by activation does not
  // count as a command of the test.
  EmbeddedSubscriptions() : applier(std::make_shared<RecordingApplier>()) {
    activateEmbeddedMode(EmbeddedConnection{4}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
    container = std::make_unique<ProviderContainer>(
        std::vector<platform::Override>{matrixUpdateApplierProvider.overrideWithValue(applier),
                                        backboneUpdateApplierProvider.overrideWithValue(applier)});
    connectEmbeddedBridge(*container);
    host.clearRequests();
  }

  // The subscription members sent so far, as "member(id)".
  std::vector<std::string> subscriptions() const {
    std::vector<std::string> out;
    for (const auto& request : host.requests()) {
      // Queries and other requests are passed over; only commands are listed.
      if (!request.has_commandrequest()) continue;
      const auto& command = request.commandrequest();
      std::vector<const google::protobuf::FieldDescriptor*> set;
      command.GetReflection()->ListFields(command, &set);
      // The first field that is set identifies the command, so a command without a member must not
      // occur here.
      const auto& member = command.GetReflection()->GetMessage(command, set.front());
      std::vector<const google::protobuf::FieldDescriptor*> fields;
      member.GetReflection()->ListFields(member, &fields);
      // For getOccasionalMatrixUpdates with matrix id 4, sent by instance 4, the result is
      // "getOccasionalMatrixUpdates(4)@4". The number in brackets comes from the command and the
      // one after the at sign from the envelope. Values are read as unsigned 32-bit fields and
      // joined without a separator, so this fits commands with at most one such field.
      std::string text = set.front()->name() + "(";
      for (const auto* field : fields)
        text += std::to_string(member.GetReflection()->GetUInt32(member, field));
      out.push_back(text + ")@" + std::to_string(request.instanceid()));
    }
    return out;
  }

  // The container is declared last and so destroyed first, while the host and the applier still
  // exist.
  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost host;
  std::shared_ptr<RecordingApplier> applier;
  std::unique_ptr<ProviderContainer> container;
};

// Only five of the ten matrix streams have a command here: column, row and continuous updates are
// not requested. The engine command has empty brackets because it carries no matrix id, though its
// envelope still names the instance.
const std::vector<std::string> kEmbeddedMatrixStart = {
    "getOccasionalRondelayEngineUpdates()@4", "getOccasionalMatrixUpdates(4)@4",
    "getOccasionalTrackUpdates(4)@4", "getOccasionalSlotUpdates(4)@4", "getOccasionalClipUpdates(4)@4"};

TEST_F(EmbeddedSubscriptions, TheMatrixServiceSendsFiveCommandsEngineFirst) {
  auto keep = container->listen(matrixServiceProvider, [](const auto&) {});
  // Compared without waiting, so the commands have to be sent while the service is being built.
  EXPECT_EQ(subscriptions(), kEmbeddedMatrixStart);
}

TEST_F(EmbeddedSubscriptions, InstanceAndBackboneServicesSendTheirCommands) {
  auto instance = container->listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container->listen(backboneServiceProvider, [](const auto&) {});
  // The global command is the only one of the three without an id, as it does not concern a single
  // instance.
  EXPECT_EQ(subscriptions(),
            (std::vector<std::string>{"getOccasionalInstanceUpdates(4)@4", "getOccasionalUnitUpdates(4)@4",
                                      "getOccasionalGlobalUpdates()@4"}));
  // Disposal sends nothing: the host keeps its subscriptions.
  host.clearRequests();
  instance.reset();
  backbone.reset();
  // A short pause, so that a command sent late would still be counted.
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(host.requestCount(), 0u);
}

TEST_F(EmbeddedSubscriptions, AResetSendsTheFiveCommandsAgainAndNothingElse) {
  // All three services are active, so the exact comparison below also shows that the instance,
  // unit and global commands are not repeated.
  auto matrix = container->listen(matrixServiceProvider, [](const auto&) {});
  auto instance = container->listen(instanceServiceProvider, [](const auto&) {});
  auto backbone = container->listen(backboneServiceProvider, [](const auto&) {});
  // Removes the eight commands sent at start-up; only the reaction to the reset is counted from
  // here.
  host.clearRequests();
  generated::Reply reset;
  // The reset event has no content that matters here; creating the member is enough to mark it as
  // the event that is set.
  reset.mutable_eventreply()->mutable_reset();
  host.deliver(reset);
  // The reset arrives through the receive path and is handled later, hence the wait. The pause
  // after it would let a sixth command appear.
  ASSERT_TRUE(waitUntil([&] { return host.requestCount() == 5; }));
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(subscriptions(), kEmbeddedMatrixStart);
}

TEST_F(EmbeddedSubscriptions, ReopenOperationsSendTheirCommands) {
  auto matrix = container->listen(matrixServiceProvider, [](const auto&) {});
  auto instance = container->listen(instanceServiceProvider, [](const auto&) {});
  host.clearRequests();
  // The four commands are the start-up list without the engine command, in the same order.
  container->read(matrixUpdateHandlerProvider)->resubscribeAfterCompleteMatrixChange();
  EXPECT_EQ(subscriptions(),
            (std::vector<std::string>{"getOccasionalMatrixUpdates(4)@4", "getOccasionalTrackUpdates(4)@4",
                                      "getOccasionalSlotUpdates(4)@4", "getOccasionalClipUpdates(4)@4"}));
  // Cleared between the operations, so that each comparison covers one operation alone.
  host.clearRequests();
  container->read(matrixUpdateHandlerProvider)->resubscribeToClipUpdates();
  EXPECT_EQ(subscriptions(), std::vector<std::string>{"getOccasionalClipUpdates(4)@4"});
  host.clearRequests();
  container->read(backboneUpdateHandlerProvider)->resubscribeToUnitUpdates();
  EXPECT_EQ(subscriptions(), std::vector<std::string>{"getOccasionalUnitUpdates(4)@4"});
}

TEST_F(EmbeddedSubscriptions, EveryEventGoesToItsHandlerOperation) {
  // Only the matrix service is watched. Events for the instance, unit and global operations have
  // to arrive as well, so their routing does not depend on the instance or backbone service being
  // active.
  auto matrix = container->listen(matrixServiceProvider, [](const auto&) {});
  const auto* event = generated::EventReply::descriptor();
  // The first name of each pair is a member of the event message and the second a tag of the
  // recorder. Column, row and continuous events are included although the app sends no command for
  // them in embedded mode.
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"occasionalGlobalUpdatesReply", "global"},
      {"occasionalMatrixUpdatesReply", "occasionalMatrix"},
      {"continuousMatrixUpdatesReply", "continuousMatrix"},
      {"occasionalColumnUpdatesReply", "occasionalColumn"},
      {"continuousColumnUpdatesReply", "continuousColumn"},
      {"occasionalTrackUpdatesReply", "track"},
      {"occasionalRowUpdatesReply", "row"},
      {"occasionalSlotUpdatesReply", "occasionalSlot"},
      {"continuousSlotUpdatesReply", "continuousSlot"},
      {"occasionalClipUpdatesReply", "clip"},
      {"occasionalInstanceUpdatesReply", "instance"},
      {"occasionalUnitUpdatesReply", "unit"},
      {"occasionalRondelayEngineUpdatesReply", "engine"}};
  for (const auto& [member, op] : routes) {
    SCOPED_TRACE(member);
    applier->received.clear();
    generated::Reply reply;
    const auto* field = event->FindFieldByName(member);
    // A member that was renamed or removed in the message definition stops the test here, before
    // reflection is used with a null field.
    ASSERT_NE(field, nullptr);
    // Getting the mutable message selects this member in the event, and the sample is written in
    // place.
    fillSample(
        *reply.mutable_eventreply()->GetReflection()->MutableMessage(reply.mutable_eventreply(), field), 3);
    host.deliver(reply);
    ASSERT_TRUE(waitUntil([&] { return !applier->received.empty(); }));
    // Equality with a one-element list shows that the event went to this operation and to no
    // second one.
    EXPECT_EQ(applier->received, std::vector<std::string>{op});
  }
}

TEST_F(EmbeddedSubscriptions, AnErrorMessageEventShowsANotification) {
  NotificationCapture notifications(*container);
  generated::Reply reply;
  // This event carries plain text instead of a message, so it is tested apart from the routes
  // above. No service is being watched, and the notification must appear all the same.
  reply.mutable_eventreply()->set_errormessage("Track is gone");
  host.deliver(reply);
  ASSERT_TRUE(waitUntil([&] { return !notifications.shown.empty(); }));
  EXPECT_EQ(notifications.shown.front(), errorNotification("Track is gone"));
}

}  // namespace
}  // namespace vornakit::host_api::testing

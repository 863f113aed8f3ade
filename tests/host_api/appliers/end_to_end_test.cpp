// The app's state driven from the test host's streams: the same scenario over gRPC and embedded,
// then the reopening of subscriptions that the appliers trigger.
#include <gtest/gtest.h>

#include <functional>

#include "appliers_fixture.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "host_api/unit_state.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using google::protobuf::Message;
using platform::ProviderContainer;

// Delivers one update reply the way a transport does.
using Deliver = std::function<void(const Message&)>;

// Cuts the five letters of "Reply" off the message name: "GetOccasionalTrackUpdatesReply" gives
// "GetOccasionalTrackUpdates". The ending is not checked, so only reply messages may be passed.
std::string streamMethod(const Message& reply) {
  std::string name = reply.GetDescriptor()->name();
  return name.substr(0, name.size() - std::string_view("Reply").size());
}

// Wraps a reply as the embedded transport's event. It looks by reflection for the event member
// whose message type is that of the reply, so a new kind of reply needs no change here. If none
// fits, the test is marked as failed and the envelope comes back with an empty event.
generated::Reply asEvent(const Message& reply) {
  generated::Reply envelope;
  auto* event = envelope.mutable_eventreply();
  const auto* descriptor = event->GetDescriptor();
  for (int i = 0; i < descriptor->field_count(); ++i) {
    const auto* field = descriptor->field(i);
    // `message_type()` is null for fields that hold no message, so those never match.
    if (field->message_type() == reply.GetDescriptor()) {
      event->GetReflection()->MutableMessage(event, field)->CopyFrom(reply);
      return envelope;
    }
  }
  ADD_FAILURE() << "no event member for " << reply.GetDescriptor()->name();
  return envelope;
}

// Holds a subscription to each of the three services for as long as it lives. Create it after the
// container and before any update is delivered, and let it go before the container.
struct Services {
  explicit Services(ProviderContainer& container)
      : matrix(container.listen(matrixServiceProvider, [](const auto&) {})),
        instance(container.listen(instanceServiceProvider, [](const auto&) {})),
        backbone(container.listen(backboneServiceProvider, [](const auto&) {})) {}
  platform::Subscription matrix, instance, backbone;
};

// Takes the column first, then the row, both counted from 0: (0, 1) is the slot of `smallMatrix()`
// that has clip "a".
generated::SlotAddress wireSlot(std::uint32_t column, std::uint32_t row) {
  generated::SlotAddress address;
  address.set_columnindex(column);
  address.set_rowindex(row);
  return address;
}

// Every scope's updates reach their holders.
void driveTheAppState(ProviderContainer& container, const Deliver& deliver) {
  // Updates may arrive on their own time after `deliver` returns, so each step waits for its
  // effect before the next one builds on it.
  auto holds = [](const std::function<bool()>& condition) { return waitUntil(condition); };
  // Reads the provider on every call, so the current grid is used. The registry below is looked up
  // once and must stay the same object throughout.
  const auto grid = [&container] { return container.read(matrixGridProvider); };
  const auto& registry = *container.read(trackStateRegistryProvider);

  // Must come first, since the later steps address columns, rows and clips of this matrix. The
  // tempo is last in the reply: once it is seen, the matrix and the track list before it can be
  // checked without waiting.
  generated::GetOccasionalMatrixUpdatesReply complete;
  complete.add_matrixupdates()->set_completepersistentdata(model::toJsonText(smallMatrix()));
  auto* tracks = complete.add_matrixupdates()->mutable_tracklist();
  tracks->add_tracks()->set_id("t0");
  tracks->mutable_tracks(0)->set_name("Drums");
  complete.add_matrixupdates()->set_tempo(101.0);
  deliver(complete);
  ASSERT_TRUE(holds([&] { return container.read(matrixTempoProvider) == 101.0; }));
  EXPECT_EQ(grid()->columnCount(), 3);
  EXPECT_EQ(registry.tracks.value().size(), 1u);

  // Relies on the track list above having registered "t0", as the result of `find` is used without
  // a check.
  generated::GetOccasionalTrackUpdatesReply track;
  track.add_trackupdates()->set_trackid("t0");
  track.mutable_trackupdates(0)->add_trackupdates()->set_mute(true);
  deliver(track);
  ASSERT_TRUE(holds([&] { return registry.find("t0")->mute.value(); }));

  // Leaves slot (0, 1) recording. The next step needs that, and the gRPC test later checks that
  // reopening the streams clears it.
  generated::GetOccasionalSlotUpdatesReply slot;
  *slot.add_slotupdates()->mutable_slotaddress() = wireSlot(0, 1);
  slot.mutable_slotupdates(0)->set_playstate(generated::SLOT_PLAY_STATE_RECORDING);
  deliver(slot);
  ASSERT_TRUE(holds([&] { return container.read(recordingSlotsProvider).contains({0, 1}); }));

  generated::GetContinuousSlotUpdatesReply continuousSlot;
  *continuousSlot.add_slotupdates()->mutable_slotaddress() = wireSlot(0, 1);
  continuousSlot.mutable_slotupdates(0)->mutable_update()->add_clipupdate()->set_positioninseconds(2.5);
  deliver(continuousSlot);
  ASSERT_TRUE(holds([&] {
    // The progress is an optional, so it is tested before its inner position holder is read.
    const auto& progress = slotAtAddress(*grid(), {0, 1})->recording.value();
    return progress && progress->continuous.value().positionInSeconds == 2.5;
  }));

  // These entries carry no column index; their place in the list counts. The first one belongs to
  // column 0, which plays on "t0", so the peaks land on that track.
  generated::GetContinuousColumnUpdatesReply columns;
  columns.add_columnupdates()->add_peaks(0.7);
  deliver(columns);
  ASSERT_TRUE(holds([&] { return registry.find("t0")->peaks.value() == std::vector<double>{0.7}; }));

  generated::GetContinuousMatrixUpdatesReply position;
  position.mutable_matrixupdate()->set_beat(9.5);
  deliver(position);
  ASSERT_TRUE(holds([&] { return container.read(matrixPositionProvider).beat == 9.5; }));

  // Unlike the peaks, this entry names its column. Column 1 has no track, so the name must reach
  // it without one.
  generated::GetOccasionalColumnUpdatesReply column;
  column.add_columnupdates()->set_columnindex(1);
  model::ColumnSettings settings;
  settings.name = "Keys";
  column.mutable_columnupdates(0)->set_settings(model::toJsonText(settings));
  deliver(column);
  ASSERT_TRUE(holds([&] { return columnAt(*grid(), 1)->settings.value().name == "Keys"; }));

  generated::GetOccasionalRowUpdatesReply row;
  // Row 3 is the last of the four rows.
  row.add_rowupdates()->set_rowindex(3);
  row.mutable_rowupdates(0)->set_data(R"({"id":"r3","name":"Outro","tempo":null,"time_signature":null})");
  deliver(row);
  ASSERT_TRUE(holds([&] { return rowAt(*grid(), 3)->row.value().name == "Outro"; }));

  // Only the slot is set in the address, so the clip index keeps its default 0. That is the first
  // clip of column 2, row 0, and the holder lists it by its id "d".
  generated::GetOccasionalClipUpdatesReply clip;
  *clip.add_clipupdates()->mutable_clipaddress()->mutable_slotaddress() = wireSlot(2, 0);
  clip.mutable_clipupdates(0)->mutable_contentinfo()->mutable_audio()->set_online(false);
  deliver(clip);
  ASSERT_TRUE(holds([&] { return container.read(offlineClipIdsProvider) == std::set<std::string>{"d"}; }));

  generated::GetOccasionalRondelayEngineUpdatesReply engine;
  engine.add_updates()->mutable_enginestats()->set_maxbufferedblocks(12);
  deliver(engine);
  ASSERT_TRUE(holds([&] { return container.read(engineStatsProvider).message.maxbufferedblocks() == 12u; }));

  generated::GetOccasionalGlobalUpdatesReply global;
  global.add_globalupdates()->set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING);
  deliver(global);
  ASSERT_TRUE(holds([&] {
    return container.read(arrangementPlayStateProvider) == generated::ARRANGEMENT_PLAY_STATE_PLAYING;
  }));

  generated::GetOccasionalInstanceUpdatesReply instance;
  instance.add_instanceupdates()->mutable_units()->add_units()->set_id(3);
  deliver(instance);
  ASSERT_TRUE(holds([&] { return container.read(unitsProvider).size() == 1u; }));

  // The routing provider is keyed by the unit id, so the 3 here has to match the 3 it is read with
  // below.
  generated::GetOccasionalUnitUpdatesReply unit;
  unit.add_unitupdates()->set_unitid(3);
  unit.mutable_unitupdates(0)->set_controllerrouting(R"({"routes":{"m":[{"label":"Cutoff"}]}})");
  deliver(unit);
  ASSERT_TRUE(holds(
      [&] { return model::routeLabel(container.read(controllerRoutingProvider(3)), "m") == "Cutoff"; }));
}

generated::GetOccasionalMatrixUpdatesReply everythingChanged() {
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_everythinghaschanged(true);
  return reply;
}

// A complete document for the empty slot at column 1, row 0. It should cause only the clip updates
// to be subscribed to again.
generated::GetOccasionalSlotUpdatesReply completeSlot() {
  generated::GetOccasionalSlotUpdatesReply reply;
  *reply.add_slotupdates()->mutable_slotaddress() = wireSlot(1, 0);
  reply.mutable_slotupdates(0)->set_completepersistentdata(
      R"({"id":"s","row":0,"clip_old":null,"clips":null,"ignited":false})");
  return reply;
}

// The app's appliers, connected to `host` over gRPC.
std::vector<platform::Override> grpcAppOverrides(const test::TestHost& host) {
  // Adds the connection target to the app's own overrides. The host must already exist, because
  // its port is read here.
  auto overrides = updateApplierOverrides();
  overrides.push_back(
      connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}));
  return overrides;
}


TEST(EndToEnd, TheGrpcStreamsDriveTheAppState) {
  // Declared first so that it outlives the container and also catches errors raised while the
  // container shuts down.
  ErrorCapture errors;
  test::TestHost host;
  ProviderContainer container(grpcAppOverrides(host));
  Services services(container);
  // A push reaches only streams that are already open, so each must be there before the first
  // update goes out.
  for (const auto& stream : testing::kAllStreams) ASSERT_TRUE(host.waitForOpenStreams(stream, 1)) << stream;

  // An `ASSERT_` inside the scenario leaves only that function; the checks after this call still
  // run. The 1 means that the push reached exactly one open stream.
  driveTheAppState(container, [&host](const Message& reply) {
    EXPECT_EQ(host.pushBytes(streamMethod(reply), reply.SerializeAsString()), 1u) << streamMethod(reply);
  });

  // The complete matrix changed: its four runtime streams are opened anew, the others stay.
  host.push("GetOccasionalMatrixUpdates", everythingChanged());
  for (const char* stream : {"GetOccasionalMatrixUpdates", "GetOccasionalTrackUpdates",
                             "GetOccasionalSlotUpdates", "GetOccasionalClipUpdates"}) {
    // Two calls are the first opening plus one reopening.
    EXPECT_TRUE(waitUntil([&] { return host.callCount(stream) == 2; })) << stream;
  }
  // Slot (0, 1) was recording since the scenario, and that state must not outlive the change of
  // matrix.
  EXPECT_TRUE(container.read(recordingSlotsProvider).empty());
  host.push("GetOccasionalSlotUpdates", completeSlot());
  // The clip stream had been reopened once already, so the slot document brings it from 2 to 3.
  EXPECT_TRUE(waitUntil([&] { return host.callCount("GetOccasionalClipUpdates") == 3; }));
  // Nothing signals that a stream was left alone, so this gives a stray reopening time to show up
  // before the counts are compared.
  pumpFor(std::chrono::milliseconds(100));
  for (const char* stream :
       {"GetContinuousSlotUpdates", "GetOccasionalColumnUpdates", "GetOccasionalUnitUpdates"}) {
    EXPECT_EQ(host.callCount(stream), 1u) << stream;
  }
  // The message is built only if the check fails, so `front()` is never called on an empty list.
  EXPECT_TRUE(errors.texts().empty()) << errors.texts().front();
}

TEST(EndToEnd, AnUnreadableDocumentReachesTheErrorReporterAndLaterRepliesApply) {
  ErrorCapture errors;
  test::TestHost host;
  ProviderContainer container(grpcAppOverrides(host));
  Services services(container);
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1));
  generated::GetOccasionalMatrixUpdatesReply bad;
  // The first update of this reply cannot be parsed. The test waits for the tempo 88 of the next
  // reply and leaves open what becomes of the 77 in this one.
  bad.add_matrixupdates()->set_sequencer("{broken");
  bad.add_matrixupdates()->set_tempo(77.0);
  host.push("GetOccasionalMatrixUpdates", bad);
  ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
  generated::GetOccasionalMatrixUpdatesReply good;
  good.add_matrixupdates()->set_tempo(88.0);
  host.push("GetOccasionalMatrixUpdates", good);
  ASSERT_TRUE(waitUntil([&] { return container.read(matrixTempoProvider) == 88.0; }));
  // Still one error: the good reply added none.
  EXPECT_EQ(errors.size(), 1u);
}

TEST(EndToEnd, TheEmbeddedEventsDriveTheAppState) {
  // Declared first so that it is destroyed last, after the host and the container. Embedded mode
  // is then activated before the container is built, and the bridge connected before the services
  // start to listen.
  EmbeddedBridgeGuard guard;
  ErrorCapture errors;
  test::EmbeddedTestHost host;
  activateEmbeddedMode(EmbeddedConnection{7}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
  ProviderContainer container(updateApplierOverrides());
  connectEmbeddedBridge(container);
  {
    // Lives in an inner block, so the services are released before the errors are checked and
    // those raised on closing count too.
    Services services(container);
    std::size_t delivered = 0;
    driveTheAppState(container, [&](const Message& reply) {
      host.deliver(asEvent(reply));
      ++delivered;
    });
    // Waits until the host has counted as many deliveries as the scenario made, so that none is
    // still under way when the commands are examined.
    EXPECT_TRUE(host.waitForDeliveries(delivered));

    // Looks only at requests from index `from` on. That index must be taken before the event is
    // delivered, or commands sent in between would be missed.
    const auto commandsAfter = [&host](std::size_t from) { return commandNames(host.requests(), from); };
    auto from = host.requestCount();
    host.deliver(asEvent(everythingChanged()));
    ASSERT_TRUE(waitUntil([&] { return commandsAfter(from).size() == 4; }));
    // Here a reopening shows as a repeated subscription command, not as a new stream. The
    // comparison fixes the order as well: matrix, track, slot, clip.
    EXPECT_EQ(commandsAfter(from),
              (std::vector<std::string>{"getOccasionalMatrixUpdates", "getOccasionalTrackUpdates",
                                        "getOccasionalSlotUpdates", "getOccasionalClipUpdates"}));
    from = host.requestCount();
    host.deliver(asEvent(completeSlot()));
    ASSERT_TRUE(waitUntil([&] { return commandsAfter(from).size() == 1; }));
    EXPECT_EQ(commandsAfter(from), std::vector<std::string>{"getOccasionalClipUpdates"});
  }
  EXPECT_TRUE(errors.texts().empty()) << errors.texts().front();
}

}  // namespace
}  // namespace vornakit::host_api::testing

// Track, column, row, slot, clip and continuous updates on a small grid: one row per member, the
// recording progress, the positional continuous columns, and the stop at an address outside the grid.
#include <gtest/gtest.h>

#include <functional>

#include "appliers_fixture.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"

namespace vornakit::host_api::testing {
namespace {

// Feeds hand-built protobuf replies to the matrix() appliers and checks the providers and live
// entries they leave behind. A test starts on a freshly loaded grid, calls the applier under test
// and reads the outcome back through slot(), registry() or read(). Track members run from a table,
// trackCases(), which a separate test compares with the message schema. Several tests put a valid
// entry behind a bad address: the entries before it are applied, those after it are not.
class ScopeAppliersTest : public AppliersTest {
 public:
  void SetUp() override {
    AppliersTest::SetUp();
    loadMatrix(smallMatrix());
    // Has to follow the load, so that requests sent while loading cannot show up in a test that
    // compares sentCommands() with an exact list.
    host.clearRequests();
  }
  TrackStateRegistry& registry() { return *read(trackStateRegistryProvider); }
  // The lookup result is dereferenced unchecked, so callers must pass an address inside the grid:
  // columns 0 to 2 and rows 0 to 3.
  SlotEntry& slot(std::int64_t column, std::int64_t row) { return *slotAtAddress(grid(), {column, row}); }

  // Wraps a single update in the two levels the reply needs, the outer one naming the track. fill
  // sets just the members under test; the others stay unset and must leave the state alone.
  void trackUpdate(const std::string& trackId,
                   const std::function<void(generated::OccasionalTrackUpdate&)>& fill) {
    generated::GetOccasionalTrackUpdatesReply reply;
    auto* qualified = reply.add_trackupdates();
    qualified->set_trackid(trackId);
    fill(*qualified->add_trackupdates());
    matrix().trackUpdates(reply);
  }
  // Sends a reply whose one update carries a play state and nothing else. The casts to unsigned
  // would wrap a negative index into a huge one.
  void playState(std::int64_t column, std::int64_t row, generated::SlotPlayState state) {
    generated::GetOccasionalSlotUpdatesReply reply;
    auto* update = reply.add_slotupdates();
    update->mutable_slotaddress()->set_columnindex(static_cast<std::uint32_t>(column));
    update->mutable_slotaddress()->set_rowindex(static_cast<std::uint32_t>(row));
    update->set_playstate(state);
    matrix().occasionalSlotUpdates(reply);
  }
  // Derives five distinct values from one position, so that mixed-up fields show in a comparison:
  // 0.5 gives 5 seconds, frames 500 and 1000, and peak 0.25. valueAt() must keep the same
  // arithmetic.
  static void addClipUpdate(generated::QualifiedContinuousSlotUpdate& update, double position) {
    auto* clip = update.mutable_update()->add_clipupdate();
    clip->set_proportionalposition(position);
    clip->set_positioninseconds(position * 10);
    clip->set_sourcepositioninframes(static_cast<std::int64_t>(position * 1000));
    clip->set_hypotheticalsourcepositioninframes(static_cast<std::int64_t>(position * 2000));
    clip->set_peak(position / 2);
  }
  // The expected result of addClipUpdate() for the same position. Because both use the same double
  // expressions and truncating casts, the tests can compare for exact equality. The braces rely on
  // the field order of ContinuousClipValue.
  static ContinuousClipValue valueAt(double position) {
    return {position, position * 10, static_cast<std::int64_t>(position * 1000),
            static_cast<std::int64_t>(position * 2000), position / 2};
  }
};

// ---- tracks ----

struct TrackCase {
  // Goes through caseName() to become the test suffix, since googletest does not accept spaces
  // there and one case has them.
  std::string name;
  std::function<void(generated::OccasionalTrackUpdate&)> fill;
  // Receives the state of track "tb", which the test has already listed as "Bass" at position 1
  // with level 1.
  std::function<void(const TrackLiveState&)> check;
};

// The instantiation and the schema check share this one list, so a case added here counts for
// both. In the color case 0x336699 arrives without alpha and is expected as 0xff336699, which is
// fully opaque.
const std::vector<TrackCase>& trackCases() {
  static const std::vector<TrackCase> cases = {
      {"name", [](auto& u) { u.set_name("Lead"); },
       [](const TrackLiveState& s) {
         // The name alone changes; the two ones, from the track's place in the list and its level,
         // must survive the update.
         EXPECT_EQ(s.info.value(), (TrackInfo{1, "Lead", 1}));
       }},
      {"color", [](auto& u) { u.mutable_color()->set_color(0x336699); },
       [](const TrackLiveState& s) { EXPECT_EQ(s.color.value(), std::optional<model::Argb>(0xff336699u)); }},
      {"input", [](auto& u) { u.mutable_input()->mutable_midi()->set_channel(3); },
       [](const TrackLiveState& s) {
         // Stops the check before the next lines dereference an input that is not there.
         ASSERT_TRUE(s.input.value());
         EXPECT_TRUE(s.input.value()->message.midi().has_channel());
         EXPECT_EQ(s.input.value()->message.midi().channel(), 3u);
         // A member the update left unset must stay unset in the stored message, rather than turn
         // into an explicit default.
         EXPECT_FALSE(s.input.value()->message.midi().has_device());
       }},
      {"armed", [](auto& u) { u.set_armed(true); },
       [](const TrackLiveState& s) { EXPECT_TRUE(s.armed.value()); }},
      {"inputMonitoring", [](auto& u) { u.set_inputmonitoring(generated::TRACK_INPUT_MONITORING_AUTO); },
       [](const TrackLiveState& s) {
         EXPECT_EQ(s.inputMonitoring.value(), generated::TRACK_INPUT_MONITORING_AUTO);
       }},
      {"mute", [](auto& u) { u.set_mute(true); },
       [](const TrackLiveState& s) { EXPECT_TRUE(s.mute.value()); }},
      {"solo", [](auto& u) { u.set_solo(true); },
       [](const TrackLiveState& s) { EXPECT_TRUE(s.solo.value()); }},
      {"selected changes nothing", [](auto& u) { u.set_selected(true); },
       [](const TrackLiveState& s) {
         // This member has no counterpart in the live state, so the check looks at neighbouring
         // flags and at the info, which must still be what the track list gave.
         EXPECT_FALSE(s.learningInput.value());
         EXPECT_FALSE(s.armed.value());
         EXPECT_EQ(s.info.value(), (TrackInfo{1, "Bass", 1}));
       }},
      {"volume", [](auto& u) { u.set_volume(-4.5); },
       [](const TrackLiveState& s) { EXPECT_EQ(s.volume.value(), -4.5); }},
      {"pan", [](auto& u) { u.set_pan(-0.5); },
       [](const TrackLiveState& s) { EXPECT_EQ(s.pan.value(), -0.5); }},
      {"normalFxChain",
       [](auto& u) {
         auto* fx = u.mutable_normalfxchain()->add_fxs();
         fx->set_name("ReaEQ");
       },
       [](const TrackLiveState& s) {
         // An assertion rather than an expectation, because fxs(0) on an empty list would be out
         // of range.
         ASSERT_EQ(s.normalFxChain.value().message.fxs_size(), 1);
         EXPECT_EQ(s.normalFxChain.value().message.fxs(0).name(), "ReaEQ");
       }},
  };
  return cases;
}

class TrackMember : public ScopeAppliersTest, public ::testing::WithParamInterface<TrackCase> {};

// The list has to be applied before the update, as it supplies the place and level that the info
// checks expect. "tb" stands second and has level 1, so neither number can be mistaken for a
// default of 0.
TEST_P(TrackMember, WritesTheTracksLiveState) {
  generated::GetOccasionalMatrixUpdatesReply list;
  auto* tracks = list.add_matrixupdates()->mutable_tracklist();
  auto* a = tracks->add_tracks();
  a->set_id("ta");
  a->set_name("Drums");
  auto* b = tracks->add_tracks();
  b->set_id("tb");
  b->set_name("Bass");
  b->set_level(1);
  matrix().occasionalMatrixUpdates(list);
  trackUpdate("tb", GetParam().fill);
  GetParam().check(*registry().find("tb"));
}

INSTANTIATE_TEST_SUITE_P(Members, TrackMember, ::testing::ValuesIn(trackCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// Fails when OccasionalTrackUpdate gains a member that has no row in trackCases(), so extending
// the schema means extending the table.
TEST(TrackMembers, EveryMemberOfTheSchemaHasACase) {
  EXPECT_EQ(filledMembers<generated::OccasionalTrackUpdate>(trackCases()),
            allMembers<generated::OccasionalTrackUpdate>());
}

TEST_F(ScopeAppliersTest, ANameForATrackOutsideTheListChangesNothingButCreatesItsState) {
  trackUpdate("unlisted", [](auto& u) { u.set_name("Ghost"); });
  ASSERT_NE(registry().find("unlisted"), nullptr);
  // The state entry exists, but a name without a list entry does not produce an info, and the
  // track list is not extended either.
  EXPECT_FALSE(registry().find("unlisted")->info.value());
  EXPECT_TRUE(registry().tracks.value().empty());
}

TEST_F(ScopeAppliersTest, ANameUpdateRenamesTheTrackListEntry) {
  generated::GetOccasionalMatrixUpdatesReply list;
  auto* a = list.add_matrixupdates()->mutable_tracklist()->add_tracks();
  a->set_id("ta");
  a->set_name("Drums");
  matrix().occasionalMatrixUpdates(list);
  trackUpdate("ta", [](auto& u) { u.set_name("Kit"); });
  // The entry keeps its place 0 and level 0 while its name is replaced.
  EXPECT_EQ(registry().tracks.value(), (std::vector<TrackEntry>{{"ta", {0, "Kit", 0}}}));
  // A track that has left the list keeps its live state, and its info follows its name.
  generated::GetOccasionalMatrixUpdatesReply empty;
  // Calling the mutable accessor is enough to mark the track list as present. Without it the
  // update would carry no list at all, instead of an empty one that removes the tracks.
  empty.add_matrixupdates()->mutable_tracklist();
  matrix().occasionalMatrixUpdates(empty);
  trackUpdate("ta", [](auto& u) { u.set_name("Old kit"); });
  EXPECT_TRUE(registry().tracks.value().empty());
  EXPECT_EQ(registry().find("ta")->info.value(), (TrackInfo{0, "Old kit", 0}));
}

// ---- columns and rows ----

TEST_F(ScopeAppliersTest, ColumnSettingsAreReadAndAnAddressOutsideStopsTheReply) {
  model::ColumnSettings settings;
  settings.name = "Keys";
  // Differs from the track the small grid gives column 2, so the last check can tell whether the
  // settings reached that column.
  settings.clipPlaySettings.track = "t9";
  generated::GetOccasionalColumnUpdatesReply reply;
  auto* first = reply.add_columnupdates();
  first->set_columnindex(1);
  first->set_settings(model::toJsonText(settings));
  reply.add_columnupdates()->set_columnindex(0);  // no member: skipped
  reply.add_columnupdates()->set_columnindex(3);  // outside: the rest is not applied
  auto* last = reply.add_columnupdates();
  last->set_columnindex(2);
  last->set_settings(model::toJsonText(settings));
  matrix().occasionalColumnUpdates(reply);
  EXPECT_EQ(columnAt(grid(), 1)->settings.value(), settings);
  // The update for column 2 is valid in itself, but it comes after index 3 and so the loaded
  // settings remain.
  EXPECT_EQ(columnAt(grid(), 2)->settings.value().clipPlaySettings.track, "t2");
}

TEST_F(ScopeAppliersTest, ColumnSettingsWithoutRecordSettingsAreRefused) {
  generated::GetOccasionalColumnUpdatesReply reply;
  auto* update = reply.add_columnupdates();
  update->set_columnindex(0);
  update->set_settings(R"({"name":"x","clip_play_settings":{}})");
  // A copy, not a reference, so that a partial write by the refused update would show in the
  // comparison below.
  const auto before = columnAt(grid(), 0)->settings.value();
  // The read error reaches the caller of the applier, and it must be raised before the column's
  // value is touched.
  EXPECT_THROW(matrix().occasionalColumnUpdates(reply), model::DocumentReadError);
  EXPECT_EQ(columnAt(grid(), 0)->settings.value(), before);
}

TEST_F(ScopeAppliersTest, RowDataIsReadAndAnAddressOutsideStopsTheReply) {
  generated::GetOccasionalRowUpdatesReply reply;
  auto* first = reply.add_rowupdates();
  first->set_rowindex(2);
  first->set_data(R"({"id":"r2","name":"Chorus","tempo":128.0,"time_signature":null})");
  // The grid has rows 0 to 3, so index 4 ends the processing and row 0 keeps its missing name.
  reply.add_rowupdates()->set_rowindex(4);
  auto* last = reply.add_rowupdates();
  last->set_rowindex(0);
  last->set_data(R"({"id":"r0","name":"Never","tempo":null,"time_signature":null})");
  matrix().rowUpdates(reply);
  EXPECT_EQ(rowAt(grid(), 2)->row.value().name, "Chorus");
  EXPECT_EQ(rowAt(grid(), 2)->row.value().tempo, 128.0);
  EXPECT_EQ(rowAt(grid(), 0)->row.value().name, std::nullopt);
}

// ---- slots ----

TEST_F(ScopeAppliersTest, PlayStatesMoveTheSlotInAndOutOfRecording) {
  using S = generated::SlotPlayState;
  struct Step {
    S state;
    bool recording;
    bool scheduled;
  };
  // The steps build on one another, so their order matters. A scheduled start already counts as
  // recording, and a scheduled stop still does. The later PLAYING, RECORDING pair leaves recording
  // and enters it again, which must begin a fresh progress.
  const std::vector<Step> steps = {
      {generated::SLOT_PLAY_STATE_PLAYING, false, false},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START, true, true},
      {generated::SLOT_PLAY_STATE_RECORDING, true, false},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP, true, false},
      {generated::SLOT_PLAY_STATE_PLAYING, false, false},
      {generated::SLOT_PLAY_STATE_RECORDING, true, false},
      {generated::SLOT_PLAY_STATE_STOPPED, false, false},
  };
  std::shared_ptr<RecordingProgress> progress;
  for (const auto& step : steps) {
    SCOPED_TRACE(generated::SlotPlayState_Name(step.state));
    // Must be read before the update, since the branch below depends on whether the slot was
    // already recording.
    const bool wasRecording = slot(0, 1).isRecording();
    playState(0, 1, step.state);
    EXPECT_EQ(slot(0, 1).playState.value(), step.state);
    EXPECT_EQ(slot(0, 1).isRecording(), step.recording);
    EXPECT_EQ(read(recordingSlotsProvider).contains({0, 1}), step.recording);
    EXPECT_EQ(read(scheduledRecordingSlotsProvider).contains({0, 1}), step.scheduled);
    if (step.recording && wasRecording) {
      // The same progress runs on.
      EXPECT_EQ(slot(0, 1).recording.value(), progress);
    } else if (step.recording) {
      // Entering from a state that is not recording gives a progress with default values, without
      // leftovers from an earlier recording.
      EXPECT_EQ(slot(0, 1).recording.value()->continuous.value(), ContinuousClipValue{});
    }
    progress = slot(0, 1).recording.value();
  }
}

TEST_F(ScopeAppliersTest, ASlotThatRecordsOnAfterEverythingChangedIsListedAgain) {
  playState(0, 1, generated::SLOT_PLAY_STATE_RECORDING);
  const auto progress = slot(0, 1).recording.value();
  generated::GetOccasionalMatrixUpdatesReply changed;
  changed.add_matrixupdates()->set_everythinghaschanged(true);
  matrix().occasionalMatrixUpdates(changed);
  // The message empties the set of recording slots, yet the slot keeps its own progress, as the
  // last check shows.
  EXPECT_TRUE(read(recordingSlotsProvider).empty());
  // The slot's play state is the same as before, so membership must be restored even though the
  // state value itself does not change.
  playState(0, 1, generated::SLOT_PLAY_STATE_RECORDING);
  EXPECT_TRUE(read(recordingSlotsProvider).contains({0, 1}));
  EXPECT_EQ(slot(0, 1).recording.value(), progress);
}

TEST_F(ScopeAppliersTest, RecordingSetsAreReplacedOnlyWhenMembershipChanges) {
  int changes = 0;
  auto watch = container->listen(recordingSlotsProvider, [&](const auto&) { ++changes; });
  playState(2, 3, generated::SLOT_PLAY_STATE_RECORDING);
  playState(0, 0, generated::SLOT_PLAY_STATE_RECORDING);
  // A scheduled stop still counts as recording, so the slot stays in the set and membership does
  // not change here.
  playState(2, 3, generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP);
  // Lets queued notifications run before the counter is checked. Two slots joined, but the lower
  // bound below also holds if their changes arrive as one notification.
  QCoreApplication::processEvents();
  EXPECT_EQ(read(recordingSlotsProvider), (SlotAddressSet{{2, 3}, {0, 0}}));
  EXPECT_GE(changes, 1);
  EXPECT_EQ(slotAddressText({2, 3}), "SlotAddress{column: 2, row: 3}");
  // XOR is symmetric, so {2, 3} and {3, 2} get the same hash and equality has to tell them apart.
  EXPECT_EQ(SlotAddressHash{}({2, 3}), std::hash<std::int64_t>{}(2) ^ std::hash<std::int64_t>{}(3));
}

TEST_F(ScopeAppliersTest, ASlotUpdateBeyondTheGridStopsTheReply) {
  generated::GetOccasionalSlotUpdatesReply reply;
  // The bad address, row 4, sits in the middle: {0, 0} before it is applied, and {1, 1} after it
  // keeps its STOPPED state.
  for (auto [column, row] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{1, 1}}) {
    auto* update = reply.add_slotupdates();
    update->mutable_slotaddress()->set_columnindex(column);
    update->mutable_slotaddress()->set_rowindex(row);
    update->set_playstate(generated::SLOT_PLAY_STATE_PLAYING);
  }
  matrix().occasionalSlotUpdates(reply);
  EXPECT_EQ(slot(0, 0).playState.value(), generated::SLOT_PLAY_STATE_PLAYING);
  EXPECT_EQ(slot(1, 1).playState.value(), generated::SLOT_PLAY_STATE_STOPPED);
}

TEST_F(ScopeAppliersTest, CompleteSlotDataReplacesItsClipsAndReopensTheClipSubscription) {
  // Set before the update, so that replacing the slot's clips has an edited clip to clear.
  container->set(editedClipIdProvider, std::optional<std::string>("b"));
  model::Slot data;
  data.id = "s";
  data.row = 99;  // the address of the update counts, not the row in the document
  data.clips = std::vector<model::Clip>{clipWithId("n1"), clipWithId("n2", "New")};
  generated::GetOccasionalSlotUpdatesReply reply;
  auto* update = reply.add_slotupdates();
  update->mutable_slotaddress()->set_columnindex(0);
  update->mutable_slotaddress()->set_rowindex(2);
  update->set_completepersistentdata(model::toJsonText(data));
  matrix().occasionalSlotUpdates(reply);
  const auto& clips = slot(0, 2).clips.value();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->clip.value().name, "New");
  // The clip's address is built from the update's slot and its index in the list, giving row 2 and
  // not 99.
  EXPECT_EQ(clips[1]->address, (ClipAddress{{0, 2}, 1}));
  // Exactly one request goes out for the new clips, which works as a check because SetUp() cleared
  // the earlier ones.
  EXPECT_EQ(sentCommands(), std::vector<std::string>{"getOccasionalClipUpdates"});
  // "b" was in that slot and is gone.
  EXPECT_EQ(read(editedClipIdProvider), std::nullopt);

  // Covers a document with no clip list at all, which must empty the slot rather than keep the
  // previous two. The reply is reused, since update still points into it.
  data.clips.reset();
  update->set_completepersistentdata(model::toJsonText(data));
  matrix().occasionalSlotUpdates(reply);
  EXPECT_TRUE(slot(0, 2).clips.value().empty());
}

TEST_F(ScopeAppliersTest, AWatcherOfAnEmptySlotHearsItsContentArrive) {
  // Slot (1, 3) is empty: watching it makes its entry, and the updates find that same entry.
  std::vector<generated::SlotPlayState> states;
  std::vector<std::size_t> clipCounts;
  auto stateWatch = slot(1, 3).playState.listen([&](auto state) { states.push_back(state); });
  auto clipsWatch = slot(1, 3).clips.listen([&](const ClipEntryList& c) { clipCounts.push_back(c.size()); });
  // The clip does not exist yet when it is chosen for editing; its arrival must not reset the
  // choice.
  container->set(editedClipIdProvider, std::optional<std::string>("n"));

  model::Slot data;
  data.clips = std::vector<model::Clip>{clipWithId("n")};
  generated::GetOccasionalSlotUpdatesReply reply;
  auto* update = reply.add_slotupdates();
  update->mutable_slotaddress()->set_columnindex(1);
  update->mutable_slotaddress()->set_rowindex(3);
  update->set_completepersistentdata(model::toJsonText(data));
  matrix().occasionalSlotUpdates(reply);
  playState(1, 3, generated::SLOT_PLAY_STATE_PLAYING);
  // One reply brings one notification with the finished list, so a watcher sees no intermediate
  // empty or partial state.
  EXPECT_EQ(clipCounts, std::vector<std::size_t>{1});
  EXPECT_EQ(states, std::vector<generated::SlotPlayState>{generated::SLOT_PLAY_STATE_PLAYING});
  // The clip that arrived counts as present for the edited clip.
  EXPECT_EQ(read(editedClipIdProvider), std::optional<std::string>("n"));
  // Both lookups must return the same entry object; otherwise a listener attached through one
  // would miss updates applied through the other.
  EXPECT_EQ(findClipById(grid(), "n"), clipAt(slot(1, 3), 0));

  int positions = 0;
  auto positionWatch = clipAt(slot(1, 3), 0)->continuous.listen([&](const auto&) { ++positions; });
  generated::GetContinuousSlotUpdatesReply continuous;
  auto* moving = continuous.add_slotupdates();
  moving->mutable_slotaddress()->set_columnindex(1);
  moving->mutable_slotaddress()->set_rowindex(3);
  addClipUpdate(*moving, 0.5);
  matrix().continuousSlotUpdates(continuous);
  EXPECT_EQ(positions, 1);
  EXPECT_EQ(clipAt(slot(1, 3), 0)->continuous.value(), valueAt(0.5));
}

TEST_F(ScopeAppliersTest, ANewMatrixFreesTheOldGridWithTheEntriesThatWereLookedUp) {
  // A weak pointer observes the grid without keeping it alive, so it expires once the last owner
  // lets go.
  const std::weak_ptr<MatrixGrid> old = container->read(matrixGridProvider);
  int oldNotifications = 0;
  // The handle is held across the reload on purpose: a listener that is still attached must not
  // keep the old grid alive.
  auto oldWatch = slot(1, 3).playState.listen([&](auto) { ++oldNotifications; });
  loadMatrix(smallMatrix());
  EXPECT_TRUE(old.expired());
  // The new grid's entry is a new one, which the updates reach; the old watcher hears nothing.
  std::vector<generated::SlotPlayState> states;
  auto newWatch = slot(1, 3).playState.listen([&](auto state) { states.push_back(state); });
  playState(1, 3, generated::SLOT_PLAY_STATE_PLAYING);
  EXPECT_EQ(states, std::vector<generated::SlotPlayState>{generated::SLOT_PLAY_STATE_PLAYING});
  EXPECT_EQ(oldNotifications, 0);
  // Releases the handle after its grid is gone, which must work without the entry it was listening
  // to.
  oldWatch.reset();
}

// ---- clips ----

TEST_F(ScopeAppliersTest, ClipUpdatesWriteTheClipAndTheOfflineSet) {
  auto clipUpdate = [](std::uint32_t column, std::uint32_t row, std::uint32_t index) {
    generated::QualifiedOccasionalClipUpdate update;
    update.mutable_clipaddress()->mutable_slotaddress()->set_columnindex(column);
    update.mutable_clipaddress()->mutable_slotaddress()->set_rowindex(row);
    update.mutable_clipaddress()->set_clipindex(index);
    return update;
  };
  generated::GetOccasionalClipUpdatesReply reply;
  auto renamed = clipUpdate(0, 2, 1);
  // Replaces the document of the second clip in slot {0, 2}; the update carries no content info,
  // so the offline set is not concerned.
  renamed.set_completepersistentdata(model::toJsonText(clipWithId("c", "Renamed")));
  *reply.add_clipupdates() = renamed;
  auto offline = clipUpdate(0, 1, 0);
  offline.mutable_contentinfo()->mutable_audio()->set_online(false);
  *reply.add_clipupdates() = offline;
  auto online = clipUpdate(2, 0, 0);  // never offline: the set simply stays without it
  online.mutable_contentinfo()->mutable_audio()->set_online(true);
  *reply.add_clipupdates() = online;
  auto midi = clipUpdate(0, 2, 0);  // no audio part: not offline
  midi.mutable_contentinfo()->mutable_midi()->set_quantized(true);
  *reply.add_clipupdates() = midi;
  matrix().clipUpdates(reply);
  EXPECT_EQ(clipAt(slot(0, 2), 1)->clip.value().name, "Renamed");
  // The set is keyed by clip id and not by address: "a" is the clip at {0, 1}, index 0.
  EXPECT_EQ(read(offlineClipIdsProvider), std::set<std::string>{"a"});
  EXPECT_FALSE(clipAt(slot(0, 1), 0)->contentInfo.value().message.audio().online());
  EXPECT_TRUE(clipAt(slot(0, 2), 0)->contentInfo.value().message.midi().quantized());

  generated::GetOccasionalClipUpdatesReply back;
  auto onlineAgain = clipUpdate(0, 1, 0);
  onlineAgain.mutable_contentinfo()->mutable_audio()->set_online(true);
  *back.add_clipupdates() = onlineAgain;
  // Coming back online takes the id out again, which leaves the set empty.
  matrix().clipUpdates(back);
  EXPECT_TRUE(read(offlineClipIdsProvider).empty());
}

TEST_F(ScopeAppliersTest, AClipIndexOutsideTheSlotStopsTheReply) {
  generated::GetOccasionalClipUpdatesReply reply;
  auto* outside = reply.add_clipupdates();
  // The column is left unset and reads as 0 in protobuf, so this addresses slot {0, 1}. That slot
  // has one clip, which puts index 1 just past its end.
  outside->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(1);
  outside->mutable_clipaddress()->set_clipindex(1);
  outside->mutable_contentinfo()->mutable_audio()->set_online(false);
  // Addresses the existing clip at index 0. Had it been applied, its id would be in the offline
  // set.
  auto* later = reply.add_clipupdates();
  later->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(1);
  later->mutable_contentinfo()->mutable_audio()->set_online(false);
  matrix().clipUpdates(reply);
  EXPECT_TRUE(read(offlineClipIdsProvider).empty());
}

// ---- continuous ----

TEST_F(ScopeAppliersTest, ContinuousMatrixUpdatesWritePositionAndPeaks) {
  generated::GetContinuousMatrixUpdatesReply reply;
  reply.mutable_matrixupdate()->set_second(12.5);
  // A negative bar must come through with its sign.
  reply.mutable_matrixupdate()->set_bar(-1);
  reply.mutable_matrixupdate()->set_beat(3.25);
  reply.mutable_matrixupdate()->add_peaks(0.5);
  reply.mutable_matrixupdate()->add_peaks(0.25);
  matrix().continuousMatrixUpdates(reply);
  EXPECT_EQ(read(matrixPositionProvider), (MatrixPosition{12.5, -1, 3.25}));
  EXPECT_EQ(read(matrixPeaksProvider), (std::vector<double>{0.5, 0.25}));
}

TEST_F(ScopeAppliersTest, ContinuousColumnsAreMatchedByPosition) {
  // Column 1 has no track but takes position 1; column 2's update is missing.
  generated::GetContinuousColumnUpdatesReply reply;
  // Column updates carry no index: the first entry belongs to column 0 and its track "t0", the
  // second to column 1, and so on.
  auto* first = reply.add_columnupdates();
  first->add_peaks(0.75);
  first->set_playlookahead(0.1);
  reply.add_columnupdates()->add_peaks(0.9);
  matrix().continuousColumnUpdates(reply);
  ASSERT_NE(registry().find("t0"), nullptr);
  EXPECT_EQ(registry().find("t0")->peaks.value(), std::vector<double>{0.75});
  EXPECT_EQ(registry().find("t0")->playLookahead.value(), 0.1);
  // No state is created for a column whose update has not come.
  EXPECT_EQ(registry().find("t2"), nullptr);

  // Appended to the same reply, this entry takes position 2 and therefore reaches "t2", not the
  // track after "t0".
  auto* third = reply.add_columnupdates();
  third->add_peaks(0.3);
  matrix().continuousColumnUpdates(reply);
  EXPECT_EQ(registry().find("t2")->peaks.value(), std::vector<double>{0.3});
}

TEST_F(ScopeAppliersTest, ContinuousSlotUpdatesGoToTheClipsOrToTheRecording) {
  generated::GetContinuousSlotUpdatesReply reply;
  auto* update = reply.add_slotupdates();
  // With the column unset this is slot {0, 2}, which holds two clips.
  update->mutable_slotaddress()->set_rowindex(2);
  addClipUpdate(*update, 0.25);
  addClipUpdate(*update, 0.5);
  addClipUpdate(*update, 0.75);  // no third clip: ignored
  matrix().continuousSlotUpdates(reply);
  EXPECT_EQ(clipAt(slot(0, 2), 0)->continuous.value(), valueAt(0.25));
  EXPECT_EQ(clipAt(slot(0, 2), 1)->continuous.value(), valueAt(0.5));

  // From here on, continuous updates for this slot feed its recording progress instead of its
  // clips.
  playState(0, 2, generated::SLOT_PLAY_STATE_RECORDING);
  generated::GetContinuousSlotUpdatesReply recording;
  auto* during = recording.add_slotupdates();
  during->mutable_slotaddress()->set_rowindex(2);
  addClipUpdate(*during, 0.1);
  addClipUpdate(*during, 0.2);  // each clip update writes the progress in turn
  matrix().continuousSlotUpdates(recording);
  EXPECT_EQ(slot(0, 2).recording.value()->continuous.value(), valueAt(0.2));
  // The clip still has the value from the first reply, so nothing was written to both targets.
  EXPECT_EQ(clipAt(slot(0, 2), 0)->continuous.value(), valueAt(0.25));
}

TEST_F(ScopeAppliersTest, AContinuousSlotUpdateOutsideTheGridStopsTheReply) {
  generated::GetContinuousSlotUpdatesReply reply;
  auto* outside = reply.add_slotupdates();
  // Columns end at 2. The later update addresses an existing clip, whose value must therefore stay
  // at its default.
  outside->mutable_slotaddress()->set_columnindex(3);
  addClipUpdate(*outside, 0.5);
  auto* later = reply.add_slotupdates();
  later->mutable_slotaddress()->set_rowindex(1);
  addClipUpdate(*later, 0.5);
  matrix().continuousSlotUpdates(reply);
  EXPECT_EQ(clipAt(slot(0, 1), 0)->continuous.value(), ContinuousClipValue{});
}

TEST_F(ScopeAppliersTest, OnlyChangedValuesNotify) {
  int peaks = 0;
  int position = 0;
  // Runs at once: the first update creates the state of "t0" so there is something to listen to,
  // and it sets the peaks to 0.5 before the listener is attached.
  auto peaksWatch = [&] {
    generated::GetContinuousColumnUpdatesReply reply;
    reply.add_columnupdates()->add_peaks(0.5);
    matrix().continuousColumnUpdates(reply);
    return registry().find("t0")->peaks.listen([&](const auto&) { ++peaks; });
  }();
  auto positionWatch = clipAt(slot(2, 0), 0)->continuous.listen([&](const auto&) { ++position; });
  auto otherWatch =
      clipAt(slot(0, 1), 0)->continuous.listen([&](const auto&) { ADD_FAILURE() << "not addressed"; });
  // Three identical rounds. The peaks already hold 0.5, so they never notify; the clip position
  // moves from its default to 0.5 in the first round and then stays, which makes one notification.
  for (int i = 0; i < 3; ++i) {
    generated::GetContinuousColumnUpdatesReply columns;
    columns.add_columnupdates()->add_peaks(0.5);
    matrix().continuousColumnUpdates(columns);
    generated::GetContinuousSlotUpdatesReply slots;
    auto* update = slots.add_slotupdates();
    update->mutable_slotaddress()->set_columnindex(2);
    addClipUpdate(*update, 0.5);
    matrix().continuousSlotUpdates(slots);
  }
  EXPECT_EQ(peaks, 0);
  EXPECT_EQ(position, 1);
}

}  // namespace
}  // namespace vornakit::host_api::testing

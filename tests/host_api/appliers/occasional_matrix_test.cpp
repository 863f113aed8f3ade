// The occasional matrix updates: one row per member, the everything-changed rule with its selection
// fix-up and resubscription, the edited-clip check and bad documents.
#include <gtest/gtest.h>

#include <functional>

#include "appliers_fixture.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "model/matrix_info_events.h"

namespace vornakit::host_api::testing {
namespace {

using Update = generated::OccasionalMatrixUpdate;

// One row of the member table. `prepare` may be null; it sets up state that has to exist before
// the update, for members whose effect is to clear or repair something.
struct MatrixCase {
  std::string name;
  std::function<void(AppliersTest&)> prepare;
  std::function<void(Update&)> fill;
  std::function<void(AppliersTest&)> check;
};

// Starts from the settings of the empty matrix, so the document is complete, and changes just the
// two values that the settings row looks at.
std::string matrixSettingsJson() {
  auto settings = model::matrixSettingsOf(model::emptyMatrix());
  settings.preRollBars = 2;
  settings.activateSlotOnTrigger = true;
  return model::toJsonText(settings);
}

// The active sequence refers to the one listed sequence by its id. The same value is used in the
// complete matrix and in the sequencer row, and both compare it as a whole.
model::MatrixSequencer sampleSequencer() {
  model::MatrixSequencer sequencer;
  sequencer.sequences.push_back(
      model::MatrixSequence{.id = "s1", .info = {.name = "Verse", .createdAt = "now"}, .data = {}});
  sequencer.activeSequence = "s1";
  return sequencer;
}

// Some members have more than one row, where an absent field means something different from a set
// one, as with learnState and activeCell.
const std::vector<MatrixCase>& matrixCases() {
  static const std::vector<MatrixCase> cases = {
      {"masterVolume", nullptr, [](Update& u) { u.set_mastervolume(-3.5); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(matrixMasterVolumeProvider), -3.5); }},
      {"pan", nullptr, [](Update& u) { u.set_pan(0.25); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(matrixPanProvider), 0.25); }},
      {"tempo", nullptr, [](Update& u) { u.set_tempo(133.0); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(matrixTempoProvider), 133.0); }},
      {"completePersistentData", nullptr,
       [](Update& u) {
         // A complete matrix feeds three holders from one document: the grid, the settings and the
         // sequencer. Each is given recognizable content here, so that a holder left out shows up
         // in the check.
         auto matrix = smallMatrix();
         matrix.sequencer = sampleSequencer();
         matrix.preRollBars = 3;
         u.set_completepersistentdata(model::toJsonText(matrix));
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.grid().columnCount(), 3);
         EXPECT_EQ(t.grid().rowCount(), 4);
         EXPECT_EQ(slotAtAddress(t.grid(), {0, 2})->clips.value().size(), 2u);
         EXPECT_EQ(t.read(matrixSettingsProvider).preRollBars, 3);
         EXPECT_EQ(t.read(matrixSequencerProvider), sampleSequencer());
       }},
      {"historyState", nullptr,
       [](Update& u) {
         u.mutable_historystate()->set_undolabel("Move clip");
         u.mutable_historystate()->set_redolabel("Delete");
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).historyState.undolabel(), "Move clip");
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).historyState.redolabel(), "Delete");
         // Undo labels, click, time signature and sequencer play state share one runtime state
         // object. Writing one of them must leave the others alone, so the play state is still
         // STOPPED.
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).sequencerPlayState,
                   generated::SEQUENCER_PLAY_STATE_STOPPED);
       }},
      {"clickEnabled", nullptr, [](Update& u) { u.set_clickenabled(true); },
       [](AppliersTest& t) { EXPECT_TRUE(t.read(matrixRuntimeStateProvider).clickEnabled); }},
      {"timeSignature", nullptr,
       [](Update& u) {
         u.mutable_timesignature()->set_numerator(7);
         u.mutable_timesignature()->set_denominator(8);
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).timeSignature.numerator(), 7u);
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).timeSignature.denominator(), 8u);
       }},
      {"settings", nullptr, [](Update& u) { u.set_settings(matrixSettingsJson()); },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(matrixSettingsProvider).preRollBars, 2);
         EXPECT_TRUE(t.read(matrixSettingsProvider).activateSlotOnTrigger);
       }},
      {"mute", nullptr, [](Update& u) { u.set_mute(true); },
       [](AppliersTest& t) { EXPECT_TRUE(t.read(matrixMuteProvider)); }},
      {"trackList", nullptr,
       [](Update& u) {
         // The message has no index; it comes from the position in the list. "ta" becomes 0 and
         // "tb" becomes 1, and the level that "ta" leaves unset reads as 0.
         auto* a = u.mutable_tracklist()->add_tracks();
         a->set_id("ta");
         a->set_name("Drums");
         auto* b = u.mutable_tracklist()->add_tracks();
         b->set_id("tb");
         b->set_name("Bass");
         b->set_level(2);
       },
       [](AppliersTest& t) {
         const auto& registry = *t.read(trackStateRegistryProvider);
         const std::vector<TrackEntry> expected = {{"ta", {0, "Drums", 0}}, {"tb", {1, "Bass", 2}}};
         EXPECT_EQ(registry.tracks.value(), expected);
         // The track list also gives each listed track a live state holding the same info, so
         // state for "tb" exists without anybody having asked for it.
         ASSERT_NE(registry.find("tb"), nullptr);
         EXPECT_EQ(registry.find("tb")->info.value(), (TrackInfo{1, "Bass", 2}));
       }},
      {"matrixExists false", nullptr, [](Update& u) { u.set_matrixexists(false); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(matrixExistsProvider), std::optional<bool>(false)); }},
      {"silenceMode", nullptr, [](Update& u) { u.set_silencemode(true); },
       [](AppliersTest& t) { EXPECT_TRUE(t.read(silenceModeProvider)); }},
      {"sequencerPlayState", nullptr,
       [](Update& u) { u.set_sequencerplaystate(generated::SEQUENCER_PLAY_STATE_RECORDING); },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(matrixRuntimeStateProvider).sequencerPlayState,
                   generated::SEQUENCER_PLAY_STATE_RECORDING);
       }},
      {"sequencer", nullptr, [](Update& u) { u.set_sequencer(model::toJsonText(sampleSequencer())); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(matrixSequencerProvider), sampleSequencer()); }},
      {"infoEvent", nullptr,
       [](Update& u) { u.set_infoevent(R"({"kind":"Generic","message":"Saved the sequence"})"); },
       [](AppliersTest& t) {
         ASSERT_EQ(t.notifications->shown.size(), 1u);
         // Compared with the result of the shared conversion, so the applier must not alter the
         // notification; the literal below then pins the text itself.
         EXPECT_EQ(t.notifications->shown[0], model::infoEventToNotification(model::InfoEvent{
                                                  model::InfoEvent::Generic{{"Saved the sequence"}, {}}}));
         EXPECT_EQ(t.notifications->shown[0].message, "Saved the sequence");
       }},
      {"simpleMappingContainer", nullptr,
       [](Update& u) {
         u.set_simplemappingcontainer(
             R"({"mappings":[{"source":{"kind":"Note","channel":0,"number":36},"target":{"kind":"TriggerMatrix"}}]})");
       },
       [](AppliersTest& t) {
         ASSERT_EQ(t.read(simpleMappingContainerProvider).mappings.size(), 1u);
         EXPECT_TRUE(std::holds_alternative<model::SimpleMappingTarget::TriggerMatrix>(
             t.read(simpleMappingContainerProvider).mappings[0].target.variant));
       }},
      {"learnState with a target", nullptr,
       [](Update& u) {
         // The target is a JSON text inside the protobuf message, so this row covers both layers.
         u.mutable_learnstate()->set_simplemappingtarget(R"({"kind":"TriggerRow","index":3})");
       },
       [](AppliersTest& t) {
         ASSERT_TRUE(t.read(learnTargetProvider));
         const auto* row =
             std::get_if<model::SimpleMappingTarget::TriggerRow>(&t.read(learnTargetProvider)->variant);
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(row->value.index, 3);
       }},
      {"learnState without a target clears it",
       [](AppliersTest& t) {
         // A target is stored first, because an empty holder at the end would prove nothing
         // otherwise. The fill then selects the learnState member without giving it a target.
         t.container->set(learnTargetProvider,
                          model::SimpleMappingTarget{model::SimpleMappingTarget::TapTempo{}});
       },
       [](Update& u) { u.mutable_learnstate(); },
       [](AppliersTest& t) { EXPECT_FALSE(t.read(learnTargetProvider)); }},
      {"activeCell with both indexes", nullptr,
       [](Update& u) {
         u.mutable_activecell()->set_columnindex(2);
         // Row 0 is set explicitly. It has to arrive as a selected index, unlike an index that was
         // not sent, which becomes nullopt as in the next row.
         u.mutable_activecell()->set_rowindex(0);
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(activeCellProvider), (CellSelection{2, 0}));
       }},
      {"activeCell with only a row", nullptr, [](Update& u) { u.mutable_activecell()->set_rowindex(5); },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(activeCellProvider), (CellSelection{std::nullopt, 5}));
       }},
      {"controlUnitConfig", nullptr,
       [](Update& u) {
         u.set_controlunitconfig(
             R"({"control_units":[{"id":1,"name":"Launchpad","palette_color":null,"top_left_corner":{"column_index":0,"row_index":0},"column_count":8,"row_count":8}]})");
       },
       [](AppliersTest& t) {
         ASSERT_EQ(t.read(controlUnitConfigProvider).controlUnits.size(), 1u);
         EXPECT_EQ(t.read(controlUnitConfigProvider).controlUnits[0].name, "Launchpad");
       }},
      {"clickVolume", nullptr, [](Update& u) { u.set_clickvolume(-6.0); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(clickVolumeProvider), -6.0); }},
      {"tempoTapVolume", nullptr, [](Update& u) { u.set_tempotapvolume(-12.0); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(tempoTapVolumeProvider), -12.0); }},
      {"hasUnloadedContent", nullptr, [](Update& u) { u.set_hasunloadedcontent(true); },
       [](AppliersTest& t) { EXPECT_TRUE(t.read(hasUnloadedContentProvider)); }},
      {"everythingHasChanged false still runs the rule",
       [](AppliersTest& t) {
         // Column 7 and row 9 both lie outside the empty matrix. With no columns the column is
         // dropped, and row 9 is pulled back to 7, the last of eight rows.
         t.container->set(cellSelectionProvider, MatrixSelection{CellSelection{7, 9}});
         // The recording, scheduled and offline sets are filled beforehand, so finding them empty
         // later shows that the rule cleared them.
         t.container->set(recordingSlotsProvider, SlotAddressSet{{0, 1}});
         t.container->set(scheduledRecordingSlotsProvider, SlotAddressSet{{0, 1}});
         t.container->set(offlineClipIdsProvider, std::set<std::string>{"a"});
       },
       [](Update& u) { u.set_everythinghaschanged(false); },
       [](AppliersTest& t) {
         // The empty matrix: no columns, eight rows.
         EXPECT_EQ(t.read(cellSelectionProvider), MatrixSelection(CellSelection{std::nullopt, 7}));
         EXPECT_TRUE(t.read(recordingSlotsProvider).empty());
         EXPECT_TRUE(t.read(scheduledRecordingSlotsProvider).empty());
         EXPECT_TRUE(t.read(offlineClipIdsProvider).empty());
         // The rule opens four subscriptions again, in this order: matrix, track, slot and clip.
         // The flag was sent as false, so its presence counts and not its value.
         EXPECT_EQ(t.sentCommands(),
                   (std::vector<std::string>{"getOccasionalMatrixUpdates", "getOccasionalTrackUpdates",
                                             "getOccasionalSlotUpdates", "getOccasionalClipUpdates"}));
       }},
      {"playRate", nullptr, [](Update& u) { u.set_playrate(0.5); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(playRateProvider), 0.5); }},
  };
  return cases;
}

// Adds nothing of its own; it only joins the common fixture with the table's parameter type, as
// TEST_P requires.
class OccasionalMatrixMember : public AppliersTest, public ::testing::WithParamInterface<MatrixCase> {};

// Order matters: prepare, then fill and apply a reply with one update, then check. Every row gets
// a new fixture, so what one row prepares does not reach another.
TEST_P(OccasionalMatrixMember, WritesItsHolder) {
  const auto& c = GetParam();
  // A std::function made from nullptr is empty, and calling it would throw, hence the test before
  // the call.
  if (c.prepare) c.prepare(*this);
  generated::GetOccasionalMatrixUpdatesReply reply;
  c.fill(*reply.add_matrixupdates());
  matrix().occasionalMatrixUpdates(reply);
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Members, OccasionalMatrixMember, ::testing::ValuesIn(matrixCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// The comparison goes by member and not by row, so the two activeCell rows stand for one member. A
// schema member without a row makes it fail.
TEST(OccasionalMatrixMembers, EveryMemberOfTheSchemaHasACase) {
  EXPECT_EQ(filledMembers<Update>(matrixCases()), allMembers<Update>());
}

// The empty update comes first on purpose: the tempo behind it must still be applied, and no
// subscription may be opened again.
TEST_F(AppliersTest, AnUpdateWithoutMemberChangesNothing) {
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates();
  reply.add_matrixupdates()->set_tempo(99.0);
  matrix().occasionalMatrixUpdates(reply);
  EXPECT_EQ(read(matrixTempoProvider), 99.0);
  EXPECT_TRUE(sentCommands().empty());
}

TEST_F(AppliersTest, EverythingChangedLogsBeforeResubscribing) {
  LogCapture log;
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_everythinghaschanged(true);
  matrix().occasionalMatrixUpdates(reply);
  const auto lines = log.lines();
  // Other lines may be logged in the same run, so the message is searched for instead of expected
  // at a fixed place. The adjacent literals join into one text, and their spaces are part of the
  // match.
  const auto it = std::find_if(lines.begin(), lines.end(), [](const LoggedLine& l) {
    return l.message ==
           "Resubscribing to occasional clip engine updates that contain runtime data because complete "
           "matrix has "
           "changed...";
  });
  // Has to be an ASSERT, since the end iterator must not be dereferenced below.
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(it->logger, "MatrixUpdateHandler");
  EXPECT_EQ(it->level, "FINE");
  EXPECT_EQ(sentCommands().size(), 4u);
}

// The selection repair after a complete matrix, against the grid that stands when the rule runs.
TEST_F(AppliersTest, SelectionIsFixedAgainstTheNewGridOfTheSameBatch) {
  // `logged` serves two purposes: it is the exact message expected, and null means that no repair
  // may be logged at all.
  struct Case {
    const char* name;
    CellSelection before;
    int columns;
    int rows;
    CellSelection after;
    const char* logged;  // null: no fix-up
  };
  // An index past the end moves to the last valid one: column 7 of 3 becomes 2, row 9 of 4 becomes
  // 3. Without any column the column becomes null, while the row is kept. The message names both
  // indexes, column first, even when only one of them changed.
  const std::vector<Case> cases = {
      {"column beyond 3 columns", {7, 1}, 3, 4, {2, 1}, "Fixing selection: 7 => 2, 1 => 1"},
      {"no columns", {1, 2}, 0, 4, {std::nullopt, 2}, "Fixing selection: 1 => null, 2 => 2"},
      {"row beyond", {std::nullopt, 9}, 3, 4, {std::nullopt, 3}, "Fixing selection: null => null, 9 => 3"},
      {"inside stays", {2, 3}, 3, 4, {2, 3}, nullptr},
      {"nothing selected stays", {}, 0, 0, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one container, so each sets its own selection instead of starting from the
    // one the previous case left.
    container->set(cellSelectionProvider, MatrixSelection{c.before});
    std::vector<model::Column> columns;
    for (int i = 0; i < c.columns; ++i) columns.push_back(columnWith("c" + std::to_string(i), std::nullopt));
    LogCapture log;
    generated::GetOccasionalMatrixUpdatesReply reply;
    // The matrix comes before the everything-changed update in the same reply. Updates are applied
    // in order, so the rule already sees the new column and row counts.
    reply.add_matrixupdates()->set_completepersistentdata(model::toJsonText(matrixWith(columns, c.rows)));
    reply.add_matrixupdates()->set_everythinghaschanged(true);
    matrix().occasionalMatrixUpdates(reply);
    EXPECT_EQ(read(cellSelectionProvider), MatrixSelection(c.after));
    std::size_t fixes = 0;
    for (const auto& line : log.lines()) {
      // The rule logs its resubscription too, so only the lines about the selection are counted
      // and compared.
      if (line.message.starts_with("Fixing selection: ")) {
        ++fixes;
        EXPECT_EQ(line.message, c.logged);
        EXPECT_EQ(line.logger, "");
      }
    }
    EXPECT_EQ(fixes, c.logged ? 1u : 0u);
  }
}

// A track selection refers to a track by id and not to a place in the grid, so there is no index
// to limit. It stays even though no track "t9" was ever listed.
TEST_F(AppliersTest, ATrackSelectionIsNotRepaired) {
  container->set(cellSelectionProvider, MatrixSelection{TrackSelection{"t9"}});
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_everythinghaschanged(true);
  matrix().occasionalMatrixUpdates(reply);
  EXPECT_EQ(read(cellSelectionProvider), MatrixSelection(TrackSelection{"t9"}));
}

// The edited clip is looked up by id in the newly loaded matrix. The small matrix contains "c" and
// keeps it; the second one holds only "a", so the holder becomes empty.
TEST_F(AppliersTest, EditedClipIsDroppedOnlyWhenTheNewMatrixLacksIt) {
  container->set(editedClipIdProvider, std::optional<std::string>("c"));
  loadMatrix(smallMatrix());
  EXPECT_EQ(read(editedClipIdProvider), std::optional<std::string>("c"));
  loadMatrix(matrixWith({columnWith("x", std::nullopt, {{0, {"a"}}})}, 2));
  EXPECT_EQ(read(editedClipIdProvider), std::nullopt);
}

// The list says which tracks are shown, while live states last longer than their place in it. Code
// that holds a pointer to a state must still be able to use it after the track has left the list.
TEST_F(AppliersTest, ATrackListThatDropsATrackKeepsItsLiveState) {
  // An update replaces the whole list, so the tracks are gathered into a single one; sent as
  // separate updates, only the last track would remain listed.
  auto list = [](std::vector<std::string> ids) {
    generated::GetOccasionalMatrixUpdatesReply reply;
    for (const auto& id : ids) {
      auto* track = reply.add_matrixupdates()->mutable_tracklist()->add_tracks();
      track->set_id(id);
      track->set_name("Track " + id);
    }
    // One update carries the whole list.
    generated::GetOccasionalMatrixUpdatesReply single;
    auto* update = single.add_matrixupdates()->mutable_tracklist();
    for (const auto& m : reply.matrixupdates()) *update->add_tracks() = m.tracklist().tracks(0);
    return single;
  };
  matrix().occasionalMatrixUpdates(list({"a", "b"}));
  auto& registry = *read(trackStateRegistryProvider);
  auto* b = registry.find("b");
  ASSERT_NE(b, nullptr);
  int notified = 0;
  // Listening starts after the first list, so the count covers later changes only. Dropping "a"
  // moves "b" from index 1 to 0, which changes its info once.
  auto watch = b->info.listen([&](const auto&) { ++notified; });
  matrix().occasionalMatrixUpdates(list({"b"}));
  // The pointer is compared, not just the content: the second list must update the existing state
  // and not put a new one in its place.
  EXPECT_EQ(registry.find("b"), b);
  // "a" is gone from the list but its state can still be found.
  ASSERT_NE(registry.find("a"), nullptr);
  EXPECT_EQ(registry.tracks.value(), (std::vector<TrackEntry>{{"b", {0, "Track b", 0}}}));
  EXPECT_EQ(b->info.value(), (TrackInfo{0, "Track b", 0}));
  EXPECT_EQ(notified, 1);
  // The same list again changes no info, so no watcher hears of it.
  matrix().occasionalMatrixUpdates(list({"b"}));
  EXPECT_EQ(notified, 1);
}

// A document that cannot be read throws out of the call and ends its reply, yet leaves the applier
// usable. Rows without a message accept any text, as long as the error has the right type.
TEST_F(AppliersTest, ABadDocumentEndsTheReplyWithTheReadError) {
  struct Case {
    const char* name;
    std::function<void(Update&)> fill;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"not JSON", [](Update& u) { u.set_settings("{nope"); }, ""},
      {"not an object", [](Update& u) { u.set_completepersistentdata("[1, 2]"); }, ""},
      {"unknown union kind", [](Update& u) { u.set_infoevent(R"({"kind":"Nope"})"); },
       "Invalid union type \"Nope\"!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case leaves 61 behind, so the tempo is reset; otherwise the check that it is
    // still 120 would fail for the wrong reason.
    container->set(matrixTempoProvider, 120.0);
    generated::GetOccasionalMatrixUpdatesReply reply;
    c.fill(*reply.add_matrixupdates());
    // Stands behind the bad document to show that the rest of the reply is skipped: the tempo must
    // not become 60.
    reply.add_matrixupdates()->set_tempo(60.0);
    try {
      matrix().occasionalMatrixUpdates(reply);
      // Reached only if nothing was thrown. An exception of another type passes the catch below
      // and fails the test by itself.
      ADD_FAILURE() << "no error";
    } catch (const model::DocumentReadError& e) {
      if (!c.message.empty()) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
    EXPECT_EQ(read(matrixTempoProvider), 120.0);
    // The next reply applies.
    generated::GetOccasionalMatrixUpdatesReply next;
    next.add_matrixupdates()->set_tempo(61.0);
    matrix().occasionalMatrixUpdates(next);
    EXPECT_EQ(read(matrixTempoProvider), 61.0);
  }
}

// A matrix whose text is large enough to be read off the GUI thread: `columns` columns of 64 rows,
// a clip in every slot.
std::string largeMatrixText(int columns) {
  std::vector<model::Column> list;
  for (int c = 0; c < columns; ++c) {
    std::vector<SlotSpec> slots;
    // The id holds column and row, which makes it unique in the matrix and lets a test name a
    // cell: "clip-32-5" sits in column 32, row 5.
    for (int r = 0; r < 64; ++r) slots.push_back({r, {"clip-" + std::to_string(c) + "-" + std::to_string(r)}});
    list.push_back(columnWith("c" + std::to_string(c), "t" + std::to_string(c), std::move(slots)));
  }
  auto text = model::toJsonText(matrixWith(std::move(list), 64));
  // Guards the size, at least 1048576 bytes, that the tests using this text depend on; with a
  // smaller text they could pass without leaving the GUI thread. EXPECT is used because ASSERT
  // does not compile in a function that returns a value.
  EXPECT_GE(text.size(), 1u << 20);
  return text;
}

// Reading on another thread must not change the order in which updates take effect. One large
// reply and two small ones are handed over without running the event loop in between, then the end
// state is compared.
TEST_F(AppliersTest, ALargeMatrixIsReadOffTheGuiThreadAndNothingOvertakesIt) {
  // Column 40 lies beyond the 33 columns to come, so the repair gives 32. Had the rule run against
  // the old grid, which has no columns, the column would have been dropped.
  container->set(cellSelectionProvider, MatrixSelection{CellSelection{40, 1}});
  container->set(matrixTempoProvider, 90.0);
  generated::GetOccasionalMatrixUpdatesReply first;
  first.add_matrixupdates()->set_completepersistentdata(largeMatrixText(33));
  first.add_matrixupdates()->set_everythinghaschanged(true);
  first.add_matrixupdates()->set_tempo(100.0);
  matrix().occasionalMatrixUpdates(first);
  // Later replies, of this scope and of others, wait behind it.
  generated::GetOccasionalMatrixUpdatesReply second;
  second.add_matrixupdates()->set_tempo(120.0);
  matrix().occasionalMatrixUpdates(second);
  // The clip's address exists only in the new grid. Applied too early, this update would find no
  // clip to rename, so it shows that the other scopes wait as well.
  generated::GetOccasionalClipUpdatesReply clip;
  auto* clipUpdate = clip.add_clipupdates();
  clipUpdate->mutable_clipaddress()->mutable_slotaddress()->set_columnindex(32);
  clipUpdate->mutable_clipaddress()->mutable_slotaddress()->set_rowindex(5);
  clipUpdate->set_completepersistentdata(model::toJsonText(clipWithId("clip-32-5", "Renamed")));
  matrix().clipUpdates(clip);
  // Nothing has been applied before the event loop runs.
  EXPECT_EQ(grid().columnCount(), 0);
  // The call has returned but the old tempo still stands: even the small replies, which need no
  // other thread, are held back.
  EXPECT_EQ(read(matrixTempoProvider), 90.0);
  EXPECT_TRUE(sentCommands().empty());

  // 120 is the tempo of the second reply. Once it is visible, the first reply with its 100 has
  // been worked through, since replies keep their order.
  ASSERT_TRUE(waitUntil([&] { return read(matrixTempoProvider) == 120.0; }));
  EXPECT_EQ(grid().columnCount(), 33);
  // The rest of the first reply ran against the new grid, the later replies after it.
  EXPECT_EQ(read(cellSelectionProvider), MatrixSelection(CellSelection{32, 1}));
  EXPECT_EQ(sentCommands().size(), 4u);
  const auto renamed = findClipById(grid(), "clip-32-5");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->clip.value().name, std::optional<std::string>("Renamed"));
}

// The call returns before the text has been read, so there is no caller left to throw to, and the
// failure goes to the error reporter instead. The replies waiting behind it must still be applied.
TEST_F(AppliersTest, ALargeMatrixThatDoesNotReadReachesTheErrorReporter) {
  ErrorCapture errors;
  container->set(matrixTempoProvider, 90.0);
  // Valid JSON, but the first column lacks its id.
  std::string text = largeMatrixText(33);
  // The search text includes the trailing comma, so the object remains valid JSON after the
  // removal. Only the first match is cut out, which belongs to column 0.
  const auto id = text.find(R"("id":"c0",)");
  // Without this, a changed text layout would hand npos to erase, which throws std::out_of_range.
  ASSERT_NE(id, std::string::npos);
  text.erase(id, std::string(R"("id":"c0",)").size());
  generated::GetOccasionalMatrixUpdatesReply bad;
  bad.add_matrixupdates()->set_completepersistentdata(text);
  bad.add_matrixupdates()->set_tempo(100.0);
  matrix().occasionalMatrixUpdates(bad);
  generated::GetOccasionalMatrixUpdatesReply next;
  next.add_matrixupdates()->set_tempo(120.0);
  matrix().occasionalMatrixUpdates(next);

  // Waits for the tempo of the next reply, which shows that the queue moved on after the failure.
  // The 100 in the failed reply is never waited for, because it belongs to the part that is
  // dropped.
  ASSERT_TRUE(waitUntil([&] { return read(matrixTempoProvider) == 120.0; }));
  ASSERT_EQ(errors.size(), 1u);
  try {
    // The captured error is an exception pointer, so it has to be thrown again to get at its type
    // and path.
    std::rethrow_exception(errors.errors().front());
  } catch (const model::TypeMismatchError& e) {
    // The path names the missing value from the root of the document: first column, field id.
    EXPECT_EQ(e.path(), "/columns/0/id");
  } catch (...) {
    // Any other error type ends here and is reported with its text, instead of leaving the test as
    // an unexplained exception.
    ADD_FAILURE() << errors.texts().front();
  }
  // The rest of the failed reply is dropped; the grid stays as it was.
  EXPECT_EQ(grid().columnCount(), 0);
}

}  // namespace
}  // namespace vornakit::host_api::testing

// Global, engine, instance and unit updates: one row per member, the update-information rule and the
// unit's everything-changed rule.
#include <gtest/gtest.h>

#include <functional>

#include "appliers_fixture.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/unit_state.h"
#include "platform/router.h"

namespace vornakit::host_api::testing {
namespace {

using GlobalUpdate = generated::OccasionalGlobalUpdate;

// The name is derived from the id, so presets made from "a" and "b" differ in both fields. A
// whole-value comparison of two lists therefore notices a swapped, dropped or half-read entry.
model::ControllerPreset controllerPreset(std::string id) {
  model::ControllerPreset preset;
  preset.id = std::move(id);
  // The id has already been moved into the preset, so the name has to be built from preset.id; the
  // parameter is in a moved-from state here.
  preset.common.name = "Preset " + preset.id;
  return preset;
}

// Preset lists travel as one JSON text inside a protobuf string field, not as repeated messages,
// so the rows need the list in that form. Starting from an explicit array keeps an empty vector a
// list instead of a JSON null.
template <class T>
std::string jsonList(const std::vector<T>& values) {
  model::AnyJson list = model::AnyJson::array();
  for (const auto& value : values) list.push_back(model::toJson(value));
  return list.dump();
}

// One row of the member table. `fill` sets a single member on a fresh update, and `check` reads
// the state that this member should have reached. `name` may hold spaces, because it passes
// through caseName before it becomes a test name.
struct GlobalCase {
  std::string name;
  std::function<void(GlobalUpdate&)> fill;
  std::function<void(AppliersTest&)> check;
};

// The table is built on the first call and then shared by the parameterized test and the schema
// check, so both see the same rows. A member added to the schema needs a row here, or
// EveryMemberOfTheSchemaHasACase fails.
const std::vector<GlobalCase>& globalCases() {
  static const std::vector<GlobalCase> cases = {
      {"controllerConfig",
       [](GlobalUpdate& u) {
         u.set_controllerconfig(
             R"({"controllers":[{"id":"c1","name":"APC","enabled":true,"palette_color":null,"connection":{"kind":"Osc","osc_device_id":"d"},"default_controller_preset":null,"default_main_preset":null}]})");
       },
       [](AppliersTest& t) {
         // The size is asserted first, so index 0 is not read from an empty list. ASSERT returns
         // only from this lambda; the test body that called it carries on.
         ASSERT_EQ(t.read(controllerConfigNotifier).controllers.size(), 1u);
         EXPECT_EQ(t.read(controllerConfigNotifier).controllers[0].name, "APC");
       }},
      {"midiInputDevices",
       [](GlobalUpdate& u) {
         auto* d = u.mutable_midiinputdevices()->add_devices();
         d->set_id(4);
         d->set_name("Keystep");
         d->set_status(generated::MIDI_DEVICE_STATUS_CONNECTED);
       },
       [](AppliersTest& t) {
         ASSERT_EQ(t.read(midiInputDevicesProvider).items.size(), 1u);
         EXPECT_EQ(t.read(midiInputDevicesProvider).items[0].name(), "Keystep");
         EXPECT_EQ(t.read(midiInputDevicesProvider).items[0].status(),
                   generated::MIDI_DEVICE_STATUS_CONNECTED);
       }},
      {"midiOutputDevices", [](GlobalUpdate& u) { u.mutable_midioutputdevices()->add_devices()->set_id(9); },
       [](AppliersTest& t) {
         ASSERT_EQ(t.read(midiOutputDevicesProvider).items.size(), 1u);
         EXPECT_EQ(t.read(midiOutputDevicesProvider).items[0].id(), 9u);
       }},
      {"controllerPresets",
       [](GlobalUpdate& u) {
         u.set_controllerpresets(jsonList(std::vector{controllerPreset("a"), controllerPreset("b")}));
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(controllerPresetsProvider),
                   (std::vector{controllerPreset("a"), controllerPreset("b")}));
       }},
      {"mainPresets",
       [](GlobalUpdate& u) {
         model::MainPreset preset;
         preset.id = "m";
         // A value in the nested specific part shows that more than the id survives the way
         // through JSON and back.
         preset.specific.usedSchemes = {"grid"};
         u.set_mainpresets(jsonList(std::vector{preset}));
       },
       [](AppliersTest& t) {
         ASSERT_EQ(t.read(mainPresetsProvider).size(), 1u);
         EXPECT_EQ(t.read(mainPresetsProvider)[0].specific.usedSchemes, std::vector<std::string>{"grid"});
       }},
      {"audioInputChannels",
       [](GlobalUpdate& u) { u.mutable_audioinputchannels()->add_channels()->set_name("In 1"); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(audioInputChannelsProvider).items.at(0).name(), "In 1"); }},
      {"infoEvent AutoAddedController",
       [](GlobalUpdate& u) { u.set_infoevent(R"({"kind":"AutoAddedController","controller_id":"x7"})"); },
       [](AppliersTest& t) {
         // An info event has no holder of its own. It becomes a notification, which the fixture
         // collects in `shown`.
         ASSERT_EQ(t.notifications->shown.size(), 1u);
         const auto& shown = t.notifications->shown[0];
         // Only the beginning of the text is fixed by this check; the full message is streamed so
         // that a failure shows what was really displayed.
         EXPECT_TRUE(shown.message.starts_with("Vornakit detected a new controller")) << shown.message;
         EXPECT_EQ(shown.kind, model::NotificationKind::success);
         EXPECT_EQ(shown.duration, std::chrono::milliseconds(4000));
         EXPECT_FALSE(shown.undoable);
       }},
      {"arrangementPlayState",
       [](GlobalUpdate& u) { u.set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_RECORDING); },
       [](AppliersTest& t) {
         // The play state is STOPPED before any update, as
         // AGlobalReplyWithABadPresetListStopsThere shows, so reading RECORDING proves that the
         // update was written.
         EXPECT_EQ(t.read(arrangementPlayStateProvider), generated::ARRANGEMENT_PLAY_STATE_RECORDING);
       }},
      {"goToLocation", [](GlobalUpdate& u) { u.set_gotolocation("/instances/3/projection/1"); },
       // The fixture's router shows where it went.
       [](AppliersTest&) {}},
      {"hostColorScheme",
       [](GlobalUpdate& u) {
         (*u.mutable_hostcolorscheme()->mutable_colors())["col_main_bg2"].set_color(0x102030);
         (*u.mutable_hostcolorscheme()->mutable_colors())["col_main_text"].set_color(0xffffff);
       },
       [](AppliersTest& t) {
         // The host sends colors without an alpha byte and the holder keeps them opaque: 0x102030
         // becomes 0xff102030, and 0xffffff becomes 0xffffffff.
         EXPECT_EQ(t.read(hostColorSchemeProvider),
                   (model::HostColorMap{{"col_main_bg2", 0xff102030u}, {"col_main_text", 0xffffffffu}}));
       }},
      {"resampleModes", [](GlobalUpdate& u) { u.mutable_resamplemodes()->add_modes()->set_name("Sinc"); },
       [](AppliersTest& t) { EXPECT_EQ(t.read(resampleModesProvider).items.at(0).name(), "Sinc"); }},
      {"pitchShiftModes",
       [](GlobalUpdate& u) { u.mutable_pitchshiftmodes()->add_modes()->add_submodes()->set_name("Fast"); },
       [](AppliersTest& t) {
         // at(0) throws on an empty list, which gtest reports as a failure of this row, so no size
         // assertion is needed before it.
         EXPECT_EQ(t.read(pitchShiftModesProvider).items.at(0).submodes(0).name(), "Fast");
       }},
      {"instances",
       [](GlobalUpdate& u) {
         auto* instance = u.mutable_instances()->add_instances();
         instance->mutable_data()->set_id(3);
         instance->mutable_data()->set_key("main");
         instance->mutable_fx()->set_name("Vornakit");
       },
       [](AppliersTest& t) {
         EXPECT_EQ(t.read(instancesProvider).items.at(0).fx().name(), "Vornakit");
         // The same update feeds a second holder. The known instances are reduced to id and key
         // from the data part, here 3 and "main"; the fx part is not carried over.
         EXPECT_EQ(t.read(knownInstancesProvider), (std::vector<KnownInstance>{{3, "main"}}));
       }},
      {"updateInfo",
       [](GlobalUpdate& u) {
         u.mutable_updateinfo()->set_latesthostversion("2.17.0");
         u.mutable_updateinfo()->set_latestappversion("2.17.1");
       },
       [](AppliersTest& t) {
         // The holder can be empty, so it is asserted before the next line dereferences it. The
         // text "2.17.0" arrives parsed, as major 2, minor 17 and patch 0.
         ASSERT_TRUE(t.read(updateInfoProvider));
         EXPECT_EQ(t.read(updateInfoProvider)->latestHostVersion, platform::SemanticVersion(2, 17, 0));
       }},
  };
  return cases;
}

// Adds a router to the common fixture so that the goToLocation row has somewhere to navigate.
// gtest builds a new fixture object for each row, so a router moved by one row is not seen by the
// next.
class GlobalMember : public AppliersTest, public ::testing::WithParamInterface<GlobalCase> {
 public:
  void SetUp() override {
    // This override replaces the base set-up, so it has to call it; otherwise nothing in
    // AppliersTest::SetUp would run.
    AppliersTest::SetUp();
    // One route is enough: its pattern matches "/instances/3/projection/1" with id 3 and unit 1.
    // The builder returns null because no page is shown, and the start at "/" makes a navigation
    // visible as a changed location.
    router = std::make_shared<platform::Router>(
        std::vector<platform::Route>{
            platform::Route::page("/instances/:id/projection/:unit", [](const auto&) { return nullptr; })},
        "/");
    // Navigation goes through this provider, so the router has to be attached before the test body
    // applies the update.
    container->read(platform::navigateToPathProvider)->attach(router);
  }
  // Kept as a member because the test body reads the location after the update has been applied.
  std::shared_ptr<platform::Router> router;
};

// Each row goes through the same path: fill one update in a reply, hand the reply to the backbone
// applier, then check the state. The check receives the fixture itself, so it can read providers
// and notifications.
TEST_P(GlobalMember, WritesItsHolder) {
  generated::GetOccasionalGlobalUpdatesReply reply;
  GetParam().fill(*reply.add_globalupdates());
  backbone().globalUpdates(reply);
  GetParam().check(*this);
  // The row's check takes an AppliersTest, which does not know the router, so the location is
  // compared here. The condition limits this to the goToLocation row; the other rows leave the
  // router alone.
  if (reply.globalupdates(0).has_gotolocation()) {
    EXPECT_EQ(router->location(), "/instances/3/projection/1");
  }
}

// gtest accepts only letters, digits and underscores in a parameter name and wants each one
// unique, so a row name such as "infoEvent AutoAddedController" cannot be used as it stands.
INSTANTIATE_TEST_SUITE_P(Members, GlobalMember, ::testing::ValuesIn(globalCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// Compares the members filled by the rows with those of the message type. Without this, a new
// member could be added to the schema and stay untested unnoticed.
TEST(GlobalMembers, EveryMemberOfTheSchemaHasACase) {
  EXPECT_EQ(filledMembers<GlobalUpdate>(globalCases()), allMembers<GlobalUpdate>());
}

// The Generic kind takes its text from the document and is shown as info, whereas
// AutoAddedController has wording of its own and is shown as success.
TEST_F(AppliersTest, AGenericGlobalInfoEventShowsItsMessage) {
  generated::GetOccasionalGlobalUpdatesReply reply;
  reply.add_globalupdates()->set_infoevent(R"({"kind":"Generic","message":"Hello"})");
  backbone().globalUpdates(reply);
  ASSERT_EQ(notifications->shown.size(), 1u);
  EXPECT_EQ(notifications->shown[0].message, "Hello");
  EXPECT_EQ(notifications->shown[0].kind, model::NotificationKind::info);
}

// A valid pair is stored first, so that there is a value to keep. Both versions have to parse
// before the holder is written: one bad half refuses the whole pair.
TEST_F(AppliersTest, UpdateInfoWithAnUnparsableVersionIsKeptOutAndLogged) {
  generated::GetOccasionalGlobalUpdatesReply good;
  good.add_globalupdates()->mutable_updateinfo()->set_latesthostversion("2.0.0");
  good.mutable_globalupdates(0)->mutable_updateinfo()->set_latestappversion("2.0.1");
  backbone().globalUpdates(good);
  // The first pair has a valid host version and a bad app version, the second the reverse. In the
  // first, "3.0.0" parses but must still not replace the stored 2.0.0.
  for (auto [hostVersion, appVersion] : {std::pair{"3.0.0", "three"}, std::pair{"v3", "3.0.0"}}) {
    SCOPED_TRACE(std::string(hostVersion) + " / " + appVersion);
    // Created anew in each round, so the expected count of one line covers the current pair only.
    LogCapture log;
    generated::GetOccasionalGlobalUpdatesReply reply;
    // This pointer is used again for the expected log message, after another update has been added
    // to the reply. Protobuf keeps the messages of a repeated field at stable addresses, so it
    // stays valid.
    auto* info = reply.add_globalupdates()->mutable_updateinfo();
    info->set_latesthostversion(hostVersion);
    info->set_latestappversion(appVersion);
    reply.add_globalupdates()->set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING);
    backbone().globalUpdates(reply);
    EXPECT_EQ(read(updateInfoProvider)->latestHostVersion, platform::SemanticVersion(2, 0, 0));
    // The rule catches its own failure: the rest of the reply applies.
    EXPECT_EQ(read(arrangementPlayStateProvider), generated::ARRANGEMENT_PLAY_STATE_PLAYING);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "WARNING");
    EXPECT_EQ(lines[0].logger, "");
    EXPECT_EQ(lines[0].message, "Failed to parse update info from host: " + info->ShortDebugString());
  }
}

// Unlike the update information, a preset list that cannot be read throws out of globalUpdates.
// The updates behind it in the same reply are not applied, which is why the play state is still
// STOPPED.
TEST_F(AppliersTest, AGlobalReplyWithABadPresetListStopsThere) {
  generated::GetOccasionalGlobalUpdatesReply reply;
  // This is well-formed JSON of the wrong shape, an object where a list is expected, so the error
  // comes from reading the model and not from parsing the text.
  reply.add_globalupdates()->set_controllerpresets(R"({"not":"a list"})");
  reply.add_globalupdates()->set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING);
  EXPECT_THROW(backbone().globalUpdates(reply), model::DocumentReadError);
  EXPECT_EQ(read(arrangementPlayStateProvider), generated::ARRANGEMENT_PLAY_STATE_STOPPED);
}

// The cases run one after another on the same container. The last one, an empty object, must read
// as no latency although the case before it stored Auto, so each settings document replaces the
// former one instead of being merged into it.
TEST_F(AppliersTest, EngineUpdatesWriteSettingsAndStatistics) {
  // `hasLatency` tells an absent latency from the Auto kind, since neither has milliseconds;
  // `manualMillis` is set only for the Manual kind.
  struct Case {
    const char* json;
    std::optional<std::int64_t> manualMillis;
    bool hasLatency;
  };
  for (const auto& c :
       {Case{R"({"tempo_latency":{"kind":"Manual","millis":120}})", 120, true},
        Case{R"({"tempo_latency":{"kind":"Auto"}})", std::nullopt, true}, Case{"{}", std::nullopt, false}}) {
    SCOPED_TRACE(c.json);
    generated::GetOccasionalRondelayEngineUpdatesReply reply;
    reply.add_updates()->set_enginesettings(c.json);
    reply.add_updates()->mutable_enginestats()->set_numprebuffermisses(5);
    matrix().engineUpdates(reply);
    const auto& latency = read(engineSettingsProvider).tempoLatency;
    EXPECT_EQ(latency.has_value(), c.hasLatency);
    if (c.manualMillis) {
      // Asserted before the dereference below. std::get would throw if the variant held another
      // kind than Manual, so the kind is checked along with the number.
      ASSERT_TRUE(latency);
      EXPECT_EQ(std::get<model::TempoLatency::Manual>(latency->variant).value.millis, *c.manualMillis);
    }
    EXPECT_EQ(read(engineStatsProvider).message.numprebuffermisses(), 5u);
  }
}

// The instance members share one reply, so this also shows that the updates in a reply are applied
// one after another and that none of them ends it.
TEST_F(AppliersTest, InstanceUpdatesByMember) {
  generated::GetOccasionalInstanceUpdatesReply reply;
  reply.add_instanceupdates()->set_settings(R"({"control":{"global_control_enabled":true}})");
  auto* units = reply.add_instanceupdates()->mutable_units();
  auto* unit = units->add_units();
  unit->set_id(2);
  unit->set_key("lp");
  unit->set_name("Launchpad");
  reply.add_instanceupdates()->set_infoevent(R"({"kind":"Generic","message":"Instance says hi"})");
  auto* warning = reply.add_instanceupdates()->mutable_warnings()->add_warnings();
  warning->set_severity(generated::SEVERITY_HIGH);
  warning->set_message("No audio device");
  // An update with no member must be passed over. The one behind it still takes effect, as the
  // command sent at the end shows.
  reply.add_instanceupdates();  // none set
  reply.add_instanceupdates()->set_everythinghaschanged(true);
  backbone().instanceUpdates(reply);
  EXPECT_TRUE(read(instanceSettingsNotifier).control.globalControlEnabled);
  // The known unit is made of id, key and name, in that order.
  EXPECT_EQ(read(unitsProvider), (std::vector<KnownUnit>{{2, "lp", "Launchpad"}}));
  ASSERT_EQ(notifications->shown.size(), 1u);
  EXPECT_EQ(notifications->shown[0].message, "Instance says hi");
  ASSERT_EQ(read(instanceWarningsProvider).items.size(), 1u);
  EXPECT_EQ(read(instanceWarningsProvider).items[0].message(), "No audio device");
  // Only the instance subscription is opened again, not the unit one.
  EXPECT_EQ(sentCommands(), (std::vector<std::string>{"getOccasionalInstanceUpdates"}));
}

// Routing is held per unit id: the update for unit 4 must not show up under unit 5, whose routing
// stays empty.
TEST_F(AppliersTest, UnitUpdatesReplaceTheRoutingOfTheirUnit) {
  generated::GetOccasionalUnitUpdatesReply reply;
  auto* update = reply.add_unitupdates();
  update->set_unitid(4);
  update->set_controllerrouting(R"({"routes":{"m1":[{"label":"Volume"},{"label":"Pan"}]}})");
  backbone().unitUpdates(reply);
  // The label shows the first route and the number of further ones: "Volume" and "Pan" give
  // "Volume +1".
  EXPECT_EQ(model::routeLabel(read(controllerRoutingProvider(4)), "m1"), "Volume +1");
  EXPECT_TRUE(read(controllerRoutingProvider(5)).routes.empty());
}

// Each such update reopens the unit subscription, but the projection data is requested again, seen
// as a revision one higher, only if the updated unit is the projected one.
TEST_F(AppliersTest, UnitEverythingChangedReopensAndAsksAgainOnlyForTheProjectedUnit) {
  // The order matters: unit 3 comes first and is therefore the fallback. Route 9 names no listed
  // unit, so unit 3 is projected; an update for 3 then asks again, while updates for 9 or 4 do
  // not.
  container->set(unitsProvider, std::vector<KnownUnit>{{3, "a", ""}, {4, "b", ""}});
  // The projected unit is the route's when it exists, else the first one.
  struct Case {
    std::optional<std::int64_t> route;
    std::uint32_t updated;
    bool asksAgain;
  };
  for (const auto& [route, updated, asksAgain] :
       {Case{4, 4, true}, Case{4, 3, false}, Case{9, 3, true}, Case{9, 9, false}, Case{9, 4, false},
        Case{std::nullopt, 3, true}}) {
    // A missing route is printed as -1 in the trace; the value has no meaning beyond that.
    SCOPED_TRACE(::testing::Message() << route.value_or(-1) << " " << updated);
    container->set(currentUnitIdProvider, route);
    // Requests pile up over the cases, so they are cleared to let sentCommands report this case
    // alone.
    host.clearRequests();
    // The revision keeps growing from case to case, so each case compares with the value just
    // before its own update.
    const auto before = read(projectionDataRevisionProvider);
    generated::GetOccasionalUnitUpdatesReply reply;
    auto* update = reply.add_unitupdates();
    update->set_unitid(updated);
    update->set_everythinghaschanged(true);
    backbone().unitUpdates(reply);
    EXPECT_EQ(sentCommands(), std::vector<std::string>{"getOccasionalUnitUpdates"});
    EXPECT_EQ(read(projectionDataRevisionProvider), before + (asksAgain ? 1 : 0));
  }
}

}  // namespace
}  // namespace vornakit::host_api::testing

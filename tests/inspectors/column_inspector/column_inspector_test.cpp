// The column panels and the track settings panel over either transport: what each row sends (the
// whole column settings with one field changed, the playback track alone, the track's name and
// colour), that a host update sends nothing and two quick edits both start from the shown settings,
// the "Tracks" dialog, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/column_inspector.h"
#include "inspectors/support/inspector_test_support.h"
#include "inspectors/track_picker.h"
#include "inspectors/track_settings_panel.h"
#include "matrix/color_picker.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/number_field.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/theme.h"

namespace vornakit::inspectors {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::escapedText;
using matrix::test::Transport;
using model::ColumnSettings;
using ::testing::ElementsAre;

// The column as the host reports it; every case below changes one fragment of its document.
ColumnSettings baseSettings() {
  // The name, the scene and exclusive flags and the stop timing stay at their defaults, which
  // kBaseDocument spells as null or false. A value changed here has to change there too, because
  // the tests compare whole command texts.
  ColumnSettings s;
  s.clipPlaySettings.track = "t1";
  s.clipPlaySettings.startTiming = model::ClipPlayStartTiming{model::ClipPlayStartTiming::Immediately{}};
  s.clipPlaySettings.triggerBehavior = model::TriggerSlotBehavior{model::TriggerSlotBehavior::Retrigger{}};
  s.clipPlaySettings.velocitySensitivity = 0.5;
  s.clipPlaySettings.audioSettings.resampleMode =
      model::VirtualResampleMode{model::VirtualResampleMode::ReaperMode{{.mode = 3}}};
  s.clipPlaySettings.audioSettings.timeStretchMode =
      model::AudioTimeStretchMode{model::AudioTimeStretchMode::VariSpeed{}};
  s.clipPlaySettings.audioSettings.cacheBehavior =
      model::AudioCacheBehavior{model::AudioCacheBehavior::CacheInMemory{}};
  // The recording track differs from the playback track on purpose: each picker shows its own
  // text, and the fragments "track":"t1" and "track":"t2" can each be found once in the document.
  s.clipRecordSettings = {{model::RecordOrigin::TrackAudioOutput{}}, "t2"};
  return s;
}

// The serialized form of baseSettings(), compared character for character, so key order matters as
// well as the values. In a variant with a payload, "kind" comes after the payload fields, as in
// {"mode":3,"kind":"ReaperMode"}.
const std::string kBaseDocument =
    R"({"name":null,"clip_play_settings":{"follows_scene":false,"exclusive":false,"track":"t1",)"
    R"("start_timing":{"kind":"Immediately"},"stop_timing":null,"trigger_behavior":{"kind":"Retrigger"},)"
    R"("velocity_sensitivity":0.5,"audio_settings":{"resample_mode":{"mode":3,"kind":"ReaperMode"},)"
    R"("time_stretch_mode":{"kind":"VariSpeed"},"cache_behavior":{"kind":"CacheInMemory"}}},)"
    R"("clip_record_settings":{"origin":{"kind":"TrackAudioOutput"},"track":"t2"}})";

// Replaces the first occurrence only, so the fragment must be long enough to be unique in the
// document. A fragment that is not found fails the test and returns the document unchanged, since
// calling replace at npos would throw.
std::string replaced(std::string document, const std::string& from, const std::string& to) {
  const auto at = document.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) document.replace(at, from.size(), to);
  return document;
}

// Column 0 appears in the expected address without a columnIndex, and any other argument stands
// for the second column. The document travels as a string field inside the command, hence the
// escaping before it is quoted.
std::string setColumnSettingsText(const std::string& document, int column = 0) {
  const std::string address =
      column == 0 ? "columnAddress { matrixId: 9 }" : "columnAddress { matrixId: 9 columnIndex: 1 }";
  return commandText("SetColumnSettings", address + " settings: \"" + escapedText(document) + "\"");
}

// Builds a matrix of two columns: the first carries the given settings, the second has only an id.
// Opening column 1 therefore shows a panel made purely from default settings.
model::Matrix matrixWith(const ColumnSettings& first) {
  model::Matrix m = model::emptyMatrix();
  model::Column a;
  a.id = "c0";
  a.name = first.name;
  a.clipPlaySettings = first.clipPlaySettings;
  a.clipRecordSettings = first.clipRecordSettings;
  model::Column b;
  b.id = "c1";
  m.columns = std::vector<model::Column>{a, b};
  return m;
}

// Gives null both for a missing panel and for a row that is not there, so a test can also use it
// to assert that a row is absent.
ui_kit::PropertyRowView* rowOf(const InspectorPanel* panel, const QString& label) {
  return panel ? test::findRow(panel->sections(), label) : nullptr;
}

using test::in;

// Chooses the entry of a drop-down selection as the user types it.
void choose(QWidget* row, const char* label) {
  // Without a drop-down the function returns quietly, and the failure shows up at the caller as a
  // missing command. The field is cleared first because the keys would otherwise be added to the
  // text it already shows; Return commits the choice.
  auto* drop = in<ui_kit::DropDownSelectionField>(row);
  if (!drop) return;
  drop->setFocus();
  drop->clear();
  QTest::keyClicks(drop, label);
  QTest::keyClick(drop, Qt::Key_Return);
}

// Picks the track with that id in the picker's "Tracks" dialog; false when the dialog lists none.
bool pickTrack(TrackPickerButton* picker, const std::optional<std::string>& id) {
  if (!picker) return false;
  picker->click();
  auto* list = app::testing::firstChild<ui_kit::SelectionListView>(picker->dialog());
  if (!list) return false;
  for (auto* entry : list->entries()) {
    // An entry without a key is the placeholder. Turning the key into an optional string lets a
    // nullopt id match that entry by plain comparison, while real tracks match by their id.
    const auto key = entry->key() ? std::optional(entry->key()->toStdString()) : std::nullopt;
    if (key == id) {
      QTest::mouseClick(entry, Qt::LeftButton);
      return true;
    }
  }
  return false;
}

// Plays the host's part around the panels: tests publish state by writing to the providers in the
// rig's container, act on the widgets, and then compare the commands the rig collected. Each test
// body runs once per transport.
class ColumnInspectorTest : public ::testing::TestWithParam<Transport> {
 protected:
  ColumnInspectorTest() {
    auto settings = model::defaultMatrixSettings();
    // The track panel test clicks the second entry, which packs to 255 * 65536 + 128 * 256 + 0 =
    // 16744448.
    settings.colorPalette.entries = {{{255, 0, 0}}, {{255, 128, 0}}, {{0, 0, 255}}};
    rig.container().set(host_api::matrixSettingsProvider, settings);
    setColumn(baseSettings());
    auto& registry = *rig.container().read(host_api::trackStateRegistryProvider);
    // Track indexes count from zero while the texts count from one, so "t1" shows as track 1. The
    // last number is the folder depth, and the blank name of "t4" makes its label fall back to
    // "<Track 4>".
    const std::vector<host_api::TrackEntry> tracks = {
        {"t1", {0, "Drums", 0}}, {"t2", {1, "Synths", 0}}, {"t3", {2, "Pad", 1}}, {"t4", {3, "  ", 2}}};
    // The info is stored twice, in the state of each track and in the registry's list. The rename
    // at the end of the dialog test changes only the per-track copy.
    for (const auto& t : tracks) registry.trackStateFor(t.id).info.set(t.info);
    registry.tracks.set(tracks);
  }
  // Publishes a completely new grid, as a host update would. It can be called before a panel opens
  // to set its starting point, or while one is open; in the second case the event loop must run
  // before the widgets are checked.
  void setColumn(const ColumnSettings& settings) {
    rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixWith(settings)));
  }
  // Shows the panel and lets the event loop run briefly, so that the rows exist and are laid out
  // before a test looks for them. The caller owns the view and must drop it before the fixture
  // goes, because it works on the fixture's environment and container.
  std::unique_ptr<ColumnSettingsPanel> open(InspectorPanelKind kind, std::int64_t column = 0) {
    auto view = std::make_unique<ColumnSettingsPanel>(*env, rig.container(), column, kind);
    view->resize(420, 900);
    view->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return view;
  }

  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// The column argument counts from zero and the titles from one. Column 1 has default settings,
// whose origin is the track input, and that is why its panel has no recording track row.
TEST_P(ColumnInspectorTest, PanelsAreTitledAndSectionedByColumn) {
  const auto playback = open(InspectorPanelKind::playback);
  const auto recording = open(InspectorPanelKind::recording, 1);
  EXPECT_EQ(playback->panel()->title(), "Column 1 playback settings");
  EXPECT_EQ(recording->panel()->title(), "Column 2 recording settings");
  std::vector<QString> headings;
  for (auto* s : playback->panel()->sections()) headings.push_back(s->headingText());
  EXPECT_EQ(headings, (std::vector<QString>{"Basics \u2296", "More \u2296"}));
  // Both sections share their open state app-wide.
  EXPECT_EQ(&sectionExpansion(rig.container(), "columnPlaybackMore"),
            &sectionExpansion(rig.container(), "columnPlaybackMore"));
  EXPECT_EQ(in<TrackPickerButton>(rowOf(playback->panel(), "Playback track"))->text(), "1. Drums  \u25BE");
  // A column without a recording track of its own records from the playback track.
  EXPECT_EQ(rowOf(recording->panel(), "Recording track"), nullptr);  // origin: track input
  // Opening the panels must not send anything by itself.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// No host update arrives between the cases, so the panel keeps showing the base settings. Each
// expected text is therefore built from kBaseDocument and not from the result of the case before.
TEST_P(ColumnInspectorTest, EachPlaybackRowSendsTheWholeSettingsWithItsOneFieldChanged) {
  const auto view = open(InspectorPanelKind::playback);
  // Looks the row up when the gesture runs, so a case never holds on to a widget from an earlier
  // moment.
  auto row = [&](const char* label) { return rowOf(view->panel(), QString::fromUtf8(label)); };
  struct Case {
    const char* what;
    std::function<void()> gesture;
    std::string from, to;
  };
  // "Follow scenes" is clicked on its label to show that the label toggles the box too. The
  // velocity cases call the field's callback directly: -0.01 lies below the range and becomes
  // null, while 0.75 is written as it is. The time stretch and resample cases guard the
  // neighbouring audio settings, which share one nested object.
  const std::vector<Case> cases = {
      {"custom name on a column without one", [&] { in<QCheckBox>(row("Custom name"))->click(); },
       R"("name":null)", R"("name":"Custom name")"},
      {"exclusive", [&] { in<QCheckBox>(row("Exclusive mode"))->click(); }, R"("exclusive":false)",
       R"("exclusive":true)"},
      {"follow scenes", [&] { QTest::mouseClick(row("Follow scenes")->labelView(), Qt::LeftButton); },
       R"("follows_scene":false)", R"("follows_scene":true)"},
      {"start timing inherit", [&] { choose(row("Start timing"), "Inherit"); },
       R"("start_timing":{"kind":"Immediately"})", R"("start_timing":null)"},
      {"start timing preset", [&] { choose(row("Start timing"), "1/4"); },
       R"("start_timing":{"kind":"Immediately"})",
       R"("start_timing":{"numerator":1,"denominator":4,"kind":"Quantized"})"},
      {"stop timing", [&] { choose(row("Stop timing"), "Immediately"); }, R"("stop_timing":null)",
       R"("stop_timing":{"kind":"Immediately"})"},
      {"trigger mode inherit", [&] { choose(row("Trigger mode"), "Inherit"); },
       R"("trigger_behavior":{"kind":"Retrigger"})", R"("trigger_behavior":null)"},
      {"trigger mode momentary", [&] { choose(row("Trigger mode"), "Momentary"); },
       R"("trigger_behavior":{"kind":"Retrigger"})", R"("trigger_behavior":{"kind":"MomentaryPlayStop"})"},
      {"velocity below 0 inherits",
       [&] { in<ui_kit::NumberField>(row("Velocity sensitivity"))->fieldConfig().onChanged(-0.01); },
       R"("velocity_sensitivity":0.5)", R"("velocity_sensitivity":null)"},
      {"velocity value",
       [&] { in<ui_kit::NumberField>(row("Velocity sensitivity"))->fieldConfig().onChanged(0.75); },
       R"("velocity_sensitivity":0.5)", R"("velocity_sensitivity":0.75)"},
      {"time stretch keeps resample and cache", [&] { choose(row("Time stretch mode"), "Inherit"); },
       R"("time_stretch_mode":{"kind":"VariSpeed"})", R"("time_stretch_mode":null)"},
      {"resample keeps time stretch and cache", [&] { choose(row("Resample mode"), "Inherit"); },
       R"("resample_mode":{"mode":3,"kind":"ReaperMode"})", R"("resample_mode":null)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.gesture();
    // Taking the commands also empties the rig for the next case. Matching exactly one element
    // catches a gesture that sends twice.
    EXPECT_THAT(rig.takeCommands(1),
                ElementsAre(setColumnSettingsText(replaced(kBaseDocument, c.from, c.to))));
  }
}

TEST_P(ColumnInspectorTest, ANamedColumnEditsItsNameAndGoesBackToTheTrackName) {
  ColumnSettings named = baseSettings();
  named.name = "Beat";
  // The name has to be published before the panel opens, because the test expects the name field
  // to be there from the start.
  setColumn(named);
  const auto view = open(InspectorPanelKind::playback);
  const std::string document = replaced(kBaseDocument, R"("name":null)", R"("name":"Beat")");
  auto* field = view->panel()->findChild<QLineEdit*>(QStringLiteral("customNameField"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "Beat");
  field->setFocus();
  // Selecting the old text makes the typed keys replace "Beat" instead of extending it.
  field->selectAll();
  QTest::keyClicks(field, "Hats");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(setColumnSettingsText(replaced(document, R"("name":"Beat")", R"("name":"Hats")"))));
  // Unchecking the box writes a null name. With every other setting unchanged, the result is the
  // base document again, even though the column was published with a name.
  in<QCheckBox>(rowOf(view->panel(), "Custom name"))->click();
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(setColumnSettingsText(kBaseDocument)));
}

// Unlike the other playback rows, the track does not travel inside the column settings: it has a
// command of its own that carries only the column address and the track id.
TEST_P(ColumnInspectorTest, APlaybackTrackChoiceSendsOnlyTheColumnTrack) {
  const auto view = open(InspectorPanelKind::playback);
  auto* picker = in<TrackPickerButton>(rowOf(view->panel(), "Playback track"));
  ASSERT_TRUE(pickTrack(picker, "t3"));
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("SetColumnTrack", R"(columnAddress { matrixId: 9 } trackId: "t3")")));
  // The event loop has to run after the pick before the picker reports that its dialog is gone.
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(picker->dialog(), nullptr);
  // No track: the request leaves the track unset.
  picker->config().onChanged(std::nullopt);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("SetColumnTrack", "columnAddress { matrixId: 9 }")));
}

TEST_P(ColumnInspectorTest, TheRecordingTrackAndTheOriginsWriteTheRecordSettings) {
  // Base for the origin cases further down: the callback there copies it and swaps the record
  // settings, so all other fields match kBaseDocument.
  ColumnSettings output = baseSettings();
  const auto view = open(InspectorPanelKind::recording);
  // The origin is not offered yet: label and badge only, with the development hints on.
  auto* origin = rowOf(view->panel(), "Origin");
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->editorView(), nullptr);
  EXPECT_NE(origin->badgeView(), nullptr);
  auto* recordingTrack = in<TrackPickerButton>(rowOf(view->panel(), "Recording track"));
  EXPECT_EQ(recordingTrack->text(), "2. Synths  \u25BE");
  ASSERT_TRUE(pickTrack(recordingTrack, "t3"));
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(setColumnSettingsText(replaced(
                                       kBaseDocument, R"("origin":{"kind":"TrackAudioOutput"},"track":"t2")",
                                       R"("origin":{"kind":"TrackAudioOutput"},"track":"t3")"))));
  // The earlier pick of "t3" was never confirmed by a host update, so this edit again starts from
  // "t2". The placeholder entry has no key and clears the track while the origin stays.
  ASSERT_TRUE(pickTrack(recordingTrack, std::nullopt));  // "<Playback track>"
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(setColumnSettingsText(replaced(kBaseDocument, R"("track":"t2")", R"("track":null)"))));
  // What choosing each origin writes, sent as the panel sends it.
  struct Case {
    const char* origin;
    const char* record;
  };
  // The two input origins drop the recording track, and the FX input starts with two channels from
  // index 0. Choosing the track output, which is already the origin, keeps "t2".
  const std::vector<Case> cases = {
      {"Track input", R"("origin":{"kind":"TrackInput"},"track":null)"},
      {"FX audio input",
       R"("origin":{"first_channel_index":0,"channel_count":2,"kind":"FxAudioInput"},"track":null)"},
      {"Track audio output", R"("origin":{"kind":"TrackAudioOutput"},"track":"t2")"},
  };
  // The "Origin" row has no editor to click, so the test drives the selector itself. Its callback
  // receives the complete record settings, puts them into a copy of the column settings and sends
  // that for column 0.
  const auto selector = recordOriginSelector(output.clipRecordSettings, [&](const auto& record) {
    ColumnSettings next = output;
    next.clipRecordSettings = record;
    host_api::setColumnSettings(host_api::matrixCommandContext(rig.container()), 0, next);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.origin);
    const auto entries = selector.entries();
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
      return selector.labelOf(e) == QString::fromUtf8(c.origin);
    });
    // Must stop the test here, since the iterator is dereferenced in the next step.
    ASSERT_NE(at, entries.end());
    selector.choose(*at);
    EXPECT_THAT(rig.takeCommands(1),
                ElementsAre(setColumnSettingsText(replaced(
                    kBaseDocument, R"("origin":{"kind":"TrackAudioOutput"},"track":"t2")", c.record))));
  }
}

TEST_P(ColumnInspectorTest, AHostUpdateSendsNothingAndQuickEditsStartFromTheShownSettings) {
  const auto view = open(InspectorPanelKind::playback);
  auto* exclusive = in<QCheckBox>(rowOf(view->panel(), "Exclusive mode"));
  auto* follows = in<QCheckBox>(rowOf(view->panel(), "Follow scenes"));
  // Both clicks happen without a host update in between. The second command therefore carries
  // "exclusive":false, because it starts from the settings on show and not from the first edit;
  // the order of the two commands is left open.
  exclusive->click();
  follows->click();
  EXPECT_THAT(
      rig.takeCommands(2),
      ::testing::UnorderedElementsAre(
          setColumnSettingsText(replaced(kBaseDocument, R"("exclusive":false)", R"("exclusive":true)")),
          setColumnSettingsText(
              replaced(kBaseDocument, R"("follows_scene":false)", R"("follows_scene":true)"))));
  // The host's answer rebuilds only the section that changed; typing in the name field survives it.
  ColumnSettings changed = baseSettings();
  changed.clipPlaySettings.exclusive = true;
  changed.name = "Beat";
  setColumn(changed);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  auto* field = view->panel()->findChild<QLineEdit*>(QStringLiteral("customNameField"));
  ASSERT_NE(field, nullptr);
  // The text is set without Return, so it is an unfinished edit that differs from the stored name
  // "Beat". Nothing may be sent for it.
  field->setFocus();
  field->setText("Bea");
  // A QPointer turns null when its object is destroyed, which lets the test tell a rebuilt section
  // from one that was kept.
  const QPointer<ui_kit::PropertySectionView> basics = view->panel()->sections().at(0);
  const QPointer<ui_kit::PropertySectionView> more = view->panel()->sections().at(1);
  // Only a setting shown in the first section changes, so that section is replaced while the
  // second must remain the very same object.
  changed.clipPlaySettings.followsScene = true;
  setColumn(changed);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(more);
  EXPECT_EQ(view->panel()->sections().at(1), more.data());
  EXPECT_FALSE(basics);
  EXPECT_TRUE(in<QCheckBox>(rowOf(view->panel(), "Exclusive mode"))->isChecked());
  // The old pointer died with the first section, so the field has to be looked up again. The new
  // field must show the unfinished "Bea" and not the published "Beat".
  field = view->panel()->findChild<QLineEdit*>(QStringLiteral("customNameField"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "Bea");
  // Covers both host updates, the rebuilt section and the unfinished edit: none of them may cause
  // a command.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// The panel is given a column and not a track, so it has to find the track through the column's
// playback track and follow it when that changes. The commands, however, address the track itself.
TEST_P(ColumnInspectorTest, TheTrackPanelSendsNameAndColourAndFollowsTheColumnsTrack) {
  TrackSettingsPanel panel(*env, rig.container(), {.columnIndex = 0});
  panel.resize(420, 400);
  panel.show();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  ASSERT_NE(panel.panel(), nullptr);
  EXPECT_EQ(panel.panel()->title(), "Track 1 settings");
  auto* name = in<QLineEdit>(rowOf(panel.panel(), "Name"));
  EXPECT_EQ(name->text(), "Drums");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Kit");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText("SetTrackName", R"(trackAddress { matrixId: 9 trackId: "t1" } name: "Kit")")));
  auto* colors = in<matrix::ColorPicker>(rowOf(panel.panel(), "Color"));
  ASSERT_EQ(colors->swatches().size(), 3u);  // no "Auto"
  // No colour was set for the track, so no swatch may appear as chosen.
  for (auto* swatch : colors->swatches()) EXPECT_FALSE(swatch->isSelected());
  // The second swatch is the palette entry (255, 128, 0), sent packed as the single number
  // 16744448.
  QTest::mouseClick(colors->swatches().at(1), Qt::LeftButton);
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText("SetTrackColor",
                              R"(trackAddress { matrixId: 9 trackId: "t1" } color { color: 16744448 })")));
  // The column moves to another track; a track whose info is unknown leaves the panel empty.
  ColumnSettings moved = baseSettings();
  // "t3" has index 2, hence the title "Track 3 settings" below.
  moved.clipPlaySettings.track = "t3";
  setColumn(moved);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(panel.shownTrackId(), std::optional<std::string>("t3"));
  EXPECT_EQ(panel.panel()->title(), "Track 3 settings");
  // The registry was given no info under this id. The panel then drops its content and hides
  // itself instead of keeping the last track on show.
  moved.clipPlaySettings.track = "gone";
  setColumn(moved);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(panel.panel(), nullptr);
  EXPECT_TRUE(panel.isHidden());
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(ColumnInspectorTest, TheTracksDialogListsFiltersAndOffersThePlaceholder) {
  // Starts with "t2" chosen and an empty callback, which is enough because this test picks
  // nothing.
  TrackPickerButton picker(*env, rig.container(),
                           {std::string("t2"), QStringLiteral("<Playback track>"), {}});
  picker.show();
  picker.click();
  auto* dialog = qobject_cast<QDialog*>(picker.dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->width(), static_cast<int>(500));
  auto* list = in<ui_kit::SelectionListView>(dialog);
  // Reads the entries anew on each call, so it reflects the current filter. The placeholder entry
  // is reported as "none", and its number label is not touched.
  auto texts = [&] {
    std::vector<QString> out;
    for (auto* entry : list->entries()) {
      auto* text = entry->findChild<QWidget*>(QStringLiteral("trackText"));
      auto* number = entry->findChild<QLabel*>(QStringLiteral("trackNumber"));
      out.push_back(entry->isNoneEntry() ? QStringLiteral("none")
                                         : number->text() + QStringLiteral(" ") +
                                               dynamic_cast<ui_kit::FadingLabel*>(text)->text());
    }
    return out;
  };
  // Each text is the number, one folder mark per level, then the label: "t3" at depth 1 gets one
  // mark, "t4" at depth 2 gets two. The placeholder comes last.
  EXPECT_EQ(texts(), (std::vector<QString>{"1 Drums", "2 Synths", "3 \u2014 Pad", "4 \u2014\u2014 <Track 4>",
                                           "none"}));
  EXPECT_EQ(list->entries().front()->findChild<QLabel*>(QStringLiteral("trackNumber"))->size(),
            QSize(static_cast<int>(env->scaled(25)), static_cast<int>(env->scaled(25))));
  QTest::keyClicks(list->searchField(), "SYN");
  app::testing::pumpFor(std::chrono::milliseconds(10));
  // The search ignores case, and the placeholder stays on offer although it does not match.
  EXPECT_EQ(texts(), (std::vector<QString>{"2 Synths", "none"}));
  // Without clearing, the next keys would extend the earlier search text.
  list->searchField()->clear();
  QTest::keyClicks(list->searchField(), "zzz");
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(list->showsEmptyText());
  // A track renamed while the button shows it.
  rig.container()
      .read(host_api::trackStateRegistryProvider)
      ->trackStateFor("t2")
      .info.set(host_api::TrackInfo{1, "Keys", 0});
  // The button must pick up the new name from the track's own state, although the dialog is still
  // open and its search matches nothing.
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(picker.text(), "2. Keys  \u25BE");
  dialog->close();
}

TEST_P(ColumnInspectorTest, GrabsOfThePanelsInBothThemes) {
  // The pictures are taken over one transport only, so the second run does not write the same file
  // names again.
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  ColumnSettings named = baseSettings();
  named.name = "Beat";
  setColumn(named);
  for (const bool dark : {false, true}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B),
                                          dark ? ui_kit::Brightness::dark : ui_kit::Brightness::light));
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    // Holds functions that build the panels, so every pass of the theme loop gets new widgets
    // under the theme just set.
    const std::vector<std::pair<QString, std::function<QWidget*()>>> panels = {
        {"column_playback_panel", [&] { return buildColumnPlaybackPanel(*env, rig.container(), 0); }},
        {"column_recording_panel", [&] { return buildColumnRecordingPanel(*env, rig.container(), 0); }},
        {"track_settings_panel",
         [&] { return new TrackSettingsPanel(*env, rig.container(), {.trackId = std::string("t1")}); }},
    };
    for (const auto& [name, build] : panels) {
      // On the side pane's surface, as the app shows it.
      QWidget pane;
      pane.setAutoFillBackground(true);
      QPalette palette = pane.palette();
      palette.setColor(QPalette::Window, env->currentTheme().colors.surface);
      pane.setPalette(palette);
      auto* layout = new QVBoxLayout(&pane);
      // The layout hands the new panel to the pane as its parent, so it is deleted with the pane
      // at the end of each pass.
      layout->addWidget(build());
      pane.resize(420, pane.sizeHint().height());
      pane.show();
      app::testing::pumpFor(std::chrono::milliseconds(20));
      // The size hint can change once the content has been laid out at the real width, so the
      // height is taken a second time before the grab.
      pane.resize(420, pane.sizeHint().height());
      app::testing::pumpFor(std::chrono::milliseconds(10));
      app::testing::saveScreenshot(&pane, name + suffix);
    }
    TrackPickerButton picker(*env, rig.container(), {std::string("t2"), std::nullopt, {}});
    picker.show();
    picker.click();
    app::testing::pumpFor(std::chrono::milliseconds(30));
    ASSERT_NE(picker.dialog(), nullptr);
    app::testing::saveScreenshot(picker.dialog(), "tracks_dialog" + suffix);
    picker.dialog()->close();
  }
  // Building, showing and grabbing the panels, and opening the dialog in both themes, must not
  // send a command.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, ColumnInspectorTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::inspectors

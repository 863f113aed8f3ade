// Both matrix inspector panels over either transport: each row sends the whole matrix settings with its
// one field changed, two quick edits both start from what the panel shows, a host update replaces only
// the editors whose values changed and sends nothing, development rows, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/matrix_recording_inspector.h"
#include "inspectors/mode_pickers.h"
#include "inspectors/support/inspector_test_support.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/number_field.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/theme.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {
namespace {

using inspectors::test::in;
using inspectors::test::rowOf;
using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::escapedText;
using matrix::test::Transport;
using model::MatrixSettings;
using ::testing::ElementsAre;

// Settings as a host might send them, with members away from their defaults wherever a row must keep them.
MatrixSettings received() {
  MatrixSettings s = model::defaultMatrixSettings();
  auto& play = s.clipPlaySettings;
  play.startTiming = {model::ClipPlayStartTiming::Quantized{{1, 1}}};
  play.stopTiming = {model::ClipPlayStopTiming::LikeClipStartTiming{}};
  play.triggerBehavior = {model::TriggerSlotBehavior::MomentaryPlayStop{}};
  play.velocitySensitivity = 0.5;
  play.audioSettings = {
      .resampleMode = {model::VirtualResampleMode::ReaperMode{{.mode = 7}}},
      .timeStretchMode = {model::AudioTimeStretchMode::KeepingPitch{
          {.mode = {model::VirtualTimeStretchMode::ReaperMode{{.mode = 3, .subMode = 0}}}}}},
      .cacheBehavior = {model::AudioCacheBehavior::CacheInMemory{}}};
  auto& record = s.clipRecordSettings;
  record.lengthMode = model::RecordLengthMode::customLength;
  // 3/8 equals none of the length presets, so the Length row opens as Custom with its two number
  // fields. The recording cases and the host update test depend on that.
  record.customLength = {3, 8};
  record.midiSettings.clipSettings.destinationChannel = 5;
  // Both bounds are set so that an edit of the minimum can be seen to leave 180 in place.
  s.commonTempoRange = {70.0, 180.0};
  s.colorPalette.entries = {{{255, 0, 0}}};
  s.contentQuantizationSettings.quantization = {1, 8};
  s.preRollBars = 2;
  return s;
}

// Expected command for a settings value. It goes through model::toJsonText, so a comparison with
// it shows which fields changed but not whether the JSON itself has the right form; sentJson
// covers that with literal text. The JSON is escaped because it travels as a quoted string inside
// the command text.
std::string sent(const MatrixSettings& settings) {
  return commandText("SetMatrixSettings",
                     "matrixId: 9 settings: \"" + escapedText(model::toJsonText(settings)) + "\"");
}

// Takes the JSON as written in the test, independent of the model's serializer, so member names
// and their order are pinned as well.
std::string sentJson(const std::string& json) {
  return commandText("SetMatrixSettings", "matrixId: 9 settings: \"" + escapedText(json) + "\"");
}

// Clicks the tile at a zero-based position among the SelectableTile descendants of the row, in the
// order findChildren returns them. A null row leaves the list empty, so the assertion below
// reports it and nothing is dereferenced.
void clickTile(QWidget* row, int index) {
  std::vector<ui_kit::SelectableTile*> tiles;
  if (row) {
    for (auto* child : row->findChildren<QWidget*>()) {
      if (auto* tile = dynamic_cast<ui_kit::SelectableTile*>(child)) tiles.push_back(tile);
    }
  }
  // A failed assertion returns from this helper alone. The calling test goes on, and in runCases
  // the missing command is then reported too.
  ASSERT_LT(index, static_cast<int>(tiles.size()));
  QTest::mouseClick(tiles[static_cast<std::size_t>(index)], Qt::LeftButton);
}

void typeIntoDropDown(QWidget* row, const char* label) {
  // The widget passed in may be the drop-down itself, as with the bare editor in the override
  // test, or a property row that contains one.
  auto* drop = dynamic_cast<ui_kit::DropDownSelectionField*>(row);
  if (!drop) drop = in<ui_kit::DropDownSelectionField>(row);
  ASSERT_NE(drop, nullptr);
  drop->setFocus();
  // The field already holds the label of the current value. Without clearing it, the typed label
  // would be mixed with the old text and match no option.
  drop->clear();
  QTest::keyClicks(drop, label);
  QTest::keyClick(drop, Qt::Key_Return);
}

// Runs each TEST_P once per transport. Tests keep the panel from open() in a local variable, so it
// is destroyed before the environment and the rig that it was built with.
class MatrixInspectorTest : public ::testing::TestWithParam<Transport> {
 protected:
  // The settings are in the container before a panel is built, so the panels start from
  // received(). The expectations in runCases count on exactly that value.
  MatrixInspectorTest() { rig.container().set(host_api::matrixSettingsProvider, received()); }
  // The panel is built without a parent, so the returned unique_ptr is its sole owner.
  std::unique_ptr<MatrixSettingsPanel> open(bool recording) {
    std::unique_ptr<MatrixSettingsPanel> panel(recording ? buildMatrixRecordingPanel(*env, rig.container())
                                                         : buildMatrixPlaybackPanel(*env, rig.container()));
    // The panel gets a size, is shown and has the event loop run briefly, so that its rows are
    // laid out before a test sends clicks and keys to them.
    panel->resize(420, 1400);
    panel->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return panel;
  }

  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// One edit: the label of the row, what the user does there, and the change it should make to a
// fresh copy of received().
struct Case {
  const char* row;
  std::function<void(QWidget* row)> gesture;
  std::function<void(MatrixSettings&)> expected;
};

// Plays the cases one after another on the same panel. Sending a command does not change the
// settings in the container, so the panel keeps showing received() and no case builds on the one
// before. After "Start timing" has sent 1/6, for example, the command for "Stop timing" must carry
// 1/1 again.
void runCases(CommandHostRig& rig, const MatrixSettingsPanel& panel, const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The row is looked up by label for each case, which lets two cases name the same row.
    c.gesture(rowOf(panel, QString::fromUtf8(c.row)));
    MatrixSettings expected = received();
    c.expected(expected);
    // Taking the command here also empties the queue, so that a surplus command cannot be counted
    // for the next case.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(sent(expected)));
  }
}

TEST_P(MatrixInspectorTest, FullTransportSyncSendsEverythingElseAsReceived) {
  const auto panel = open(false);
  EXPECT_EQ(panel->title(), "Matrix playback settings");
  EXPECT_EQ(panel->kind(), InspectorPanelKind::playback);
  ASSERT_NE(panel->kindMark(), nullptr);
  EXPECT_EQ(panel->sections().size(), 2u);
  auto* toggle = in<QPushButton>(rowOf(*panel, "Transport synchronization"));
  // received() does not set the sync mode, so the button shows the default, Partial, and one click
  // must send Full.
  EXPECT_EQ(toggle->text(), "Partial \u2190");
  toggle->click();
  // The literal spells out the complete settings. Apart from "transport_sync_mode" it holds what
  // received() set, such as mode 7, channel 5 and the range 70.0 to 180.0, and defaults for the
  // rest. The text is compared as a whole, so a member that is renamed, moved or dropped fails
  // here even if toJsonText and its reader still agree with each other.
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(sentJson(
          R"({"clip_play_settings":{"trigger_behavior":{"kind":"MomentaryPlayStop"},)"
          R"("start_timing":{"numerator":1,"denominator":1,"kind":"Quantized"},)"
          R"("stop_timing":{"kind":"LikeClipStartTiming"},"audio_settings":{"resample_mode":{"mode":7,)"
          R"("kind":"ReaperMode"},"time_stretch_mode":{"mode":{"mode":3,"sub_mode":0,"kind":"ReaperMode"},)"
          R"("kind":"KeepingPitch"},"cache_behavior":{"kind":"CacheInMemory"}},"velocity_sensitivity":0.5},)"
          R"("clip_record_settings":{"start_timing":{"kind":"Immediately"},"stop_timing":{"kind":"Immediately"},)"
          R"("length_mode":"CustomLength","allow_tempo_detection_recording":true,)"
          R"("custom_length":{"numerator":3,"denominator":8},"play_start_timing":{"kind":"Inherit"},)"
          R"("play_stop_timing":{"kind":"Inherit"},"time_base":{"kind":"DeriveFromRecordTiming"},"looped":false,)"
          R"("midi_settings":{"record_mode":{"kind":"Normal"},"detect_downbeat":false,"detect_input":false,)"
          R"("auto_quantize":false,"clip_settings":{"destination_channel":5,"reset_settings":{)"
          R"("interaction_reset_settings":{"left":{"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,)"
          R"("reset_all_controllers":false,"on_damper_pedal_off":false},"right":{"on_notes_off":false,)"
          R"("all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,"on_damper_pedal_off":false}},)"
          R"("section_reset_settings":{"left":{"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,)"
          R"("reset_all_controllers":false,"on_damper_pedal_off":false},"right":{"on_notes_off":false,)"
          R"("all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,"on_damper_pedal_off":false}},)"
          R"("source_reset_settings":{"left":{"on_notes_off":false,"all_notes_off":false,"all_sound_off":false,)"
          R"("reset_all_controllers":false,"on_damper_pedal_off":false},"right":{"on_notes_off":false,)"
          R"("all_notes_off":false,"all_sound_off":false,"reset_all_controllers":false,)"
          R"("on_damper_pedal_off":false}}}}},"audio_settings":{"detect_downbeat":false,"detect_input":false}},)"
          R"("common_tempo_range":{"min":70.0,"max":180.0},"color_palette":{"entries":[{"color":[255,0,0]}]},)"
          R"("content_quantization_settings":{"quantization":{"numerator":1,"denominator":8}},)"
          R"("activate_slot_on_trigger":false,"transport_sync_mode":"Full","pre_roll_bars":2})")));
}

TEST_P(MatrixInspectorTest, EachPlaybackRowSendsTheWholeSettingsWithItsFieldChanged) {
  // The list must be in the container before the panel opens. Index 7 is the mode in received(),
  // which gives the button its name, and 9 is the one chosen below.
  host_api::ProtoList<generated::ResampleMode> modes;
  for (auto [index, name] : std::vector<std::pair<int, const char*>>{{7, "Sinc 192pt"}, {9, "Sinc 384pt"}}) {
    generated::ResampleMode m;
    m.set_index(index);
    m.set_name(name);
    modes.items.push_back(m);
  }
  rig.container().set(host_api::resampleModesProvider, modes);
  const auto panel = open(false);
  // The return type is written out because a lambda would otherwise deduce a plain value, and the
  // edits made through it would go to a copy.
  const auto play = [](MatrixSettings& s) -> model::MatrixClipPlaySettings& { return s.clipPlaySettings; };
  runCases(
      rig, *panel,
      {
          {"Start timing", [](QWidget* row) { typeIntoDropDown(row, "1/4T"); },
           [&](MatrixSettings& s) {
             // The T marks a triplet: three of them fill the time of two quarters, so each lasts
             // 1/4 * 2/3 = 1/6.
             play(s).startTiming = {model::ClipPlayStartTiming::Quantized{{1, 6}}};
           }},
          {"Stop timing", [](QWidget* row) { typeIntoDropDown(row, "Until end of clip"); },
           [&](MatrixSettings& s) { play(s).stopTiming = {model::ClipPlayStopTiming::UntilEndOfClip{}}; }},
          // Toggle, Momentary, Retrigger: no "Inherit" at the matrix level.
          {"Trigger mode", [](QWidget* row) { clickTile(row, 2); },
           [&](MatrixSettings& s) { play(s).triggerBehavior = {model::TriggerSlotBehavior::Retrigger{}}; }},
          {"Velocity sensitivity",
           [](QWidget* row) { in<ui_kit::NumberField>(row)->fieldConfig().onChanged(0.75); },
           [&](MatrixSettings& s) { play(s).velocitySensitivity = 0.75; }},
          {"Velocity sensitivity",  // a missing value
           [](QWidget* row) { in<ui_kit::NumberField>(row)->fieldConfig().onChanged(-0.01); },
           [&](MatrixSettings& s) { play(s).velocitySensitivity = 0.0; }},
          {"Activate slot on trigger", [](QWidget* row) { in<QCheckBox>(row)->click(); },
           [](MatrixSettings& s) { s.activateSlotOnTrigger = true; }},
          {"MIDI quantization grid",
           [](QWidget* row) {
             // Calls the callback of the denominator field directly. The command must join the new
             // 16 with the numerator already shown, so 1/8 becomes 1/16.
             in<ui_kit::TimeSignatureField>(row)->denominatorField()->fieldConfig().onChanged(16);
           },
           [](MatrixSettings& s) {
             s.contentQuantizationSettings.quantization = {1, 16};
           }},
          // Resample mode and cache behaviour stay.
          {"Time stretch mode", [](QWidget* row) { typeIntoDropDown(row, "Vari-speed"); },
           [&](MatrixSettings& s) {
             // The whole variant is replaced, so the KeepingPitch value goes together with the
             // mode 3 and sub-mode 0 nested in it.
             play(s).audioSettings.timeStretchMode = {model::AudioTimeStretchMode::VariSpeed{}};
           }},
          {"Resample mode", [](QWidget* row) { in<ModePickerButton>(row)->spec().onChosen(9); },
           [&](MatrixSettings& s) {
             // The number sent is the index of the mode, 9, and not its position in the list,
             // which would be 1.
             play(s).audioSettings.resampleMode = {model::VirtualResampleMode::ReaperMode{{.mode = 9}}};
           }},
      });
  // Although 9 was chosen last, the button still names mode 7. The panel shows the settings in the
  // container, and no update has come back from the host.
  EXPECT_TRUE(in<ModePickerButton>(rowOf(*panel, "Resample mode"))->text().startsWith("Sinc 192pt"));
}

TEST_P(MatrixInspectorTest, EachRecordingRowSendsTheWholeSettingsWithItsFieldChanged) {
  const auto panel = open(true);
  EXPECT_EQ(panel->title(), "Matrix recording settings");
  EXPECT_EQ(panel->kind(), InspectorPanelKind::recording);
  ASSERT_NE(panel->kindMark(), nullptr);
  EXPECT_EQ(panel->sections().size(), 3u);
  // Returns a reference for the same reason as the accessor in the playback test: the expected
  // changes must reach the settings passed in.
  const auto record = [](MatrixSettings& s) -> model::MatrixClipRecordSettings& {
    return s.clipRecordSettings;
  };
  // Tiles are picked by position. In "Length" tile 1 is the second preset, 1/2; in "Sync to
  // project tempo" tile 2 is the third option, "Yes", which stands for Beat.
  runCases(rig, *panel,
           {
               {"Looped", [](QWidget* row) { in<QCheckBox>(row)->click(); },
                [&](MatrixSettings& s) { record(s).looped = true; }},
               {"Allow tempo detection recording", [](QWidget* row) { in<QCheckBox>(row)->click(); },
                [&](MatrixSettings& s) { record(s).allowTempoDetectionRecording = false; }},
               // 1/4, the six presets, Custom: 3/8 shows Custom with its numerator and denominator.
               {"Length", [](QWidget* row) { clickTile(row, 1); },
                [&](MatrixSettings& s) {
                  // received() already has the customLength mode, so choosing a preset changes the
                  // fraction and nothing else.
                  record(s).customLength = {1, 2};
                }},
               {"Length",
                [](QWidget* row) {
                  auto* field = in<ui_kit::TimeSignatureField>(row);
                  // The case before sent 1/2, yet the fields must still show 3/8, because the
                  // settings in the container have not changed.
                  EXPECT_EQ(field->numeratorField()->fieldConfig().value, 3);
                  EXPECT_EQ(field->denominatorField()->fieldConfig().value, 8);
                  // A new numerator keeps the shown denominator: 3/8 becomes 5/8.
                  field->numeratorField()->fieldConfig().onChanged(5);
                },
                [&](MatrixSettings& s) {
                  record(s).customLength = {5, 8};
                }},
               {"Detect downbeat", [](QWidget* row) { in<QCheckBox>(row)->click(); },
                [&](MatrixSettings& s) { record(s).midiSettings.detectDownbeat = true; }},
               {"Auto-quantize", [](QWidget* row) { in<QCheckBox>(row)->click(); },
                [&](MatrixSettings& s) { record(s).midiSettings.autoQuantize = true; }},
               {"Sync to project tempo", [](QWidget* row) { clickTile(row, 2); },
                [&](MatrixSettings& s) { record(s).timeBase = {model::ClipRecordTimeBase::Beat{}}; }},
               // The destination channel stays.
               {"MIDI reset behavior", [](QWidget* row) { typeIntoDropDown(row, "Light right"); },
                [&](MatrixSettings& s) {
                  // "Light right" stands for an empty first reset and a second one with notes-off
                  // and damper-pedal-off set. Just resetSettings is assigned, next to the channel
                  // in the same clipSettings.
                  record(s).midiSettings.clipSettings.resetSettings =
                      uniformMidiReset({}, {.onNotesOff = true, .onDamperPedalOff = true});
                }},
           });
}

TEST_P(MatrixInspectorTest, OpenEndKeepsTheLengthAndTheTempoRangeLeavesTheRecordSettings) {
  const auto panel = open(true);
  // JSON of the unedited record settings, kept to be found word for word in the second command.
  const std::string record = model::toJsonText(received().clipRecordSettings);
  // The box starts out checked because received() limits the length, so one click turns the limit
  // off. The command must switch the mode to OpenEnd and still carry 3/8.
  in<QCheckBox>(rowOf(*panel, "Limit recording length"))->click();
  const auto openEnd = rig.takeCommands(1);
  // Calling front() on an empty vector is undefined, so the count has to be asserted before the
  // text is looked at.
  ASSERT_EQ(openEnd.size(), 1u);
  EXPECT_THAT(openEnd.front(), ::testing::HasSubstr(escapedText(R"("length_mode":"OpenEnd")")));
  EXPECT_THAT(openEnd.front(),
              ::testing::HasSubstr(escapedText(R"("custom_length":{"numerator":3,"denominator":8})")));
  in<ui_kit::TempoRangeField>(rowOf(*panel, "Tempo detection range"))
      ->minField()
      ->fieldConfig()
      .onChanged(80.0);
  const auto range = rig.takeCommands(1);
  ASSERT_EQ(range.size(), 1u);
  EXPECT_THAT(range.front(),
              ::testing::HasSubstr(escapedText(R"("common_tempo_range":{"min":80.0,"max":180.0})")));
  // This also shows that the first edit left no trace in the panel: the record settings sent here
  // say CustomLength again, not OpenEnd.
  EXPECT_THAT(range.front(), ::testing::HasSubstr(escapedText("\"clip_record_settings\":" + record)));
}

TEST_P(MatrixInspectorTest, TwoQuickEditsBothStartFromTheShownSettings) {
  const auto panel = open(false);
  in<QPushButton>(rowOf(*panel, "Transport synchronization"))->click();
  in<QCheckBox>(rowOf(*panel, "Activate slot on trigger"))->click();
  // Each expected value has a single change. The second command must not contain Full, since no
  // host update arrived between the two clicks.
  MatrixSettings full = received();
  full.transportSyncMode = model::TransportSyncMode::full;
  MatrixSettings active = received();
  active.activateSlotOnTrigger = true;
  const auto commands = rig.takeCommands(2);
  // Both commands must arrive, but their order is left open.
  EXPECT_THAT(commands, ::testing::UnorderedElementsAre(sent(full), sent(active)));
}

TEST_P(MatrixInspectorTest, AHostUpdateReplacesOnlyChangedEditorsAndSendsNothing) {
  const auto panel = open(true);
  // A copy of the section list, to tell later which sections were kept and which were built anew.
  const auto before = panel->sections();
  // These two pointers serve for comparing identity after the update. The old check box may be
  // gone by then, so it must not be dereferenced.
  auto* looped = in<QCheckBox>(rowOf(*panel, "Looped"));
  auto* range = in<ui_kit::TempoRangeField>(rowOf(*panel, "Tempo detection range"));
  MatrixSettings next = received();
  next.clipRecordSettings.looped = true;
  next.transportSyncMode = model::TransportSyncMode::full;  // not shown here
  rig.container().set(host_api::matrixSettingsProvider, next);
  // The panel gets time in the event loop to take in the new settings before its editors are
  // looked up again.
  app::testing::pumpFor(std::chrono::milliseconds(20));
  // The sections stay the same although an editor inside one of them is replaced, because the set
  // of rows has not changed.
  EXPECT_EQ(panel->sections(), before);
  auto* newLooped = in<QCheckBox>(rowOf(*panel, "Looped"));
  EXPECT_NE(newLooped, looped);
  EXPECT_TRUE(newLooped->isChecked());
  EXPECT_EQ(in<ui_kit::TempoRangeField>(rowOf(*panel, "Tempo detection range")), range);
  // Setting the new box to checked must not count as a user edit, or each host update would be
  // answered with a command.
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // An edit now starts from the settings as updated.
  in<QCheckBox>(rowOf(*panel, "Auto-quantize"))->click();
  // next already has looped and the full sync mode from the host. The command must contain both,
  // which proves that the panel also took over the sync mode, a value it has no row for.
  next.clipRecordSettings.midiSettings.autoQuantize = true;
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(sent(next)));
  // Open end has no sub-form: the section of the length changes shape.
  next.clipRecordSettings.customLength = {1, 4};
  // With 1/4 the length matches a preset, whereas 3/8 was shown as Custom with number fields below
  // it. Those fields disappear, so the first section has to be rebuilt while the second one stays.
  rig.container().set(host_api::matrixSettingsProvider, next);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_NE(panel->sections().front(), before.front());
  EXPECT_EQ(panel->sections().at(1), before.at(1));
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(MatrixInspectorTest, DevelopmentRowsShowLabelAndBadgeOnlyWhileHintsAreOn) {
  const auto panel = open(true);
  // These rows have a badge in place of an editor, so a null editorView is the expected state here
  // and not a failed lookup.
  for (const char* label :
       {"Start timing", "Stop timing", "Play start timing override", "Play stop timing override"}) {
    SCOPED_TRACE(label);
    auto* row = rowOf(*panel, QString::fromUtf8(label));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isHiddenByFeatureGate());
    EXPECT_EQ(row->editorView(), nullptr);
    EXPECT_NE(row->badgeView(), nullptr);
  }
  EXPECT_EQ(*rowOf(*panel, "Start timing")->row().featureStatus, ui_kit::FeatureStatus::todo);
  EXPECT_EQ(*rowOf(*panel, "Play stop timing override")->row().featureStatus,
            ui_kit::FeatureStatus::doesntExistAndUnsureIfNecessary);
  // The settings are one value: copy it, change the flag and set the whole copy, so that the other
  // settings stay as they are.
  auto settings = env->settings.value();
  settings.displayDevStatusHints = false;
  env->settings.set(settings);
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(rowOf(*panel, "Play start timing override")->isHiddenByFeatureGate());
  // A row that is not under development must stay visible when the hints go off.
  EXPECT_FALSE(rowOf(*panel, "Tempo detection range")->isHiddenByFeatureGate());
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// The editor of a development row is not shown; its value logic still sends what the user would pick.
TEST(MatrixRecordingOverride, TheCustomSubFormsTimingWritesAnOverride) {
  // Works without rig or panel: the selector reports to a callback that collects the values. The
  // selector receives pointers to the environment and the container, so both are declared first
  // and outlive it.
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  using Stop = model::ClipPlayStopTimingOverrideAfterRecording;
  std::vector<Stop> sent;
  // Starts from an override, because the other choices have no sub-form to take the row from.
  const Stop custom{Stop::Override{{.value = {model::ClipPlayStopTiming::Immediately{}}}}};
  const auto selector =
      playStopOverrideSelector(custom, [&](const Stop& v) { sent.push_back(v); }, {env.get(), &container});
  const auto form = selector.currentSubForm();
  // Checks the optional before rows.front() reads from it; an empty form would otherwise be
  // dereferenced.
  ASSERT_TRUE(form && form->rows.size() == 1u);
  const ui_kit::PropertyRow row = rowOfSpec(*env, form->rows.front());
  EXPECT_EQ(row.label, "Stop timing");
  // The editor is created without a parent widget, so the test has to own and delete it.
  std::unique_ptr<QWidget> editor(row.editor());
  auto* drop = dynamic_cast<ui_kit::DropDownSelectionField*>(editor.get());
  ASSERT_NE(drop, nullptr);
  // The helper calls setFocus(), which takes effect on a widget once it is visible.
  editor->show();
  typeIntoDropDown(editor.get(), "Until end of clip");
  // Comparing the whole vector also rules out values sent while the label is still being typed;
  // one value must arrive, upon Return.
  EXPECT_EQ(
      sent,
      (std::vector<Stop>{Stop{Stop::Override{{.value = {model::ClipPlayStopTiming::UntilEndOfClip{}}}}}}));
}

TEST_P(MatrixInspectorTest, GrabsInBothThemes) {
  // The picture names contain the panel and the theme but not the transport, so a second run would
  // write to the same names.
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    for (const auto& [recording, kind] : {std::pair{false, "playback"}, std::pair{true, "recording"}}) {
      // Adding the view to this layout makes the pane its parent. The pane deletes it at the end
      // of each round, so the raw pointer needs no owner here, unlike in open().
      QWidget pane;
      pane.setAutoFillBackground(true);
      QPalette palette = pane.palette();
      // The pane fills its background with the Window colour, which is set to the theme's surface
      // so that the picture does not show the default palette behind the panel.
      palette.setColor(QPalette::Window, env->currentTheme().colors.surface);
      pane.setPalette(palette);
      auto* layout = new QVBoxLayout(&pane);
      auto* view = recording ? buildMatrixRecordingPanel(*env, rig.container())
                             : buildMatrixPlaybackPanel(*env, rig.container());
      layout->addWidget(view);
      // The first pass gives the rows their real width. The second takes the larger of two
      // heights, since heightForWidth returns -1 for a layout whose height does not depend on its
      // width.
      pane.resize(420, pane.sizeHint().height());
      pane.show();
      app::testing::pumpFor(std::chrono::milliseconds(20));
      // Rows move their editors to the next line once they know their width; tiles wrap by width.
      pane.resize(420, std::max(pane.sizeHint().height(), pane.heightForWidth(420)));
      app::testing::pumpFor(std::chrono::milliseconds(20));
      app::testing::saveScreenshot(&pane, QStringLiteral("matrix_inspector_%1_%2").arg(kind, suffix));
      EXPECT_EQ(view->sections().size(), recording ? 3u : 2u);
    }
  }
}

// Registers the TEST_P tests for both transports; the last argument turns the parameter into the
// suffix of the test name.
INSTANTIATE_TEST_SUITE_P(BothTransports, MatrixInspectorTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::inspectors

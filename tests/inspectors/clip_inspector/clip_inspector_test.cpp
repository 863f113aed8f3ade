// The clip inspector over either transport: its sections by content kind, what each kind of row sends
// (the whole clip with one field replaced, the name alone), that a host update rebuilds only what
// changed and sends nothing, the mode picker's dialog, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/mode_pickers.h"
#include "inspectors/support/inspector_test_support.h"
#include "inspectors/support/pane_grabs.h"
#include "matrix/color_picker.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/number_field.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/theme.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/track_input_pickers.h"

namespace vornakit::inspectors {
namespace {

using inspectors::test::findRow;
using inspectors::test::in;
using inspectors::test::rowOf;
using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using model::Clip;
using ::testing::ElementsAre;

// The outer clipAddress adds the matrix id, the inner one names slot and clip. The commands' other
// fields are appended behind this text.
const std::string kAudioAddress =
    "clipAddress { matrixId: 9 clipAddress { slotAddress { columnIndex: 0 rowIndex: 0 } clipIndex: 0 } }";

// The values are picked for the arithmetic below: at 90 beats per minute a beat lasts 2/3 of a
// second, so 3 beats are 2 seconds. Looped starts as true, so one click on its box must send
// false.
Clip audioClip() {
  Clip clip;
  clip.id = "a1";
  clip.name = "Guitar";
  clip.source = {model::Source::File{{"/loops/guitar.wav"}}};
  clip.timeBase = {model::ClipTimeBase::Beat{{.audioTempo = 90.0, .timeSignature = {4, 4}, .downbeat = 0.0}}};
  clip.audioSettings.originalTempo = 90.0;
  clip.color = {model::ClipColor::PaletteColor{{.index = 1}}};
  clip.dynamicSection = {.startPos = 0.0, .length = 8.0};
  clip.looped = true;
  return clip;
}

// The time base is plain time and no section length is set, which is why the beat rows are missing
// and the length buttons are disabled for this clip. The line break in the chunk also puts the
// escaping in setClipData to use.
Clip midiClip() {
  Clip clip;
  clip.id = "m1";
  clip.name = "Bass";
  clip.source = {model::Source::MidiChunk{{"HASDATA 1 960 QN\n>"}}};
  clip.timeBase = {model::ClipTimeBase::Time{}};
  return clip;
}

// Each clip gets its own column with a single slot in row 0, so the column number alone picks the
// kind: 0 is audio, 1 is MIDI.
model::Matrix matrixWith(const Clip& audio, const Clip& midi) {
  model::Matrix m = model::emptyMatrix();
  auto column = [](const char* id, const Clip& clip) {
    model::Column c;
    c.id = id;
    c.slots =
        std::vector<model::Slot>{{.id = std::string(id) + "s0", .row = 0, .clips = std::vector<Clip>{clip}}};
    return c;
  };
  m.columns = std::vector<model::Column>{column("c0", audio), column("c1", midi)};
  return m;
}

// Every test runs once per transport. The settings and the grid are put in the container by the
// constructor, so they are there before a test opens its first inspector.
class ClipInspectorTest : public ::testing::TestWithParam<Transport> {
 protected:
  ClipInspectorTest() {
    auto settings = model::defaultMatrixSettings();
    // Four entries, so that the palette indices 1 and 2 used by the tests exist.
    settings.colorPalette.entries = {{{255, 0, 0}}, {{0, 160, 0}}, {{0, 0, 255}}, {{255, 200, 0}}};
    rig.container().set(host_api::matrixSettingsProvider, settings);
    setClips(audioClip(), midiClip());
  }
  // Stands in for an update from the host: the whole grid is derived anew and replaced, even when
  // a single field differs. Views that are already open need the event loop pumped before their
  // widgets can be checked.
  void setClips(const Clip& audio, const Clip& midi) {
    rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixWith(audio, midi)));
  }
  // The inspector works on env and the rig's container. Tests hold it in a local variable, so it
  // is gone before these fixture members are destroyed.
  std::unique_ptr<ClipInspector> open(std::int64_t column) {
    auto view = std::make_unique<ClipInspector>(
        *env, rig.container(), host_api::ClipAddress{{.columnIndex = column, .rowIndex = 0}, 0});
    view->resize(420, 1400);
    view->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return view;
  }

  // The rig is declared first and so is destroyed after env.
  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// The headings in the order of the sections. The circled plus or minus is part of the text, so
// comparing titles also checks that sign.
std::vector<QString> titles(const ClipInspector& view) {
  std::vector<QString> out;
  for (auto* s : view.sections()) out.push_back(s->headingText());
  return out;
}

// The clip's JSON becomes a quoted string inside protobuf text, so quotes and backslashes each get
// a backslash. A line break in a MIDI chunk is already \n in the JSON and goes out as \\n. Since
// the JSON comes from the model's own writer, this compares clips by value; the document spelled
// out in the row kind test is what pins the format.
std::string setClipData(const Clip& clip, const std::string& address = kAudioAddress) {
  std::string quoted;
  for (char ch : model::toJsonText(clip)) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return commandText("SetClipData", address + " data: \"" + quoted + "\"");
}

// Yields an empty text when the widget is missing or is no fading label, so the caller's
// comparison fails instead of the test crashing.
QString sourceText(const ClipInspector& view) {
  auto* text = view.findChild<QWidget*>(QStringLiteral("sourceText"));
  auto* label = dynamic_cast<ui_kit::FadingLabel*>(text);
  return label ? label->text() : QString();
}

bool hasRow(const ClipInspector& view, const QString& label) {
  return findRow(view.sections(), label) != nullptr;
}

TEST_P(ClipInspectorTest, SectionsFollowTheContentKindAndTheirSharedOpenState) {
  const auto audio = open(0);
  EXPECT_EQ(titles(*audio),
            (std::vector<QString>{"", "Basics \u2296", "Triggering \u2296", "Synchronization \u2296",
                                  "Section \u2296", "Audio \u2296", "Expert settings \u2295"}));
  // Both kinds have seven sections; only the sixth differs, Audio for one and MIDI for the other.
  const auto midi = open(1);
  EXPECT_EQ(titles(*midi).at(5), "MIDI \u2296");
  EXPECT_EQ(titles(*midi).size(), 7u);
  // The source view: a file path or "Embedded MIDI".
  EXPECT_EQ(sourceText(*audio), "/loops/guitar.wav");
  EXPECT_EQ(sourceText(*midi), "Embedded MIDI");
  EXPECT_TRUE(hasRow(*audio, "Tempo"));
  EXPECT_FALSE(hasRow(*midi, "Tempo"));  // a MIDI clip in time has no beat rows
  EXPECT_TRUE(hasRow(*midi, "MIDI channel"));
  EXPECT_FALSE(hasRow(*audio, "MIDI channel"));
  // Halving and doubling need a length.
  auto* noLength = in<ui_kit::HalveDoublePair>(rowOf(*midi, "Length"));
  EXPECT_FALSE(noLength->halveButton()->isEnabled());
  EXPECT_FALSE(noLength->doubleButton()->isEnabled());
  EXPECT_TRUE(in<ui_kit::HalveDoublePair>(rowOf(*audio, "Length"))->doubleButton()->isEnabled());
  // A file the host could not load shows the "offline" badge.
  EXPECT_EQ(audio->findChild<QWidget*>(QStringLiteral("offlineBadge")), nullptr);
  generated::ClipContentInfo offline;
  offline.mutable_audio()->set_online(false);
  // The content info is set on the clip already in the grid, without replacing the grid. The open
  // inspector has to notice this change by itself and show the badge.
  auto grid = rig.container().read(host_api::matrixGridProvider);
  host_api::slotAtAddress(*grid, {0, 0})
      ->clips.value()
      .front()
      ->contentInfo.set(host_api::ProtoValue<generated::ClipContentInfo>(offline));
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_NE(audio->findChild<QWidget*>(QStringLiteral("offlineBadge")), nullptr);
  // Opening a section opens it for every clip's inspector.
  sectionExpansion(rig.container(), "clipExpertSectionMore").set(true);
  // The open state is looked up in the container by a name without any clip address, which is what
  // makes it shared. It is set back to closed afterwards.
  EXPECT_TRUE(sectionExpansion(rig.container(), "clipExpertSectionMore").value());
  sectionExpansion(rig.container(), "clipExpertSectionMore").set(false);
  // Opening inspectors, content info and section state are matters of display and must not reach
  // the host as commands.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(ClipInspectorTest, EachRowKindSendsTheWholeClipWithItsOneFieldReplaced) {
  const auto view = open(0);
  // The grid is never updated in this test, so the inspector keeps showing this clip whatever was
  // sent before. That is why each expectation starts from the same base and not from the result of
  // the previous gesture.
  const Clip base = audioClip();
  // A yes/no selector: the golden document of the whole clip.
  in<QCheckBox>(rowOf(*view, "Looped"))->click();
  // Written out by hand so that a change in field names, field order or number format shows up
  // here. Unset values are sent as null and defaults are sent too, not left out. Only looped
  // differs from the clip on show.
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText(
          "SetClipData",
          kAudioAddress +
              R"( data: "{\"id\":\"a1\",\"name\":\"Guitar\",\"source\":{\"path\":\"/loops/guitar.wav\",\"kind\":\"File\"},)"
              R"(\"frozen_source\":null,\"active_source\":\"Normal\",\"time_base\":{\"audio_tempo\":90.0,)"
              R"(\"time_signature\":{\"numerator\":4,\"denominator\":4},\"downbeat\":0.0,\"kind\":\"Beat\"},)"
              R"(\"start_timing\":null,\"stop_timing\":null,\"velocity_sensitivity\":null,\"looped\":false,)"
              R"(\"volume\":0.0,\"color\":{\"index\":1,\"kind\":\"PaletteColor\"},)"
              R"(\"dynamic_section\":{\"start_pos\":0.0,\"length\":8.0},\"fixed_section\":{\"start_pos\":0.0,)"
              R"(\"length\":null},\"pitch_shift\":0.0,\"audio_settings\":{\"apply_source_fades\":false,)"
              R"(\"time_stretch_mode\":null,\"resample_mode\":null,\"cache_behavior\":null,\"original_tempo\":90.0},)"
              R"(\"midi_settings\":{\"destination_channel\":null,\"reset_settings\":{\"interaction_reset_settings\":)"
              R"({\"left\":{\"on_notes_off\":false,\"all_notes_off\":false,\"all_sound_off\":false,)"
              R"(\"reset_all_controllers\":false,\"on_damper_pedal_off\":false},\"right\":{\"on_notes_off\":false,)"
              R"(\"all_notes_off\":false,\"all_sound_off\":false,\"reset_all_controllers\":false,)"
              R"(\"on_damper_pedal_off\":false}},\"section_reset_settings\":{\"left\":{\"on_notes_off\":false,)"
              R"(\"all_notes_off\":false,\"all_sound_off\":false,\"reset_all_controllers\":false,)"
              R"(\"on_damper_pedal_off\":false},\"right\":{\"on_notes_off\":false,\"all_notes_off\":false,)"
              R"(\"all_sound_off\":false,\"reset_all_controllers\":false,\"on_damper_pedal_off\":false}},)"
              R"(\"source_reset_settings\":{\"left\":{\"on_notes_off\":false,\"all_notes_off\":false,)"
              R"(\"all_sound_off\":false,\"reset_all_controllers\":false,\"on_damper_pedal_off\":false},)"
              R"(\"right\":{\"on_notes_off\":false,\"all_notes_off\":false,\"all_sound_off\":false,)"
              R"(\"reset_all_controllers\":false,\"on_damper_pedal_off\":false}}}}}")")));

  // The gesture works on the open view, and expected applies the same edit to a fresh copy of the
  // base clip. The name appears in the failure message.
  struct Case {
    const char* what;
    std::function<void()> gesture;
    std::function<void(Clip&)> expected;
  };
  // Looks the row up at the moment of the gesture. The cases then call onChanged directly with a
  // value in the unit the field shows, bypassing text entry.
  auto field = [&](const char* label) { return in<ui_kit::NumberField>(rowOf(*view, label)); };
  // Beats turn into seconds at 90 beats per minute: 3.0 times 60 / 90 gives 2.0, for the start
  // position and the source cut alike. The case after the one setting length 0 still expects 8
  // doubled to 16, because the clip on show has not changed. The tempo case changes originalTempo
  // only; the audioTempo in the time base stays at 90.
  const std::vector<Case> cases = {
      {"a number field (beats at the clip's tempo, stored in seconds)",
       [&] { field("Start position")->fieldConfig().onChanged(3.0); },
       [](Clip& c) { c.dynamicSection.startPos = 2.0; }},
      {"velocity sensitivity below 0 is inherit",
       [&] { field("Velocity sensitivity")->fieldConfig().onChanged(-0.01); },
       [](Clip& c) { c.velocitySensitivity = std::nullopt; }},
      {"a length of 0 is absent",
       [&] { in<ui_kit::NumberField>(rowOf(*view, "Length"))->fieldConfig().onChanged(0.0); },
       [](Clip& c) { c.dynamicSection.length = std::nullopt; }},
      {"doubling the length",
       [&] { in<ui_kit::HalveDoublePair>(rowOf(*view, "Length"))->doubleButton()->click(); },
       [](Clip& c) { c.dynamicSection.length = 16.0; }},
      {"the Auto colour",
       [&] {
         // The first swatch is not a palette entry: it makes the clip follow the colour of its
         // play track.
         QTest::mouseClick(in<matrix::ColorPicker>(rowOf(*view, "Color"))->swatches().at(0), Qt::LeftButton);
       },
       [](Clip& c) { c.color = {model::ClipColor::PlayTrackColor{}}; }},
      {"a palette colour",
       [&] {
         // With Auto in front, swatch 3 is palette index 2.
         QTest::mouseClick(in<matrix::ColorPicker>(rowOf(*view, "Color"))->swatches().at(3), Qt::LeftButton);
       },
       [](Clip& c) { c.color = {model::ClipColor::PaletteColor{{.index = 2}}}; }},
      {"a drop-down selector's preset",
       [&] {
         // The field is emptied first, so the typed preset is matched on its own and not appended
         // to the current text. Return then takes it.
         auto* drop = in<ui_kit::DropDownSelectionField>(rowOf(*view, "Start timing"));
         drop->setFocus();
         drop->clear();
         QTest::keyClicks(drop, "1/4T");
         QTest::keyClick(drop, Qt::Key_Return);
       },
       [](Clip& c) {
         // A quarter triplet is two thirds of a quarter: 1/4 times 2/3 is 1/6 of a whole note,
         // hence numerator 1 and denominator 6.
         c.startTiming = model::ClipPlayStartTiming{model::ClipPlayStartTiming::Quantized{{1, 6}}};
       }},
      {"the beat sub-form's tempo edits the original tempo",
       [&] { in<ui_kit::NumberField>(rowOf(*view, "Tempo"))->fieldConfig().onChanged(120.0); },
       [](Clip& c) { c.audioSettings.originalTempo = 120.0; }},
      {"the beat sub-form's time signature",
       [&] {
         in<ui_kit::TimeSignatureField>(rowOf(*view, "Time signature"))
             ->numeratorField()
             ->fieldConfig()
             .onChanged(3);
       },
       [](Clip& c) {
         // The base clip has a beat time base; for any other alternative std::get would throw. The
         // denominator stays 4.
         std::get<model::ClipTimeBase::Beat>(c.timeBase.variant).value.timeSignature.numerator = 3;
       }},
      {"the source cut length follows the position tempo",
       [&] { in<ui_kit::NumberField>(rowOf(*view, "Source cut: Length"))->fieldConfig().onChanged(3.0); },
       [](Clip& c) { c.fixedSection.length = 2.0; }},
  };
  // Commands are taken after every gesture, so each comparison sees just the one command which
  // that gesture caused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.gesture();
    Clip expected = base;
    c.expected(expected);
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(setClipData(expected)));
  }
}

TEST_P(ClipInspectorTest, ChoiceTilesAndTheChannelPickerSendTheirValue) {
  // A changed copy of the settings is set before the inspector opens, so the row is built as tiles
  // from the start and the other settings keep their values.
  auto settings = env->settings.value();
  settings.tidyAppearance = false;
  env->settings.set(settings);
  const auto audio = open(0);
  // Without the tidy look five timings show as a row of tiles: Inherit, Like start timing, Until end of
  // clip, Immediately, Custom.
  std::vector<ui_kit::SelectableTile*> tiles;
  // The tiles are later addressed by position, so this relies on the row's children coming in the
  // order in which the tiles are listed above.
  for (auto* child : rowOf(*audio, "Stop timing")->findChildren<QWidget*>()) {
    if (auto* tile = dynamic_cast<ui_kit::SelectableTile*>(child)) tiles.push_back(tile);
  }
  // Stops the test here if the number is wrong, as the indices below would otherwise run past the
  // end.
  ASSERT_EQ(tiles.size(), 5u);
  // The clip has no stop timing of its own, which is shown as Inherit.
  EXPECT_TRUE(tiles[0]->isSelected());
  QTest::mouseClick(tiles[3], Qt::LeftButton);
  Clip expected = audioClip();
  expected.stopTiming = model::ClipPlayStopTiming{model::ClipPlayStopTiming::Immediately{}};
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(setClipData(expected)));

  const auto midi = open(1);
  auto* channel = in<ui_kit::MidiChannelPicker>(rowOf(*midi, "MIDI channel"));
  EXPECT_EQ(channel->itemText(0), "Original");
  EXPECT_EQ(channel->itemText(16), "Channel 16");
  // Setting the index from code does not emit activated in a Qt combo box; only a choice by the
  // user does. The signal is therefore raised by hand, or no command would follow.
  channel->setCurrentIndex(3);
  channel->activated(3);  // as the user's choice in the list reports it
  Clip midiExpected = midiClip();
  // The list starts with "Original", so entry 3 is channel 3, while the clip stores channels
  // counted from 0 and gets 2.
  midiExpected.midiSettings.destinationChannel = 2;
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(setClipData(midiExpected,
                                      "clipAddress { matrixId: 9 clipAddress { slotAddress { "
                                      "columnIndex: 1 } clipIndex: 0 } }")));
}

// The name has a command of its own, so renaming does not send the rest of the clip back to the
// host.
TEST_P(ClipInspectorTest, RenamingSendsTheNameAloneAndOpeningTheSourceIsTheHostsAction) {
  const auto view = open(0);
  auto* name = in<QLineEdit>(rowOf(*view, "Name"));
  name->setFocus();
  // With the old name selected, the typed letters replace "Guitar". One command is expected after
  // Return, not one for each letter.
  name->selectAll();
  QTest::keyClicks(name, "Lead");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("SetClipName", kAudioAddress + " name: \"Lead\"")));
  for (auto* button : std::vector{in<ui_kit::IconTextButton>(rowOf(*view, "Source info"))}) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The button asks the host to open the source through a clip trigger; the clip's data is not
  // sent.
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText(
                  "TriggerClip", kAudioAddress + " action: TRIGGER_CLIP_ACTION_OPEN_IN_MEDIA_EXPLORER")));
}

TEST_P(ClipInspectorTest, AHostUpdateChangesOnlyWhatChangedKeepsTypingAndSendsNothing) {
  const auto view = open(0);
  // Pointers to the sections and editors are kept to tell a widget that stayed from one that was
  // built again with equal content.
  const auto before = view->sections();
  auto* name = in<QLineEdit>(rowOf(*view, "Name"));
  auto* volume = in<ui_kit::NumberField>(rowOf(*view, "Volume"));
  auto* loopedBefore = in<QCheckBox>(rowOf(*view, "Looped"));
  // Focus comes with the active window: a late focus-in would select the whole name.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  // Imitates a name half typed: "Gui" differs from the clip's "Guitar", and the cursor stands
  // inside the text. An update that wrote the name again would lose both.
  name->setFocus();
  name->setText("Gui");
  name->setCursorPosition(2);
  // Two fields change, looped and the stop timing. Name and volume arrive with the same values in
  // the new grid, so their editors must survive.
  Clip changed = audioClip();
  changed.looped = false;
  changed.stopTiming = model::ClipPlayStopTiming{model::ClipPlayStopTiming::Immediately{}};
  setClips(changed, midiClip());
  app::testing::pumpFor(std::chrono::milliseconds(20));
  // Same rows: the sections stay, and only the editors of the changed values are new.
  EXPECT_EQ(view->sections(), before);
  auto* looped = in<QCheckBox>(rowOf(*view, "Looped"));
  EXPECT_NE(looped, loopedBefore);
  EXPECT_FALSE(looped->isChecked());
  EXPECT_EQ(in<ui_kit::NumberField>(rowOf(*view, "Volume")), volume);
  EXPECT_EQ(in<QLineEdit>(rowOf(*view, "Name")), name);
  EXPECT_EQ(name->text(), "Gui");
  EXPECT_EQ(name->cursorPosition(), 2);
  // Filling the new check box from the host's value must not count as an edit, or every update
  // would be echoed back as a command.
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // Tapping the label still flips the new box, and an edit starts from the clip as now shown.
  QTest::mouseClick(rowOf(*view, "Looped")->labelView(), Qt::LeftButton);
  // The expectation builds on the changed clip, so it includes the new stop timing. An edit based
  // on the clip from before the update would silently undo what the host had just changed.
  Clip expected = changed;
  expected.looped = true;
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(setClipData(expected)));
  // A new shape (the time base's beat rows go) builds the section again.
  changed.timeBase = {model::ClipTimeBase::Time{}};
  setClips(changed, midiClip());
  app::testing::pumpFor(std::chrono::milliseconds(20));
  // Index 3 is the Synchronization section. Its set of rows is different now, so exchanging single
  // editors is not enough.
  EXPECT_NE(view->sections().at(3), before.at(3));
  EXPECT_FALSE(hasRow(*view, "Tempo"));
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(ClipInspectorTest, TheResamplePickerListsSearchesAndSendsTheChosenIndex) {
  Clip clip = audioClip();
  // The clip starts with a mode of its own, so the picker has a name to show when it opens.
  clip.audioSettings.resampleMode =
      model::VirtualResampleMode{model::VirtualResampleMode::ReaperMode{{.mode = 7}}};
  setClips(clip, midiClip());
  // The mode indices 2, 7 and 9 differ from the list positions 0, 1 and 2. A picker that confused
  // position with index would show or send the wrong mode.
  host_api::ProtoList<generated::ResampleMode> modes;
  for (auto [index, name] :
       std::vector<std::pair<int, const char*>>{{2, "Linear"}, {7, "Sinc 192pt"}, {9, "Sinc 384pt"}}) {
    generated::ResampleMode m;
    m.set_index(index);
    m.set_name(name);
    modes.items.push_back(m);
  }
  rig.container().set(host_api::resampleModesProvider, modes);
  const auto view = open(0);
  auto* picker = in<ModePickerButton>(rowOf(*view, "Custom"));
  // Only the beginning is compared; the button may add something after the mode's name.
  EXPECT_TRUE(picker->text().startsWith("Sinc 192pt"));
  picker->click();
  // The dialog is null while none is open, so it is checked before the list is searched for in it.
  auto* list = picker->dialog() ? in<ui_kit::SelectionListView>(picker->dialog()) : nullptr;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->entries().size(), 4u);  // three modes and "<Project default>"
  // "384" occurs in just one of the three names.
  QTest::keyClicks(list->searchField(), "384");
  app::testing::pumpFor(std::chrono::milliseconds(10));
  std::vector<ui_kit::SelectionListEntry*> shown;
  for (auto* e : list->entries()) {
    // The entry for the project default is no mode and is left out of the count, whether or not
    // the search keeps it.
    if (!e->isNoneEntry()) shown.push_back(e);
  }
  ASSERT_EQ(shown.size(), 1u);
  QTest::mouseClick(shown.front(), Qt::LeftButton);
  // The chosen entry must arrive as mode 9, its index in the host's list, with the rest of the
  // clip unchanged.
  clip.audioSettings.resampleMode =
      model::VirtualResampleMode{model::VirtualResampleMode::ReaperMode{{.mode = 9}}};
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(setClipData(clip)));
  // Choosing an entry also closes the dialog, which is checked once the event loop has run.
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(picker->dialog(), nullptr);
}

TEST_P(ClipInspectorTest, GrabsInBothThemes) {
  // The pictures are the same work for either transport, so the embedded run is skipped.
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  // One set of pictures per content kind, with the kind as the end of the name, such as
  // clip_inspector_audio.
  for (const auto& [column, kind] : {std::pair{0, "audio"}, std::pair{1, "midi"}}) {
    test::grabOnPaneInBothThemes(
        *env, QStringLiteral("clip_inspector_%1").arg(kind),
        [&, column = column] {
          // Takes its column from a copy in the capture, since column is a structured binding and
          // not every compiler lets a lambda capture one directly.
          return new ClipInspector(*env, rig.container(),
                                   host_api::ClipAddress{{.columnIndex = column, .rowIndex = 0}, 0});
        },
        [](QWidget* view) { EXPECT_EQ(static_cast<ClipInspector*>(view)->sections().size(), 7u); });
  }
}

// Runs each test above twice, once per transport, and the name function gives the two runs
// distinguishable names.
INSTANTIATE_TEST_SUITE_P(BothTransports, ClipInspectorTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::inspectors

// The track input picker: labels and channel texts, the entries of the audio lists, the TrackInput
// each pick builds (with explicit presence), and the dialog driven by keys and clicks.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "inspectors/track_input_picker.h"
#include "platform/logger.h"
#include "support/widget_test_support.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::inspectors {
namespace {

using app::testing::pumpFor;
using generated::TrackInput;
using ui_kit::testing::click;

// Counterpart of the serialising helper. Bytes that do not parse are reported by the check in
// here, and not only by a later comparison.
TrackInput parsed(const std::string& text) {
  TrackInput input;
  EXPECT_TRUE(input.ParseFromString(text));
  return input;
}

// The wire form, which shows presence: a MIDI member with nothing set is still sent.
std::string wire(const TrackInput& input) {
  return input.SerializeAsString();
}

// The number is the first channel of the pair, counted from 0: stereoInput(2) is shown as 3/4.
TrackInput stereoInput(std::uint32_t first) {
  TrackInput input;
  input.set_stereo(first);
  return input;
}

TEST(TrackInputLabel, TextsAndKindsOfEveryInput) {
  const std::vector<MidiDevice> devices{{5, "Keys", MidiDeviceStatus::connected},
                                        {6, "Old", MidiDeviceStatus::disconnected},
                                        {7, "", MidiDeviceStatus::connected}};
  // The names have gaps on purpose: channels 1, 4 and 6 have none, which gives pairs with both
  // halves named, only the second named, or neither.
  const AudioChannelNames names{{0, "Mic"}, {2, "Left"}, {3, "Right"}, {5, "Gtr"}};
  // Takes a setter, so that each case states exactly which fields are present. The result is an
  // optional because the table also has a case without an input.
  auto input = [](auto set) {
    TrackInput i;
    set(i);
    return std::optional<TrackInput>(i);
  };
  struct Case {
    std::optional<TrackInput> input;
    QString text;
    TrackInputKind kind;
    EntryLook look = {};
  };
  // For MIDI the presence of a device decides, not its number: a channel alone still means all
  // inputs, while device 0 is looked up and found unknown. Audio channels count from 0 but show
  // from 1, so stereo 4 covers channels 4 and 5 and reads "5/6 (/Gtr)", with the unnamed half left
  // empty.
  const std::vector<Case> cases{
      {std::nullopt, "<None>", TrackInputKind::none},
      {TrackInput(), "<None>", TrackInputKind::none},
      {input([](TrackInput& i) { i.mutable_midi(); }), "<All inputs>", TrackInputKind::midi},
      {input([](TrackInput& i) { i.mutable_midi()->set_channel(3); }), "<All inputs>", TrackInputKind::midi},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(5); }), "Keys (5)", TrackInputKind::midi},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(6); }),
       "Old (6)",
       TrackInputKind::midi,
       {true, true}},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(9); }), "<Unknown device> (9)",
       TrackInputKind::midi},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(7); }), "<Unknown device> (7)",
       TrackInputKind::midi},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(0); }), "<Unknown device> (0)",
       TrackInputKind::midi},
      {input([](TrackInput& i) { i.set_mono(0); }), "1 (Mic)", TrackInputKind::mono},
      {input([](TrackInput& i) { i.set_mono(1); }), "2", TrackInputKind::mono},
      {input([](TrackInput& i) { i.set_stereo(2); }), "3/4 (Left/Right)", TrackInputKind::stereo},
      {input([](TrackInput& i) { i.set_stereo(4); }), "5/6 (/Gtr)", TrackInputKind::stereo},
      {input([](TrackInput& i) { i.set_stereo(6); }), "7/8", TrackInputKind::stereo},
      // The host's largest index still gives a number, not a wrap.
      {input([](TrackInput& i) { i.set_stereo(4294967295u); }), "4294967296/4294967297",
       TrackInputKind::stereo},
      {input([](TrackInput& i) { i.set_loopbackmono(3); }), "Loopback 4", TrackInputKind::mono},
      {input([](TrackInput& i) { i.set_loopbackstereo(0); }), "Loopback 1/2", TrackInputKind::stereo},
  };
  for (const auto& c : cases) {
    // A null pointer stands for having no input; it gives the same label as an input with nothing
    // set.
    const TrackInputLabel label = trackInputLabel(c.input ? &*c.input : nullptr, devices, names);
    const std::string what = c.input ? c.input->ShortDebugString() : "no input";
    EXPECT_EQ(label.text, c.text) << what;
    EXPECT_EQ(label.kind, c.kind) << what;
    EXPECT_EQ(label.look, c.look) << what;
  }
  // No input has no icon at all, and mono and stereo must be told apart by theirs.
  EXPECT_EQ(trackInputKindIcon(TrackInputKind::none), std::nullopt);
  EXPECT_NE(trackInputKindIcon(TrackInputKind::mono), trackInputKindIcon(TrackInputKind::stereo));
}

TEST(AudioInputEntries, RangesWithAndWithoutTheFlag) {
  const AudioChannelNames four{{0, "In 1"}, {1, "In 2"}, {2, "In 3"}, {3, "In 4"}};
  // Both ends are included: range(128, 254) has 127 values.
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };
  auto joined = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    AudioChannelNames names;
    int count;
    bool flag;
    std::vector<int> values;
  };
  // One number covers both kinds of input: 0 to 127 are channels and 128 to 255 loopback channels.
  // A pair cannot start at the last channel of a kind, so with a count of 2 the runs end at 126
  // and 254. Without the flag only the named part of the first run is offered, while loopback is
  // listed in full.
  const std::vector<Case> cases{
      {four, 2, false, joined({0, 1, 2}, range(128, 254))},
      {four, 1, false, joined({0, 1, 2, 3}, range(128, 255))},
      {four, 2, true, joined(range(0, 126), range(128, 254))},
      {four, 1, true, joined(range(0, 127), range(128, 255))},
      {{}, 1, false, range(128, 255)},
      {{{127, "Last"}}, 1, false, joined({127}, range(128, 255))},
      {{{126, "A"}, {127, "B"}}, 2, false, joined({126}, range(128, 254))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "count " << c.count << " flag " << c.flag << " names " << c.names.size());
    EXPECT_EQ(audioEntryValues(c.names, c.count, c.flag), c.values);
  }
  // Row texts and the strike of entries whose first channel has no name.
  const AudioChannelNames some{{2, "L"}, {3, "R"}};
  // Only the first channel decides the strike: 2/3 is struck although channel 2 has a name, and
  // 4/5 is not although channel 4 has none. Loopback entries have no names and are never struck in
  // these rows.
  for (const auto& [value, count, text, struck] :
       std::vector<std::tuple<int, int, QString, bool>>{{2, 2, "3/4 (L/R)", false},
                                                        {1, 2, "2/3 (/L)", true},
                                                        {3, 2, "4/5 (R/)", false},
                                                        {0, 1, "1", true},
                                                        {128, 1, "Loopback 1", false},
                                                        {254, 2, "Loopback 127/128", false}}) {
    EXPECT_EQ(audioEntryText(some, value, count), text) << value;
    EXPECT_EQ(audioEntryStruck(some, value), struck) << value;
  }
}

TEST(TrackInputValues, CurrentEntryFirstTabAndTheInputEachPickBuilds) {
  auto input = [](auto set) {
    TrackInput i;
    set(i);
    return i;
  };
  // mono and stereo are the entries that the one-channel list and the two-channel list should mark
  // for the same input.
  struct Case {
    std::optional<TrackInput> input;
    TrackInputTab tab;
    std::optional<int> mono, stereo;
  };
  // A loopback channel is offset by 128, so loopback mono 1 is entry 129. Stereo 127 would need a
  // channel 128, and loopback mono 500 would be entry 628, beyond 255. Both still open the tab of
  // their kind, with no entry marked.
  const std::vector<Case> cases{
      {std::nullopt, TrackInputTab::midi, std::nullopt, std::nullopt},
      {input([](TrackInput& i) { i.mutable_midi()->set_device(2); }), TrackInputTab::midi, std::nullopt,
       std::nullopt},
      {input([](TrackInput& i) { i.set_mono(5); }), TrackInputTab::mono, 5, std::nullopt},
      {input([](TrackInput& i) { i.set_loopbackmono(1); }), TrackInputTab::mono, 129, std::nullopt},
      {input([](TrackInput& i) { i.set_stereo(3); }), TrackInputTab::stereo, std::nullopt, 3},
      {input([](TrackInput& i) { i.set_loopbackstereo(0); }), TrackInputTab::stereo, std::nullopt, 128},
      // Out of the lists' range: no entry is taken for it.
      {input([](TrackInput& i) { i.set_stereo(127); }), TrackInputTab::stereo, std::nullopt, std::nullopt},
      {input([](TrackInput& i) { i.set_loopbackmono(500); }), TrackInputTab::mono, std::nullopt,
       std::nullopt},
  };
  for (const auto& c : cases) {
    const TrackInput* in = c.input ? &*c.input : nullptr;
    const std::string what = c.input ? c.input->ShortDebugString() : "no input";
    EXPECT_EQ(firstTrackInputTab(in), c.tab) << what;
    // Every input is asked for both widths, so a mono input must leave the stereo list unmarked
    // and the other way round.
    EXPECT_EQ(currentAudioEntry(in, 1), c.mono) << what;
    EXPECT_EQ(currentAudioEntry(in, 2), c.stereo) << what;
  }

  // Each pick as the host receives it: the field numbers and presence of the wire form.
  for (const auto& [chosen, bytes] : std::vector<std::pair<TrackInput, std::string>>{
           {audioEntryInput(0, 1), std::string("\x08\x00", 2)},    // mono 0 is present
           {audioEntryInput(5, 2), std::string("\x10\x05", 2)},    // stereo 5
           {audioEntryInput(128, 1), std::string("\x20\x00", 2)},  // loopbackMono 0
           {audioEntryInput(130, 2), std::string("\x28\x02", 2)},  // loopbackStereo 2
           // A device with channel 0 and destination 0, both sent.
           {midiEntryInput(4), std::string("\x1a\x06\x08\x04\x10\x00\x18\x00", 8)},
           {midiEntryInput(0), std::string("\x1a\x06\x08\x00\x10\x00\x18\x00", 8)},
           // All inputs: the MIDI member with nothing set.
           {midiEntryInput(std::nullopt), std::string("\x1a\x00", 2)},
       }) {
    // The expected strings contain zero bytes, so each is built with its length; built from the
    // literal alone, it would stop at the first zero.
    EXPECT_EQ(wire(chosen), bytes) << chosen.ShortDebugString();
    // Parsing and serialising again must give the same bytes, so a field set to 0 and an empty
    // MIDI member both survive the trip.
    EXPECT_EQ(wire(parsed(bytes)), bytes);
  }
}

// Gives the picker a host with four named channels, one connected MIDI device and one that is
// gone. A test builds a button with picker(), opens its dialog with openTabs() and reads in picked
// what the owner would receive.
class TrackInputPickerTest : public ::testing::Test {
 protected:
  TrackInputPickerTest() {
    host_api::ProtoList<generated::AudioInputChannel> channels;
    for (const auto& [index, name] :
         std::vector<std::pair<int, std::string>>{{0, "Mic"}, {1, "Line"}, {2, "Left"}, {3, "Right"}}) {
      generated::AudioInputChannel c;
      c.set_index(index);
      c.set_name(name);
      channels.items.push_back(c);
    }
    container.set(host_api::audioInputChannelsProvider, channels);
    setMidiInputs({{1, "Keys", 2}, {2, "Pads", 0}});
    // Leaves room for the dialog, whose content is expected to be 800 wide.
    window.resize(1000, 800);
  }
  // The host's MIDI inputs: id, name and status.
  void setMidiInputs(const std::vector<std::tuple<int, std::string, int>>& inputs) {
    host_api::ProtoList<generated::MidiInputDevice> devices;
    for (const auto& [id, name, status] : inputs) {
      generated::MidiInputDevice d;
      d.set_id(id);
      d.set_name(name);
      d.set_status(static_cast<generated::MidiDeviceStatus>(status));
      devices.items.push_back(d);
    }
    // Replaces the whole list, so a test can call this again to start from other devices.
    container.set(host_api::midiInputDevicesProvider, devices);
  }
  void settle() {
    // Events come before the clock: pending changes are handled first, and then the clock moves on
    // for what waits on it.
    pumpFor(std::chrono::milliseconds(5));
    static_cast<ui_kit::ManualClock&>(env->clock()).advance(std::chrono::milliseconds(2));
  }
  // The button is a child of the window and needs no deletion by the test. Callers keep the input
  // they pass in a local that outlives their use of the button.
  TrackInputPickerButton* picker(const TrackInput* input) {
    auto* button = new TrackInputPickerButton(
        *env, container, input, [this](const TrackInput& chosen) { picked.push_back(chosen); }, &window);
    button->resize(200, 30);
    window.show();
    return button;
  }
  QTabWidget* openTabs(TrackInputPickerButton* button) {
    // Every call clicks the button, so a second call opens the dialog anew. The result is null if
    // no dialog came up or it has no tabs, and callers must check it.
    click(button);
    if (!button->dialog()) return nullptr;
    EXPECT_EQ(button->dialog()->objectName(), QString("trackInputDialog"));
    EXPECT_EQ(button->dialog()->windowTitle(), QString("Track input"));
    EXPECT_EQ(button->dialog()->findChild<QWidget*>("titledDialogContent")->width(), 800);
    return button->dialog()->findChild<QTabWidget*>("trackInputTabs");
  }

  // The window is declared after the environment and the container, so its buttons and their
  // dialogs are destroyed while both still exist.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  QWidget window;
  std::vector<TrackInput> picked;
};

TEST_F(TrackInputPickerTest, TheStereoTabOpensOnTheInputSearchesAndPicksALoopbackPair) {
  const TrackInput input = stereoInput(2);
  auto* button = picker(&input);
  EXPECT_EQ(button->label().text, QString("3/4 (Left/Right)"));
  QTabWidget* tabs = openTabs(button);
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
  EXPECT_EQ(tabs->tabText(0), QString("MIDI"));
  EXPECT_EQ(tabs->tabText(1), QString("Mono"));
  EXPECT_EQ(tabs->tabText(2), QString("Stereo"));
  // The dialog opens on the tab that fits the input: a stereo input gives the last one.
  EXPECT_EQ(tabs->currentIndex(), 2);
  // The list is found by its object name as a plain widget; the cast then also checks its type and
  // gives null for any other.
  auto* stereo = dynamic_cast<AudioInputList*>(tabs->findChild<QWidget*>("stereoInputList"));
  ASSERT_NE(stereo, nullptr);
  // 1/2, 2/3, 3/4 and the loopback pairs; the current entry highlighted.
  EXPECT_EQ(stereo->values().size(), 3u + 127u);
  // The key of an entry is its value as text, counted from 0, so the row showing 3/4 has key 2.
  EXPECT_EQ(stereo->list()->logic().highlightedKey(), QString("2"));

  // The message about the pick is logged at a fine level, so the root level has to come down
  // before it can be captured.
  platform::Logger::setRootLevel(platform::log_levels::kFine);
  std::vector<std::string> lines;
  platform::Logger::setOutput([&](const platform::LogRecord& r) { lines.push_back(r.message); });
  // The slash makes the search unique: "Loopback 3/4" matches, but "Loopback 2/3" and "Loopback
  // 30/31" do not. Capital letters show that case is ignored.
  QTest::keyClicks(stereo->list()->searchField(), "LOOPBACK 3/");
  EXPECT_EQ(stereo->list()->entries().size(), 1u);
  QTest::keyClick(stereo->list()->searchField(), Qt::Key_Return);
  // Output and level belong to the logger as a whole, and the output captures a local vector. Both
  // are put back before the checks, since a failed ASSERT leaves the test at once.
  platform::Logger::setOutput({});
  platform::Logger::setRootLevel(platform::log_levels::kInfo);

  ASSERT_EQ(picked.size(), 1u);
  // The row 3/4 of the loopback part is entry 130, and 130 - 128 = 2 is what goes into the input.
  EXPECT_EQ(wire(picked[0]), std::string("\x28\x02", 2));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("loopbackStereo: 2"), std::string::npos) << lines[0];
  QPointer<QDialog> dialog = button->dialog();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(TrackInputPickerTest, TheMidiTabOffersAllInputsAndDevicesAndSendsPresenceAsBuilt) {
  TrackInput input;
  input.mutable_midi()->set_device(1);
  auto* button = picker(&input);
  EXPECT_EQ(button->label().text, QString("Keys (1)"));
  // Opens the dialog twice from the same button, first for the all-inputs entry and then for
  // "Keys".
  for (const bool none : {true, false}) {
    QTabWidget* tabs = openTabs(button);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
    auto* midi = app::testing::firstChild<MidiDeviceList>(tabs);
    ASSERT_NE(midi, nullptr);
    auto entries = midi->list()->entries();
    ASSERT_EQ(entries.size(), 2u);  // "Keys" and "<All inputs>": the disconnected pad is hidden
    // Holds in the second round too, after all inputs were picked: a pick is only reported, and
    // the button keeps the input it was given.
    EXPECT_TRUE(entries.front()->isSelected());
    click(none ? entries.back() : entries.front());
    // Clears away the closed dialog before the next round clicks the button again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ASSERT_EQ(picked.size(), 2u);
  // All inputs is sent as a MIDI member with no fields. A device brings channel 0 and destination
  // 0 with it, although the button's own input had set neither.
  EXPECT_EQ(wire(picked[0]), std::string("\x1a\x00", 2));
  EXPECT_EQ(wire(picked[1]), std::string("\x1a\x06\x08\x01\x10\x00\x18\x00", 8));
}

TEST_F(TrackInputPickerTest, AudioTabsShowUnnamedChannelsStruckOnlyWithTheFlagAndFollowTheHost) {
  TrackInput input;
  input.set_mono(1);
  auto* button = picker(&input);
  QTabWidget* tabs = openTabs(button);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentIndex(), 1);
  auto* mono = dynamic_cast<AudioInputList*>(tabs->findChild<QWidget*>("monoInputList"));
  ASSERT_NE(mono, nullptr);
  // The four named channels and all 128 loopback channels.
  EXPECT_EQ(mono->values().size(), 4u + 128u);
  auto* toggle = app::testing::firstChild<ShowUnavailableToggle>(mono);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->config().helpItem->title, QString("Show unavailable inputs"));
  click(toggle);
  settle();
  // With the flag on, the unnamed channels are added and the first half is complete too.
  EXPECT_EQ(mono->values().size(), 128u + 128u);
  // The same flag shows the MIDI tab's unavailable device.
  EXPECT_EQ(app::testing::firstChild<MidiDeviceList>(tabs)->list()->entries().size(), 3u);
  // Row 4 is the first channel without a name. It shows its bare number, 5, and is struck, while
  // the named row 0 is not.
  auto* row5 = app::testing::firstChild<EntryTitle>(mono->list()->entries()[4]);
  ASSERT_NE(row5, nullptr);
  EXPECT_EQ(row5->text(), QString("5"));
  EXPECT_TRUE(row5->look().struck);
  EXPECT_FALSE(app::testing::firstChild<EntryTitle>(mono->list()->entries()[0])->look().struck);

  // A renamed channel reaches the open list and the button.
  host_api::ProtoList<generated::AudioInputChannel> channels;
  generated::AudioInputChannel c;
  // Only channel 1 is in the new list, so the other three lose their names together with this
  // rename.
  c.set_index(1);
  c.set_name("Bass");
  channels.items.push_back(c);
  container.set(host_api::audioInputChannelsProvider, channels);
  settle();
  // The flag is still on, so all channels are listed and channel 1 remains at row 1.
  EXPECT_EQ(app::testing::firstChild<EntryTitle>(mono->list()->entries()[1])->text(), QString("2 (Bass)"));
  EXPECT_EQ(button->label().text, QString("2 (Bass)"));
  container.set(showUnavailableProvider, false);
  settle();
  // One named channel is left besides the 128 loopback channels, so the list follows the names and
  // the flag together.
  EXPECT_EQ(mono->values().size(), 1u + 128u);
  // Neither the toggle nor changes from the host may count as a pick.
  EXPECT_TRUE(picked.empty());
}

TEST_F(TrackInputPickerTest, GrabsOfTheDialogsInBothThemes) {
  // One device for each status from 0 to 2 and a two-digit id, so that the pictures show every
  // look of a row.
  setMidiInputs(
      {{1, "Keys", 2}, {2, "Pads (unplugged)", 0}, {3, "Drum brain (disabled)", 1}, {12, "Launch grid", 2}});
  container.set(showUnavailableProvider, true);
  // Three quarters of 640 is 480, the least height checked below; a change here has to go with a
  // change there.
  window.resize(1000, 640);
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    // The theme is set before the fields of this round are built, so field and dialog both come up
    // in it.
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    auto shoot = [&](PickerField* field, const QString& name) {
      field->resize(200, 30);
      window.show();
      click(field);
      // A failure here returns from the lambda only, so the other pictures are still taken.
      ASSERT_NE(field->dialog(), nullptr);
      settle();
      // The dialog holds its 0.75 share of the window's height.
      EXPECT_GE(field->dialog()->height(), 480);
      app::testing::saveScreenshot(field->dialog(), name + QStringLiteral("_") + suffix);
      // Close the dialog, let its deferred deletion run, and only then delete the field, so that
      // each picture starts with neither left in the window.
      field->dialog()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      delete field;
    };
    shoot(midiInputDeviceField(*env, container, 12, {}, &window),
          QStringLiteral("midi_input_devices_dialog"));
    TrackInput mono;
    mono.set_mono(1);
    shoot(picker(&mono), QStringLiteral("track_input_dialog_mono"));
    TrackInput midi;
    midi.mutable_midi()->set_device(1);
    shoot(picker(&midi), QStringLiteral("track_input_dialog_midi"));
  }
}

}  // namespace
}  // namespace vornakit::inspectors

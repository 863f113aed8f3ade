// The track panel and the master output panel: every control's command over either transport, the
// rows by height, values shown in place, a column without a track, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QPaintEvent>
#include <QWheelEvent>
#include <cmath>

#include "generated/commands.pb.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "inspectors/track_input_picker.h"
#include "inspectors/track_panel.h"
#include "matrix/master_output_cell.h"
#include "matrix/matrix_knobs.h"
#include "matrix/reorderable_row.h"
#include "matrix/slot_colors.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/drop_down_look.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/number_field.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/theme.h"
#include "ui_kit/track_input_pickers.h"

namespace vornakit::inspectors {
namespace {

using app::testing::openDialogs;
using app::testing::pumpFor;
using app::testing::waitUntil;
using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using std::chrono::milliseconds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One pass can post further events, such as layout requests, so three passes run. It handles what
// is already queued and waits for no time to pass; where real time must go by, the tests use
// pumpFor() or waitUntil().
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The event goes straight to the given widget, whatever child lies under the position, so a test
// can press a panel's own surface. sendEvent() returns after the handlers have run, so what they
// change synchronously can be checked on the next line.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos) {
  // buttons holds what is still down after the event: the left button for a press or a double
  // click, nothing for a release.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}
void click(QWidget* w, QPoint pos) {
  sendMouse(w, QEvent::MouseButtonPress, pos);
  sendMouse(w, QEvent::MouseButtonRelease, pos);
}
void click(QWidget* w) {
  click(w, w->rect().center());
}
// As a real double click arrives: press, release, double-click, release.
void doubleClick(QWidget* w, QPoint pos) {
  // The leading click is a whole one, so a control that also reacts to single clicks sees it
  // before the double click arrives.
  click(w, pos);
  sendMouse(w, QEvent::MouseButtonDblClick, pos);
  sendMouse(w, QEvent::MouseButtonRelease, pos);
}

// 50 pixels of the wheel, downwards, over the gauge.
void wheelDown(ui_kit::DbFader* fader) {
  const QPointF at = fader->gaugeRect().center();
  // The pixel delta of 50 is the figure the volume cases pass to ui_kit::faderWheelPosition().
  // Change both together, or the expected decibels no longer match the gesture.
  QWheelEvent wheel(at, fader->mapToGlobal(at), QPoint(0, -50), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(fader, &wheel);
}

// An absent argument leaves its field unset, which is not the same as 0: an explicit 0 prints as
// "channel: 0" in the expected texts, an unset field prints nothing.
generated::TrackInput midiInput(std::optional<std::uint32_t> device, std::optional<std::uint32_t> channel,
                                std::optional<std::uint32_t> destination) {
  generated::TrackInput input;
  // Taking the mutable message selects the MIDI kind even when no argument is given. The icon
  // rules need this: such an input has the MIDI icon, a plain TrackInput{} has none.
  auto* midi = input.mutable_midi();
  if (device) midi->set_device(*device);
  if (channel) midi->set_channel(*channel);
  if (destination) midi->set_destinationchannel(*destination);
  return input;
}

generated::TrackInput stereoInput(std::uint32_t first) {
  generated::TrackInput input;
  input.set_stereo(first);
  return input;
}

// The order of the pairs is the order in the chain, and so gives the index that commands use: an
// instrument listed third is fxIndex 2.
generated::FxChain chainOf(std::vector<std::pair<const char*, bool>> fxs) {
  generated::FxChain chain;
  for (const auto& [name, instrument] : fxs) {
    auto* fx = chain.add_fxs();
    fx->set_name(name);
    fx->set_instrument(instrument);
  }
  return chain;
}

// Makes one column per entry, with the ids "c0", "c1" and so on. A nullopt entry gives a column
// without a playback track.
model::Matrix matrixOfTracks(std::vector<std::optional<std::string>> tracks) {
  model::Matrix m = model::emptyMatrix();
  // The columns must hold a vector before the loop can append through them, so an empty one is put
  // in first.
  m.columns = std::vector<model::Column>{};
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    model::Column c;
    c.id = "c" + std::to_string(i);
    c.clipPlaySettings.track = tracks[i];
    m.columns->push_back(c);
  }
  return m;
}

// The address shared by the expected track commands. It must name the track of the column under
// test, "t1" in column 1 of the TrackPanels grid. An empty rest adds no trailing space.
std::string track(const std::string& rest) {
  return R"(trackAddress { matrixId: 9 trackId: "t1" })" + (rest.empty() ? "" : " " + rest);
}
std::string triggerTrack(const char* action) {
  return commandText("TriggerTrack", track(std::string("action: ") + action));
}
// Wraps only the inner text of the input, so a case can write "midi { device: 3 }" and leave out
// the address.
std::string setInput(const std::string& input) {
  return commandText("SetTrackInput", track("input { " + input + " }"));
}

// The data of a track panel with recording actions and the given input.
matrix::TrackPanelData sampleTrackData(std::optional<generated::TrackInput> input) {
  // A nullopt input leaves the extras without any input, so the header has no type icon. The chain
  // holds one effect and no instrument, so a test about the instrument button must put in its own
  // chain.
  matrix::TrackPanelData data;
  data.columnIndex = 1;
  data.name = "Keys";
  data.color = QColor(30, 120, 200);
  data.volume = -6;
  data.peaks = {-12, -18};
  matrix::TrackPanelExtras extras;
  if (input) extras.input = host_api::ProtoValue(*input);
  extras.latency = 0.02;
  extras.fxChain = host_api::ProtoValue(chainOf({{"ReaEQ", false}}));
  data.extras = extras;
  return data;
}

// Runs its tests once for each transport. The grid has "t0" in column 0, "t1" in column 1 and no
// track in column 2; the track tests work on column 1.
class TrackPanels : public ::testing::TestWithParam<Transport> {
 protected:
  // The state is filled in before a test builds its panel, so the panel's starting values are the
  // ones the expected commands are worked out from.
  void SetUp() override {
    auto& c = rig.container();
    grid = host_api::deriveMatrixGrid(matrixOfTracks({std::string("t0"), std::string("t1"), std::nullopt}));
    c.set(host_api::matrixGridProvider, grid);
    registry = c.read(host_api::trackStateRegistryProvider);
    registry->tracks.set({{"t0", {0, "Drums", 0}}, {"t1", {1, "Keys", 0}}});
    auto& keys = registry->trackStateFor("t1");
    keys.info.set(host_api::TrackInfo{1, "Keys", 0});
    // Device 3, channel 2, destination 5, counted from zero. The expected SetTrackInput texts
    // start from this: choosing "Original" keeps device 3 and channel 2 and drops the 5.
    keys.input.set(host_api::ProtoValue(midiInput(3, 2, 5)));
    keys.volume.set(-6.0);
    keys.pan.set(0.5);
    // The instrument stands last on purpose: its index 2 shows that the instrument button looks
    // for the first instrument and does not simply open the first FX.
    keys.normalFxChain.set(host_api::ProtoValue(chainOf({{"ReaEQ", false}, {"ReaComp", false}, {"Piano", true}})));
  }
  // A test that stops at a failed ASSERT can leave its dialog open. Closing it here keeps it out
  // of openDialogs() in the next test, which expects exactly one.
  void TearDown() override {
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    settle();
  }
  // The index must be a column of the grid, as the lookup is dereferenced unchecked. The default
  // height of 400 is in the full band, where the input controls exist. The caller owns the cell
  // and lets it go before the fixture's environment and container are destroyed.
  std::unique_ptr<ColumnTrackPanel> showColumn(std::int64_t index, int height = 400) {
    auto cell = std::make_unique<ColumnTrackPanel>(*env, rig.container(), *host_api::columnAt(*grid, index));
    cell->resize(140, height);
    cell->show();
    settle();
    return cell;
  }
  // The cast is unchecked and relies on forTests() supplying a manual clock. On that clock time
  // moves only when a test advances it, so tap timing does not depend on the machine's speed.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  milliseconds interval() const { return milliseconds(QApplication::doubleClickInterval()); }

  // Declared before the rig, so it is built first and destroyed after it.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  std::shared_ptr<host_api::MatrixGrid> grid;
  std::shared_ptr<host_api::TrackStateRegistry> registry;
};

TEST_P(TrackPanels, EachControlOfATrackPanelSendsItsTrackCommand) {
  auto cell = showColumn(1);
  TrackPanel* panel = cell->panel();
  ASSERT_NE(panel, nullptr);
  // The cases below dereference controls such as the input picker and the channel filter, which
  // are null in the lower bands. A wrong band must therefore stop the test here.
  ASSERT_EQ(panel->band(), TrackPanelBand::full);
  EXPECT_EQ(panel->header()->labelText(), "Keys");

  // Built as a message and not as text, because the decibels are computed: the start is the -6.0
  // from SetUp(), moved by the 50 pixels of wheelDown().
  generated::SetTrackVolumeRequest volume;
  volume.mutable_trackaddress()->set_matrixid(9);
  volume.mutable_trackaddress()->set_trackid("t1");
  volume.set_db(ui_kit::faderPositionToDb(ui_kit::faderWheelPosition(-6.0, 50)));

  struct Case {
    const char* control;
    std::function<void()> gesture;
    std::string sent;
  };
  // In both channel lists entry 0 means no channel and entry n means channel n - 1, so entry 4 of
  // the filter sends channel 3 and entry 16 of the map sends destination 15. Picking a filter
  // channel also sets the destination to 0. Emitting activated() leaves the list's own current
  // index alone. No case's command changes the shown input, so the cases do not build on each
  // other.
  const std::vector<Case> cases = {
      {"volume", [&] { wheelDown(panel->fader()); }, commandText(volume)},
      // The knob's reset gesture: the centre.
      {"pan", [&] { doubleClick(panel->panKnob(), panel->panKnob()->rect().center()); },
       commandText("SetTrackPan", track("pan: 0"))},
      {"mute", [&] { click(panel->muteButton()); }, triggerTrack("TRIGGER_TRACK_ACTION_TOGGLE_MUTE")},
      {"solo", [&] { click(panel->soloButton()); }, triggerTrack("TRIGGER_TRACK_ACTION_TOGGLE_SOLO")},
      {"arm", [&] { click(panel->armButton()); }, triggerTrack("TRIGGER_TRACK_ACTION_TOGGLE_ARM")},
      {"fx", [&] { click(panel->fxButton()); }, triggerTrack("TRIGGER_TRACK_ACTION_SHOW_FX")},
      {"routing", [&] { click(panel->routingButton()); }, triggerTrack("TRIGGER_TRACK_ACTION_SHOW_ROUTING")},
      // The third FX is the chain's first instrument.
      {"instrument", [&] { click(panel->instrumentButton()); }, commandText("OpenTrackFx", track("fxIndex: 2"))},
      {"input monitoring",
       [&] { panel->inputMonitoring()->optionButton(ui_kit::TrackInputMonitoring::automatic)->click(); },
       commandText("SetTrackInputMonitoring", track("inputMonitoring: TRACK_INPUT_MONITORING_AUTO"))},
      // "All" drops the destination too; the device stays.
      {"channel filter All", [&] { Q_EMIT panel->midiChannelFilter()->activated(0); },
       setInput("midi { device: 3 }")},
      {"channel filter 4", [&] { Q_EMIT panel->midiChannelFilter()->activated(4); },
       setInput("midi { device: 3 channel: 3 destinationChannel: 0 }")},
      {"map Original", [&] { Q_EMIT panel->mapToMidiChannel()->activated(0); },
       setInput("midi { device: 3 channel: 2 }")},
      {"map 16", [&] { Q_EMIT panel->mapToMidiChannel()->activated(16); },
       setInput("midi { device: 3 channel: 2 destinationChannel: 15 }")},
      {"input picker",
       [&] {
         // The ASSERTs in here leave only this lambda. The loop then still checks for a command,
         // and the missing one is reported under the name "input picker".
         auto* picker = dynamic_cast<TrackInputPickerButton*>(panel->inputPicker());
         ASSERT_NE(picker, nullptr);
         picker->openDialog();
         ASSERT_NE(picker->dialog(), nullptr);
         auto* tabs = picker->dialog()->findChild<QTabWidget*>("trackInputTabs");
         ASSERT_NE(tabs, nullptr);
         // Brings the stereo page to the front before keys are typed into its search field.
         tabs->setCurrentIndex(2);
         auto* stereo = dynamic_cast<AudioInputList*>(tabs->findChild<QWidget*>("stereoInputList"));
         ASSERT_NE(stereo, nullptr);
         // Typed in capitals to find an entry by part of its name. The 3 in the name counts from
         // one, the command from zero, hence loopbackStereo: 2.
         QTest::keyClicks(stereo->list()->searchField(), "LOOPBACK 3/");
         QTest::keyClick(stereo->list()->searchField(), Qt::Key_Return);
       },
       setInput("loopbackStereo: 2")},
  };
  // The commands are taken after each gesture, so one that sends nothing, or the wrong thing,
  // fails under its own name and not in a later case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    c.gesture();
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
  // No command waits for its answer: the panel still shows the host's values.
  EXPECT_EQ(panel->midiChannelFilter()->currentIndex(), 3);
  // The mute command has been sent, yet the button stays off: it follows the track's state, which
  // nothing has changed, and not the click.
  EXPECT_FALSE(panel->muteButton()->isOn());

  // A tap on the panel or its header selects the track; a double tap on the header renames it.
  click(panel, QPoint(2, panel->height() - 2));
  // Checked without moving the clock, since a tap on the panel's own surface selects at once. The
  // header needs the clock, as shown below.
  EXPECT_EQ(rig.container().read(host_api::cellSelectionProvider),
            host_api::MatrixSelection{host_api::TrackSelection{"t1"}});
  // The tap above has already selected the track. Without this other selection in between, the
  // check after the header's tap would pass even if that tap did nothing.
  rig.container().set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::CellSelection{}});
  click(panel->header());
  // The header also takes double taps, so its single tap is checked after a whole double-click
  // interval has gone by on the manual clock.
  clock().advance(interval());
  EXPECT_EQ(rig.container().read(host_api::cellSelectionProvider),
            host_api::MatrixSelection{host_api::TrackSelection{"t1"}});
  settle();
  EXPECT_TRUE(panel->data().extras->selected);
  doubleClick(panel->header(), panel->header()->rect().center());
  // Twice the interval, so that nothing the header may hold back for a further tap is still
  // pending. The dialog itself is then awaited in real time, for up to two seconds.
  clock().advance(interval() * 2);
  waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }, std::chrono::seconds(2));
  const auto dialogs = openDialogs<ui_kit::TextEntryDialog>();
  // An ASSERT, because back() on an empty vector is undefined.
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs.back()->windowTitle(), "Rename track");
  dialogs.back()->field()->setText("Rhodes");
  QTest::keyClick(dialogs.back()->field(), Qt::Key_Return);
  pumpFor(milliseconds(50));
  // ElementsAre with one text accepts one command and no more, so the double tap and the typing
  // may send nothing besides the new name.
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(commandText("SetTrackName", track(R"(name: "Rhodes")"))));
}

TEST_P(TrackPanels, EachControlOfTheMasterPanelSendsItsMatrixCommandAndOpeningOneFxSendsNothing) {
  // Set before the cell is built, so the panel starts with them. The -3.0 is also the start for
  // the expected volume below.
  rig.container().set(host_api::matrixMasterVolumeProvider, -3.0);
  rig.container().set(host_api::matrixPanProvider, -0.5);
  matrix::MasterOutputCell cell(*env, rig.container(), trackPanelFactory());
  cell.resize(140, 400);
  cell.show();
  settle();
  // The cell gets its panel from the factory passed in and hands it out as a more general type.
  // The cast proves that the factory made a TrackPanel.
  auto* panel = dynamic_cast<TrackPanel*>(cell.panel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isMaster());
  EXPECT_EQ(panel->header()->labelText(), "Master");
  // These must not exist at all. That is stricter than hidden: a track panel without an instrument
  // does have the instrument button, only not visible.
  for (QWidget* absent : std::vector<QWidget*>{panel->inputLabel(), panel->inputPicker(), panel->inputMonitoring(),
                                               panel->latencyBadge(), panel->armButton(), panel->soloButton(),
                                               panel->instrumentButton()})
    EXPECT_EQ(absent, nullptr);
  ASSERT_NE(panel->outputLabel(), nullptr);

  // The master volume is a volume of the matrix, told apart by its kind, and its request has no
  // track address.
  generated::SetMatrixVolumeRequest volume;
  volume.set_matrixid(9);
  volume.set_kind(generated::MATRIX_VOLUME_KIND_MASTER);
  volume.set_db(ui_kit::faderPositionToDb(ui_kit::faderWheelPosition(-3.0, 50)));
  const auto matrixCommand = [](const char* action) {
    return commandText("TriggerMatrix", std::string("matrixId: 9 action: ") + action);
  };
  struct Case {
    const char* control;
    std::function<void()> gesture;
    std::string sent;
  };
  // The same gestures as on a track panel, but the commands address the matrix alone. The pan
  // starts at -0.5, so going back to the centre is a real change.
  const std::vector<Case> cases = {
      {"volume", [&] { wheelDown(panel->fader()); }, commandText(volume)},
      {"pan", [&] { doubleClick(panel->panKnob(), panel->panKnob()->rect().center()); },
       commandText("SetMatrixPan", "matrixId: 9 pan: 0")},
      {"mute", [&] { click(panel->muteButton()); }, matrixCommand("TRIGGER_MATRIX_ACTION_TOGGLE_MUTE")},
      {"fx", [&] { click(panel->fxButton()); }, matrixCommand("TRIGGER_MATRIX_ACTION_SHOW_MASTER_FX")},
      {"routing", [&] { click(panel->routingButton()); }, matrixCommand("TRIGGER_MATRIX_ACTION_SHOW_MASTER_ROUTING")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    c.gesture();
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
  // Called on the data directly, since the master panel has no instrument button to click. That
  // nothing is sent is checked by the takeCommands(0) below, which covers the taps as well.
  panel->data().openFx(0);
  // A tap on the master panel selects nothing.
  const auto before = rig.container().read(host_api::cellSelectionProvider);
  click(panel, QPoint(2, panel->height() - 2));
  click(panel->header());
  // Lets the header's double-click interval run out first. A selection made late by the tap would
  // otherwise slip past the comparison.
  clock().advance(interval());
  EXPECT_EQ(rig.container().read(host_api::cellSelectionProvider), before);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());

  // The holders reach the panel in place.
  const int builds = panel->bodyBuildCount();
  // Both the pointer and the build count are compared later: a rebuilt fader could by chance get
  // the old address, and the count would still show the rebuild.
  auto* fader = panel->fader();
  rig.container().set(host_api::matrixMuteProvider, true);
  rig.container().set(host_api::matrixPeaksProvider, std::vector<double>{-3, -4});
  pumpFor(milliseconds(5));
  EXPECT_TRUE(panel->muteButton()->isOn());
  EXPECT_EQ(panel->data().peaks, (std::vector<double>{-3, -4}));
  EXPECT_EQ(panel->fader(), fader);
  EXPECT_EQ(panel->bodyBuildCount(), builds);
}

// Adds the transport to the names of the tests, so a failure shows which of the two it belongs to.
INSTANTIATE_TEST_SUITE_P(Transports, TrackPanels, ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

// --- Without a host ------------------------------------------------------------------------------

class TrackPanelView : public ::testing::Test {
 protected:
  // Declared before the container, so it outlives it. Panels made in a test body are gone before
  // either.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
};

// Names the parts in a fixed order, that of the calls below and not of the layout, so the expected
// lists must follow it. The instrument and routing buttons and the map list are left out.
std::vector<std::string> shownParts(const TrackPanel& panel) {
  std::vector<std::string> parts;
  const auto add = [&](const QWidget* part, const char* name) {
    // A part may be missing in two ways, not built (null) or built and hidden, and both count as
    // not shown. isHidden() looks at the part's own flag, so the result does not depend on its
    // parents being on screen.
    if (part && !part->isHidden()) parts.push_back(name);
  };
  add(panel.inputLabel(), "Input");
  add(panel.inputPicker(), "picker");
  add(panel.midiChannelFilter(), "channels");
  add(panel.inputMonitoring(), "monitoring");
  add(panel.outputLabel(), "Output");
  add(panel.latencyBadge(), "latency");
  add(panel.panKnob(), "pan");
  add(panel.fxButton(), "fx");
  add(panel.armButton(), "arm");
  add(panel.muteButton(), "mute");
  add(panel.soloButton(), "solo");
  // The two kinds of fader are told apart by the number field, which the compact one has.
  if (panel.fader()) parts.push_back(panel.fader()->numberField() ? "compact fader" : "vertical fader");
  return parts;
}

// The bands begin at 220, 250 and 300 pixels times the size factor, the limit itself belonging to
// the upper band. At factor 1, 219 is still compact and 220 is not.
TEST_F(TrackPanelView, ItsRowsFollowTheHeightThresholds) {
  // Compact and beside list the same controls and differ in the fader alone, so a mix-up of those
  // two bands shows in the last entry.
  const std::vector<std::string> compact = {"monitoring", "latency", "pan", "arm", "mute", "solo", "compact fader"};
  const std::vector<std::string> beside = {"monitoring", "latency", "pan", "arm", "mute", "solo", "vertical fader"};
  const std::vector<std::string> withFx = {"monitoring", "latency", "pan",  "fx",
                                           "arm",        "mute",    "solo", "vertical fader"};
  const std::vector<std::string> full = {"Input", "picker", "channels", "monitoring", "Output", "latency",
                                         "pan",   "fx",     "arm",      "mute",       "solo",   "vertical fader"};
  struct Case {
    double scale;
    int height;
    TrackPanelBand band;
    std::vector<std::string> parts;
  };
  // The pairs sit on both sides of each limit. The last three show the scaling: at factor 2 the
  // full band begins at 300 x 2 = 600, so 599 falls just short; at factor 0.5 it begins at 150.
  const std::vector<Case> cases = {
      {1.0, 160, TrackPanelBand::compact, compact},   {1.0, 219, TrackPanelBand::compact, compact},
      {1.0, 220, TrackPanelBand::buttonsBeside, beside}, {1.0, 249, TrackPanelBand::buttonsBeside, beside},
      {1.0, 250, TrackPanelBand::withFx, withFx},     {1.0, 299, TrackPanelBand::withFx, withFx},
      {1.0, 300, TrackPanelBand::full, full},         {1.0, 600, TrackPanelBand::full, full},
      {2.0, 599, TrackPanelBand::withFx, withFx},     {2.0, 600, TrackPanelBand::full, full},
      {0.5, 150, TrackPanelBand::full, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " x " + std::to_string(c.height));
    // The settings are copied, changed and set back as a whole. The environment is shared by the
    // cases, so each sets its own factor before it builds its panel.
    auto settings = env->uiSettings();
    settings.globalSizeFactor = c.scale;
    env->settings.set(settings);
    TrackPanel panel(*env, &container, sampleTrackData(midiInput(std::nullopt, 0, std::nullopt)));
    panel.resize(140, c.height);
    panel.show();
    settle();
    EXPECT_EQ(panel.band(), c.band);
    EXPECT_EQ(shownParts(panel), c.parts);
  }
}

TEST_F(TrackPanelView, ItBuildsItsBodyAgainOnlyWhenAThresholdIsCrossedOrTheInputKindChanges) {
  TrackPanel panel(*env, &container, sampleTrackData(midiInput(1, 0, 0)));
  panel.resize(140, 320);
  panel.show();
  settle();
  // Counted after settle(), so the builds that belong to the first showing are not taken for later
  // ones.
  const int builds = panel.bodyBuildCount();
  auto* fader = panel.fader();
  // The three heights stay within the full band. Resizing a shown widget delivers its resize event
  // at once, so the count can be read without settle().
  for (int h : {340, 400, 300}) panel.resize(140, h);
  EXPECT_EQ(panel.bodyBuildCount(), builds);

  // New values from the host change the same views.
  auto data = sampleTrackData(midiInput(1, 9, std::nullopt));
  data.volume = -20;
  data.mute = true;
  data.extras->solo = true;
  data.extras->arm = true;
  data.extras->inputMonitoring = generated::TRACK_INPUT_MONITORING_ON;
  data.extras->latency = 0.2;
  // The whole data goes in by setData(), the meter's levels by setPeaks(); neither may build the
  // body again.
  panel.setData(data);
  panel.setPeaks({-1, -2});
  EXPECT_EQ(panel.bodyBuildCount(), builds);
  EXPECT_EQ(panel.fader(), fader);
  EXPECT_TRUE(panel.muteButton()->isOn());
  EXPECT_TRUE(panel.soloButton()->isOn());
  EXPECT_TRUE(panel.armButton()->isOn());
  // Entry 0 is "All", so channel 9, counted from zero, is entry 10. The unset destination is entry
  // 0, "Original", in the other list.
  EXPECT_EQ(panel.midiChannelFilter()->currentIndex(), 10);
  EXPECT_EQ(panel.mapToMidiChannel()->currentIndex(), 0);
  EXPECT_EQ(panel.inputMonitoring()->value(), ui_kit::TrackInputMonitoring::on);
  EXPECT_EQ(panel.latencyBadge()->level(), ui_kit::LatencyLevel::critical);
  EXPECT_EQ(panel.muteButton()->fillColor(), QColor(183, 28, 28));
  EXPECT_EQ(panel.soloButton()->fillColor(), QColor(175, 180, 43));

  // An audio input has no MIDI channels; a lower panel no input picker, but still the monitoring.
  panel.setData(sampleTrackData(stereoInput(2)));
  // From MIDI to audio the channel row has to go, which changes the set of controls and so costs
  // exactly one build. Pointers taken from the panel before this are out of date; the checks below
  // ask for the parts again.
  EXPECT_EQ(panel.bodyBuildCount(), builds + 1);
  EXPECT_EQ(panel.midiChannelFilter(), nullptr);
  EXPECT_NE(panel.inputPicker(), nullptr);
  EXPECT_EQ(panel.header()->shownIcon(), ui_kit::Icon::audioInputStereo);
  // Just under the limit of the full band, and far above that of the band below: at a factor of
  // 0.9 the limit is 270 and the panel becomes 269 high. Should the product be cut down to a whole
  // number, the height is still below the limit.
  panel.resize(140, static_cast<int>(300 * env->sizeFactor()) - 1);
  EXPECT_EQ(panel.bodyBuildCount(), builds + 2);
  EXPECT_EQ(panel.inputPicker(), nullptr);
  EXPECT_EQ(panel.inputLabel(), nullptr);
  ASSERT_NE(panel.inputMonitoring(), nullptr);
  // A body built while the panel is shown shows too.
  settle();
  // Qt keeps a child added to an already visible parent hidden until it is shown, so a rebuilt
  // body could exist and yet not be seen. isVisible() also needs the parents to be visible, which
  // isHidden() would not tell.
  EXPECT_TRUE(panel.inputMonitoring()->isVisible());
  EXPECT_TRUE(panel.fader()->isVisible());
}

// An empty chain makes the button light and quiet, any of the other chains makes it bold; the
// instrument button appears only for a chain with an instrument.
TEST_F(TrackPanelView, TheFxRowShowsTheChainsState) {
  struct Case {
    const char* chain;
    generated::FxChain fxs;
    bool instrument;
    int weight;
    bool quiet;
  };
  const std::vector<Case> cases = {
      {"empty", {}, false, 400, true},
      {"effects", chainOf({{"ReaEQ", false}}), false, 700, false},
      {"instrument", chainOf({{"ReaEQ", false}, {"Synth", true}}), true, 700, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chain);
    auto data = sampleTrackData(std::nullopt);
    data.extras->fxChain = host_api::ProtoValue(c.fxs);
    TrackPanel panel(*env, &container, data);
    // High enough for the FX row and too low for the input row, so the band under test is withFx.
    panel.resize(140, 260);
    panel.show();
    settle();
    ASSERT_NE(panel.fxButton(), nullptr);
    EXPECT_EQ(panel.instrumentButton()->isVisible(), c.instrument);
    EXPECT_EQ(panel.fxButton()->textWeight(), c.weight);
    EXPECT_EQ(panel.fxButton()->isQuiet(), c.quiet);
    // One comparison checks both directions: the quiet button has the theme's disabled colour, and
    // one with effects must not have it.
    EXPECT_EQ(panel.fxButton()->contentColor() == env->currentTheme().disabled, c.quiet);
    EXPECT_EQ(panel.header()->shownIcon(), std::nullopt);
  }
}

TEST_F(TrackPanelView, FrameAndHeaderTakeTheSelectionAndHoverTintAndEveryPartHasItsHelp) {
  TrackPanel panel(*env, &container, sampleTrackData(midiInput(1, 0, 0)));
  panel.resize(140, 320);
  panel.show();
  settle();
  const auto& settings = env->uiSettings();
  const QColor surface = ui_kit::surfaceColorForLevel(settings, env->currentTheme(), 0);
  EXPECT_EQ(panel.frameColor(), surface);
  auto data = panel.data();
  data.extras->selected = true;
  panel.setData(data);
  // The frame passes false for the tint's second argument and starts from the plain surface. The
  // header, hovered further down, passes true and starts from the track's colour.
  EXPECT_EQ(panel.frameColor(), ui_kit::selectionTintedColor(settings, false, surface,
                                                             ui_kit::SelectionStatus::selected, 0.2));
  // Keeps the check above from meaning nothing: it would also pass if the selection's tint left
  // the surface as it was.
  EXPECT_NE(panel.frameColor(), surface);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  // Sent by hand, so the test does not depend on where the real pointer is.
  QApplication::sendEvent(&panel, &enter);
  EXPECT_TRUE(panel.isHovered());
  // The colour is the one sampleTrackData() gives the track. It is adapted to the colour intensity
  // and the theme first, and only then tinted for the selection.
  EXPECT_EQ(panel.headerColor(),
            ui_kit::selectionTintedColor(settings, true,
                                         matrix::cellTintColor(QColor(30, 120, 200), settings.colorIntensity,
                                                               env->currentTheme().isDark()),
                                         ui_kit::SelectionStatus::selected, 0.2));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&panel, &leave);
  EXPECT_FALSE(panel.isHovered());

  // A part that is null or has no help gives an empty pair, so it fails its comparison by name and
  // does not crash the test. The const_cast is there because HelpHover::of() is given a non-const
  // widget.
  const auto help = [](const QWidget* w) -> std::pair<QString, QString> {
    const auto* hover = w ? ui_kit::HelpHover::of(const_cast<QWidget*>(w)) : nullptr;
    if (!hover) return {};
    const auto& item = hover->item();
    return {item.title.value_or(QString()), item.key ? item.key->path : QString()};
  };
  using Help = std::pair<QString, QString>;
  // The panel itself has a title but no key, so its path is expected to be empty; the parts have
  // both.
  const std::vector<std::pair<const QWidget*, Help>> expected = {
      {&panel, {"Track panel", ""}},
      {panel.header(), {"Track label", "track-panel/label"}},
      {panel.header()->indicator(), {"Track input type indicator", "track-panel/input-type-indicator"}},
      {panel.inputPicker(), {"Track input", "track-panel/input"}},
      {panel.midiChannelFilter(), {"MIDI channel filter", "track-panel/midi-channel-filter"}},
      {panel.mapToMidiChannel(), {"Map to MIDI channel", "track-panel/map-to-midi-channel"}},
      {panel.panKnob(), {"Pan", "track-panel/pan"}},
      {panel.instrumentButton(), {"Instrument FX", "track-panel/instrument-fx"}},
      {panel.fxButton(), {"FX chain", "track-panel/fx-chain"}},
      {panel.routingButton(), {"Track routing", "track-panel/routing"}},
      {panel.armButton(), {"Arm track", "track-panel/arm"}},
      {panel.muteButton(), {"Mute track", "track-panel/mute"}},
      {panel.soloButton(), {"Solo track", "track-panel/solo"}},
      {panel.fader(), {"Track volume", "track-panel/volume"}},
  };
  for (const auto& [widget, item] : expected) {
    SCOPED_TRACE(item.first.toStdString());
    EXPECT_EQ(help(widget), item);
  }
  for (const QWidget* keyed : {static_cast<const QWidget*>(panel.header()), static_cast<const QWidget*>(panel.fader())})
    EXPECT_EQ(ui_kit::HelpHover::of(const_cast<QWidget*>(keyed))->item().levelOrDefault(), 3);
}

TEST_F(TrackPanelView, TheMidiChannelFieldsLookLikeTheKitsDropDownFields) {
  auto settings = env->uiSettings();
  // Set before the panel is built. The sizes expected below are for this factor: an entry 30 high
  // becomes 60. The panel's height of 700 is above 300 x 2, so the channel lists exist.
  settings.globalSizeFactor = 2;
  env->settings.set(settings);
  TrackPanel panel(*env, &container, sampleTrackData(midiInput(1, 2, std::nullopt)));
  panel.resize(140, 700);
  panel.show();
  settle();
  auto* filter = panel.midiChannelFilter();
  ASSERT_NE(filter, nullptr);
  // Half of a narrow panel: the bare channel number; the menu's entries 30 x scale high.
  EXPECT_EQ(filter->shownLabel(), "3");
  EXPECT_EQ(panel.mapToMidiChannel()->shownLabel(), "Original");
  // Given enough width, the same entry shows its long label. The channel is set as 2, counted from
  // zero, and shown as 3.
  filter->resize(400, 48);
  EXPECT_EQ(filter->shownLabel(), "Channel 3");
  QStyleOptionViewItem option;
  EXPECT_EQ(filter->view()->itemDelegate()->sizeHint(option, filter->model()->index(1, 0)).height(), 60);
  const auto look = ui_kit::dropDownLook(*env);
  EXPECT_EQ(look.fill, ui_kit::surfaceColorForLevel(env->uiSettings(), env->currentTheme(), 8));
  EXPECT_DOUBLE_EQ(look.cornerRadius, 30);
  EXPECT_DOUBLE_EQ(look.arrowSize, 48);
  EXPECT_EQ(panel.findChild<QWidget*>("midiChannelRow")->height(), 48);
}

// Checks the free functions behind the panel without any widget, so a failure here points to the
// rule and not to its display.
TEST(TrackPanelRules, InputIconsMidiChannelChoicesAndTheFirstInstrument) {
  struct IconCase {
    const char* input;
    std::optional<generated::TrackInput> value;
    std::optional<ui_kit::Icon> icon;
  };
  generated::TrackInput mono, loopMono, loopStereo;
  // 0 is a real choice here: setting it selects the mono kind, so the icon must appear although
  // the value is zero.
  mono.set_mono(0);
  loopMono.set_loopbackmono(1);
  loopStereo.set_loopbackstereo(0);
  const std::vector<IconCase> icons = {
      {"none", std::nullopt, std::nullopt},
      {"nothing set", generated::TrackInput{}, std::nullopt},
      {"mono", mono, ui_kit::Icon::audioInputMono},
      {"loopback mono", loopMono, ui_kit::Icon::audioInputMono},
      {"stereo", stereoInput(0), ui_kit::Icon::audioInputStereo},
      {"loopback stereo", loopStereo, ui_kit::Icon::audioInputStereo},
      {"midi", midiInput(std::nullopt, std::nullopt, std::nullopt), ui_kit::Icon::midiPort},
  };
  for (const auto& c : icons) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(inputTypeIcon(c.value), c.icon);
  }

  // Compares as text because the text shows which fields are set: a channel of 0 is printed and an
  // absent one is not.
  const auto text = [](const generated::TrackInput& input) { return input.ShortDebugString(); };
  struct ChannelCase {
    const char* choice;
    generated::TrackInput result;
    std::string expected;
  };
  // Device, channel and destination all differ from one another and from 0, so a field that is
  // kept, dropped or reset can be recognised in the result.
  const auto current = midiInput(4, 1, 6);
  // A filter channel sets the destination to 0 and "All" removes both; the map changes the
  // destination alone. The device is kept either way. Starting from no input or an audio input,
  // the result is a new MIDI input with just the chosen fields.
  const std::vector<ChannelCase> channels = {
      {"filter All", withMidiChannelFilter(current, std::nullopt), "midi { device: 4 }"},
      {"filter channel 1", withMidiChannelFilter(current, 0), "midi { device: 4 channel: 0 destinationChannel: 0 }"},
      {"filter from no input", withMidiChannelFilter(std::nullopt, 5), "midi { channel: 5 destinationChannel: 0 }"},
      {"map Original", withMidiDestination(current, std::nullopt), "midi { device: 4 channel: 1 }"},
      {"map channel 1", withMidiDestination(current, 0), "midi { device: 4 channel: 1 destinationChannel: 0 }"},
      {"map from all inputs", withMidiDestination(midiInput(std::nullopt, std::nullopt, std::nullopt), 2),
       "midi { destinationChannel: 2 }"},
      {"map from audio", withMidiDestination(stereoInput(0), 3), "midi { destinationChannel: 3 }"},
  };
  for (const auto& c : channels) {
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(text(c.result), c.expected);
  }

  EXPECT_EQ(firstInstrumentFx({}), std::nullopt);
  // There are two instruments, at 2 and 3, so the result shows that the search stops at the first
  // one.
  EXPECT_EQ(firstInstrumentFx(chainOf({{"A", false}, {"B", false}, {"C", true}, {"D", true}})), 2);
  // The height is not rounded before it is compared: 219.99 is still below 220.
  EXPECT_EQ(trackPanelBand(219.99, 1), TrackPanelBand::compact);
}

// --- The column's cell ---------------------------------------------------------------------------

class ColumnCell : public TrackPanelView {
 protected:
  // Column 0 plays on "t0", column 1 has no track. The registry starts without track information,
  // so a test sees a panel whose track is not yet described.
  void SetUp() override {
    grid = host_api::deriveMatrixGrid(matrixOfTracks({std::string("t0"), std::nullopt}));
    container.set(host_api::matrixGridProvider, grid);
    registry = container.read(host_api::trackStateRegistryProvider);
  }
  std::shared_ptr<host_api::MatrixGrid> grid;
  std::shared_ptr<host_api::TrackStateRegistry> registry;
};

// The values are set after the panel exists and are read back without settle(), so the panel has
// to take each one over at once and without a new body.
TEST_F(ColumnCell, FollowsTheTracksLiveStateInPlaceAndTheMetersAlone) {
  ColumnTrackPanel cell(*env, container, *host_api::columnAt(*grid, 0));
  cell.resize(140, 320);
  cell.show();
  settle();
  TrackPanel* panel = cell.panel();
  ASSERT_NE(panel, nullptr);
  // The name arrives with the track's basic information.
  EXPECT_EQ(panel->header()->labelText(), "");
  auto& state = registry->trackStateFor("t0");
  // With an empty name the header falls back to the track's number, which counts from one: index 4
  // gives "<Track 5>".
  state.info.set(host_api::TrackInfo{4, "", 0});
  EXPECT_EQ(panel->header()->labelText(), "<Track 5>");
  const int builds = panel->bodyBuildCount();
  state.volume.set(-12.0);
  state.pan.set(-1.0);
  state.mute.set(true);
  state.solo.set(true);
  state.armed.set(true);
  // The top byte is the alpha; the other three are the 0x33, 0x66 and 0x99 checked below.
  state.color.set(model::Argb{0xFF336699});
  state.inputMonitoring.set(generated::TRACK_INPUT_MONITORING_AUTO);
  state.normalFxChain.set(host_api::ProtoValue(chainOf({{"Synth", true}})));
  state.peaks.set({-6.0, -9.0});
  // The latency badge follows this value: 0.05 is noticeable, while the 0.2 in the test further up
  // is critical.
  state.playLookahead.set(0.05);
  EXPECT_EQ(panel->bodyBuildCount(), builds);
  EXPECT_EQ(panel->data().volume, -12.0);
  EXPECT_EQ(panel->data().pan, -1.0);
  EXPECT_TRUE(panel->muteButton()->isOn());
  EXPECT_TRUE(panel->soloButton()->isOn());
  EXPECT_TRUE(panel->armButton()->isOn());
  EXPECT_EQ(panel->data().color, QColor(0x33, 0x66, 0x99));
  EXPECT_EQ(panel->inputMonitoring()->value(), ui_kit::TrackInputMonitoring::automatic);
  EXPECT_TRUE(panel->instrumentButton()->isVisible());
  EXPECT_EQ(panel->data().peaks, (std::vector<double>{-6.0, -9.0}));
  EXPECT_EQ(panel->latencyBadge()->level(), ui_kit::LatencyLevel::noticeable);

  // Selecting the track tints the panel; another track's selection does not.
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::TrackSelection{"t0"}});
  EXPECT_TRUE(panel->data().extras->selected);
  container.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::TrackSelection{"t9"}});
  EXPECT_FALSE(panel->data().extras->selected);
}

// Which widgets a frame painted, and where in the fader.
class PaintLog : public QObject {
 public:
  // Installed on the application, it sees the paint events of the other widgets too, so a repaint
  // outside the fader is also counted.
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted.push_back(target);
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    // Returning false lets the event go on to its widget. Returning true would swallow the
    // painting that is being measured.
    return false;
  }
  // Filled together: the same index in both lists belongs to the same paint event.
  std::vector<QObject*> painted;
  std::vector<QRegion> regions;
};

TEST_F(ColumnCell, ANewPeakRepaintsOnlyTheChangedPartOfTheMeter) {
  ColumnTrackPanel cell(*env, container, *host_api::columnAt(*grid, 0));
  cell.resize(140, 320);
  cell.show();
  auto& state = registry->trackStateFor("t0");
  state.peaks.set({-20.0, -20.0});
  // Lets the first showing and the first levels be painted before the log starts, or those paints
  // would be counted too.
  pumpFor(milliseconds(20));
  auto* fader = cell.panel()->fader();
  ASSERT_NE(fader, nullptr);
  PaintLog log;
  qApp->installEventFilter(&log);
  // Only the first bar moves, from -20 to -6; the second gets its old level again and must not be
  // repainted.
  state.peaks.set({-6.0, -20.0});
  pumpFor(milliseconds(20));
  // Taken off before the checks, so the log holds what the one change caused and nothing later.
  qApp->removeEventFilter(&log);
  ASSERT_EQ(log.painted.size(), 1u);
  EXPECT_EQ(log.painted[0], fader);
  // The first bar between its old and its new level, not the second.
  const QRect region = log.regions[0].boundingRect();
  const QRectF gauge = fader->gaugeRect();
  // The rest of the checks narrow this down. A level p lies at bottom - p x height, as y grows
  // downwards, so the new -6 limits the region's top and the old -20 its bottom. The right edge
  // may not pass the gauge's centre, where the second bar begins. The extra pixel or two allows
  // for rounding.
  EXPECT_TRUE(fader->meterRect().toAlignedRect().contains(region));
  EXPECT_LE(region.right(), std::ceil(gauge.center().x()) + 1);
  EXPECT_GE(region.top(), std::floor(gauge.bottom() - ui_kit::dbToFaderPosition(-6.0) * gauge.height()) - 2);
  EXPECT_LE(region.bottom(), std::ceil(gauge.bottom() - ui_kit::dbToFaderPosition(-20.0) * gauge.height()) + 2);
}

TEST_F(ColumnCell, AColumnWithoutTrackShowsOnlyTheNoteUntilItGetsOne) {
  ColumnTrackPanel cell(*env, container, *host_api::columnAt(*grid, 1));
  cell.resize(140, 320);
  cell.show();
  settle();
  EXPECT_EQ(cell.panel(), nullptr);
  ASSERT_NE(cell.noTrackText(), nullptr);
  EXPECT_EQ(cell.noTrackText()->text(), "Please define a playback track in the column settings!");
  EXPECT_TRUE(cell.noTrackText()->alignment() & Qt::AlignHCenter);
  // The function behind the cell gives nothing for such a column, and the cell shows the note in
  // its place.
  EXPECT_EQ(trackPanelForColumn(*env, container, *host_api::columnAt(*grid, 1), &cell), std::nullopt);

  auto& column = *host_api::columnAt(*grid, 1);
  // A copy of the settings is changed and set back as a whole, which is what tells the cell.
  // Changing the copy alone has no effect, as the same copy is used again below to remove the
  // track.
  auto settings = column.settings.value();
  settings.clipPlaySettings.track = "t7";
  column.settings.set(settings);
  ASSERT_NE(cell.panel(), nullptr);
  EXPECT_EQ(cell.noTrackText(), nullptr);
  // Nothing has prepared a state for "t7"; asking the registry for it is enough, and the new panel
  // follows it. The panel is fetched from the cell each time, since it comes and goes with the
  // track.
  registry->trackStateFor("t7").mute.set(true);
  EXPECT_TRUE(cell.panel()->muteButton()->isOn());
  settings.clipPlaySettings.track.reset();
  column.settings.set(settings);
  EXPECT_EQ(cell.panel(), nullptr);
  EXPECT_NE(cell.noTrackText(), nullptr);
}

TEST_F(ColumnCell, TheHeaderDragsItsColumnInTheTrackRow) {
  ColumnTrackPanel cell(*env, container, *host_api::columnAt(*grid, 0));
  cell.resize(140, 320);
  // The test takes ownership of the payload, as no drag is started that would take it over.
  std::unique_ptr<QMimeData> payload(cell.panel()->header()->dragPayload());
  // The payload holds the column's index in the grid, which is 0 for this cell.
  EXPECT_EQ(matrix::columnEntryFromMimeData(payload.get()), 0);
  EXPECT_EQ(cell.panel()->header()->cursor().shape(), Qt::OpenHandCursor);
}

// Grabs for the eye: a track panel in each band and the master panel, light and dark.
TEST_F(ColumnCell, Screenshots) {
  auto& state = registry->trackStateFor("t0");
  state.info.set(host_api::TrackInfo{0, "Electric piano", 0});
  state.color.set(model::Argb{0xFF2E7D32});
  state.input.set(host_api::ProtoValue(midiInput(std::nullopt, 1, 0)));
  state.normalFxChain.set(host_api::ProtoValue(chainOf({{"Synth", true}, {"ReaEQ", false}})));
  state.volume.set(-4.5);
  state.pan.set(-0.3);
  state.mute.set(true);
  state.peaks.set({-9.0, -14.0});
  state.playLookahead.set(0.02);
  for (bool dark : {false, true}) {
    // Set before the cells are built, and they are built anew for each theme.
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x67, 0x50, 0xA4),
                                          dark ? ui_kit::Brightness::dark : ui_kit::Brightness::light));
    const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    // One height in each band at the default scale of 0.9.
    for (int height : {185, 210, 250, 340}) {
      ColumnTrackPanel cell(*env, container, *host_api::columnAt(*grid, 0));
      cell.resize(130, height);
      cell.show();
      settle();
      // Height and theme are both part of the name, so the grabs of one run do not overwrite each
      // other.
      app::testing::saveScreenshot(&cell, QStringLiteral("track_panel_%1_%2").arg(height).arg(mode));
    }
    container.set(host_api::matrixPeaksProvider, std::vector<double>{-6.0, -7.0});
    matrix::MasterOutputCell master(*env, container, trackPanelFactory());
    master.resize(130, 300);
    master.show();
    settle();
    app::testing::saveScreenshot(&master, QStringLiteral("master_panel_%1").arg(mode));
    ColumnTrackPanel none(*env, container, *host_api::columnAt(*grid, 1));
    none.resize(130, 200);
    none.show();
    settle();
    app::testing::saveScreenshot(&none, QStringLiteral("track_panel_no_track_%1").arg(mode));
  }
}

}  // namespace
}  // namespace vornakit::inspectors

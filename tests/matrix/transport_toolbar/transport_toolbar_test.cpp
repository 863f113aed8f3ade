// The transport toolbar: each control's command over either transport (press-acting ones before the
// release), learn and remove of its MIDI-trigger targets, the disabled states, the write-to-arrangement
// flow, the smart-record menu, the MIDI-trigger toggle, the width steps, the record-length badge and
// the pulsating buttons, which alone repaint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/support/command_host_rig.h"
#include "matrix/transport_toolbar.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blink_clock.h"
#include "ui_kit/number_field.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/toolbar_icon_button.h"

namespace vornakit::matrix {
namespace {

using app::testing::pumpFor;
using app::testing::saveScreenshot;
using app::testing::waitUntil;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui_kit::ToolbarIconButton;

// Names the action by its enum suffix, so "TAP_TEMPO" becomes "matrixId: 9 action:
// TRIGGER_MATRIX_ACTION_TAP_TEMPO". Tests compare the result with the texts that the rig's
// takeCommands returns.
std::string matrixAction(const std::string& action) {
  return commandText("TriggerMatrix", "matrixId: 9 action: TRIGGER_MATRIX_ACTION_" + action);
}
// The write-to-arrangement button sends this query first, whatever follows from the reply, so
// every case of that flow starts its expected list with it.
const std::string kArrangementQuery = commandText("GetArrangementInfo", "matrixId: 9");

// Puts the whole settings object into the expected text. A command that changes one field but
// loses another therefore fails the comparison.
std::string matrixSettingsCommand(const model::MatrixSettings& settings) {
  return commandText(host_api::setMatrixSettingsRequest(9, model::toJsonText(settings)));
}

// A toolbar in a quiet state: the clip launcher plays, the arrangement is stopped, the sequencer is
// stopped with an active sequence, nothing records.
void setQuietState(platform::ProviderContainer& container) {
  container.set(host_api::silenceModeProvider, false);
  container.set(host_api::arrangementPlayStateProvider, generated::ARRANGEMENT_PLAY_STATE_STOPPED);
  // Read, change and write back: replacing the runtime state outright would reset its other
  // fields.
  auto runtime = container.read(host_api::matrixRuntimeStateProvider);
  runtime.sequencerPlayState = generated::SEQUENCER_PLAY_STATE_STOPPED;
  container.set(host_api::matrixRuntimeStateProvider, runtime);
  model::MatrixSequencer sequencer;
  // The id has to match activeSequence below. With an empty MatrixSequencer the play-sequence and
  // write-to-arrangement buttons are disabled, and the tests that click them would see no
  // commands.
  sequencer.sequences.push_back({"seq-1", {std::string("Verse take"), "2026-12-01T10:00:00"}});
  sequencer.activeSequence = "seq-1";
  container.set(host_api::matrixSequencerProvider, sequencer);
  container.set(host_api::matrixTempoProvider, 120.0);
}

// Changes the play state alone and keeps the rest of the runtime state. Widgets follow after the
// event loop has run, so callers pump before they look at the toolbar.
void setSequencerState(platform::ProviderContainer& container, generated::SequencerPlayState state) {
  auto runtime = container.read(host_api::matrixRuntimeStateProvider);
  runtime.sequencerPlayState = state;
  container.set(host_api::matrixRuntimeStateProvider, runtime);
}

// In the widget's own coordinates, which is what the QTest mouse functions expect.
QPoint centre(QWidget* w) {
  return w->rect().center();
}

// Runs each test once per transport, with the same expectations for both. The toolbar talks to the
// rig's container, and the rig hands back the commands that arrived as text.
class TransportToolbarCommands : public ::testing::TestWithParam<Transport> {
 protected:
  void SetUp() override {
    // Set before the toolbar is built, so that its first build already sees the quiet state.
    setQuietState(rig.container());
    // The matrix service opens its update streams once, before the commands are read.
    matrixService = rig.container().listen(host_api::matrixServiceProvider, [](const auto&) {});
    TransportToolbarParts parts;
    // Stands in for the choice dialog: it notes the question and the option labels and replies at
    // once. The answer is read when the question is asked, so a test can set it after SetUp, right
    // before its click.
    parts.chooseOption = [this](ui_kit::UiEnvironment&, QWidget*, const QString& message,
                                std::vector<ui_kit::DialogChoice> options, const QString& title) {
      asked.push_back(title + " | " + message);
      std::vector<QString> labels;
      for (const auto& option : options) labels.push_back(option.label);
      offered = labels;
      return platform::Future<std::optional<QString>>::ready(answer);
    };
    toolbar = std::make_unique<TransportToolbar>(*env, rig.container(), std::move(parts));
    // Wider than 1200, so the toolbar is in its widest step and the parts that narrow widths hide
    // can be clicked.
    toolbar->resize(1300, 63);
    toolbar->show();
    pumpFor(std::chrono::milliseconds(30));
    // Drops whatever was sent while the toolbar started, so that a test's first takeCommands sees
    // the test's own commands.
    rig.takeCommands(0);
  }
  void TearDown() override {
    // The order matters: members are destroyed in reverse order of declaration, which would end
    // the service subscription and the recording vectors before the toolbar whose callback writes
    // to them.
    toolbar.reset();
    matrixService = {};
  }
  // Lets a provider change reach the widgets before a test reads or clicks them.
  void settle() { pumpFor(std::chrono::milliseconds(20)); }

  // Declared first and so destroyed last: the toolbar holds on to the rig's container and to the
  // environment.
  test::CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<TransportToolbar> toolbar;
  platform::Subscription matrixService;
  // One entry per question, as "title | message".
  std::vector<QString> asked;
  std::vector<QString> offered;
  // Holds the id of the chosen option, such as "append", not its label. Empty means the question
  // was dismissed.
  std::optional<QString> answer;
};

// Looks at the commands twice per case, after the press and after the release. Tap tempo must show
// one command and then none, the metronome none and then one, so acting at the wrong moment or at
// both fails.
TEST_P(TransportToolbarCommands, EachButtonSendsItsCommandAndThePressActingOnesBeforeTheRelease) {
  auto& container = rig.container();
  auto* visualMetronome = toolbar->findChild<QWidget*>(QStringLiteral("visualMetronome"));
  ASSERT_NE(visualMetronome, nullptr);
  struct Case {
    const char* what;
    // Left empty, the case runs in the state the previous case left behind.
    std::function<void()> prepare;
    QWidget* button;
    bool actsOnPress;
    std::vector<std::string> sent;  // empty: nothing
  };
  using generated::SequencerPlayState;
  // Returns a function instead of setting the state at once. The table is built before the first
  // case runs, so direct calls would leave just the last state in place for all of them.
  const auto sequencer = [&container](SequencerPlayState state) {
    return [&container, state] { setSequencerState(container, state); };
  };
  const auto silence = [&container](bool on) {
    return [&container, on] { container.set(host_api::silenceModeProvider, on); };
  };
  // The order counts. "Stop playback" needs silence mode off and must come before "start
  // playback", which turns it on; no later case turns it off again.
  const std::vector<Case> cases = {
      {"metronome", {}, toolbar->metronomeButton(), false, {matrixAction("TOGGLE_CLICK")}},
      {"tap tempo", {}, toolbar->tapTempoButton(), true, {matrixAction("TAP_TEMPO")}},
      {"visual metronome", {}, visualMetronome, true, {matrixAction("TAP_TEMPO")}},
      {"smart record", {}, toolbar->smartRecordButton(), true, {matrixAction("TRIGGER_SMART_RECORD")}},
      {"stop playback", {}, toolbar->startStopButton(), false, {matrixAction("ENTER_SILENCE_MODE")}},
      {"start playback",
       silence(true),
       toolbar->startStopButton(),
       false,
       {matrixAction("PLAY_ALL_IGNITED_CLIPS")}},
      {"record sequence from stopped",
       sequencer(generated::SEQUENCER_PLAY_STATE_STOPPED),
       toolbar->recordSequenceButton(),
       false,
       {matrixAction("SEQUENCER_RECORD")}},
      {"record sequence while playing",
       sequencer(generated::SEQUENCER_PLAY_STATE_PLAYING),
       toolbar->recordSequenceButton(),
       false,
       {matrixAction("SEQUENCER_RECORD")}},
      {"stop sequence recording",
       sequencer(generated::SEQUENCER_PLAY_STATE_RECORDING),
       toolbar->recordSequenceButton(),
       false,
       {matrixAction("SEQUENCER_STOP")}},
      {"record sequence in state 0",
       sequencer(generated::SEQUENCER_PLAY_STATE_UNKNOWN),
       toolbar->recordSequenceButton(),
       false,
       {}},
      {"play sequence",
       sequencer(generated::SEQUENCER_PLAY_STATE_STOPPED),
       toolbar->playSequenceButton(),
       false,
       {matrixAction("SEQUENCER_PLAY")}},
      {"play sequence while recording",
       sequencer(generated::SEQUENCER_PLAY_STATE_RECORDING),
       toolbar->playSequenceButton(),
       false,
       {matrixAction("SEQUENCER_PLAY")}},
      {"stop sequence",
       sequencer(generated::SEQUENCER_PLAY_STATE_PLAYING),
       toolbar->playSequenceButton(),
       false,
       {matrixAction("SEQUENCER_STOP")}},
      {"play sequence in state 0",
       sequencer(generated::SEQUENCER_PLAY_STATE_UNKNOWN),
       toolbar->playSequenceButton(),
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.prepare) c.prepare();
    // Past the double-click interval: each case is a press of its own.
    pumpFor(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
    QTest::mousePress(c.button, Qt::LeftButton, Qt::NoModifier, centre(c.button));
    // The whole list is compared, so a button that should wait for the release fails here if its
    // command is already out.
    EXPECT_EQ(rig.takeCommands(c.actsOnPress ? c.sent.size() : 0),
              c.actsOnPress ? c.sent : std::vector<std::string>{});
    QTest::mouseRelease(c.button, Qt::LeftButton, Qt::NoModifier, centre(c.button));
    // The counterpart for the release: a press-acting button must add nothing now, and the others
    // must send their command here.
    EXPECT_EQ(rig.takeCommands(c.actsOnPress ? 0 : c.sent.size()),
              c.actsOnPress ? std::vector<std::string>{} : c.sent);
  }
}

// Covers one button that acts on the release and one that acts on the press, since a double click
// reaches them differently: the second release follows a double-click event instead of a normal
// press.
TEST_P(TransportToolbarCommands, EachClickOfADoubleClickActsOnce) {
  for (auto* button : {toolbar->metronomeButton(), toolbar->tapTempoButton()}) {
    pumpFor(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
    // Press, release, double click, release, as the platform delivers it.
    const QPoint at = centre(button);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);
    // Qt reports the second press of a double click as MouseButtonDblClick in place of
    // MouseButtonPress. Tap tempo has to count it as a press, or every other fast tap would be
    // lost.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &doubleClick);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);
    const auto action = button == toolbar->metronomeButton() ? "TOGGLE_CLICK" : "TAP_TEMPO";
    // Two clicks, two commands: one would mean the double click was swallowed, three that it was
    // counted on top of the press or release.
    EXPECT_EQ(rig.takeCommands(2), (std::vector<std::string>{matrixAction(action), matrixAction(action)}));
  }
}

TEST_P(TransportToolbarCommands, TempoAndPlayRateSendTheirValues) {
  // Calls the field's callback directly, so this checks the value that is sent and not the typing
  // or dragging that leads to it.
  toolbar->tempoField()->fieldConfig().onChanged(131.5);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(commandText("SetMatrixTempo", "matrixId: 9 bpm: 131.5")));
  auto* knob = dynamic_cast<ui_kit::RotaryKnob*>(toolbar->playRateWidget());
  ASSERT_NE(knob, nullptr);
  // The knob runs from 0 to 1 with 1x at 0.5. Above the middle the rate grows linearly: (0.75 -
  // 0.5) / 0.5 = 0.5 of the way, and 1 + 0.5 * (4 - 1) = 2.5.
  knob->knobConfig().onChanged(0.75);  // halfway between 1x in the middle and 4x at the end
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(commandText("SetMatrixPlayRate", "matrixId: 9 playRate: 2.5")));
}

// Pairs the toolbar's learnable controls with the expected actions by position, so the order of
// learnableControls() is part of what is tested.
TEST_P(TransportToolbarCommands, TheFiveTargetsLearnOnAPressAndRemoveWithControl) {
  const auto& learnables = toolbar->learnableControls();
  // An ASSERT, because the loop below indexes the controls by the length of the action list.
  ASSERT_EQ(learnables.size(), 5u);
  // In toolbar order: tap tempo, smart record, start/stop, record sequence, play sequence. A new
  // learnable control needs its pair at the matching position and a new count above.
  const std::vector<std::pair<std::string, std::string>> actions = {
      {"TOGGLE_LEARN_SIMPLE_MAPPING_TAP_TEMPO", "REMOVE_SIMPLE_MAPPING_TAP_TEMPO"},
      {"TOGGLE_LEARN_SIMPLE_MAPPING_SMART_RECORD", "REMOVE_SIMPLE_MAPPING_SMART_RECORD"},
      {"TOGGLE_LEARN_SIMPLE_MAPPING_ENTER_SILENCE_MODE_OR_PLAY_IGNITED",
       "REMOVE_SIMPLE_MAPPING_ENTER_SILENCE_MODE_OR_PLAY_IGNITED"},
      {"TOGGLE_LEARN_SIMPLE_MAPPING_SEQUENCER_RECORD_ON_OFF_STATE",
       "REMOVE_SIMPLE_MAPPING_SEQUENCER_RECORD_ON_OFF_STATE"},
      {"TOGGLE_LEARN_SIMPLE_MAPPING_SEQUENCER_PLAY_ON_OFF_STATE",
       "REMOVE_SIMPLE_MAPPING_SEQUENCER_PLAY_ON_OFF_STATE"},
  };
  for (std::size_t i = 0; i < actions.size(); ++i) {
    auto* label = learnables[i]->label();
    SCOPED_TRACE(actions[i].first);
    // Gives the label a fixed size so that the point (10, 8) lies inside it, whatever the layout
    // or its text made of it.
    label->resize(30, 16);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixAction(actions[i].first)));
    // The same gesture with Control held must send the remove action instead of the learn action,
    // not in addition to it.
    QTest::mousePress(label, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 8));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 8));
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixAction(actions[i].second)));
  }
}

// Recording into the arrangement counts as playing here, so both states have to lock the tempo
// controls, while the remaining buttons stay usable.
TEST_P(TransportToolbarCommands, WhileTheArrangementPlaysTempoControlsAreDisabledAndTapSendsNothing) {
  for (const auto state :
       {generated::ARRANGEMENT_PLAY_STATE_PLAYING, generated::ARRANGEMENT_PLAY_STATE_RECORDING}) {
    rig.container().set(host_api::arrangementPlayStateProvider, state);
    settle();
    EXPECT_FALSE(toolbar->tempoField()->isEnabled());
    // The callback itself is gone, so even a direct call could not send a tempo.
    EXPECT_FALSE(toolbar->tempoField()->fieldConfig().onChanged);
    EXPECT_FALSE(toolbar->playRateWidget()->isEnabled());
    EXPECT_FALSE(toolbar->tapTempoButton()->config().enabled);
    for (auto* other : {toolbar->metronomeButton(), toolbar->smartRecordButton(), toolbar->startStopButton(),
                        toolbar->recordSequenceButton(), toolbar->playSequenceButton(),
                        toolbar->writeToArrangementButton(), toolbar->showMidiTriggersButton()})
      EXPECT_TRUE(other->config().enabled);
    // Tap tempo normally acts on the press, so a full click also shows that the disabled state is
    // checked at that moment.
    QTest::mouseClick(toolbar->tapTempoButton(), Qt::LeftButton, Qt::NoModifier,
                      centre(toolbar->tapTempoButton()));
    EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  }
  // The unknown state counts as not playing: the controls come back instead of staying locked
  // until the host reports something.
  rig.container().set(host_api::arrangementPlayStateProvider, generated::ARRANGEMENT_PLAY_STATE_UNKNOWN);
  settle();
  EXPECT_TRUE(toolbar->tempoField()->isEnabled());
  EXPECT_TRUE(toolbar->tapTempoButton()->config().enabled);
}

TEST_P(TransportToolbarCommands, WithoutASequenceAvailablePlayAndWriteAreDisabled) {
  auto& container = rig.container();
  // No stored sequences and no active one, while the sequencer is still stopped.
  container.set(host_api::matrixSequencerProvider, model::MatrixSequencer{});
  settle();
  for (auto* button : {toolbar->playSequenceButton(), toolbar->writeToArrangementButton()}) {
    EXPECT_FALSE(button->config().enabled);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre(button));
  }
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  // Recording creates the sequence, so it must stay possible when there is none; otherwise there
  // would be no way out of the empty state.
  EXPECT_TRUE(toolbar->recordSequenceButton()->config().enabled);
  // A recording sequencer has a sequence even before it is stored.
  setSequencerState(container, generated::SEQUENCER_PLAY_STATE_RECORDING);
  settle();
  EXPECT_TRUE(toolbar->playSequenceButton()->config().enabled);
  EXPECT_TRUE(toolbar->writeToArrangementButton()->config().enabled);
}

// The click first asks the host whether the arrangement is clean. Clean leads straight to a write
// at the start, not clean leads to the question, and the choice decides which commands follow.
TEST_P(TransportToolbarCommands, WriteToArrangementByTheStateOfTheArrangementAndTheChoice) {
  struct Case {
    const char* what;
    // What the host replies to the query. Empty means that it holds the reply back.
    std::optional<bool> clean;
    std::optional<QString> choice;
    std::vector<std::string> sent;
    bool asks;
  };
  // The lists are in sending order: for "replace" the arrangement must be cleaned before the write
  // at the start, or the new items would be removed again. "No reply" stands last because an
  // answer set for a later case could release its held query.
  const std::vector<Case> cases = {
      {"clean",
       true,
       std::nullopt,
       {kArrangementQuery, matrixAction("SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START")},
       false},
      {"replace",
       false,
       QStringLiteral("replace"),
       {kArrangementQuery, matrixAction("SEQUENCER_CLEAN_ARRANGEMENT"),
        matrixAction("SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START")},
       true},
      {"merge at cursor",
       false,
       QStringLiteral("mergeAtCursor"),
       {kArrangementQuery, matrixAction("SEQUENCER_WRITE_TO_ARRANGEMENT_AT_CURSOR")},
       true},
      {"append",
       false,
       QStringLiteral("append"),
       {kArrangementQuery, matrixAction("SEQUENCER_WRITE_TO_ARRANGEMENT_AT_END")},
       true},
      {"dismissed", false, std::nullopt, {kArrangementQuery}, true},
      {"no reply", std::nullopt, std::nullopt, {kArrangementQuery}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one toolbar, so a question from the case before would be counted again.
    asked.clear();
    answer = c.choice;
    // Set before the click, because a host may answer the query as soon as it arrives.
    rig.answerArrangementInfo(c.clean);
    QTest::mouseClick(toolbar->writeToArrangementButton(), Qt::LeftButton, Qt::NoModifier,
                      centre(toolbar->writeToArrangementButton()));
    auto sent = rig.takeCommands(c.sent.size());
    if (c.asks) {
      // The question comes after the reply. For "dismissed" the query is the sole command
      // expected, so without this wait the check could end before the toolbar had asked anything.
      ASSERT_TRUE(waitUntil([&] { return !asked.empty(); }));
    }
    // Collects commands beyond the expected number and appends them, so that a surplus write shows
    // up in the comparison.
    const auto later = rig.takeCommands(0);
    sent.insert(sent.end(), later.begin(), later.end());
    EXPECT_EQ(sent, c.sent);
    if (c.asks) {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(
          asked[0],
          "Arrangement is not clean | There are already items on the column playback tracks. Please choose "
          "how "
          "you want to deal with this. Whatever you decide for, you can undo it later via REAPER's undo.");
      // The labels the user sees; the answers in the cases are the ids behind them.
      EXPECT_EQ(offered, (std::vector<QString>{"Replace", "Merge at cursor", "Append"}));
    } else {
      EXPECT_THAT(asked, IsEmpty());
    }
  }
}

// Takes both replies, since each would set off something different: a clean arrangement would
// cause a write, an unclean one a question.
TEST_P(TransportToolbarCommands, AReplyAfterTheToolbarWentAsksNothingAndWritesNothing) {
  for (const bool clean : {true, false}) {
    SCOPED_TRACE(clean);
    if (!toolbar) {
      // The second round needs a new toolbar, as the first was destroyed. It gets default parts,
      // so a question would open a real ChoiceDialog, which the last check looks for.
      toolbar = std::make_unique<TransportToolbar>(*env, rig.container(), TransportToolbarParts{});
      toolbar->resize(1300, 63);
      toolbar->show();
      pumpFor(std::chrono::milliseconds(30));
    }
    answer = QStringLiteral("append");
    // The reply is held back until the toolbar is gone.
    rig.answerArrangementInfo(std::nullopt);
    QTest::mouseClick(toolbar->writeToArrangementButton(), Qt::LeftButton, Qt::NoModifier,
                      centre(toolbar->writeToArrangementButton()));
    // Waits until the query has reached the host; destroying the toolbar earlier could mean that
    // nothing was pending at all.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(kArrangementQuery));
    toolbar.reset();
    rig.answerArrangementInfo(clean);
    if (GetParam() == Transport::embedded) continue;  // the embedded host answers only new queries
    EXPECT_THAT(rig.takeCommands(0), IsEmpty());
    EXPECT_TRUE(app::testing::openDialogs<ui_kit::ChoiceDialog>().empty());
  }
}

// Goes through both directions, from open end to custom length and back, and compares the complete
// settings each time.
TEST_P(TransportToolbarCommands, LimitRecordingLengthFlipsTheLengthModeOnly) {
  auto& container = rig.container();
  for (const auto mode : {model::RecordLengthMode::openEnd, model::RecordLengthMode::customLength}) {
    auto settings = container.read(host_api::matrixSettingsProvider);
    settings.clipRecordSettings.lengthMode = mode;
    // The custom length and the pre-roll bars must come back unchanged in the command, even when
    // the mode turns to open end and the length has no effect.
    settings.clipRecordSettings.customLength = {3, 2};
    settings.preRollBars = 2;
    container.set(host_api::matrixSettingsProvider, settings);
    settle();
    // The left button would start a smart record. As exactly one command is expected further down,
    // this also shows that the right button sends no record action.
    QTest::mouseClick(toolbar->smartRecordButton(), Qt::RightButton, Qt::NoModifier,
                      centre(toolbar->smartRecordButton()));
    ASSERT_NE(toolbar->recordMenu(), nullptr);
    const auto entries = toolbar->recordMenu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), "Limit recording length");
    EXPECT_TRUE(entries[0]->isCheckable());
    EXPECT_EQ(entries[0]->isChecked(), mode == model::RecordLengthMode::customLength);
    // Hovering an entry must publish its help in the environment, as hovering a widget of the
    // toolbar would; the path identifies the help entry.
    entries[0]->hover();
    ASSERT_TRUE(env->hoveredHelp.value() && env->hoveredHelp.value()->item);
    EXPECT_EQ(env->hoveredHelp.value()->item->key->path, "toolbar/smart-record/limit-recording-length");
    entries[0]->trigger();
    // Built from the settings that were put in, with one field flipped, rather than from the
    // container, which may change once the command is sent.
    auto expected = settings;
    expected.clipRecordSettings.lengthMode = mode == model::RecordLengthMode::openEnd
                                                 ? model::RecordLengthMode::customLength
                                                 : model::RecordLengthMode::openEnd;
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixSettingsCommand(expected)));
    toolbar->recordMenu()->close();
    settle();
  }
}

// Calls the free function directly, without a click. It has to start from the settings in the
// container, so the pre-roll and length mode set here must appear in the command next to the new
// timing.
TEST_P(TransportToolbarCommands, TheStartTimingGoesOutWithTheRestOfTheMatrixSettingsUnchanged) {
  auto& container = rig.container();
  auto settings = container.read(host_api::matrixSettingsProvider);
  settings.preRollBars = 4;
  settings.clipRecordSettings.lengthMode = model::RecordLengthMode::customLength;
  container.set(host_api::matrixSettingsProvider, settings);
  const model::ClipPlayStartTiming timing{model::ClipPlayStartTiming::Quantized{{2, 1}}};
  sendMatrixStartTiming(container, timing);
  settings.clipPlaySettings.startTiming = timing;
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(matrixSettingsCommand(settings)));
}

// The primary click toggles the metronome, so the empty command list at the end proves that the
// secondary click does not toggle it as well.
TEST_P(TransportToolbarCommands, TheMetronomeOpensTempoSettingsOnASecondaryClickAndSendsNothing) {
  QTest::mouseClick(toolbar->metronomeButton(), Qt::RightButton, Qt::NoModifier,
                    centre(toolbar->metronomeButton()));
  ASSERT_TRUE(waitUntil([] { return !app::testing::openDialogs<ui_kit::DialogFrame>().empty(); }));
  auto* dialog = app::testing::openDialogs<ui_kit::DialogFrame>().back();
  EXPECT_EQ(dialog->windowTitle(), "Tempo settings");
  dialog->close();
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, TransportToolbarCommands,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

// A toolbar on a container without a host.
struct LocalToolbar {
  // The environment and the container are declared before the toolbar, so they exist when this
  // body runs and outlive the toolbar on destruction.
  LocalToolbar() {
    setQuietState(container);
    toolbar = std::make_unique<TransportToolbar>(*env, container);
  }
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  std::unique_ptr<TransportToolbar> toolbar;
};

// Both limits are exclusive: 1000 still hides the metronome and 1001 shows it, and the same holds
// for the name at 1200 and 1201. Ending with 800 after 1600 checks that shrinking hides the parts
// again.
TEST(TransportToolbarWidths, TheMetronomeAbove1000AndTheNameHalvesAbove1200) {
  struct Case {
    int width;
    bool metronome;
    bool name;
  };
  LocalToolbar t;
  // Needed for the visibility checks: isVisible() is false for every child of a window that is not
  // shown.
  t.toolbar->show();
  auto* firstHalf = t.toolbar->findChild<QWidget*>(QStringLiteral("nameBefore"));
  auto* secondHalf = t.toolbar->findChild<QWidget*>(QStringLiteral("nameAfter"));
  ASSERT_TRUE(firstHalf && secondHalf);
  for (const auto& c : std::vector<Case>{{1000, false, false},
                                         {1001, true, false},
                                         {1100, true, false},
                                         {1200, true, false},
                                         {1201, true, true},
                                         {1600, true, true},
                                         {800, false, false}}) {
    SCOPED_TRACE(c.width);
    t.toolbar->resize(c.width, 63);
    pumpFor(std::chrono::milliseconds(5));
    EXPECT_EQ(t.toolbar->widthStep(), (ToolbarWidthStep{c.metronome, c.name}));
    EXPECT_EQ(t.toolbar->logoWidget()->isVisible(), c.metronome);
    EXPECT_EQ(firstHalf->isVisible(), c.name);
    EXPECT_EQ(secondHalf->isVisible(), c.name);
  }
}

// Checks the badge function alone first, then the label in a toolbar. Whole lengths show their
// number, so 8/1 gives "8", while fractions such as 3/2 and 1/4 give "*". Open end shows "∞"
// although a length of 8/1 is set.
TEST(RecordLengthBadge, ByLengthMode) {
  struct Case {
    model::RecordLengthMode mode;
    model::EvenQuantization length;
    QString text;
    QString helpPath;
  };
  for (const auto& c : std::vector<Case>{
           {model::RecordLengthMode::openEnd, {8, 1}, "∞", "toolbar/open-ended-recording"},
           {model::RecordLengthMode::customLength, {8, 1}, "8", "toolbar/length-limited-recording"},
           {model::RecordLengthMode::customLength, {3, 2}, "*", "toolbar/length-limited-recording"},
           {model::RecordLengthMode::customLength, {1, 4}, "*", "toolbar/length-limited-recording"},
       }) {
    model::MatrixClipRecordSettings settings;
    settings.lengthMode = c.mode;
    settings.customLength = c.length;
    const auto badge = recordLengthBadge(settings);
    EXPECT_EQ(badge.text, c.text);
    EXPECT_EQ(badge.help.key->path, c.helpPath);
  }
  LocalToolbar t;
  auto settings = t.container.read(host_api::matrixSettingsProvider);
  settings.clipRecordSettings.lengthMode = model::RecordLengthMode::customLength;
  settings.clipRecordSettings.customLength = {8, 1};
  // Set after the toolbar was built, so the label has to follow a change and not just its starting
  // value.
  t.container.set(host_api::matrixSettingsProvider, settings);
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(t.toolbar->recordLengthBadgeLabel()->text(), "8");
}

// Values from the host can lie outside what the controls can show: 5000 bpm becomes the field's
// maximum of 960, and a rate of 0.01 puts the knob at its lower end.
TEST(TransportToolbarValues, HostTempoAndPlayRateAreClampedAndANonNumberShowsEmpty) {
  LocalToolbar t;
  t.container.set(host_api::matrixTempoProvider, 5000.0);
  t.container.set(host_api::playRateProvider, 0.01);
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(t.toolbar->tempoField()->fieldConfig().value, 960.0);
  auto* knob = dynamic_cast<ui_kit::RotaryKnob*>(t.toolbar->playRateWidget());
  ASSERT_NE(knob, nullptr);
  EXPECT_DOUBLE_EQ(knob->knobConfig().value, 0.0);  // the lowest rate
  // NaN compares false with everything, so clamping does not reliably catch it; the field must
  // show no text instead of a made-up tempo.
  t.container.set(host_api::matrixTempoProvider, std::nan(""));
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(t.toolbar->tempoField()->shownText(), "");
}

TEST(TransportToolbarMidiTriggers, TheToggleFlipsShowMappingsUnlessEveryPaneIsHidden) {
  LocalToolbar t;
  auto* button = t.toolbar->showMidiTriggersButton();
  t.toolbar->show();
  pumpFor(std::chrono::milliseconds(10));
  // Read instead of assumed, so the test does not depend on the default of the setting.
  const bool before = t.container.read(ui_kit::settingsStateProvider).rondelay.showMappings;
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre(button));
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(t.container.read(ui_kit::settingsStateProvider).rondelay.showMappings, !before);
  EXPECT_EQ(button->config().selected, !before);

  auto hidden = t.container.read(ui_kit::settingsStateProvider);
  // All four panes have to be off; with one still visible the toggle would work as before.
  hidden.rondelay.showTrackPane = hidden.rondelay.showScenePane = false;
  hidden.rondelay.showMainOutput = hidden.rondelay.showMatrixPane = false;
  t.container.set(ui_kit::settingsStateProvider, hidden);
  pumpFor(std::chrono::milliseconds(10));
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre(button));
  pumpFor(std::chrono::milliseconds(10));
  // Compares the entire settings state, so the click may neither flip showMappings nor bring a
  // pane back.
  EXPECT_EQ(t.container.read(ui_kit::settingsStateProvider), hidden);
}

// Counts the paints of a widget and its descendants, and where they painted (in the root's coordinates).
class PaintCounter : public QObject {
 public:
  // Reaches the widgets that exist now; children created later are not counted. Tests therefore
  // create the counter after the toolbar has settled, which also leaves its first paints out.
  explicit PaintCounter(QWidget* root) : root_(root) {
    root->installEventFilter(this);
    for (auto* child : root->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  std::map<QObject*, int> counts;
  QRegion painted;
  // Sums over the entries in counts, which holds a widget once it has painted or has been looked
  // up by a test; a mere lookup adds zero.
  int total() const {
    int n = 0;
    for (const auto& [_, c] : counts) n += c;
    return n;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++counts[watched];
      // The cast holds because the filter is installed on widgets alone.
      auto* widget = static_cast<QWidget*>(watched);
      // A paint region is in the widget's own coordinates. A button at x = 200 that repaints (0,
      // 0, 30, 30) is recorded as (200, 0, 30, 30) if it sits at the top, so regions from
      // different widgets can be united.
      painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(root_, QPoint(0, 0)));
    }
    // Lets the event through, so the widgets paint as usual while being watched.
    return false;
  }

 private:
  QWidget* root_;
};

// Guards the idle cost: a ticker left running would wake the application and repaint with nothing
// to animate.
TEST(TransportToolbarPulse, WithNothingPulsingNoTimerRunsAndNothingPaintsForASecond) {
  // The real clock: a ticker would paint within the second.
  ui_kit::UiEnvironment env;
  platform::ProviderContainer container;
  setQuietState(container);
  TransportToolbar toolbar(env, container);
  toolbar.resize(1300, 63);
  toolbar.show();
  // Lets the paints that follow show() finish before the counter starts.
  pumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(toolbar.pulsatingButtons().empty());
  EXPECT_FALSE(env.blinkClock().isTicking());
  PaintCounter counter(&toolbar);
  pumpFor(std::chrono::seconds(1));
  EXPECT_EQ(counter.total(), 0);
}

// Silence mode and a recording sequencer together make four buttons pulse. The test then moves the
// clock by hand, so the animation's progress does not depend on the machine's speed.
TEST(TransportToolbarPulse, InSilenceModeOneAnimationRepaintsOnlyThePulsatingButtons) {
  LocalToolbar t;
  t.toolbar->resize(1300, 63);
  t.toolbar->show();
  t.container.set(host_api::silenceModeProvider, true);
  setSequencerState(t.container, generated::SEQUENCER_PLAY_STATE_RECORDING);
  pumpFor(std::chrono::milliseconds(20));
  const auto pulsing = t.toolbar->pulsatingButtons();
  // Compared as a list, so the order of pulsatingButtons() counts too.
  EXPECT_EQ(pulsing, (std::vector<ToolbarIconButton*>{
                         t.toolbar->tapTempoButton(), t.toolbar->smartRecordButton(),
                         t.toolbar->startStopButton(), t.toolbar->recordSequenceButton()}));
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  PaintCounter counter(t.toolbar.get());
  // The test environment runs on a manual clock; the cast to a reference throws if it does not.
  auto& clock = dynamic_cast<ui_kit::ManualClock&>(t.env->clock());
  clock.advance(std::chrono::milliseconds(200));
  // Advancing the clock moves the animation, but the paint events still need the real event loop
  // to be delivered.
  pumpFor(std::chrono::milliseconds(20));
  QRegion buttons;
  for (auto* button : pulsing) {
    EXPECT_GT(counter.counts[button], 0);
    // Brought into the toolbar's coordinates to match the counter's regions, so the subtraction
    // below leaves whatever was painted outside the buttons.
    buttons += QRect(button->mapTo(t.toolbar.get(), QPoint(0, 0)), button->size());
  }
  // What lies under the buttons repaints with them, nothing else.
  EXPECT_TRUE((counter.painted - buttons).isEmpty()) << (counter.painted - buttons).boundingRect().x();
  for (auto* other : {t.toolbar->metronomeButton(), t.toolbar->playSequenceButton(),
                      t.toolbar->writeToArrangementButton(), t.toolbar->showMidiTriggersButton()})
    EXPECT_EQ(counter.counts[other], 0);
  // Shows that the animation really moved, and that the repaints were not merely redrawing the
  // same picture.
  EXPECT_LT(pulsing[0]->opacity(), 1.0);

  // The clip launcher plays and the sequencer stops: nothing pulses, the ticker stops, all fully opaque.
  t.container.set(host_api::silenceModeProvider, false);
  setSequencerState(t.container, generated::SEQUENCER_PLAY_STATE_STOPPED);
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(t.toolbar->pulsatingButtons().empty());
  EXPECT_FALSE(t.env->blinkClock().isTicking());
  // A button must not be left half transparent at the point where its pulse happened to stop.
  for (auto* button : pulsing) EXPECT_EQ(button->opacity(), 1.0);
}

// Offscreen pictures for a person: <VORNAKIT_TEST_OUTPUT>/app/transport_toolbar_<theme>_<width>.png.
TEST(TransportToolbarScreenshots, ThreeWidthsInBothThemes) {
  for (const auto brightness : {ui_kit::Brightness::dark, ui_kit::Brightness::light}) {
    LocalToolbar t;
    t.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    QWidget frame;
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    // The frame supplies the theme's background behind the toolbar; with the default palette the
    // dark pictures would not show the real contrast.
    palette.setColor(QPalette::Window, t.env->currentTheme().background);
    frame.setPalette(palette);
    // The frame now owns the toolbar as a Qt child, while the unique_ptr in LocalToolbar still
    // owns it too. The call with nullptr at the end of the loop body resolves this.
    t.toolbar->setParent(&frame);
    // One width for each step: nothing extra at 900, the metronome at 1100, and the name halves as
    // well at 1400.
    for (const int width : {900, 1100, 1400}) {
      frame.resize(width, 63);
      t.toolbar->resize(width, 63);
      frame.show();
      pumpFor(std::chrono::milliseconds(20));
      const QImage image = frame.grab().toImage();
      EXPECT_EQ(image.width(), width);
      saveScreenshot(&frame, QStringLiteral("transport_toolbar_%1_%2")
                                 .arg(brightness == ui_kit::Brightness::dark ? "dark" : "light")
                                 .arg(width));
    }
    // The frame is destroyed before t, being declared later, and would delete the toolbar as its
    // child; the unique_ptr would then delete it a second time.
    t.toolbar->setParent(nullptr);
  }
}

}  // namespace
}  // namespace vornakit::matrix

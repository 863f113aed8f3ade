/*
 * Shows the transport, tempo and sequencer controls in one row and turns presses into host
 * commands. The constructor fills in default parts, builds the widgets once, starts watching and
 * then calls refresh(), which from then on runs for updates of the watched providers and redraws
 * from the state it reads. Presses send a command or a settings change and leave the look alone
 * until the state comes back. refresh() also gathers the buttons that should pulse, and
 * followPulse() starts or stops the one clock subscription that dims them. Resizing decides how
 * much of the logo shows.
 */
#include "matrix/transport_toolbar.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/matrix_knobs.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/pane_toggler.h"
#include "matrix/rondelay_help.h"
#include "matrix/sequence_picker_button.h"
#include "matrix/small_containers.h"
#include "matrix/tempo_settings.h"
#include "matrix/visual_metronome.h"
#include "platform/error_sink.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/click_sound_help.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/number_field.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/toolbar_icon_button.h"
#include "ui_kit/value_fields.h"

namespace vornakit::matrix {

namespace {

using ui_kit::HelpItem;
using ui_kit::Icon;
using ui_kit::ToolbarIconButton;

// Range that refresh() clamps the host's tempo to before showing it: 1000 would appear as 960 and
// 0 as 1.
constexpr double kMinTempo = 1.0;
constexpr double kMaxTempo = 960.0;

HelpItem controlHelp(const char* path, const char* title, const QString& description) {
  return rondelayHelp(path, title, description).withLevel(ui_kit::kDefaultHelpLevel);
}

HelpItem sectionHelp(const char* path, std::optional<const char*> title, const QString& description) {
  auto item = HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(path)).described(description);
  // The sequencer section passes no title, and its item then stays as HelpItem::of made it.
  if (title) item = item.titled(QString::fromUtf8(*title));
  return item;
}

// Host values are shown within the controls' ranges; a value that is not a number shows as none.
std::optional<double> shownValue(double value, double min, double max) {
  // This test must come before the clamp, because std::clamp passes NaN through: its comparisons
  // are false for NaN. Infinity also becomes none here rather than the upper limit.
  if (!std::isfinite(value)) return std::nullopt;
  return std::clamp(value, min, max);
}

// The command context is asked for when the action is sent, not when the button is set up, so a
// callback can be kept for as long as the container lives.
void sendMatrixAction(platform::ProviderContainer& container, generated::TriggerMatrixAction action) {
  platform::runGuarded([&] { host_api::triggerMatrix(host_api::matrixCommandContext(container), action); });
}

// Takes the action that toggles learning first and the one that removes the mapping second; both
// have to concern the same target.
MidiTriggerActions toolbarTriggerActions(platform::ProviderContainer& container,
                                         generated::TriggerMatrixAction learn,
                                         generated::TriggerMatrixAction remove) {
  return {[&container, learn] { sendMatrixAction(container, learn); },
          [&container, remove] { sendMatrixAction(container, remove); }};
}

// The button has no press handler yet. refresh() sets it through showButton(), except for writing
// to the arrangement, whose handler build() sets once.
ToolbarIconButton* makeButton(ui_kit::UiEnvironment& env, Icon icon, HelpItem help,
                              bool actsOnPress = false) {
  ToolbarIconButton::Config config;
  config.icon = icon;
  config.helpItem = std::move(help);
  config.actsOnPress = actsOnPress;
  return new ToolbarIconButton(env, std::move(config));
}

// Changes what a button shows and does, keeping its help.
struct ButtonLook {
  Icon icon;
  std::optional<Icon> selectedIcon;
  bool selected = false;
  bool enabled = true;
  std::function<void()> onPressed;
  std::optional<QColor> selectedColor;
};
void showButton(ToolbarIconButton* button, ButtonLook look) {
  // Starting from the current config keeps what ButtonLook does not name, such as the right-click
  // handlers from build() and the act-on-press flag. Everything it does name is overwritten, so a
  // look without onPressed clears the handler.
  auto config = button->config();
  config.icon = look.icon;
  config.selectedIcon = look.selectedIcon;
  config.selected = look.selected;
  config.enabled = look.enabled;
  config.onPressed = std::move(look.onPressed);
  config.selectedColor = look.selectedColor;
  button->setConfig(std::move(config));
}

// Each text becomes a paragraph, with a blank line between neighbours and none at the end.
QString paragraphs(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list.join(QStringLiteral("\n\n"));
}

}  // namespace

// Both limits are exclusive: 1000 sets neither flag, 1001 to 1200 set the first, and from 1201 on
// both are set. The second flag is therefore never set without the first.
ToolbarWidthStep toolbarWidthStep(int width) {
  return {width > 1000, width > 1200};
}

RecordLengthBadge recordLengthBadge(const model::MatrixClipRecordSettings& settings) {
  if (settings.lengthMode == model::RecordLengthMode::openEnd) {
    return {QStringLiteral("∞"),
            HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/open-ended-recording"))
                .titled(QStringLiteral("Open-ended recording"))
                .described(QStringLiteral("Clips recordings are not limited in length."))};
  }
  // A length with denominator 1 is shown as a number, any other as an asterisk: 4/1 gives 4 and
  // 3/2 gives the asterisk. The fraction is not reduced here, so 8/2 gives the asterisk too.
  const auto& length = settings.customLength;
  return {
      length.denominator == 1 ? QString::number(length.numerator) : QStringLiteral("*"),
      HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/length-limited-recording"))
          .titled(QStringLiteral("Length-limited recording"))
          .described(paragraphs({"Recording a clip will automatically stop after the shown number of bars.",
                                 "You can set the length in the global matrix recording settings."}))};
}

// Changes the mode alone. The custom length stays in the settings, so turning the limit off and on
// again comes back to the same length.
model::MatrixSettings withRecordingLengthLimited(model::MatrixSettings settings, bool limited) {
  settings.clipRecordSettings.lengthMode =
      limited ? model::RecordLengthMode::customLength : model::RecordLengthMode::openEnd;
  return settings;
}

// The command carries the complete settings, so they are read afresh and just the start timing is
// replaced. Sending an older copy would undo changes made elsewhere in the meantime.
void sendMatrixStartTiming(platform::ProviderContainer& container, const model::ClipPlayStartTiming& timing) {
  auto settings = container.read(host_api::matrixSettingsProvider);
  settings.clipPlaySettings.startTiming = timing;
  host_api::setMatrixSettings(host_api::matrixCommandContext(container), settings);
}

PlayRateControl buildPlayRateControl(ui_kit::UiEnvironment& env) {
  auto* knob = ValueKnob::playRate(env, 1.0, nullptr);
  auto config = knob->knobConfig();
  config.help =
      controlHelp("toolbar/play-rate", "Play rate",
                   QStringLiteral("Controls the project play rate. This is only possible as long as "
                                  "REAPER playback is stopped and no tempo marker exists in the "
                                  "project."));
  knob->setKnobConfig(std::move(config));
  // refresh() calls this function to bring the knob up to date. The caller's callback expects a
  // rate but the knob reports a position, so the callback is wrapped in a conversion. An empty
  // callback also disables the knob.
  return {knob, [knob](double rate, std::function<void(double)> onChanged) {
            auto shown = knob->knobConfig();
            // The test for an empty callback is needed: a wrapper around an empty function would
            // itself count as set, leave the knob enabled and throw std::bad_function_call on the
            // first turn.
            shown.onChanged = onChanged ? std::function<void(double)>([onChanged](double position) {
              onChanged(playRateAtKnobPosition(position));
            })
                                        : nullptr;
            knob->setKnobConfig(std::move(shown));
            knob->setValue(rate);
            knob->setEnabled(static_cast<bool>(onChanged));
          }};
}

QWidget* buildPaneToggler(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  return new PaneToggler(env, container);
}

QWidget* buildStartTimingPickerStandIn(ui_kit::UiEnvironment& env, platform::ProviderContainer&) {
  auto* place = new QLabel(QStringLiteral("Start timing picker"));
  place->setTextFormat(Qt::PlainText);
  place->setAlignment(Qt::AlignCenter);
  place->setFixedWidth(static_cast<int>(std::lround(env.scaled(130))));
  return place;
}

LogoWithMetronome buildLogo(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  // Made with the name halves once; the width step only shows or hides them.
  auto* logo = buildLogoWithVisualMetronome(env, container, true);
  // Guarded pointers, since the returned function may run after a half has been destroyed. A half
  // that is not found by its object name is left out, and showing or hiding then skips it.
  std::vector<QPointer<QWidget>> halves;
  for (const char* name : {"nameBefore", "nameAfter"}) {
    if (auto* half = logo->findChild<QWidget*>(QString::fromLatin1(name))) halves.emplace_back(half);
  }
  return {logo, [halves](bool shown) {
            for (const auto& half : halves) {
              if (half) half->setVisible(shown);
            }
          }};
}

QWidget* buildToolbarSection(ui_kit::UiEnvironment& env, const QString& title,
                             const std::optional<HelpItem>& help, const std::vector<QWidget*>& controls) {
  return new ToolbarGroup(env, title, controls, help);
}

TransportToolbar::TransportToolbar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   TransportToolbarParts parts, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), parts_(std::move(parts)) {
  // These parts are called later without a test, so each empty one gets its default here, before
  // build() runs. chooseOption is not filled in, because writeSequenceToArrangement accepts an
  // empty chooser.
  if (!parts_.playRateControl) parts_.playRateControl = buildPlayRateControl;
  if (!parts_.paneToggler) parts_.paneToggler = buildPaneToggler;
  if (!parts_.startTimingPicker) parts_.startTimingPicker = buildStartTimingPickerStandIn;
  if (!parts_.logoWithMetronome) parts_.logoWithMetronome = buildLogo;
  if (!parts_.section) parts_.section = buildToolbarSection;
  if (!parts_.openTempoSettings) parts_.openTempoSettings = openTempoSettingsDialog;
  build();
  // These are the providers that refresh() reads. One that is read there but not listed here would
  // leave its control showing old state until some other update arrives.
  watcher_.watch(container_, host_api::matrixRuntimeStateProvider, host_api::arrangementPlayStateProvider,
                 host_api::matrixTempoProvider, host_api::playRateProvider, host_api::silenceModeProvider,
                 host_api::matrixSequencerProvider, host_api::matrixSettingsProvider,
                 host_api::recordingSlotsProvider, host_api::scheduledRecordingSlotsProvider,
                 ui_kit::settingsStateProvider);
  // Switching to a still display or back has to stop or restart the pulse at once, without waiting
  // for a host update.
  stillWatch_ = env_.stillDisplay.listen([this](bool) { followPulse(); });
  lookWatch_ = env_.watchLook([this] { applyLook(); });
  applyLook();
  // Comes after build(), because it reaches into the widgets made there, and gives the buttons
  // their first state and handlers.
  refresh();
}

void TransportToolbar::applyLook() {
  // Titles, texts and stand-ins take the theme's text colour through the palette.
  QPalette palette = this->palette();
  const QColor text = env_.currentTheme().colors.onSurface;
  // The palette starts as a copy of the widget's own, so its other roles are kept; child widgets
  // inherit these three unless they set their own.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  setPalette(palette);
}

TransportToolbar::~TransportToolbar() = default;

// Runs once, from the constructor. Widgets are created without a parent and get one when a layout,
// wrapper or scroll area takes them, so whatever is made here must end up in one of these to be
// deleted with the toolbar.
void TransportToolbar::build() {
  auto& container = container_;
  const auto action = [&container](generated::TriggerMatrixAction a) {
    return [&container, a] { sendMatrixAction(container, a); };
  };

  metronome_ = makeButton(
      env_, Icon::metronomeOff,
      controlHelp("toolbar/metronome", "Metronome",
                   paragraphs({"Toggles the metronome.", "Right-click to open the tempo settings dialog."})));
  {
    auto config = metronome_->config();
    // The toolbar is passed as the parent, so with the default function a second right-click
    // raises the dialog that is already open instead of adding another.
    config.onSecondary = [this] { parts_.openTempoSettings(env_, container_, this); };
    metronome_->setConfig(std::move(config));
  }
  auto tempoHelp = controlHelp("toolbar/tempo", "Tempo",
                                QStringLiteral("Controls the project tempo. This is only possible as long as "
                                               "REAPER playback is stopped and no tempo marker exists in the "
                                               "project."))
                       .withFeatureStatus(ui_kit::FeatureStatus::toBeImproved);
  tempoHelp.developmentStatus = paragraphs(
      {"The ability to follow the REAPER tempo envelope might come in a future update.",
       "Tempo adjustment during REAPER playback is disabled because of potential timing issues. It might be "
       "possible to fix this, but it needs a new feature on REAPER side. **Please note**: Using REAPER's own "
       "tempo control during project playback is *not* a workaround! It will potentially cause the mentioned "
       "timing issues."});
  // 120 is just a starting value, with no change callback. The refresh() at the end of the
  // constructor replaces the whole config, because shownTempo_ is still empty then.
  tempo_ = new ui_kit::NumberField(env_, ui_kit::tempoFieldConfig(120.0, {}));
  ui_kit::HelpHover::attach(env_, tempo_, tempoHelp);
  tapTempo_ =
      makeButton(env_, Icon::tap,
                 controlHelp("toolbar/tap-tempo", "Tap tempo",
                              QStringLiteral("Click here repeatedly in order to tap the tempo. This is "
                                             "especially useful when playback is stopped, in which case "
                                             "it lets you conduct a count-in.")),
                 true);
  auto timeSignatureHelp = controlHelp("toolbar/time-signature", "Time signature",
                                        QStringLiteral("Displays the project's time signature."))
                               .withFeatureStatus(ui_kit::FeatureStatus::toBeImproved);
  timeSignatureHelp.developmentStatus = QStringLiteral(
      "Changing the time signature from here is planned. For the time being, you can do it within REAPER "
      "itself.");
  timeSignature_ = new ui_kit::TimeSignatureField(env_, {});
  ui_kit::HelpHover::attach(env_, timeSignature_, timeSignatureHelp);
  playRate_ = parts_.playRateControl(env_);

  smartRecord_ = makeButton(
      env_, Icon::smartRecord,
      controlHelp(
          "toolbar/smart-record", "Smart record",
          paragraphs(
              {"This is a convenience button for recording clips without first having to choose a "
               "particular matrix slot.",
               "If nothing is recording yet, this will start recording into the next free slot of the "
               "first column whose track is armed.",
               "If there is an ongoing recording, it will be stopped.",
               "If playback is stopped, this button is displayed with a pulse animation. This indicates "
               "that pressing the button will trigger a count-in recording (if metronome enabled) or "
               "tempo detection recording (if metronome disabled).",
               "Right-clicking the button lets you change various settings related to recording "
               "clips."})),
      true);
  {
    // The right-click handler is set here alone and survives later updates, because showButton()
    // builds on the existing config. The press handler is set again by each refresh().
    auto config = smartRecord_->config();
    config.onPressed = action(generated::TRIGGER_MATRIX_ACTION_TRIGGER_SMART_RECORD);
    config.onSecondary = [this] { openRecordMenu(); };
    smartRecord_->setConfig(std::move(config));
  }
  badge_ = new QLabel;
  badge_->setTextFormat(Qt::PlainText);
  badge_->setFont(env_.font(env_.currentTheme().text.smallLabel));
  // The button and its length badge share one box, so that MIDI learning wraps both as a single
  // control and they sit side by side without a gap.
  auto* smartRecordBox = new QWidget;
  auto* smartRecordRow = new QHBoxLayout(smartRecordBox);
  smartRecordRow->setContentsMargins(0, 0, 0, 0);
  smartRecordRow->setSpacing(0);
  smartRecordRow->addWidget(smartRecord_);
  smartRecordRow->addWidget(badge_, 0, Qt::AlignBottom);

  startStop_ = makeButton(
      env_, Icon::play,
      controlHelp(
          "toolbar/start-stop-playback", "Start/stop playback",
          paragraphs({"Pressing this button start or stops Rondelay playback.",
                      "Stopping playback automatically *ignites* all clips that have been playing. After "
                      "stopping, you can use the same button to start playback again or use the tap "
                      "button to count in with a completely new tempo.",
                      "Starting playback also triggers playback of all previously *ignited* clips in the "
                      "matrix. If you want to permanently stop all ignited clips before playback, "
                      "simply click the matrix stop button.\n"})));
  recordSequence_ = makeButton(env_, Icon::record,
                               controlHelp("toolbar/record-matrix-sequence", "Record matrix sequence",
                                            QStringLiteral("Starts recording a new matrix performance")));
  sequencePicker_ = new SequencePickerButton(env_, container_, std::nullopt);
  sequencePicker_->setFixedWidth(105);
  ui_kit::HelpHover::attach(env_, sequencePicker_,
                            controlHelp("toolbar/matrix-sequence-picker", "Matrix sequence picker",
                                         QStringLiteral("Pick the active matrix sequence")));
  playSequence_ =
      makeButton(env_, Icon::play,
                 controlHelp("toolbar/play-stop-matrix-sequence", "Play/stop matrix sequence",
                              QStringLiteral("Plays or stops the currently active matrix sequence")));
  writeToArrangement_ = makeButton(
      env_, Icon::writeToArrangement,
      controlHelp("toolbar/write-to-arrangement", "Write to arrangement",
                   QStringLiteral("Writes the currently active matrix sequence to REAPER's tracks")));
  {
    auto config = writeToArrangement_->config();
    // Set once, since refresh() changes no more than this button's enabled flag. The toolbar
    // serves as the view over which the user is asked.
    config.onPressed = [this] { writeSequenceToArrangement({env_, container_, this}, parts_.chooseOption); };
    writeToArrangement_->setConfig(std::move(config));
  }
  showMidiTriggers_ =
      makeButton(env_, Icon::midiTriggers,
                 HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/show-hide-midi-triggers"))
                     .titled(QStringLiteral("Show/hide MIDI triggers"))
                     .described(QStringLiteral("Shows or hides MIDI triggers assigned to cells.")));

  const auto learnable = [this, &container](QWidget* control, model::SimpleMappingTarget target,
                                            generated::TriggerMatrixAction learn,
                                            generated::TriggerMatrixAction remove) {
    // The layout receives the wrapper, while the member pointers still name the inner buttons,
    // which refresh() goes on updating directly.
    auto* wrapper = new LearnableControl(env_, container, std::move(target),
                                         toolbarTriggerActions(container, learn, remove), control);
    learnables_.push_back(wrapper);
    return wrapper;
  };
  using T = model::SimpleMappingTarget;
  // In this and the next four calls the target, the learn action and the remove action must belong
  // together. A mix-up would compile and then learn or remove the trigger of a different control.
  auto* tapTempo = learnable(tapTempo_, T{T::TapTempo{}},
                             generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_TAP_TEMPO,
                             generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_TAP_TEMPO);
  auto* smartRecord = learnable(smartRecordBox, T{T::SmartRecord{}},
                                generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_SMART_RECORD,
                                generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_SMART_RECORD);
  auto* startStop = learnable(
      startStop_, T{T::EnterSilenceModeOrPlayIgnited{}},
      generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_ENTER_SILENCE_MODE_OR_PLAY_IGNITED,
      generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_ENTER_SILENCE_MODE_OR_PLAY_IGNITED);
  auto* recordSequence =
      learnable(recordSequence_, T{T::SequencerRecordOnOffState{}},
                generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_SEQUENCER_RECORD_ON_OFF_STATE,
                generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_SEQUENCER_RECORD_ON_OFF_STATE);
  auto* playSequence =
      learnable(playSequence_, T{T::SequencerPlayOnOffState{}},
                generated::TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_SEQUENCER_PLAY_ON_OFF_STATE,
                generated::TRIGGER_MATRIX_ACTION_REMOVE_SIMPLE_MAPPING_SEQUENCER_PLAY_ON_OFF_STATE);

  auto* groupA = new QWidget;
  auto* groupARow = new QHBoxLayout(groupA);
  groupARow->setContentsMargins(0, 0, 0, 0);
  // Takes the local `tapTempo`, which is the wrapper, and not the member `tapTempo_`: laying out
  // the inner button would pull it out of its wrapper. The same holds for the other learnable
  // controls below.
  groupARow->addWidget(parts_.section(env_, QStringLiteral("Tempo"),
                                      sectionHelp("toolbar/tempo-section", "Tempo section",
                                                  QStringLiteral("Provides tempo-related controls.")),
                                      {metronome_, tempo_, tapTempo, timeSignature_, playRate_.widget}));
  groupARow->addWidget(
      parts_.section(env_, QStringLiteral("Transport"),
                     sectionHelp("toolbar/transport-section", "Transport section",
                                 QStringLiteral("Provides the Rondelay transport controls.")),
                     {smartRecord, startStop}));
  groupARow->addStretch(1);

  logo_ = parts_.logoWithMetronome(env_, container_);

  auto* groupBContent = new QWidget;
  auto* groupBRow = new QHBoxLayout(groupBContent);
  groupBRow->setContentsMargins(0, 0, 0, 0);
  groupBRow->addWidget(parts_.section(
      env_, QStringLiteral("Start timing"),
      sectionHelp(
          "toolbar/matrix-start-timing", "Matrix start timing",
          paragraphs({"Decides when a clip actually starts playing after you have triggered its playback.",
                      "This setting applies to all clips in the matrix, but it can be overridden at "
                      "column and clip level."})),
      {parts_.startTimingPicker(env_, container_)}));
  groupBRow->addWidget(parts_.section(
      env_, QStringLiteral("Matrix sequencer"),
      sectionHelp(
          "toolbar/matrix-sequencer", std::nullopt,
          QStringLiteral("The matrix sequencer lets you record play and stop interactions with the matrix "
                         "and write them to the arrangement when satisfied.")),
      {recordSequence, sequencePicker_, playSequence, writeToArrangement_}));
  groupBRow->addWidget(parts_.section(env_, QStringLiteral("View"), std::nullopt, {showMidiTriggers_}));
  auto* paneToggler = parts_.paneToggler(env_, container_);
  ui_kit::HelpHover::attach(
      env_, paneToggler,
      HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/pane-toggler"))
          .titled(QStringLiteral("Pane toggler"))
          .described(QStringLiteral("Shows or hides different areas of Rondelay's user interface.")));
  groupBRow->addWidget(paneToggler);
  groupBRow->addSpacing(8);
  groupBRow->addStretch(1);
  // The right-hand group scrolls sideways when its content does not fit, so the toolbar can become
  // narrower than its controls together. The left group and the logo stay outside the scroll area.
  auto* groupB = new QScrollArea;
  groupB->setWidget(groupBContent);
  groupB->setWidgetResizable(true);
  groupB->setFrameShape(QFrame::NoFrame);
  groupB->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  groupB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  groupB->setObjectName(QStringLiteral("toolbarGroupB"));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The groups share the width in the ratio 5 to 7 as far as their minimum widths allow: 1200
  // pixels left beside the logo and the gaps would split into 500 and 700.
  row->addWidget(groupA, 5);
  row->addSpacing(8);
  row->addWidget(logo_.widget);
  row->addSpacing(8);
  row->addWidget(groupB, 7);
  // Sets up the logo for the initial width, before any resize event. It comes after the logo has
  // entered the layout, since applyWidthStep() asks for its visibility relative to this toolbar.
  applyWidthStep(width());
}

// May run at any time and as often as needed. The buttons are configured anew on each run, while
// the tempo field, the play rate knob and the badge are touched only when what they show has
// changed.
void TransportToolbar::refresh() {
  auto& container = container_;
  const auto runtime = container.read(host_api::matrixRuntimeStateProvider);
  const auto arrangement = container.read(host_api::arrangementPlayStateProvider);
  // An unknown state counts as stopped, so tempo, tap tempo and play rate stay usable until a real
  // state arrives. Any state other than these two locks them.
  const bool arrangementPlaying = arrangement != generated::ARRANGEMENT_PLAY_STATE_STOPPED &&
                                  arrangement != generated::ARRANGEMENT_PLAY_STATE_UNKNOWN;
  const auto sequencerState = runtime.sequencerPlayState;
  const bool sequencerPlaying = sequencerState == generated::SEQUENCER_PLAY_STATE_PLAYING;
  const bool sequencerRecording = sequencerState == generated::SEQUENCER_PLAY_STATE_RECORDING;
  const auto sequencer = container.read(host_api::matrixSequencerProvider);
  // During recording a sequence counts as available even when none is active, which keeps the play
  // and write buttons enabled.
  const bool sequenceAvailable = sequencerRecording || sequencer.activeSequence.has_value();
  const bool silence = container.read(host_api::silenceModeProvider);
  // A recording that is merely scheduled already counts, so the smart record button looks selected
  // before the recording itself begins.
  const bool recording = !container.read(host_api::recordingSlotsProvider).empty() ||
                         !container.read(host_api::scheduledRecordingSlotsProvider).empty();
  const auto settings = container.read(host_api::matrixSettingsProvider);
  const bool showMappings = container.read(ui_kit::settingsStateProvider).rondelay.showMappings;
  const auto action = [&container](generated::TriggerMatrixAction a) -> std::function<void()> {
    return [&container, a] { sendMatrixAction(container, a); };
  };
  const QColor red = ui_kit::kMappingHighlightRed;
  // Filled in a fixed order below, so comparing it with pulsing_ at the end finds real changes of
  // the set and not mere reordering.
  std::vector<ToolbarIconButton*> pulsing;

  showButton(metronome_, {Icon::metronomeOff, Icon::metronomeOn, runtime.clickEnabled, true,
                          action(generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK), std::nullopt});

  const auto bpm = shownValue(container.read(host_api::matrixTempoProvider), kMinTempo, kMaxTempo);
  // NaN marks a missing tempo in this pair. As NaN is unequal to itself, the comparison below
  // treats that case separately; otherwise a missing tempo would count as changed on each refresh
  // and the field would be configured again every time.
  const std::pair<double, bool> tempoShown{bpm.value_or(std::nan("")), !arrangementPlaying};
  if (!shownTempo_ || !(shownTempo_->second == tempoShown.second &&
                        (shownTempo_->first == tempoShown.first ||
                         (std::isnan(shownTempo_->first) && std::isnan(tempoShown.first))))) {
    shownTempo_ = tempoShown;
    std::function<void(double)> onChanged;
    if (!arrangementPlaying)
      onChanged = [&container](double value) {
        platform::runGuarded(
            [&] { host_api::setMatrixTempo(host_api::matrixCommandContext(container), value); });
      };
    // Without a tempo the field still needs a number, so it holds 120 while the format shows empty
    // text in place of a tempo the host has not reported.
    auto config = ui_kit::tempoFieldConfig(bpm.value_or(120.0), std::move(onChanged));
    if (!bpm) config.format = [](double) { return QString(); };
    tempo_->setFieldConfig(std::move(config));
    tempo_->setEnabled(!arrangementPlaying);
  }

  showButton(tapTempo_, {Icon::tap, std::nullopt, false, !arrangementPlaying,
                         action(generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO), std::nullopt});
  // In silence mode tap tempo, smart record and the play button all pulse; the sequencer's two
  // buttons pulse by their own state instead.
  if (silence) pulsing.push_back(tapTempo_);

  const auto& signature = runtime.timeSignature;
  // Limited before the cast, because a large unsigned number may not fit into an int: 4294967295
  // becomes 999.
  timeSignature_->setTimeSignature({static_cast<int>(std::min<std::uint32_t>(signature.numerator(), 999)),
                                    static_cast<int>(std::min<std::uint32_t>(signature.denominator(), 999))});

  const auto rate = shownValue(container.read(host_api::playRateProvider), kMinPlayRate, kMaxPlayRate);
  // A missing rate is held as 1.0 rather than NaN, so a plain comparison of the pairs is enough
  // here.
  const std::pair<double, bool> rateShown{rate.value_or(1.0), !arrangementPlaying && rate.has_value()};
  if (shownPlayRate_ != rateShown) {
    shownPlayRate_ = rateShown;
    std::function<void(double)> onChanged;
    if (!arrangementPlaying)
      onChanged = [&container](double value) {
        platform::runGuarded(
            [&] { host_api::setMatrixPlayRate(host_api::matrixCommandContext(container), value); });
      };
    playRate_.show(rate.value_or(1.0), std::move(onChanged));
    playRate_.widget->setEnabled(!arrangementPlaying);
  }

  showButton(smartRecord_, {Icon::smartRecord, std::nullopt, recording, true,
                            action(generated::TRIGGER_MATRIX_ACTION_TRIGGER_SMART_RECORD), red});
  if (silence) pulsing.push_back(smartRecord_);
  const auto badge = recordLengthBadge(settings.clipRecordSettings);
  // Attaching the help only when the text changes is enough: two lengths with the same text, such
  // as 3/2 and 5/4, have the same help too.
  if (shownBadge_ != badge.text) {
    shownBadge_ = badge.text;
    badge_->setText(badge.text);
    ui_kit::HelpHover::attach(env_, badge_, badge.help);
  }

  // One button with two roles: in silence mode it is a pulsing play button that starts the ignited
  // clips, otherwise a stop button that enters silence mode.
  if (silence) {
    showButton(startStop_, {Icon::play, std::nullopt, false, true,
                            action(generated::TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS), std::nullopt});
    pulsing.push_back(startStop_);
  } else {
    showButton(startStop_, {Icon::stop, std::nullopt, false, true,
                            action(generated::TRIGGER_MATRIX_ACTION_ENTER_SILENCE_MODE), std::nullopt});
  }

  // From playing or stopped a press starts recording, and from recording it stops the sequencer.
  // In any other state the handler does nothing, though the button stays enabled.
  std::function<void()> recordAction;
  if (sequencerState == generated::SEQUENCER_PLAY_STATE_PLAYING ||
      sequencerState == generated::SEQUENCER_PLAY_STATE_STOPPED)
    recordAction = action(generated::TRIGGER_MATRIX_ACTION_SEQUENCER_RECORD);
  else if (sequencerRecording)
    recordAction = action(generated::TRIGGER_MATRIX_ACTION_SEQUENCER_STOP);
  else
    recordAction = [] {};
  showButton(recordSequence_, {Icon::record, Icon::record, sequencerRecording, true, recordAction, red});
  if (sequencerRecording) pulsing.push_back(recordSequence_);

  sequencePicker_->setActiveSequenceId(sequencer.activeSequence);

  // Unlike the record button, a press during recording sends play, not stop. Stop is sent only
  // while a sequence is playing.
  std::function<void()> playAction;
  if (sequencerPlaying)
    playAction = action(generated::TRIGGER_MATRIX_ACTION_SEQUENCER_STOP);
  else if (sequencerState == generated::SEQUENCER_PLAY_STATE_STOPPED || sequencerRecording)
    playAction = action(generated::TRIGGER_MATRIX_ACTION_SEQUENCER_PLAY);
  else
    playAction = [] {};
  showButton(playSequence_,
             {Icon::play, Icon::stop, sequencerPlaying, sequenceAvailable, playAction, std::nullopt});
  if (sequencerPlaying) pulsing.push_back(playSequence_);

  {
    // Changing the flag on a copy of the config keeps the press handler from build(), which
    // showButton() would overwrite.
    auto config = writeToArrangement_->config();
    config.enabled = sequenceAvailable;
    writeToArrangement_->setConfig(std::move(config));
  }
  showButton(showMidiTriggers_, {Icon::midiTriggers, Icon::midiTriggers, showMappings, true,
                                 [this] { toggleShowMappings(); }, std::nullopt});

  if (pulsing != pulsing_) {
    // A button that leaves the set gets its full opacity back, because the last tick may have left
    // it dimmed and later ticks no longer reach it.
    for (auto* button : pulsing_)
      if (std::find(pulsing.begin(), pulsing.end(), button) == pulsing.end()) button->setOpacity(1);
    // Replaced before followPulse() runs, because that function decides by the new set whether the
    // clock is needed.
    pulsing_ = std::move(pulsing);
    followPulse();
  }
}

// Brings the clock subscription in line with pulsing_ and the still display setting, and is called
// when either changes. With nothing to pulse, or on a still display, it ends the subscription and
// makes the buttons in the set fully opaque.
void TransportToolbar::followPulse() {
  if (pulsing_.empty() || env_.stillDisplay.value()) {
    pulse_.reset();
    for (auto* button : pulsing_) button->setOpacity(1);
    return;
  }
  // A running subscription can stay, since its listener reads pulsing_ on each tick and so picks
  // up a changed set by itself.
  if (pulse_.active()) return;
  // One phase for all pulsating buttons; only they repaint on a tick.
  pulse_ = env_.blinkClock().listen([this](double phase) {
    const double opacity = ui_kit::blinkOpacity(ui_kit::BlinkMode::pulsating, phase);
    for (auto* button : pulsing_) button->setOpacity(opacity);
  });
}

void TransportToolbar::toggleShowMappings() {
  // Works on a copy of the current settings, so the others pass through unchanged. The button is
  // redrawn when the new settings reach refresh() through settingsStateProvider.
  auto changed = container_.read(ui_kit::settingsStateProvider);
  changed.rondelay.showMappings = !changed.rondelay.showMappings;
  ui_kit::applyPaneSettingsChange(container_, changed);
}

void TransportToolbar::openRecordMenu() {
  // Closing the earlier menu first keeps two from being open at once; each menu is deleted when it
  // closes.
  if (recordMenu_) recordMenu_->close();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool limited = container_.read(host_api::matrixSettingsProvider).clipRecordSettings.lengthMode ==
                       model::RecordLengthMode::customLength;
  auto* entry = menu->addAction(QStringLiteral("Limit recording length"));
  entry->setCheckable(true);
  entry->setChecked(limited);
  const auto help =
      HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/smart-record/limit-recording-length"))
          .titled(QStringLiteral("Limit recording length"))
          .described(QStringLiteral(
              "If enabled, recording a clip will automatically stop after a certain amount of time."));
  entry->setToolTip(*help.description);
  menu->setToolTipsVisible(true);
  auto& env = env_;
  QObject::connect(entry, &QAction::hovered, menu, [&env, help] { env.publishHoveredHelp(help, true); });
  // QAction has no signal for the pointer leaving it, so the help is withdrawn when the menu
  // hides.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [&env, help] { env.publishHoveredHelp(help, false); });
  auto& container = container_;
  // `limited` is captured when the menu opens, so a click sends the opposite of what the user saw
  // ticked, even if the host's mode has changed since. Opened with the limit on, it sends open
  // end. The remaining settings are read at the click.
  QObject::connect(entry, &QAction::triggered, menu, [&container, limited] {
    platform::runGuarded([&] {
      host_api::setMatrixSettings(
          host_api::matrixCommandContext(container),
          withRecordingLengthLimited(container.read(host_api::matrixSettingsProvider), !limited));
    });
  });
  recordMenu_ = menu;
  // popup() returns at once and the menu lives on after this function, so its handlers capture the
  // container and the environment, not the local pointers.
  menu->popup(QCursor::pos());
}

void TransportToolbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyWidthStep(event->size().width());
}

void TransportToolbar::applyWidthStep(int width) {
  const auto step = toolbarWidthStep(width);
  // Returns early when neither the step nor the logo's visibility would change. isVisibleTo(this)
  // tells whether the logo would show if the toolbar did, so the test also works while the toolbar
  // is hidden, when isVisible() is false.
  if (step == step_ && logo_.widget->isVisibleTo(this) == step.showsMetronome) return;
  step_ = step;
  logo_.widget->setVisible(step.showsMetronome);
  // A logo supplied by the caller may come without this function. At a width of 1100 the metronome
  // shows without the name halves; at 1300 both show.
  if (logo_.setNameShown) logo_.setNameShown(step.showsNameHalves);
}

}  // namespace vornakit::matrix

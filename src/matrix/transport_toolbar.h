#pragma once
// The transport toolbar along the top of the clip-matrix page: tempo and the clip launcher's transport
// on the left, the logo with the visual metronome in the middle (only when wide enough), then start
// timing, the matrix sequencer and the view toggles in a row that scrolls sideways. Every control shows
// host state and sends one command or changes one setting; the toolbar keeps no state of its own.
//
// Views that other parts of the page build come in through TransportToolbarParts; each part left empty
// gets a plain stand-in, so the toolbar is complete on its own.
#include <functional>
#include <optional>
#include <vector>

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "matrix/small_dialogs.h"
#include "model/matrix_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

class QLabel;

class QScrollArea;

namespace vornakit::ui_kit {
class NumberField;
class TimeSignatureField;
class ToolbarIconButton;
}  // namespace vornakit::ui_kit

namespace vornakit::matrix {

class LearnableControl;
class SequencePickerButton;

// What the toolbar shows at a width: the logo with the metronome above 1000, the name halves above 1200.
struct ToolbarWidthStep {
  bool showsMetronome = false;
  bool showsNameHalves = false;
  friend bool operator==(const ToolbarWidthStep&, const ToolbarWidthStep&) = default;
};
ToolbarWidthStep toolbarWidthStep(int width);

// The badge of the smart-record button: "∞" for open-ended recording, else the custom length's bars
// ("*" when it is not a whole number of bars).
struct RecordLengthBadge {
  QString text;
  ui_kit::HelpItem help;
};
RecordLengthBadge recordLengthBadge(const model::MatrixClipRecordSettings& settings);

// The matrix settings with recording limited to the custom length or open-ended; nothing else changes.
model::MatrixSettings withRecordingLengthLimited(model::MatrixSettings settings, bool limited);

// Sends the current matrix settings with `timing` as the start timing of clip playback (what the start
// timing picker does on a change).
void sendMatrixStartTiming(platform::ProviderContainer& container, const model::ClipPlayStartTiming& timing);

// The play-rate control: its widget, and how the toolbar shows a value with the change action (none
// while disabled).
struct PlayRateControl {
  QWidget* widget = nullptr;
  std::function<void(double playRate, std::function<void(double)> onChanged)> show;
};

// The logo with the visual metronome and how the toolbar shows or hides the name halves around it.
struct LogoWithMetronome {
  QWidget* widget = nullptr;
  std::function<void(bool shown)> setNameShown;
};

struct TransportToolbarParts {
  std::function<PlayRateControl(ui_kit::UiEnvironment&)> playRateControl;
  std::function<QWidget*(ui_kit::UiEnvironment&, platform::ProviderContainer&)> paneToggler;
  std::function<QWidget*(ui_kit::UiEnvironment&, platform::ProviderContainer&)> startTimingPicker;
  std::function<LogoWithMetronome(ui_kit::UiEnvironment&, platform::ProviderContainer&)> logoWithMetronome;
  // A titled section of the toolbar around its controls.
  std::function<QWidget*(ui_kit::UiEnvironment&, const QString& title, const std::optional<ui_kit::HelpItem>&,
                         const std::vector<QWidget*>& controls)>
      section;
  // Opens the "Tempo settings" dialog over `parent`.
  std::function<void(ui_kit::UiEnvironment&, platform::ProviderContainer&, QWidget* parent)>
      openTempoSettings;
  // Asks how to write a sequence into an arrangement that is not clean.
  OptionChooser chooseOption;
};

// The parts used when left empty. The start timing picker is a place that names itself until the
// matrix form of the start timing selector fills it.
PlayRateControl buildPlayRateControl(ui_kit::UiEnvironment& env);
QWidget* buildPaneToggler(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);
QWidget* buildStartTimingPickerStandIn(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);
LogoWithMetronome buildLogo(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);
QWidget* buildToolbarSection(ui_kit::UiEnvironment& env, const QString& title,
                             const std::optional<ui_kit::HelpItem>& help, const std::vector<QWidget*>& controls);

class TransportToolbar : public QWidget {
 public:
  TransportToolbar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   TransportToolbarParts parts = {}, QWidget* parent = nullptr);
  ~TransportToolbar() override;

  ToolbarWidthStep widthStep() const { return step_; }
  ui_kit::ToolbarIconButton* metronomeButton() const { return metronome_; }
  ui_kit::NumberField* tempoField() const { return tempo_; }
  ui_kit::ToolbarIconButton* tapTempoButton() const { return tapTempo_; }
  ui_kit::TimeSignatureField* timeSignatureField() const { return timeSignature_; }
  QWidget* playRateWidget() const { return playRate_.widget; }
  ui_kit::ToolbarIconButton* smartRecordButton() const { return smartRecord_; }
  QLabel* recordLengthBadgeLabel() const { return badge_; }
  ui_kit::ToolbarIconButton* startStopButton() const { return startStop_; }
  ui_kit::ToolbarIconButton* recordSequenceButton() const { return recordSequence_; }
  SequencePickerButton* sequencePicker() const { return sequencePicker_; }
  ui_kit::ToolbarIconButton* playSequenceButton() const { return playSequence_; }
  ui_kit::ToolbarIconButton* writeToArrangementButton() const { return writeToArrangement_; }
  ui_kit::ToolbarIconButton* showMidiTriggersButton() const { return showMidiTriggers_; }
  QWidget* logoWidget() const { return logo_.widget; }
  // The learnable wrappers of the five MIDI-trigger targets: tap tempo, smart record, start/stop,
  // record sequence, play/stop sequence.
  const std::vector<LearnableControl*>& learnableControls() const { return learnables_; }
  // The smart-record menu while it is open.
  QMenu* recordMenu() const { return recordMenu_; }
  // The buttons drawn pulsating now; the blink clock is listened to only while there are any.
  std::vector<ui_kit::ToolbarIconButton*> pulsatingButtons() const { return pulsing_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void refresh();
  void applyWidthStep(int width);
  void applyLook();
  void followPulse();
  void openRecordMenu();
  void toggleShowMappings();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  TransportToolbarParts parts_;
  ToolbarWidthStep step_;
  ui_kit::ToolbarIconButton* metronome_ = nullptr;
  ui_kit::NumberField* tempo_ = nullptr;
  ui_kit::ToolbarIconButton* tapTempo_ = nullptr;
  ui_kit::TimeSignatureField* timeSignature_ = nullptr;
  PlayRateControl playRate_;
  ui_kit::ToolbarIconButton* smartRecord_ = nullptr;
  QLabel* badge_ = nullptr;
  ui_kit::ToolbarIconButton* startStop_ = nullptr;
  ui_kit::ToolbarIconButton* recordSequence_ = nullptr;
  SequencePickerButton* sequencePicker_ = nullptr;
  ui_kit::ToolbarIconButton* playSequence_ = nullptr;
  ui_kit::ToolbarIconButton* writeToArrangement_ = nullptr;
  ui_kit::ToolbarIconButton* showMidiTriggers_ = nullptr;
  LogoWithMetronome logo_;
  std::vector<LearnableControl*> learnables_;
  QPointer<QMenu> recordMenu_;
  std::vector<ui_kit::ToolbarIconButton*> pulsing_;
  // What the value controls show now, so an update that changes nothing repaints nothing.
  std::optional<std::pair<double, bool>> shownTempo_;
  std::optional<std::pair<double, bool>> shownPlayRate_;
  std::optional<QString> shownBadge_;
  platform::Subscription pulse_;
  platform::Subscription stillWatch_;
  platform::Subscription lookWatch_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::matrix

/*
 * Watches the matrix state and builds from it one TitleBarContribution: history entries, a notice
 * for the title, and shortcuts tied to actions by name. The notice is chosen first as a
 * StatusIndicator and then turned into a factory that creates its widget on demand. Commands are
 * sent only when a stored action runs, and each action looks up its command context at that moment
 * through the container.
 */
#include "matrix/clip_launcher_contribution.h"

#include <QHBoxLayout>
#include <QLabel>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "ui_kit/documentation_link.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/shortcut_keys.h"
#include "ui_kit/text_views.h"

namespace vornakit::matrix {

using ui_kit::HelpItem;
using ui_kit::HistoryEntry;
using ui_kit::KeyBinding;
using ui_kit::TitleBarContribution;

namespace {

void sendMatrixTrigger(platform::ProviderContainer& container, generated::TriggerMatrixAction action) {
  host_api::triggerMatrix(host_api::matrixCommandContext(container), action);
}

}  // namespace

// The links are spliced into the text in Markdown form, so each "](" at the end of one piece needs
// the ")" that opens the piece after the link.
HelpItem tempoDetectionHintHelp() {
  // Documentation anchors of the same form as ui_kit::documentationLink() gives.
  const QString base =
      QString::fromStdString(ui_kit::documentationBaseUrl()) + QStringLiteral("rondelay/goto#");
  const QString recordingLink = base + QStringLiteral("feature-tempo-detection");
  const QString settingLink =
      base + QStringLiteral("inspector-matrix-recording-allow-tempo-detection-recording");
  return HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("title-bar/tempo-detection-recording-hint"))
      .titled(QStringLiteral("Tempo detection recording hint"))
      .described(
          QStringLiteral("Rondelay is stopped and the metronome is disabled. When you record a clip now, "
                         "Rondelay will initiate a [tempo detection recording](") +
          recordingLink +
          QStringLiteral(").\n\nIf you would like to do a count-in recording instead, enable the metronome."
                         "\n\nYou can [disable this special behavior](") +
          settingLink + QStringLiteral(") in the matrix recording settings."));
}

StatusIndicator clipLauncherStatusIndicator(platform::Ref& ref) {
  // Returning here leaves the providers below unwatched for this run. They don't matter while a
  // clip is offline, and they get watched once the list is empty and the function runs again.
  if (!ref.watch(host_api::offlineClipIdsProvider).empty()) return StatusIndicator::offlineClips;
  const bool allowsTempoDetection =
      ref.watch(host_api::matrixSettingsProvider).clipRecordSettings.allowTempoDetectionRecording;
  // All three conditions must hold: the setting allows it, the matrix is silent and the click is
  // off. With the first two true, switching the click on turns the hint into none. The && stops at
  // the first false condition, so later providers are watched only when they can affect the
  // result.
  if (allowsTempoDetection && ref.watch(host_api::silenceModeProvider) &&
      !ref.watch(host_api::matrixRuntimeStateProvider).clickEnabled) {
    return StatusIndicator::tempoDetectionHint;
  }
  return StatusIndicator::none;
}

const platform::Provider<TitleBarContribution> clipLauncherContributionProvider{
    "clipLauncherContributionProvider", [](platform::Ref& ref) {
      TitleBarContribution c;
      // The actions run long after this builder has returned, so they capture a pointer to the
      // container and not `ref`. The container must outlive the contribution.
      auto* containerPtr = &ref.container();
      const auto& history = ref.watch(host_api::matrixRuntimeStateProvider).historyState;
      // An empty label means there is nothing to undo: c.undo stays unset, and no "undo" action is
      // registered further down.
      if (!history.undolabel().empty()) {
        c.undo = HistoryEntry{QString::fromStdString(history.undolabel()), [containerPtr] {
                                host_api::undoMatrix(host_api::matrixCommandContext(*containerPtr));
                              }};
      }
      if (!history.redolabel().empty()) {
        // Redo goes out as a matrix trigger, whereas undo has a command function of its own.
        c.redo = HistoryEntry{QString::fromStdString(history.redolabel()), [containerPtr] {
                                sendMatrixTrigger(*containerPtr, generated::TRIGGER_MATRIX_ACTION_REDO);
                              }};
      }
      switch (clipLauncherStatusIndicator(ref)) {
        case StatusIndicator::offlineClips:
          // Function objects can't be compared with each other, so this key is what tells one
          // notice from another. Each notice needs its own.
          c.titleViewKey = "offlineClips";
          c.titleView = [containerPtr](ui_kit::UiEnvironment& env) -> QWidget* {
            // Created without a parent, so the caller of the factory takes over the row. The
            // label, the button and the layout belong to the row and go with it.
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("offlineClipsNotice"));
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(5);
            // This stretch and the equal one after the button keep the notice centred in whatever
            // width the row gets.
            layout->addStretch(1);
            auto* attention = new QLabel(QString::fromLatin1(kOfflineClipsText), row);
            // Keeps QLabel from guessing the format and reading the text as rich text.
            attention->setTextFormat(Qt::PlainText);
            QFont font = env.font(env.currentTheme().text.label);
            font.setBold(true);
            attention->setFont(font);
            attention->setStyleSheet(
                QStringLiteral("color: %1;").arg(env.currentTheme().colors.error.name()));
            ui_kit::HelpHover::attach(
                env, attention,
                HelpItem::titledOnly(QStringLiteral("Some clips are offline"))
                    .described(QStringLiteral(
                        "This means that you have at least one audio clip in the matrix whose "
                        "audio file could not be found or loaded.\n\nImpacted matrix slots are "
                        "marked with a red exclamation mark.")));
            layout->addWidget(attention);
            ui_kit::IconTextButtonConfig reload;
            reload.text = QStringLiteral("Try reloading clips");
            reload.helpItem =
                HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("title-bar/reload-all-clips"))
                    .described(QStringLiteral(
                        "This will reload all clips including the audio clips along with their "
                        "audio files.\n\nYou can press this button after moving the audio files "
                        "to their correct locations."));
            reload.onPressed = [containerPtr] {
              sendMatrixTrigger(*containerPtr, generated::TRIGGER_MATRIX_ACTION_RELOAD_ALL_CLIPS);
            };
            layout->addWidget(new ui_kit::IconTextButton(env, std::move(reload), row));
            layout->addStretch(1);
            return row;
          };
          break;
        case StatusIndicator::tempoDetectionHint:
          c.titleViewKey = "tempoDetectionHint";
          // Captures nothing, unlike the offline notice, because the hint has no button and sends
          // no command.
          c.titleView = [](ui_kit::UiEnvironment& env) -> QWidget* {
            auto* hint = new ui_kit::EllipsisText(env, QString::fromLatin1(kTempoDetectionHint));
            hint->setObjectName(QStringLiteral("tempoDetectionHint"));
            ui_kit::HelpHover::attach(env, hint, tempoDetectionHintHelp());
            return hint;
          };
          break;
        case StatusIndicator::none:
          break;
      }
      c.showToolbarToggle = true;
      using Match = KeyBinding::Match;
      // The keys of the shared table that the main window handles.
      for (const auto& [activator, intent] : ui_kit::matrixShortcuts()) {
        std::function<void()> action;
        switch (intent) {
          case ui_kit::ShortcutIntent::startStopPlayback:
            action = [containerPtr] {
              // Silence mode is read at the key press, not watched while building, so the key acts
              // on the state of that moment: from silence it plays the ignited clips, otherwise it
              // enters silence mode.
              sendMatrixTrigger(*containerPtr, containerPtr->read(host_api::silenceModeProvider)
                                                   ? generated::TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS
                                                   : generated::TRIGGER_MATRIX_ACTION_ENTER_SILENCE_MODE);
            };
            break;
          case ui_kit::ShortcutIntent::toggleClick:
            action = [containerPtr] {
              sendMatrixTrigger(*containerPtr, generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK);
            };
            break;
          case ui_kit::ShortcutIntent::tapTempo:
            action = [containerPtr] {
              sendMatrixTrigger(*containerPtr, generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO);
            };
            break;
          default:
            // Continues the for loop, not the switch: an intent not handled here gets neither a
            // shortcut nor an action, so the key isn't claimed without effect.
            continue;
        }
        // The name links the shortcut to its action and comes from the key code alone, so code 77
        // gives "key77". Two handled intents on the same key would share one name, and the later
        // action would replace the earlier one.
        const std::string name = "key" + std::to_string(activator.key);
        c.shortcuts.push_back({Match::key, activator.key, activator.repeats, name});
        c.actions[name] = std::move(action);
      }
      // Undo and redo are matched by kind, so their key code is just 0. Both shortcuts are listed
      // even when there is no history entry; in that case their names have no action in c.actions.
      c.shortcuts.push_back({Match::undo, 0, false, "undo"});
      c.shortcuts.push_back({Match::redo, 0, false, "redo"});
      // Reuses the action of the history entry, so the shortcut and the entry do the same thing.
      if (c.undo) c.actions["undo"] = c.undo->action;
      if (c.redo) c.actions["redo"] = c.redo->action;
      return c;
    }};

}  // namespace vornakit::matrix

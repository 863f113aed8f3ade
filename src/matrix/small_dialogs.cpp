/*
 * Asks the user for a text, a choice or files and sends the result to the host as a command. The
 * dialogs do not block: each function returns while its dialog is still open, and the rest runs as
 * a continuation of a future. Continuations therefore carry copies of addresses, ids and settings,
 * and a reference to the container, which has to outlive them. The rename functions look up their
 * target first and open nothing if it is missing; file import and arrangement writing put a host
 * query before the dialog.
 */
#include "matrix/small_dialogs.h"

#include <QFileDialog>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"
#include "platform/error_sink.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix {
namespace {

// A missing name opens the dialog with an empty text.
QString textOf(const std::optional<std::string>& text) {
  return text ? QString::fromStdString(*text) : QString();
}

// Runs `onText` with the answer of a dialog; a dismissed (or destroyed) dialog runs nothing.
void whenAnswered(const platform::Future<std::optional<QString>>& answer,
                  platform::ProviderContainer& container, std::function<void(const QString&)> onText) {
  // There are two ways to have no answer: no value in the result (the pointer is null), or a value
  // that is an empty optional, as from a dismissed dialog. An empty string is neither and is
  // passed on to onText.
  answer.whenComplete(container.context(),
                      [onText](const platform::AsyncValue<std::optional<QString>>& result) {
                        const auto* text = result.valueOrNull();
                        if (!text || !*text) return;
                        platform::runGuarded([&] { onText(**text); });
                      });
}

// Takes the settings by value and keeps that copy until the answer comes. The command carries the
// complete settings, so only the name is new and the other fields are as they were when the dialog
// opened. The lambda is mutable because it writes the name into its own copy.
void renameColumnWithSettings(const SmallDialogContext& context, std::int64_t columnIndex,
                              model::ColumnSettings settings) {
  auto& container = context.container;
  const QString current = textOf(settings.name);
  whenAnswered(askForText(context.env, context.view, current, QString::fromUtf8(kRenameColumnTitle)),
               container, [&container, columnIndex, settings](const QString& text) mutable {
                 settings.name = text.toStdString();
                 host_api::setColumnSettings(host_api::matrixCommandContext(container), columnIndex,
                                             settings);
               });
}

}  // namespace

// Adapts the dialog's signal to a future. The lambda holds a copy of the promise, which keeps it
// usable after this function has returned.
platform::Future<std::vector<QString>> DesktopFileChooser::chooseFiles(QWidget* parent, const QString& title,
                                                                       const QString& startDirectory) {
  platform::Promise<std::vector<QString>> promise;
  auto future = promise.future();
  auto* dialog = new QFileDialog(parent, title, startDirectory);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Qt emits finished for acceptance and for rejection, so cancelling settles the future too, with
  // an empty list. The selection is read here because the dialog deletes itself after closing.
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, promise](int result) {
    std::vector<QString> files;
    if (result == QDialog::Accepted) {
      for (const QString& file : dialog->selectedFiles()) files.push_back(file);
    }
    promise.setValue(std::move(files));
  });
  // Unlike exec(), open() returns at once and runs no nested event loop.
  dialog->open();
  return future;
}

// File import gets its chooser only through this provider, so it depends on the FileChooser
// interface and not on the desktop dialog.
const platform::Provider<std::shared_ptr<FileChooser>> fileChooserProvider{
    "fileChooserProvider",
    [] { return std::shared_ptr<FileChooser>(std::make_shared<DesktopFileChooser>()); }};

// Turns the dialog's callback into a future, so that callers can handle its answer with
// whenAnswered.
platform::Future<std::optional<QString>> askForText(ui_kit::UiEnvironment& env, QWidget* view,
                                                    const QString& currentText, const QString& title) {
  platform::Promise<std::optional<QString>> promise;
  auto future = promise.future();
  ui_kit::TextEntryDialog::open(env, title, currentText, view, [promise](std::optional<QString> text) {
    promise.setValue(std::move(text));
  });
  return future;
}

// Also the default for writeSequenceToArrangement, so its signature has to fit OptionChooser.
platform::Future<std::optional<QString>> chooseOption(ui_kit::UiEnvironment& env, QWidget* view,
                                                      const QString& message,
                                                      std::vector<ui_kit::DialogChoice> options,
                                                      const QString& title) {
  platform::Promise<std::optional<QString>> promise;
  auto future = promise.future();
  auto* dialog = new ui_kit::ChoiceDialog(env, title, message, std::move(options), view);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The result code is ignored: chosen() alone tells the answer.
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [dialog, promise](int) { promise.setValue(dialog->chosen()); });
  dialog->open();
  return future;
}

// The entry serves only to check that there is a clip and to prefill its name. The command names
// the slot address and clip index 0, so no pointer into the grid is held while the dialog is open.
void renamePrimaryClip(const SmallDialogContext& context, model::SlotAddress slot) {
  auto& container = context.container;
  const auto grid = container.read(host_api::matrixGridProvider);
  const auto* entry = grid ? host_api::slotAtAddress(*grid, slot) : nullptr;
  if (!entry) return;
  const auto clip = host_api::clipAt(*entry, 0);
  if (!clip) return;
  const QString current = textOf(clip->clip.value().name);
  whenAnswered(askForText(context.env, context.view, current, QString::fromUtf8(kRenameClipTitle)), container,
               [&container, slot](const QString& text) {
                 host_api::setClipName(host_api::matrixCommandContext(container), slot, 0,
                                       text.toStdString());
               });
}

// Renames the column itself even when it has a track of its own; renameColumnOrTrack is the one
// that prefers the track.
void renameColumn(const SmallDialogContext& context, std::int64_t columnIndex) {
  const auto grid = context.container.read(host_api::matrixGridProvider);
  const auto* column = grid ? host_api::columnAt(*grid, columnIndex) : nullptr;
  if (!column) return;
  renameColumnWithSettings(context, columnIndex, column->settings.value());
}

void renameRow(const SmallDialogContext& context, std::int64_t rowIndex) {
  auto& container = context.container;
  const auto grid = container.read(host_api::matrixGridProvider);
  const auto* entry = grid ? host_api::rowAt(*grid, rowIndex) : nullptr;
  if (!entry) return;
  // A copy that is deliberately not const: the lambda captures it with its type, and a const
  // member could not take the new name even in a mutable lambda. The whole row is sent back, with
  // only the name replaced.
  model::Row row = entry->row.value();
  const QString current = textOf(row.name);
  whenAnswered(askForText(context.env, context.view, current, QString::fromUtf8(kRenameRowTitle)), container,
               [&container, rowIndex, row](const QString& text) mutable {
                 row.name = text.toStdString();
                 host_api::setRowData(host_api::matrixCommandContext(container), rowIndex, row);
               });
}

void renameTrack(const SmallDialogContext& context, const std::string& trackId) {
  auto& container = context.container;
  const auto registry = container.read(host_api::trackStateRegistryProvider);
  const auto track = registry ? host_api::trackById(*registry, trackId) : std::nullopt;
  if (!track) return;
  const QString current = QString::fromStdString(track->info.name);
  // The lambda captures trackId by value, which copies the string behind the reference. That is
  // needed: renameColumnOrTrack passes a local that is gone before the user answers.
  whenAnswered(askForText(context.env, context.view, current, QString::fromUtf8(kRenameTrackTitle)),
               container, [&container, trackId](const QString& text) {
                 host_api::setTrackName(host_api::matrixCommandContext(container), trackId,
                                        text.toStdString());
               });
}

// The track that this column plays on, if no other column plays on it as well. With columns 0 → A,
// 1 → B and 2 → A, column 1 gives B, while 0 and 2 give nothing. A column that does not exist or
// has no track gives nothing either.
std::optional<std::string> exclusivePlaybackTrack(const host_api::MatrixGrid& grid,
                                                  std::int64_t columnIndex) {
  const auto* column = host_api::columnAt(grid, columnIndex);
  if (!column) return std::nullopt;
  const auto track = column->settings.value().clipPlaySettings.track;
  if (!track) return std::nullopt;
  for (const auto& other : grid.columns()) {
    if (other.index == columnIndex) continue;
    // Compares two optionals; as `track` is set here, a column without a track never matches.
    if (other.settings.value().clipPlaySettings.track == track) return std::nullopt;
  }
  return track;
}

void renameColumnOrTrack(const SmallDialogContext& context, std::int64_t columnIndex) {
  const auto grid = context.container.read(host_api::matrixGridProvider);
  const auto* column = grid ? host_api::columnAt(*grid, columnIndex) : nullptr;
  if (!column) return;
  // A track used by this column alone can stand for it, so its name is the one to edit. A shared
  // track would rename the other columns' track too, so there the column's own name is edited.
  if (const auto track = exclusivePlaybackTrack(*grid, columnIndex)) {
    const auto registry = context.container.read(host_api::trackStateRegistryProvider);
    // A track that the host has not listed (yet) cannot be renamed: rename the column instead.
    if (registry && host_api::trackById(*registry, *track)) return renameTrack(context, *track);
  }
  renameColumnWithSettings(context, columnIndex, column->settings.value());
}

// Runs in three steps, each started by the reply to the one before: ask the host for the project
// directory, let the user pick files starting there, then send the import command for the slot.
void importFilesIntoSlot(const SmallDialogContext& context, model::SlotAddress slot) {
  auto& container = context.container;
  auto chooser = container.read(fileChooserProvider);
  // The view can be destroyed while the query is under way; the QPointer then turns null, and the
  // chooser gets no parent instead of a dangling one.
  const QPointer<QWidget> view = context.view;
  host_api::projectDirQuery(container).whenComplete(
      container.context(), [&container, chooser, view, slot](const platform::AsyncValue<std::string>& dir) {
        if (dir.hasError()) return platform::reportError(dir.error());
        if (!dir.hasValue()) return;
        chooser->chooseFiles(view, QString::fromUtf8(kImportFilesTitle), QString::fromStdString(dir.value()))
            .whenComplete(container.context(),
                          [&container, slot](const platform::AsyncValue<std::vector<QString>>& picked) {
                            const auto* files = picked.valueOrNull();
                            // A cancelled chooser answers with an empty list, for which no command
                            // is sent.
                            if (!files || files->empty()) return;
                            std::vector<std::string> paths;
                            for (const QString& file : *files) paths.push_back(file.toStdString());
                            platform::runGuarded([&] {
                              host_api::importFiles(host_api::matrixCommandContext(container), slot, paths);
                            });
                          });
      });
}

// Built on the first call and then shared, so the returned reference stays valid. The order is
// that of the dialog's choices. The first field is the key by which the answer is matched to its
// option again, so it has to be unique; the last holds the actions in the order they must run.
const std::vector<ArrangementWritingOption>& arrangementWritingOptions() {
  static const std::vector<ArrangementWritingOption> options = {
      {QStringLiteral("replace"),
       QStringLiteral("Replace"),
       ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("arrangement-writing-mode/replace"))
           .described(QStringLiteral(
               "Replaces the existing arrangement and places the new one at the start of the project.")),
       {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_CLEAN_ARRANGEMENT,
        generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START}},
      {QStringLiteral("mergeAtCursor"),
       QStringLiteral("Merge at cursor"),
       ui_kit::HelpItem::of(QStringLiteral("rondelay"),
                            QStringLiteral("arrangement-writing-mode/merge-at-cursor"))
           .described(QStringLiteral(
               "Merges the new arrangement into the existing one, starting at the current cursor position.")),
       {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_CURSOR}},
      {QStringLiteral("append"),
       QStringLiteral("Append"),
       ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("arrangement-writing-mode/append"))
           .described(QStringLiteral("Appends the new arrangement to the existing one.")),
       {generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_END}},
  };
  return options;
}

// Asks the host whether the arrangement is clean. If so, the sequence is written at the start
// without a question; if not, the user picks one of the options above and its actions are
// triggered. An empty `choose` stands for the real dialog.
void writeSequenceToArrangement(const SmallDialogContext& context, OptionChooser choose) {
  auto& container = context.container;
  auto& env = context.env;
  const QPointer<QWidget> view = context.view;
  // The query below needs the view as its context, so without one nothing is started.
  if (!view) return;
  if (!choose) choose = chooseOption;
  // Bound to the view: a reply that comes after it went writes nothing.
  host_api::arrangementIsCleanQuery(container).whenComplete(
      view, [&container, &env, view, choose](const platform::AsyncValue<bool>& clean) {
        if (clean.hasError()) return platform::reportError(clean.error());
        if (!clean.hasValue()) return;
        if (clean.value()) {
          return platform::runGuarded([&] {
            host_api::triggerMatrix(host_api::matrixCommandContext(container),
                                    generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START);
          });
        }
        // Only the question needs a visible view: if it was hidden before the reply, nothing is
        // asked and nothing written, whereas a clean arrangement has been written above all the
        // same.
        if (!view || !view->isVisible()) return;
        std::vector<ui_kit::DialogChoice> choices;
        for (const auto& option : arrangementWritingOptions())
          choices.push_back({option.value, option.label, option.help});
        // From here on the continuation is bound to the container's context and no longer to the
        // view.
        whenAnswered(choose(env, view, QString::fromUtf8(kArrangementNotCleanMessage),
                                  std::move(choices), QString::fromUtf8(kArrangementNotCleanTitle)),
                     container, [&container](const QString& value) {
                       // Finds the option by its key: "append" leads to the single action that
                       // writes at the end, "replace" to two. A key that is not in the list
                       // triggers nothing.
                       for (const auto& option : arrangementWritingOptions()) {
                         if (option.value != value) continue;
                         // "Replace" writes only after the clean-up has gone through.
                         host_api::triggerMatrixInOrder(host_api::matrixCommandContext(container),
                                                        option.actions);
                       }
                     });
      });
}

}  // namespace vornakit::matrix

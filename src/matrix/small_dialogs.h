#pragma once
// Short interactions of the clip matrix that ask the user for one answer and then send one or two
// commands: renaming a clip, column, track or row, importing files into a slot, and writing the
// sequencer's arrangement when the arrangement already holds items. Each reads the current state
// once, shows a modal dialog over the given view and sends nothing when the dialog is dismissed. The
// app's state changes only when the host's update arrives.
//
//   SmallDialogContext context{env, container, cellView};
//   renameColumnOrTrack(context, 2);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/matrix.h"
#include "platform/future.h"
#include "platform/providers.h"
#include "ui_kit/help_item.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"

namespace generated {
enum TriggerMatrixAction : int;
}  // namespace generated

namespace vornakit::host_api {
class MatrixGrid;
}  // namespace vornakit::host_api

namespace vornakit::matrix {

// The operating system's file chooser; tests put their own in its provider.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Any number of files of any type. Completes with the picked paths in the chooser's order, empty
  // when the user cancelled.
  virtual platform::Future<std::vector<QString>> chooseFiles(QWidget* parent, const QString& title,
                                                             const QString& startDirectory) = 0;
};

class DesktopFileChooser final : public FileChooser {
 public:
  platform::Future<std::vector<QString>> chooseFiles(QWidget* parent, const QString& title,
                                                     const QString& startDirectory) override;
};

extern const platform::Provider<std::shared_ptr<FileChooser>> fileChooserProvider;

// The text-input dialog with `title`, its field filled with `currentText`. Completes with the
// entered text, or none when cancelled or dismissed.
platform::Future<std::optional<QString>> askForText(ui_kit::UiEnvironment& env, QWidget* view,
                                                    const QString& currentText, const QString& title);
// The choice dialog: `title`, `message` 300 wide and one button per option. Completes with the
// chosen option's value, or none when dismissed.
platform::Future<std::optional<QString>> chooseOption(ui_kit::UiEnvironment& env, QWidget* view,
                                                      const QString& message,
                                                      std::vector<ui_kit::DialogChoice> options,
                                                      const QString& title);

struct SmallDialogContext {
  ui_kit::UiEnvironment& env;
  platform::ProviderContainer& container;
  // The dialogs open over it; an answer that comes after it is gone still sends its command.
  QPointer<QWidget> view;
};

inline constexpr const char* kRenameClipTitle = "Rename primary clip in slot";
inline constexpr const char* kRenameColumnTitle = "Rename column";
inline constexpr const char* kRenameRowTitle = "Rename row";
inline constexpr const char* kRenameTrackTitle = "Rename track";
inline constexpr const char* kImportFilesTitle = "Import file(s)";
inline constexpr const char* kArrangementNotCleanTitle = "Arrangement is not clean";
inline constexpr const char* kArrangementNotCleanMessage =
    "There are already items on the column playback tracks. Please choose how you want to deal with this. "
    "Whatever you decide for, you can undo it later via REAPER's undo.";

// Renames clip 0 of the slot; a slot without clips offers no dialog.
void renamePrimaryClip(const SmallDialogContext& context, model::SlotAddress slot);
// Sends the column's settings with the new name.
void renameColumn(const SmallDialogContext& context, std::int64_t columnIndex);
// Sends the row's data with the new name.
void renameRow(const SmallDialogContext& context, std::int64_t rowIndex);
void renameTrack(const SmallDialogContext& context, const std::string& trackId);
// The track when the column has a playback track that no other column shares, else the column.
void renameColumnOrTrack(const SmallDialogContext& context, std::int64_t columnIndex);

// What renameColumnOrTrack renames: the column's playback track when no other column plays on it,
// else none (the column itself).
std::optional<std::string> exclusivePlaybackTrack(const host_api::MatrixGrid& grid, std::int64_t columnIndex);

// Asks the project directory, opens the file chooser there and imports the picked files.
void importFilesIntoSlot(const SmallDialogContext& context, model::SlotAddress slot);

struct ArrangementWritingOption {
  QString value;
  QString label;
  ui_kit::HelpItem help;
  // Each sent once the one before has completed.
  std::vector<generated::TriggerMatrixAction> actions;
};
// "Replace", "Merge at cursor", "Append".
const std::vector<ArrangementWritingOption>& arrangementWritingOptions();

// How a flow asks the user to choose: chooseOption, or what a test puts in its place.
using OptionChooser = std::function<platform::Future<std::optional<QString>>(
    ui_kit::UiEnvironment& env, QWidget* view, const QString& message, std::vector<ui_kit::DialogChoice> options,
    const QString& title)>;

// Writes at the start when the arrangement is clean; otherwise asks how to treat the existing items,
// while the view is still shown. The answer of the query is dropped once the view is gone. Without a
// chooser, chooseOption asks.
void writeSequenceToArrangement(const SmallDialogContext& context, OptionChooser choose = {});

}  // namespace vornakit::matrix

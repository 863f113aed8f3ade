/*
 * Shows the active sequence's label on a button and opens a dialog to pick another. The label is
 * worked out again when the sequencer state changes or a new active id is set. Picking only sends
 * a command; the button's own id stays as it is until setActiveSequenceId() is called.
 */
#include "matrix/sequence_picker_button.h"

#include <memory>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/sequences_list.h"
#include "platform/error_sink.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix {

QString sequencePickerLabel(const model::MatrixSequencer& sequencer,
                            const std::optional<std::string>& activeId) {
  if (!activeId) return QStringLiteral("-");
  for (const auto& sequence : sequencer.sequences) {
    if (sequence.id != *activeId) continue;
    return QString::fromStdString(sequence.info.name ? *sequence.info.name : sequence.info.createdAt);
  }
  return QStringLiteral("-");
}

SequencePickerButton::SequencePickerButton(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                           std::optional<std::string> activeSequenceId, QWidget* parent)
    : QPushButton(parent), env_(env), container_(container), activeId_(std::move(activeSequenceId)) {
  setFlat(true);
  setStyleSheet(QStringLiteral("text-align: left;"));
  // The sequencer is watched because a rename changes the label while the active id stays the
  // same.
  sequencerWatch_ = container.listen(host_api::matrixSequencerProvider, [this](const auto&) { refresh(); });
  connect(this, &QPushButton::clicked, this, [this] { openDialog(); });
  refresh();
}

void SequencePickerButton::setActiveSequenceId(std::optional<std::string> id) {
  activeId_ = std::move(id);
  refresh();
}

void SequencePickerButton::refresh() {
  setText(sequencePickerLabel(container_.read(host_api::matrixSequencerProvider), activeId_));
}

void SequencePickerButton::openDialog() {
  // A second click must not stack another dialog. The QPointer turns null when the closed dialog
  // is deleted, so a later click opens a new one.
  if (dialog_ && dialog_->isVisible()) return;
  auto& container = container_;
  // The dialog closes itself even when the picker went away in the meantime.
  auto target = std::make_shared<QPointer<QDialog>>();
  auto* list = new SequencesListView(
      env_, container,
      [&container](const std::string& id) {
        platform::runGuarded([&] {
          host_api::triggerSequence(host_api::matrixCommandContext(container), id,
                                    generated::TRIGGER_SEQUENCE_ACTION_ACTIVATE);
        });
      },
      [target] {
        if (*target) (*target)->close();
      });
  auto* dialog = new ui_kit::DialogPanel(env_, QStringLiteral("Sequences"), list, {}, window(), 500);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = dialog;
  *target = dialog;
  dialog->open();
}

}  // namespace vornakit::matrix

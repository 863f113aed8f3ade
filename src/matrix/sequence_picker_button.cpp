#include "matrix/sequence_picker_button.h"

#include "host_api/matrix_state.h"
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
                                           std::optional<std::string> activeSequenceId,
                                           std::function<QWidget*()> buildSequencesList, QWidget* parent)
    : QPushButton(parent),
      env_(env),
      container_(container),
      activeId_(std::move(activeSequenceId)),
      buildSequencesList_(std::move(buildSequencesList)) {
  setFlat(true);
  setStyleSheet(QStringLiteral("text-align: left;"));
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
  if (dialog_) return;
  QWidget* list = buildSequencesList_ ? buildSequencesList_() : nullptr;
  if (!list) list = new QWidget;
  auto* dialog = new ui_kit::DialogPanel(env_, QStringLiteral("Sequences"), list, {}, window(), 500);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = dialog;
  dialog->open();
}

}  // namespace vornakit::matrix

#pragma once
// The toolbar's sequence picker: the active sequence's name on a flat button that opens the
// "Sequences" dialog.
#include <optional>
#include <string>

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "model/matrix_sequencer.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// The picker's text: the active sequence's name, its createdAt text when it has no name, "-" when
// there is no active id or no sequence with it.
QString sequencePickerLabel(const model::MatrixSequencer& sequencer,
                            const std::optional<std::string>& activeId);

// A left-aligned button with the active sequence; a click opens the "Sequences" dialog, 500 wide,
// with the sequences list. Choosing a sequence there sends TriggerSequence to activate it.
class SequencePickerButton : public QPushButton {
 public:
  SequencePickerButton(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       std::optional<std::string> activeSequenceId, QWidget* parent = nullptr);
  void setActiveSequenceId(std::optional<std::string> id);
  // The open dialog, null when none is open.
  QWidget* dialog() const { return dialog_; }

 private:
  void refresh();
  void openDialog();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::optional<std::string> activeId_;
  QPointer<QWidget> dialog_;
  platform::Subscription sequencerWatch_;
};

}  // namespace vornakit::matrix

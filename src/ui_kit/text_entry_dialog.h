#pragma once
// The dialog that asks for one line of text, and the dialogs' text button.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui_kit/text_entry_field.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::ui_kit {

class UiEnvironment;

class IconTextButton;

// Single-line field 300 wide, focused at once; Enter closes with the text, "Cancel" with none.
class TextEntryDialog : public ThemedDialog {
 public:
  TextEntryDialog(UiEnvironment& env, const QString& title, const QString& text, QWidget* parent = nullptr);
  // The entered text, none while open or after Cancel / dismissing.
  const std::optional<QString>& enteredText() const { return entered_; }
  TextEntryField* field() const { return field_; }
  IconTextButton* cancelButton() const { return cancel_; }
  // Opens it modeless-asynchronously; `done` gets the text or none.
  static TextEntryDialog* open(UiEnvironment& env, const QString& title, const QString& text, QWidget* parent,
                               std::function<void(std::optional<QString>)> done);

 private:
  TextEntryField* field_;
  IconTextButton* cancel_;
  std::optional<QString> entered_;
};
using TextInputDialog = TextEntryDialog;

// A dialog's text button.
IconTextButton* makeDialogButton(UiEnvironment& env, const QString& label, std::function<void()> onPressed,
                                 QWidget* parent = nullptr);

}  // namespace vornakit::ui_kit

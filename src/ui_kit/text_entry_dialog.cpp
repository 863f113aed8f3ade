/*
 * Builds a dialog from a title, one text field and a Cancel button, and reports the outcome once.
 * Submitting the field stores the text and accepts; Cancel rejects and stores nothing. open()
 * turns the end of the dialog into a single call that carries the stored text or none.
 */
#include "ui_kit/text_entry_dialog.h"

#include <QVBoxLayout>

#include "ui_kit/icon_text_button.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

TextEntryDialog::TextEntryDialog(UiEnvironment& env, const QString& title, const QString& text,
                                 QWidget* parent)
    : ThemedDialog(env, parent) {
  setWindowTitle(title);
  auto* column = new QVBoxLayout(this);
  column->addWidget(makeStyledLabel(env, title, env.currentTheme().text.title, std::nullopt, this));
  TextEntryFieldSettings settings;
  settings.initialText = text;
  settings.selectInitialText = true;
  // The text must be stored before accept(), because accept() emits finished and the handler from
  // open() reads it there. A submitted empty text still counts as a text, not as none.
  settings.onSubmit = [this](const QString& entered) {
    entered_ = entered;
    accept();
  };
  field_ = new TextEntryField(env, std::move(settings), this);
  field_->setFixedWidth(300);
  column->addWidget(field_);
  cancel_ = makeDialogButton(
      env, QStringLiteral("Cancel"), [this] { reject(); }, this);
  column->addWidget(cancel_, 0, Qt::AlignRight);
  field_->setFocus();
}

TextEntryDialog* TextEntryDialog::open(UiEnvironment& env, const QString& title, const QString& text,
                                       QWidget* parent, std::function<void(std::optional<QString>)> done) {
  auto* dialog = new TextEntryDialog(env, title, text, parent);
  // The dialog deletes itself once it closes, so the pointer returned by open() must not be used
  // after that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int) {
    if (done) done(dialog->enteredText());
  });
  dialog->setModal(true);
  dialog->show();
  dialog->field()->setFocus();
  return dialog;
}

IconTextButton* makeDialogButton(UiEnvironment& env, const QString& label, std::function<void()> onPressed,
                                 QWidget* parent) {
  IconTextButtonConfig config;
  config.text = label;
  config.onPressed = std::move(onPressed);
  return new IconTextButton(env, std::move(config), parent);
}

}  // namespace vornakit::ui_kit

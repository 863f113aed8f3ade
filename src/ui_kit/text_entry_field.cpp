#include "ui_kit/text_entry_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "ui_kit/shortcut_keys.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

// A context menu of the field takes the focus for a moment: that is not leaving the field.
bool leavesOrEnters(const QFocusEvent& event) {
  return event.reason() != Qt::PopupFocusReason;
}

}  // namespace

TextEntryField::TextEntryField(UiEnvironment& env, TextEntryFieldSettings settings, QWidget* parent)
    : QLineEdit(parent), env_(env), settings_(std::move(settings)) {
  setEchoMode(QLineEdit::Normal);
  setFont(env.font(settings_.textStyle.value_or(env.currentTheme().text.body)));
  if (settings_.initialText && !settings_.initialText->isEmpty()) {
    setText(*settings_.initialText);
    if (settings_.selectInitialText) {
      selectAll();
    } else {
      deselect();
    }
  }
  installTextFieldShortcutShield(this);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (settings_.onChanged) settings_.onChanged(text);
  });
  connect(this, &QLineEdit::returnPressed, this, [this] {
    if (settings_.selectAllOnFocusAndCommitOnLeave) {
      clearFocus();
      return;
    }
    if (settings_.onSubmit) settings_.onSubmit(text());
  });
  if (settings_.autofocus) setFocus(Qt::OtherFocusReason);
}

TextEntryField::~TextEntryField() {
  if (inTextEntry_ && env_.textEntryModeSink) env_.textEntryModeSink(false);
}

bool TextEntryField::event(QEvent* event) {
  // Return and Enter end the entry here; a line edit would let them on to the window's shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto key = bareKeyOf(*static_cast<QKeyEvent*>(event));
    if (key && (*key == Qt::Key_Return || *key == Qt::Key_Enter)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TextEntryField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!leavesOrEnters(*event)) return;
  // Once per entry: a window that becomes active again gives the field the focus a second time.
  if (!inTextEntry_) {
    inTextEntry_ = true;
    if (env_.textEntryModeSink) env_.textEntryModeSink(true);
  }
  if (settings_.selectAllOnFocusAndCommitOnLeave) {
    selectAll();
    // A click that gave the focus places the cursor after this: select again once it is through.
    QTimer::singleShot(0, this, [self = QPointer<TextEntryField>(this)] {
      if (self && self->hasFocus()) self->selectAll();
    });
  }
}

void TextEntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!leavesOrEnters(*event)) return;
  // The host leaves text-entry mode before the commit acts on the text.
  if (inTextEntry_) {
    inTextEntry_ = false;
    if (env_.textEntryModeSink) env_.textEntryModeSink(false);
  }
  if (settings_.selectAllOnFocusAndCommitOnLeave && settings_.onSubmit) settings_.onSubmit(text());
}

}  // namespace vornakit::ui_kit

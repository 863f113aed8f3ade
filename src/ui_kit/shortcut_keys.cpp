/*
 * Turns key presses without modifiers into shortcut intents and keeps those keys from firing while
 * a shielded text field has the focus. bareKeyOf() reduces an event to its key, and both the
 * intent lookup and the shield's filter start from it. The shield's table is derived from
 * matrixShortcuts(), so a key added there is shielded as well. Both tables are function statics,
 * built on first use and constant afterwards.
 */
#include "ui_kit/shortcut_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vornakit::ui_kit {

namespace {

class ShortcutShield final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Shift+A has no bare key and so gets the field's normal handling, while a plain A is claimed
  // here.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const auto key = bareKeyOf(*static_cast<QKeyEvent*>(event));
    if (key && textFieldShortcutShield().contains(KeyActivator{*key})) {
      // Accepted: no shortcut runs, and the key press goes to the field.
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

const std::map<KeyActivator, ShortcutIntent>& matrixShortcuts() {
  static const std::map<KeyActivator, ShortcutIntent> shortcuts = {
      {{Qt::Key_Space, true}, ShortcutIntent::startStopPlayback},
      {{Qt::Key_A}, ShortcutIntent::exportSelected},
      {{Qt::Key_E}, ShortcutIntent::editSelectedClip},
      {{Qt::Key_M}, ShortcutIntent::toggleClick},
      {{Qt::Key_O}, ShortcutIntent::toggleOverdubSelected},
      {{Qt::Key_Q}, ShortcutIntent::quantizeSelected},
      {{Qt::Key_T}, ShortcutIntent::tapTempo},
      {{Qt::Key_F2}, ShortcutIntent::renameSelected},
  };
  return shortcuts;
}

const std::map<KeyActivator, ShortcutIntent>& textFieldShortcutShield() {
  static const auto shield = [] {
    std::map<KeyActivator, ShortcutIntent> keys{{{Qt::Key_F}, ShortcutIntent::doNothing}};
    // Activators compare by key alone, so the filter finds Space with a default KeyActivator
    // although its entry here is marked as repeating.
    for (const auto& [activator, intent] : matrixShortcuts()) keys[activator] = ShortcutIntent::doNothing;
    return keys;
  }();
  return shield;
}

std::optional<int> bareKeyOf(const QKeyEvent& event) {
  constexpr auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (event.modifiers() & held) return std::nullopt;
  return event.key();
}

std::optional<ShortcutIntent> shortcutIntentOf(const QKeyEvent& event) {
  const auto key = bareKeyOf(event);
  if (!key) return std::nullopt;
  const auto& shortcuts = matrixShortcuts();
  if (auto it = shortcuts.find(KeyActivator{*key}); it != shortcuts.end()) return it->second;
  return std::nullopt;
}

// The shield is a child of the field and is destroyed with it. The field must not be null.
void installTextFieldShortcutShield(QWidget* field) {
  field->installEventFilter(new ShortcutShield(field));
}

bool isTextEntry(const QWidget* widget) {
  if (!widget) return false;
  if (auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  // QTextEdit and QPlainTextEdit do not derive from each other, so each needs its own cast.
  if (auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

}  // namespace vornakit::ui_kit

#pragma once
// The app's single-key shortcuts: which bare key raises which intent, and the keys that a focused text
// field keeps for itself so that typing a name never fires one of them.
//
//   if (auto intent = shortcutIntentOf(*keyEvent)) ...;         // a bare key of matrixShortcuts()
//   installTextFieldShortcutShield(lineEdit);                    // the field types all nine keys
#include <map>
#include <optional>

#include <Qt>

class QKeyEvent;
class QWidget;

namespace vornakit::ui_kit {

enum class ShortcutIntent {
  startStopPlayback,
  toggleClick,
  tapTempo,
  exportSelected,
  editSelectedClip,
  toggleOverdubSelected,
  quantizeSelected,
  renameSelected,
  toggleFullScreen,
  // Does nothing: what the text field shield binds its keys to.
  doNothing,
};

// A key pressed with none of Shift, Control, Alt and Meta (keypad and lock keys do not count).
struct KeyActivator {
  int key = 0;  // Qt::Key
  // Held down, the key raises its intent again.
  bool repeats = false;
  friend auto operator<=>(const KeyActivator& a, const KeyActivator& b) { return a.key <=> b.key; }
  friend bool operator==(const KeyActivator& a, const KeyActivator& b) { return a.key == b.key; }
};

// Space, A, E, M, O, Q, T and F2. The main window raises them app-wide together with its own F and Escape.
const std::map<KeyActivator, ShortcutIntent>& matrixShortcuts();
// The key F and the eight of matrixShortcuts(), each doing nothing; made on first use.
const std::map<KeyActivator, ShortcutIntent>& textFieldShortcutShield();

// The event's key when no modifier but the keypad's is held, else none.
std::optional<int> bareKeyOf(const QKeyEvent& event);
std::optional<ShortcutIntent> shortcutIntentOf(const QKeyEvent& event);

// A focused QLineEdit types letters itself but lets keys like F2 through to the window's shortcuts:
// the shield takes the shortcut override of the nine keys for `field`, which then types them.
void installTextFieldShortcutShield(QWidget* field);

// A widget that takes typed text (an editable line, text or spin box).
bool isTextEntry(const QWidget* widget);

}  // namespace vornakit::ui_kit

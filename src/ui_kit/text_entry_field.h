#pragma once
// The app's one single-line text input. It types the app's shortcut keys itself (none of them fires
// while it has the focus), and tells the host while the app takes text input: focus in sends text-entry
// mode on, focus out sends it off before the text is committed (embedded only: the environment's
// textEntryModeSink decides what is sent).
//
//   TextEntryFieldSettings s;
//   s.initialText = name;
//   s.selectAllOnFocusAndCommitOnLeave = true;
//   s.onSubmit = [](const QString& text) { rename(text); };
//   auto* field = new TextEntryField(env, std::move(s), parent);
#include <functional>
#include <optional>

#include <QLineEdit>

#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

class UiEnvironment;

struct TextEntryFieldSettings {
  std::optional<QString> initialText;
  bool selectInitialText = false;
  bool autofocus = false;
  // Selects the whole text on gaining the focus and submits the text on losing it; Return then only
  // leaves the field (one submit).
  bool selectAllOnFocusAndCommitOnLeave = false;
  // None: the theme's body text.
  std::optional<TextStyle> textStyle;
  std::function<void(const QString&)> onChanged;
  // On Return, or on leaving when selectAllOnFocusAndCommitOnLeave is on.
  std::function<void(const QString&)> onSubmit;
};

class TextEntryField : public QLineEdit {
 public:
  TextEntryField(UiEnvironment& env, TextEntryFieldSettings settings = {}, QWidget* parent = nullptr);
  // A field destroyed while focused gets no focus-out: it ends text entry itself.
  ~TextEntryField() override;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  UiEnvironment& env_;
  TextEntryFieldSettings settings_;
  bool inTextEntry_ = false;
};

}  // namespace vornakit::ui_kit

#pragma once
// Rows of the settings pages and other small views that pages share: titled sections, switch, control and
// choice rows, headings, clickable labels, status chips, the controller connection label, the text entry
// dialog, the display text and the click-sound help box.
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QString>
#include <QWidget>

#include "ui_kit/help_item.h"
#include "ui_kit/small_views.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/ui_environment.h"

class QLineEdit;
class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace vornakit::ui_kit {

class IconTextButton;
class FadingLabel;
class SelectableTile;

// An optional centred title over the content; with `scroll` the content scrolls vertically.
class TitledSection : public QWidget {
 public:
  TitledSection(UiEnvironment& env, std::optional<QString> title, QWidget* content, bool scroll,
                QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }

 private:
  QLabel* title_ = nullptr;
};

// An on/off switch.
class Switch : public QWidget {
 public:
  Switch(UiEnvironment& env, bool value, std::function<void(bool)> onChanged, QWidget* parent = nullptr);
  bool value() const { return value_; }
  void setValue(bool value);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  bool value_;
  std::function<void(bool)> onChanged_;
  platform::Subscription lookWatch_;
};

// A list row: the title (help: the title at level 6, merged with the owner's item) and a trailing control.
class SettingsRow : public TappableWidget {
 public:
  SettingsRow(UiEnvironment& env, const QString& title, QWidget* trailing,
              const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  QWidget* trailing() const { return trailing_; }
  void setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void hoverChanged() override {}

 private:
  QWidget* trailing_;
  platform::Subscription lookWatch_;
};

// Tapping the row reports the negated value; the switch reports its new value.
class SwitchRow : public SettingsRow {
 public:
  SwitchRow(UiEnvironment& env, const QString& title, bool value, std::function<void(bool)> onChanged,
            const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  Switch* switchControl() const { return switch_; }

 private:
  Switch* switch_;
};
using ToggleRow = SwitchRow;

// The title and any control.
using ControlRow = SettingsRow;
using LabelledRow = SettingsRow;

struct SettingsOption {
  QString value;
  QString label;
  std::optional<QString> description;
};

// The options in a drop-down at the right end of the row.
class ChoiceSettingsRow : public SettingsRow {
 public:
  ChoiceSettingsRow(UiEnvironment& env, const QString& title, std::vector<SettingsOption> options,
                    const QString& current, std::function<void(const QString&)> onChanged,
                    const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  QComboBox* comboBox() const { return combo_; }

 private:
  QComboBox* combo_;
};

// The label with its help, then one selectable entry per option at the right, the current one marked.
class ChoiceRow : public SettingsRow {
 public:
  ChoiceRow(UiEnvironment& env, const QString& label, std::vector<SettingsOption> options,
            const QString& current, std::function<void(const QString&)> onChanged,
            const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  // Marks the option with this value (none when no option has it); reports nothing.
  void setCurrent(const QString& value);

 private:
  std::vector<SelectableTile*> tiles_;  // children of the row
  std::vector<QString> values_;
};

// A heading above the rows that follow it ("Layout", "Colors", ...).
class SettingsHeadingRow : public QWidget {
 public:
  SettingsHeadingRow(UiEnvironment& env, const QString& text, QWidget* parent = nullptr);

 private:
  platform::Subscription lookWatch_;
};

// The rows of one settings section, scrolling when taller than the space.
class SettingsSectionList : public QWidget {
 public:
  SettingsSectionList(const std::vector<QWidget*>& rows, QWidget* parent = nullptr);
  QScrollArea* scrollArea() const { return scroll_; }

 private:
  QScrollArea* scroll_;
};

// A help-wrapped text that runs a tap operation; highlighted in the accent text colour.
class ClickableLabel : public TappableWidget {
 public:
  ClickableLabel(UiEnvironment& env, const QString& text, std::function<void()> onTap, bool highlight,
                 const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  FadingLabel* label() const { return label_; }

 private:
  FadingLabel* label_;
};

// A text on a rounded rectangle; alert chips use the error-container colours.
class StatusChip : public QWidget {
 public:
  StatusChip(UiEnvironment& env, const QString& text, bool alert, QWidget* parent = nullptr);
  QColor background() const { return background_; }
  QColor foreground() const { return foreground_; }
  const QString& text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QColor background_;
  QColor foreground_;
};
using Chip = StatusChip;

// "Embedded MIDI" or the input device's name, then an "offline" chip while the controller is offline.
class ControllerConnectionLabel : public QWidget {
 public:
  ControllerConnectionLabel(UiEnvironment& env, bool embeddedMidi, const QString& inputDeviceName,
                            bool offline, QWidget* parent = nullptr);
  QString shownText() const;
  StatusChip* offlineChip() const { return chip_; }

 private:
  FadingLabel* label_;
  StatusChip* chip_ = nullptr;
};

// Single-line field 300 wide, focused at once; Enter closes with the text, "Cancel" with none.
class TextEntryDialog : public ThemedDialog {
 public:
  TextEntryDialog(UiEnvironment& env, const QString& title, const QString& text, QWidget* parent = nullptr);
  // The entered text, none while open or after Cancel / dismissing.
  const std::optional<QString>& enteredText() const { return entered_; }
  QLineEdit* field() const { return field_; }
  IconTextButton* cancelButton() const { return cancel_; }
  // Opens it modeless-asynchronously; `done` gets the text or none.
  static TextEntryDialog* open(UiEnvironment& env, const QString& title, const QString& text, QWidget* parent,
                               std::function<void(std::optional<QString>)> done);

 private:
  QLineEdit* field_;
  IconTextButton* cancel_;
  std::optional<QString> entered_;
};
using TextInputDialog = TextEntryDialog;

// A dialog's text button.
IconTextButton* makeDialogButton(UiEnvironment& env, const QString& label, std::function<void()> onPressed,
                                 QWidget* parent = nullptr);

// Text in the display font, size 15, at most 2 lines, never soft-wrapped.
class DisplayText : public QWidget {
 public:
  DisplayText(UiEnvironment& env, const QString& text, QColor color, double lineHeight = 1.0,
              QWidget* parent = nullptr);
  QStringList shownLines() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
  QColor color_;
  double lineHeight_;
};

inline const char* const kClickSoundHelpMarkdown =
    "In order to change the click and tap sound, disable the click in Rondelay and do the following in "
    "REAPER:\n\n"
    "1. Insert \u2192 Click source\n2. Start playback in REAPER so that you can hear the click sound\n"
    "3. Right click the click source and and press **Source properties**\n"
    "4. Do adjustments as you wish and press **Apply** whenever you want to hear the result\n"
    "5. Press **Save as default**\n\nNext time you enable the click in Rondelay, it will use the new "
    "defaults.";

// "How to change the click sound" with the REAPER steps.
class ClickSoundHelpBox : public QWidget {
 public:
  explicit ClickSoundHelpBox(UiEnvironment& env, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
};

}  // namespace vornakit::ui_kit

#pragma once
// A settings row (a title and a trailing control) and its switch and choice kinds.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/switch_control.h"
#include "ui_kit/tappable_widget.h"

class QComboBox;

namespace vornakit::ui_kit {

class UiEnvironment;

class SelectableTile;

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

}  // namespace vornakit::ui_kit

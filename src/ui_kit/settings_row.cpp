/*
 * Builds settings rows that pair a title with a control and report the user's choice through a
 * callback. Each specialised row creates its control before the base constructor runs, hands it
 * over as the trailing widget, then gets it back through trailing() to wire it up. The rows store
 * no setting themselves: the caller receives the new value and decides what to do with it.
 */
#include "ui_kit/settings_row.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <algorithm>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

HelpItem rowHelp(const QString& title, const std::optional<HelpItem>& owner) {
  return mergeHelpItem(HelpItem::titledOnly(title).withLevel(6), owner);
}

}  // namespace

SettingsRow::SettingsRow(UiEnvironment& env, const QString& title, QWidget* trailing,
                         const std::optional<HelpItem>& helpItem, QWidget* parent)
    : TappableWidget({}, parent), trailing_(trailing) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 4, 16, 4);
  auto* label = new FadingLabel(title, this);
  auto style = [&env, label] {
    label->setFont(env.font(env.currentTheme().text.body));
    label->setColor(env.currentTheme().colors.onSurface);
  };
  style();
  // Restyled in place, so that a control in the row keeps its focus and its drag.
  lookWatch_ = env.watchLook(style);
  // The stretch of 1 gives the title all spare width, which keeps the trailing control at the
  // right edge.
  row->addWidget(label, 1);
  // The trailing control may be null, which leaves a row with only its title. Adding it to the
  // layout makes it a child of the row, so the row then owns it.
  if (trailing_) row->addWidget(trailing_, 0, Qt::AlignRight | Qt::AlignVCenter);
  HelpHover::attach(env, this, rowHelp(title, helpItem));
}

// The cast relies on the base being initialised before switch_, and on the trailing widget being
// the Switch created in this same initialiser list.
SwitchRow::SwitchRow(UiEnvironment& env, const QString& title, bool value,
                     std::function<void(bool)> onChanged, const std::optional<HelpItem>& helpItem,
                     QWidget* parent)
    : SettingsRow(env, title, new Switch(env, value, onChanged), helpItem, parent),
      switch_(static_cast<Switch*>(trailing())) {
  // The switch may have been given a newer value since this row was built.
  setOnTap([this, onChanged] {
    if (onChanged) onChanged(!switch_->value());
  });
}

ChoiceSettingsRow::ChoiceSettingsRow(UiEnvironment& env, const QString& title,
                                     std::vector<SettingsOption> options, const QString& current,
                                     std::function<void(const QString&)> onChanged,
                                     const std::optional<HelpItem>& helpItem, QWidget* parent)
    : SettingsRow(env, title, new QComboBox(), helpItem, parent),
      combo_(static_cast<QComboBox*>(trailing())) {
  for (const SettingsOption& o : options) combo_->addItem(o.label, o.value);
  // findData returns -1 for a value no option has; max turns that into 0, so the first option is
  // shown.
  combo_->setCurrentIndex(std::max(0, combo_->findData(current)));
  // activated fires on a user's choice and not on setCurrentIndex, so preselecting or changing the
  // index in code reports nothing. It also fires when the user picks the option already shown.
  connect(combo_, &QComboBox::activated, combo_, [this, onChanged](int index) {
    if (onChanged) onChanged(combo_->itemData(index).toString());
  });
  // Each option carries its own help: its label and description.
  connect(combo_->view(), &QAbstractItemView::entered, combo_, [&env, options](const QModelIndex& index) {
    if (index.row() < 0 || index.row() >= static_cast<int>(options.size())) return;
    const SettingsOption& o = options[static_cast<std::size_t>(index.row())];
    HelpItem help = HelpItem::titledOnly(o.label);
    help.description = o.description;
    if (saysMoreThanItsTitle(help)) env.publishHoveredHelp(help, true);
  });
}

namespace {

QWidget* choiceTiles(UiEnvironment& env, const std::vector<SettingsOption>& options, const QString& current,
                     const std::function<void(const QString&)>& onChanged) {
  auto* box = new QWidget();
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (const SettingsOption& o : options) {
    row->addWidget(
        new SelectableTile(env, o.label, o.description, o.value == current, [onChanged, value = o.value] {
          if (onChanged) onChanged(value);
        }));
  }
  return box;
}

}  // namespace

ChoiceRow::ChoiceRow(UiEnvironment& env, const QString& label, std::vector<SettingsOption> options,
                     const QString& current, std::function<void(const QString&)> onChanged,
                     const std::optional<HelpItem>& helpItem, QWidget* parent)
    : SettingsRow(env, label, choiceTiles(env, options, current, onChanged), helpItem, parent) {
  // One tile per option, in order.
  auto* tiles = trailing()->layout();
  // Collects the tiles back from the layout in the order they were added, so that tiles_[i]
  // belongs to values_[i].
  for (int i = 0; i < tiles->count(); ++i) {
    if (auto* tile = dynamic_cast<SelectableTile*>(tiles->itemAt(i)->widget())) tiles_.push_back(tile);
  }
  for (const SettingsOption& o : options) values_.push_back(o.value);
}

void ChoiceRow::setCurrent(const QString& value) {
  // Visits every tile, so the earlier mark is cleared in the same pass: with values a, b and c,
  // passing b selects the second tile and deselects the other two.
  for (std::size_t i = 0; i < tiles_.size() && i < values_.size(); ++i)
    tiles_[i]->setSelected(values_[i] == value);
}

}  // namespace vornakit::ui_kit

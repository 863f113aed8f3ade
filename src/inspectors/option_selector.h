#pragma once
// A settings row that offers a few named options and presets for one value, built anew from the
// current value on every build. The selected entry and each entry's value are pure functions of the
// selector, so the tables are checked without widgets; `selectorRow` turns it into a property row.
//
// Display order is the option set's slot order: a leading option (only "Inherit", before two or more
// others), the first option, the presets, the second option and the trailing ones.
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "ui_kit/help_item.h"
#include "ui_kit/property_rows.h"

namespace vornakit::inspectors {

enum class SelectorKind { yesNo, normal, dropdown, toggle, quickAccess };

// What an option shows below or beside the selection while it is selected.
struct SubForm {
  std::vector<ui_kit::PropertyRowSpec> rows;  // nested below
  ui_kit::ViewBuilder view;                   // one view beside the selection, or below it
  bool viewBeside = true;
};

template <class T>
struct SelectorOption {
  std::optional<QString> key;  // none: the "Inherit" option
  QString label;
  std::optional<ui_kit::HelpItem> helpItem;
  std::function<T(const T& current)> valueOf;
  std::function<SubForm(const T& current)> subForm;
};

template <class T>
struct SelectorPreset {
  T value;
  QString label;
  std::optional<ui_kit::HelpItem> helpItem;
};

// One entry of the list: a fixed option or a preset, by its index in its own list.
struct SelectorEntry {
  bool preset = false;
  int index = 0;
  friend bool operator==(const SelectorEntry&, const SelectorEntry&) = default;
};

template <class T>
struct OptionSelector {
  SelectorKind kind = SelectorKind::normal;
  T value{};
  std::function<void(const T&)> onChanged;
  std::vector<SelectorOption<T>> options;  // two to five, in display order
  std::vector<SelectorPreset<T>> presets;
  std::function<std::optional<QString>(const T&)> keyOf;

  bool hasLeading() const { return options.size() >= 3 && !options.front().key; }
  // How many fixed options stand before the presets.
  int optionsBeforePresets() const { return hasLeading() ? 2 : 1; }

  std::vector<SelectorEntry> entries() const {
    std::vector<SelectorEntry> out;
    const int before = std::min<int>(optionsBeforePresets(), static_cast<int>(options.size()));
    for (int i = 0; i < before; ++i) out.push_back({false, i});
    for (int i = 0; i < static_cast<int>(presets.size()); ++i) out.push_back({true, i});
    for (int i = before; i < static_cast<int>(options.size()); ++i) out.push_back({false, i});
    return out;
  }

  // The first preset equal to the value, else the fixed option of the key function's key.
  std::optional<SelectorEntry> selected() const {
    for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
      if (presets[static_cast<std::size_t>(i)].value == value) return SelectorEntry{true, i};
    }
    const std::optional<QString> key = keyOf ? keyOf(value) : std::nullopt;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
      if (options[static_cast<std::size_t>(i)].key == key) return SelectorEntry{false, i};
    }
    return std::nullopt;
  }

  std::optional<int> selectedDisplayIndex() const {
    const auto chosen = selected();
    if (!chosen) return std::nullopt;
    const auto all = entries();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
      if (all[static_cast<std::size_t>(i)] == *chosen) return i;
    }
    return std::nullopt;
  }

  // The value that choosing the entry sends.
  T valueOf(SelectorEntry entry) const {
    if (entry.preset) return presets.at(static_cast<std::size_t>(entry.index)).value;
    const auto& option = options.at(static_cast<std::size_t>(entry.index));
    return option.valueOf ? option.valueOf(value) : value;
  }

  QString labelOf(SelectorEntry entry) const {
    return entry.preset ? presets.at(static_cast<std::size_t>(entry.index)).label
                        : options.at(static_cast<std::size_t>(entry.index)).label;
  }

  QStringList labels() const {
    QStringList out;
    for (const auto& entry : entries()) out << labelOf(entry);
    return out;
  }

  // The selected fixed option's sub-form; none for a preset.
  std::optional<SubForm> currentSubForm() const {
    const auto chosen = selected();
    if (!chosen || chosen->preset) return std::nullopt;
    const auto& option = options[static_cast<std::size_t>(chosen->index)];
    if (!option.subForm) return std::nullopt;
    return option.subForm(value);
  }

  void choose(SelectorEntry entry) const {
    if (onChanged) onChanged(valueOf(entry));
  }

  // The option set of the value editor, values erased.
  ui_kit::ValueOptions valueOptions() const {
    ui_kit::ValueOptions out;
    const auto all = entries();
    for (const auto& entry : all) {
      const auto& help = entry.preset ? presets[static_cast<std::size_t>(entry.index)].helpItem
                                      : options[static_cast<std::size_t>(entry.index)].helpItem;
      out.options.push_back(ui_kit::EditorOption{labelOf(entry), help, {}, entry.preset});
    }
    out.firstIndex = hasLeading() ? 1 : 0;
    out.secondIndex = out.firstIndex + 1 + static_cast<int>(presets.size());
    out.current = selectedDisplayIndex();
    out.choose = [self = *this, all](int index) {
      if (index >= 0 && index < static_cast<int>(all.size()))
        self.choose(all[static_cast<std::size_t>(index)]);
    };
    return out;
  }
};

ui_kit::ValueEditorKind editorKindOf(SelectorKind kind);

// The selector as a property row: the value editor with the current option's sub-form nested below it
// or beside it. A row without a label shows the editor alone.
template <class T>
ui_kit::PropertyRow selectorRow(ui_kit::UiEnvironment& env, const OptionSelector<T>& selector,
                                std::optional<QString> label, std::optional<ui_kit::HelpItem> helpItem) {
  ui_kit::PropertyRow row = ui_kit::valueEditorRow(env, selector.valueOptions(), editorKindOf(selector.kind),
                                                   std::move(label), std::nullopt, std::move(helpItem));
  if (auto form = selector.currentSubForm()) {
    row.nestedRows = std::move(form->rows);
    if (form->view) {
      row.trailingView = std::move(form->view);
      row.expandEditor = form->viewBeside;
    }
  }
  return row;
}

// The selector as a section row, built when the section shows it.
template <class T>
ui_kit::PropertyRowSpec selectorSpec(ui_kit::UiEnvironment& env, OptionSelector<T> selector, QString label,
                                     std::optional<ui_kit::HelpItem> helpItem) {
  return ui_kit::BuiltRowSpec{[&env, selector = std::move(selector), label = std::move(label),
                               helpItem = std::move(helpItem)](const ui_kit::UiSettings&) {
    return selectorRow(env, selector, label, helpItem);
  }};
}

// The "Inherit" option: the absent value.
template <class U>
SelectorOption<std::optional<U>> inheritOption() {
  return {std::nullopt,
          QStringLiteral("Inherit"),
          ui_kit::HelpItem{}.described(QStringLiteral("Inherits the parent setting. No override.")),
          [](const std::optional<U>&) { return std::optional<U>(); },
          {}};
}

}  // namespace vornakit::inspectors

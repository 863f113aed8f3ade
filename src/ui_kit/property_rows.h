#pragma once
// Inspector and settings pages are lists of titled sections holding property rows: a label with an editor
// on the same line or below it, nested rows, feature-status handling, and the value editor that offers a
// fixed set of options in one of five kinds. Also the selectable tile and the colour swatch.
//
// Help-item switches used here: flag 2 no on labels, flag 3 yes on rows and options, flag 4 on value-editor
// rows (no for the kinds normal and dropdown), flag 5 yes on rows; levels 6 for rows and fixed options, 3 for
// custom options, 4 for the quick-actions row.
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QColor>
#include <QPen>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/ui_environment.h"

class QCheckBox;
class QGridLayout;
class QVBoxLayout;

namespace vornakit::ui_kit {

enum class RowPlacement { sameOrNextLine, sameLine, nextLine };
enum class ValueEditorKind { normal, dropdown, yesNo, toggle, quickAccess };

using ViewBuilder = std::function<QWidget*()>;

struct PropertyRow;

// A row that builds its PropertyRow from the current settings when shown.
struct BuiltRowSpec {
  std::function<PropertyRow(const UiSettings&)> build;
};
struct NameRowSpec {
  QString name;
  std::function<void(const QString&)> onChanged;
  std::optional<HelpItem> helpItem;
};
struct PlainRowSpec {
  QString label;
  ViewBuilder editor;
  RowPlacement placement = RowPlacement::sameOrNextLine;
  std::optional<HelpItem> helpItem;
};
using PropertyRowSpec = std::variant<NameRowSpec, PlainRowSpec, BuiltRowSpec>;

struct PropertyRow {
  std::optional<QString> label;
  ViewBuilder editor;
  // Trailing content: one view (beside the editor when expandEditor, else below it) or nested rows.
  ViewBuilder trailingView;
  bool expandEditor = false;
  std::vector<PropertyRowSpec> nestedRows;
  std::optional<FeatureStatus> featureStatus;
  RowPlacement placement = RowPlacement::sameOrNextLine;
  std::optional<HelpItem> helpItem;
  std::function<void()> onTap;
  // Yes/no rows: tapping the label increments it and the check box flips on every increment.
  std::shared_ptr<platform::ObservableValue<int>> tapCounter;
};

struct PropertySection {
  std::optional<QString> title;
  std::optional<HelpItem> helpItem;
  std::vector<PropertyRowSpec> rows;
  // Present: the section is collapsible and its open state lives here (not owned).
  platform::ObservableValue<bool>* expansion = nullptr;
};

// --- Pure rules

// Hidden rows: with dev-status hints off, a row whose feature status is other than toBeImproved and
// feedbackWanted is not shown.
bool rowShown(const UiSettings& settings, const std::optional<FeatureStatus>& status);
// The editor of a row with such a status is not shown.
bool rowEditorShown(const std::optional<FeatureStatus>& status);
bool rowBadgeShown(const UiSettings& settings, const std::optional<FeatureStatus>& status);
// Next-line layout for the placement; `width` none when not known yet.
bool usesNextLineLayout(RowPlacement placement, bool badgeShown, bool trailingIsSingleView,
                        std::optional<double> width);

// One option of a value editor.
struct EditorOption {
  QString label;
  std::optional<HelpItem> helpItem;
  ViewBuilder subEditor;  // shown while this option is current (fixed options only)
  bool custom = false;
};

// An option set with the values erased: options in display order (leading, first, custom..., second,
// trailing A, trailing B), which one is current and how to choose one.
struct ValueOptions {
  std::vector<EditorOption> options;
  std::optional<int> current;  // display index
  int firstIndex = 0;
  int secondIndex = 1;
  ViewBuilder currentSubEditor;  // the first fixed option by value, in slot order, with a builder
  std::function<void(int displayIndex)> choose;
  int optionCount() const { return static_cast<int>(options.size()); }
};

template <class T>
struct FixedOption {
  T value;
  QString label;
  std::optional<HelpItem> helpItem;
  ViewBuilder subEditor;
};
struct CustomOption {
  QString label;
  std::optional<HelpItem> helpItem;
};

// The current choice when it is a custom option.
struct CustomChoice {
  int index = 0;
};

// The typed option set: up to five fixed options (first and second required) and custom ones. The current
// choice is a fixed option by value or a custom option by index.
template <class T>
struct OptionSet {
  std::optional<FixedOption<T>> leading;
  FixedOption<T> first;
  std::vector<CustomOption> custom;
  FixedOption<T> second;
  std::optional<FixedOption<T>> trailingA, trailingB;
  std::variant<T, CustomChoice> current;
  std::function<void(const T&)> onValue;
  std::function<void(int customIndex)> onCustom;

  int optionCount() const {
    return static_cast<int>(custom.size()) + 2 + (leading ? 1 : 0) + (trailingA ? 1 : 0) +
           (trailingB ? 1 : 0);
  }

  ValueOptions erase() const {
    ValueOptions out;
    std::vector<std::function<void()>> actions;
    auto addFixed = [&](const FixedOption<T>& o) {
      out.options.push_back(EditorOption{o.label, o.helpItem, o.subEditor, false});
      actions.push_back([f = onValue, v = o.value] {
        if (f) f(v);
      });
    };
    if (leading) addFixed(*leading);
    out.firstIndex = static_cast<int>(out.options.size());
    addFixed(first);
    for (std::size_t i = 0; i < custom.size(); ++i) {
      out.options.push_back(EditorOption{custom[i].label, custom[i].helpItem, {}, true});
      actions.push_back([f = onCustom, i] {
        if (f) f(static_cast<int>(i));
      });
    }
    out.secondIndex = static_cast<int>(out.options.size());
    addFixed(second);
    if (trailingA) addFixed(*trailingA);
    if (trailingB) addFixed(*trailingB);
    if (const CustomChoice* choice = std::get_if<CustomChoice>(&current)) {
      if (choice->index >= 0 && choice->index < static_cast<int>(custom.size())) {
        out.current = out.firstIndex + 1 + choice->index;
      }
    } else {
      const T& value = std::get<T>(current);
      // Slot order for the value match: leading, first, second, trailing A, trailing B.
      const int trailingAIndex = out.secondIndex + 1;
      const int trailingBIndex = out.secondIndex + (trailingA ? 2 : 1);
      const int displayIndex[] = {0, out.firstIndex, out.secondIndex, trailingAIndex, trailingBIndex};
      const FixedOption<T>* bySlot[] = {leading ? &*leading : nullptr, &first, &second,
                                        trailingA ? &*trailingA : nullptr, trailingB ? &*trailingB : nullptr};
      for (int s = 0; s < 5; ++s) {
        const FixedOption<T>* option = bySlot[s];
        if (!option || !(option->value == value)) continue;
        if (!out.current) out.current = displayIndex[s];
        if (option->subEditor && !out.currentSubEditor) out.currentSubEditor = option->subEditor;
      }
    }
    out.choose = [actions](int index) {
      if (index >= 0 && index < static_cast<int>(actions.size())) actions[static_cast<std::size_t>(index)]();
    };
    return out;
  }
};

RowPlacement valueEditorPlacement(ValueEditorKind kind, int optionCount, bool tidyAppearance);
// Whether the kind shows the drop-down field (else the expanded choice row, the check box or the toggle).
bool valueEditorUsesDropDown(ValueEditorKind kind, int optionCount, bool tidyAppearance,
                             bool expandedChoices);

// --- Rows

PropertyRow valueEditorRow(UiEnvironment& env, ValueOptions options, ValueEditorKind kind,
                           std::optional<QString> label = std::nullopt,
                           std::optional<FeatureStatus> featureStatus = std::nullopt,
                           std::optional<HelpItem> helpItem = std::nullopt, bool expandedChoices = false);

struct QuickAction {
  QString label;
  std::optional<HelpItem> helpItem;
  std::function<void()> action;
};
PropertyRow quickActionsRow(UiEnvironment& env, std::vector<QuickAction> actions);
PropertyRow nameRow(UiEnvironment& env, const QString& name, std::function<void(const QString&)> onChanged,
                    std::optional<HelpItem> helpItem);

// The editor of a value editor row alone. `tapCounter` flips a yes/no box on each increment.
QWidget* valueEditorView(UiEnvironment& env, const ValueOptions& options, ValueEditorKind kind,
                         bool expandedChoices,
                         std::shared_ptr<platform::ObservableValue<int>> tapCounter = nullptr);

class PropertyRowView : public QWidget {
 public:
  PropertyRowView(UiEnvironment& env, const PropertyRowSpec& spec, int level = 0, QWidget* parent = nullptr);
  const PropertyRow& row() const { return row_; }
  bool isHiddenByFeatureGate() const { return gated_; }
  bool usesNextLine() const { return nextLine_; }
  QWidget* labelView() const { return label_; }
  QWidget* editorView() const { return editor_; }
  QWidget* badgeView() const { return badge_; }
  QWidget* hookArrow() const { return hook_; }
  std::vector<PropertyRowView*> nestedRows() const { return nested_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void arrange();

  UiEnvironment& env_;
  PropertyRow row_;
  int level_;
  bool gated_ = false;
  bool nextLine_ = false;
  bool arranged_ = false;
  QWidget* body_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QWidget* label_ = nullptr;
  QWidget* badge_ = nullptr;
  QWidget* editor_ = nullptr;
  QWidget* trailing_ = nullptr;
  QWidget* hook_ = nullptr;
  std::vector<PropertyRowView*> nested_;
};

class PropertySectionView : public QWidget {
 public:
  PropertySectionView(UiEnvironment& env, const PropertySection& section, QWidget* parent = nullptr);
  bool isCollapsible() const { return section_.expansion != nullptr; }
  bool isExpanded() const { return expanded_; }
  void setExpanded(bool expanded);
  // The header or heading text ("Title ⊕" while a collapsible section is closed).
  QString headingText() const;
  QWidget* heading() const { return heading_; }
  std::vector<PropertyRowView*> rows() const { return rows_; }

 private:
  UiEnvironment& env_;
  PropertySection section_;
  bool expanded_ = true;
  QWidget* heading_ = nullptr;
  QWidget* body_ = nullptr;
  std::vector<PropertyRowView*> rows_;
};

// A tile with a label that can be selected; tinted by hover and selection.
class SelectableTile : public TappableWidget {
 public:
  SelectableTile(UiEnvironment& env, QString label, std::optional<QString> description, bool selected,
                 std::function<void()> onTap, QWidget* parent = nullptr);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  // The tile's share of its row (its horizontal stretch).
  void setFlex(int weight);
  QColor backgroundColor() const;
  double cornerRadius() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString label_;
  bool selected_;
  platform::Subscription lookWatch_;
};

// A square of a colour (transparent when none) with a border on all sides.
class ColorSwatch : public QWidget {
 public:
  ColorSwatch(UiEnvironment& env, std::optional<QColor> color, double side, QPen border,
              QWidget* parent = nullptr);
  const std::optional<QColor>& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  std::optional<QColor> color_;
  QPen border_;
};

// An entry of a list of clickable entries: its own colour, tinted while hovered.
class ClickableEntry : public TappableWidget {
 public:
  ClickableEntry(UiEnvironment& env, std::optional<QColor> color, std::function<void()> onTap,
                 QWidget* parent = nullptr);
  QColor currentColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  std::optional<QColor> color_;
};

// Lays its items out left to right and wraps into further runs.
class FlowBox : public QWidget {
 public:
  FlowBox(int spacing, int runSpacing, QWidget* parent = nullptr);
  void addWidget(QWidget* widget);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int place(int width, bool apply) const;
  int spacing_;
  int runSpacing_;
  std::vector<QWidget*> items_;
};

}  // namespace vornakit::ui_kit

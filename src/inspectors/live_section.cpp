#include "inspectors/live_section.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <optional>
#include <tuple>
#include <vector>

#include "inspectors/inspector_panel.h"

namespace vornakit::inspectors {

namespace {

std::optional<std::pair<QString, int>> focusedTyping(QWidget* view) {
  if (!view) return std::nullopt;
  if (auto* field = qobject_cast<QLineEdit*>(view); field && field->hasFocus())
    return std::pair{field->text(), field->cursorPosition()};
  for (auto* field : view->findChildren<QLineEdit*>()) {
    if (field->hasFocus()) return std::pair{field->text(), field->cursorPosition()};
  }
  return std::nullopt;
}

void restoreTyping(QWidget* view, const std::optional<std::pair<QString, int>>& typing) {
  if (!typing || !view) return;
  auto* field = qobject_cast<QLineEdit*>(view);
  if (!field) field = view->findChild<QLineEdit*>();
  if (!field) return;
  field->setText(typing->first);
  field->setCursorPosition(typing->second);
  field->setFocus();
}

// Holds a row's editor so that a new value replaces the editor alone, in place.
class EditorSlot : public QWidget {
 public:
  EditorSlot() {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
  }
  void setContent(QWidget* editor) {
    // A focused text keeps what the user is typing, and its caret.
    const auto typing = focusedTyping(content_);
    if (content_) {
      layout()->removeWidget(content_);
      retireView(content_);
    }
    content_ = editor;
    if (!editor) return;
    layout()->addWidget(editor);
    restoreTyping(editor, typing);
  }
  // Ties a yes/no row's label taps (counted by the row as first built) to the new editor's counter.
  platform::Subscription bridge;

 private:
  QPointer<QWidget> content_;
};

}  // namespace

ui_kit::PropertyRow rowOfSpec(ui_kit::UiEnvironment& env, const ui_kit::PropertyRowSpec& spec) {
  if (const auto* name = std::get_if<ui_kit::NameRowSpec>(&spec))
    return ui_kit::nameRow(env, name->name, name->onChanged, name->helpItem);
  if (const auto* plain = std::get_if<ui_kit::PlainRowSpec>(&spec)) {
    ui_kit::PropertyRow row;
    row.label = plain->label;
    row.editor = plain->editor;
    row.placement = plain->placement;
    row.helpItem = plain->helpItem;
    return row;
  }
  return std::get<ui_kit::BuiltRowSpec>(spec).build(env.uiSettings());
}

void LiveSection::clear() {
  retireView(view_);
  view_ = nullptr;
  shape_.clear();
  rows_ = std::make_shared<RowSlots>();
}

ui_kit::PropertySectionView* LiveSection::show(ui_kit::UiEnvironment& env, ui_kit::PropertySection plan,
                                               const RowValue& valueOf) {
  std::string shape;
  std::vector<std::tuple<QString, std::string, ui_kit::PropertyRow>> built;
  for (const auto& spec : plan.rows) {
    ui_kit::PropertyRow row = rowOfSpec(env, spec);
    const QString key = row.label.value_or(QString());
    std::string value = valueOf(key);
    // A row whose nested rows or trailing view follow its value changes shape with it.
    const bool follows = !row.nestedRows.empty() || row.trailingView;
    shape += key.toStdString() + "\n" + (follows ? value : std::string()) + "\n";
    built.emplace_back(key, std::move(value), std::move(row));
  }
  if (view_ && shape == shape_) {
    // Same rows: only the editors whose values changed are built again, in place.
    for (auto& [key, value, row] : built) {
      auto it = rows_->find(key);
      if (it == rows_->end() || !it->second.holder || it->second.value == value) continue;
      auto* slot = static_cast<EditorSlot*>(it->second.holder.data());
      slot->bridge = {};
      if (it->second.counter && row.tapCounter) {
        slot->bridge = it->second.counter->listen(
            [counter = row.tapCounter](int) { counter->set(counter->value() + 1); });
      }
      slot->setContent(row.editor ? row.editor() : nullptr);
      it->second.value = value;
    }
    return view_;
  }
  auto rows = std::make_shared<RowSlots>();
  plan.rows.clear();
  for (auto& [key, value, row] : built) {
    (*rows)[key] = RowSlot{nullptr, row.tapCounter, value};
    plan.rows.push_back(ui_kit::BuiltRowSpec{[rows, key = key, row = row](const ui_kit::UiSettings&) {
      ui_kit::PropertyRow out = row;
      if (auto editor = row.editor) {
        out.editor = [rows, key, editor] {
          auto* slot = new EditorSlot;
          slot->setContent(editor());
          (*rows)[key].holder = slot;
          return static_cast<QWidget*>(slot);
        };
      }
      return out;
    }});
  }
  rows_ = std::move(rows);
  shape_ = std::move(shape);
  // A focused name field keeps what the user is typing, and its caret, through the rebuild.
  const auto typing = focusedTyping(view_);
  auto* fresh = new ui_kit::PropertySectionView(env, plan);
  if (view_) {
    if (QWidget* parent = view_->parentWidget(); parent && parent->layout()) {
      delete parent->layout()->replaceWidget(view_, fresh);
    }
    retireView(view_);
  }
  view_ = fresh;
  restoreTyping(fresh, typing);
  return fresh;
}

}  // namespace vornakit::inspectors

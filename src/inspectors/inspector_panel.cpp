/*
 * Lays out a heading above a column of section views and updates that column by comparing
 * signatures position by position. setSections keeps a view whose signature still matches, swaps
 * in a new one where it differs and hands the old one to retireView. What was built is remembered
 * in shown_ under the same index as its plan, so a section inserted at the front shifts the
 * comparison for those after it. Styling runs apart from this, once at construction and again when
 * the look changes.
 */
#include "inspectors/inspector_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "ui_kit/icons.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

InspectorPanel::InspectorPanel(ui_kit::UiEnvironment& env, const QString& title, InspectorPanelKind kind,
                               QWidget* parent)
    : QWidget(parent), env_(env), kind_(kind) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* heading = new QHBoxLayout;
  heading->setContentsMargins(8, 4, 8, 4);
  heading->setSpacing(6);
  if (kind_ != InspectorPanelKind::none) {
    mark_ = ui_kit::makePlainLabel(
        ui_kit::iconText(kind_ == InspectorPanelKind::playback ? ui_kit::Icon::play : ui_kit::Icon::record));
    mark_->setObjectName(QStringLiteral("panelKindMark"));
    heading->addWidget(mark_);
  }
  title_ = ui_kit::makePlainLabel(title);
  title_->setObjectName(QStringLiteral("panelTitle"));
  heading->addWidget(title_, 1);
  column->addLayout(heading);
  body_ = new QVBoxLayout;
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(4);
  column->addLayout(body_);
  restyle();
  lookWatch_ = env_.watchLook([this] { restyle(); });
}

QString InspectorPanel::title() const {
  return title_->text();
}

void InspectorPanel::setTitle(const QString& title) {
  title_->setText(title);
}

// With A, B, C shown and plans A, X: A keeps its view, X takes B's place in the layout and C is
// retired. The build function of a kept section is not called.
void InspectorPanel::setSections(std::vector<PanelSectionPlan> plans) {
  rebuilding_ = true;
  // The guard clears the flag on every way out, including an exception from a build function; left
  // set, it would make handlers go on ignoring edits.
  const auto done = qScopeGuard([this] { rebuilding_ = false; });
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (i < shown_.size() && shown_[i].view && shown_[i].signature == plans[i].signature) continue;
    QPointer<ui_kit::PropertySectionView> old = i < shown_.size() ? shown_[i].view : nullptr;
    std::optional<std::pair<QString, int>> typing;
    if (old) {
      // Read before the old view is retired, since hiding it takes the focus away.
      for (auto* field : old->findChildren<QLineEdit*>()) {
        if (field->hasFocus()) typing = std::pair{field->text(), field->cursorPosition()};
      }
    }
    auto* fresh = new ui_kit::PropertySectionView(env_, plans[i].build());
    if (old) {
      body_->replaceWidget(old, fresh);
      retireView(old);
    } else {
      body_->addWidget(fresh);
    }
    if (typing) {
      if (auto fields = fresh->findChildren<QLineEdit*>(); !fields.isEmpty()) {
        fields.front()->setText(typing->first);
        fields.front()->setCursorPosition(typing->second);
        fields.front()->setFocus();
      }
    }
    if (i >= shown_.size()) shown_.resize(i + 1);
    shown_[i] = {std::move(plans[i].signature), fresh};
  }
  while (shown_.size() > plans.size()) {
    retireView(shown_.back().view);
    shown_.pop_back();
  }
}

std::vector<ui_kit::PropertySectionView*> InspectorPanel::sections() const {
  // By their place in the body, whoever put them there; a retired one is hidden until it goes.
  std::vector<ui_kit::PropertySectionView*> out;
  for (int i = 0; i < body_->count(); ++i) {
    auto* view = dynamic_cast<ui_kit::PropertySectionView*>(body_->itemAt(i)->widget());
    // A view that was added but not yet shown also counts as hidden, so the explicit show/hide
    // attribute, which hide() sets, is what tells a retired view from a new one.
    if (view && !(view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide)))
      out.push_back(view);
  }
  return out;
}

void InspectorPanel::restyle() {
  const auto& theme = env_.currentTheme();
  ui_kit::applyTextStyle(env_, title_, theme.text.title);
  if (mark_) {
    mark_->setFont(env_.iconFont(env_.scaled(18)));
    // Recording is red wherever the app shows it; playback takes the text colour.
    ui_kit::followTextColor(env_, mark_, [kind = kind_](const ui_kit::Theme& t) {
      return kind == InspectorPanelKind::recording ? QColor(0xE5, 0x39, 0x35) : t.colors.onSurface;
    });
  }
}

void retireView(QWidget* view, bool* quiet) {
  if (!view) return;
  bool ignored = false;
  bool& flag = quiet ? *quiet : ignored;
  const bool was = flag;
  // Set before hide(), which is what moves the focus; the earlier value is put back at the end, so
  // a caller that had already set the flag keeps it set.
  flag = true;
  // Its editors lose the focus as they go and must not report that as an edit.
  for (auto* child : view->findChildren<QObject*>()) child->blockSignals(true);
  view->hide();
  // Deletion waits for the event loop, so a signal handler of one of the view's own editors can
  // return first.
  view->deleteLater();
  flag = was;
}

}  // namespace vornakit::inspectors

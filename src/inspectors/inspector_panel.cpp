#include "inspectors/inspector_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

InspectorPanel::InspectorPanel(ui_kit::UiEnvironment& env, QString title,
                               std::optional<InspectorPanelKind> kind, QWidget* parent)
    : QWidget(parent), env_(env), kind_(kind) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  title_ = ui_kit::makeStyledLabel(env, title, env.currentTheme().text.title, std::nullopt, this);
  title_->setObjectName(QStringLiteral("inspectorPanelTitle"));
  column->addWidget(title_);
  body_ = new QVBoxLayout();
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(4);
  column->addLayout(body_);
  lookWatch_ =
      env.watchLook([this] { ui_kit::applyTextStyle(env_, title_, env_.currentTheme().text.title); });
}

QString InspectorPanel::title() const {
  return title_->text();
}

void retireView(QWidget* view, bool* quiet) {
  if (!view) return;
  bool ignored = false;
  bool& flag = quiet ? *quiet : ignored;
  const bool was = flag;
  flag = true;
  for (auto* child : view->findChildren<QObject*>()) child->blockSignals(true);
  view->hide();
  view->deleteLater();
  flag = was;
}

}  // namespace vornakit::inspectors

/*
 * Stacks a label and, on request, a busy bar in a column that two equal stretches keep vertically
 * centred.
 */
#include "ui_kit/status_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

StatusPanel::StatusPanel(UiEnvironment& env, const QString& text, bool showProgress, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  label_ =
      makeStyledLabel(env, text, env.currentTheme().text.body, env.currentTheme().colors.onSurface, this);
  // Centres the text inside the label, which fills the whole width of the column.
  label_->setAlignment(Qt::AlignCenter);
  column->addWidget(label_);
  if (showProgress) {
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // indeterminate
    bar->setTextVisible(false);
    bar->setFixedWidth(200);
    // Set only here; showsProgress() reads a null pointer as a panel without a bar.
    progress_ = bar;
    column->addWidget(bar, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
}

QString StatusPanel::text() const {
  return label_->text();
}

}  // namespace vornakit::ui_kit

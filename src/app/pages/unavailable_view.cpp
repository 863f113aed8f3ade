/*
 * Puts the given name and a fixed second line into one label, whose text text() reads back whole,
 * while name() keeps the name alone.
 */
#include "app/pages/unavailable_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui_kit/text_views.h"

namespace vornakit::app {

UnavailableView::UnavailableView(ui_kit::UiEnvironment& env, const QString& name, QWidget* parent)
    : QWidget(parent), name_(name) {
  auto* column = new QVBoxLayout(this);
  label_ = ui_kit::makeCentredText(env, name + QStringLiteral("\nNot available yet."), this);
  label_->setObjectName(QStringLiteral("unavailableText"));
  column->addWidget(label_);
}

QString UnavailableView::text() const {
  return label_->text();
}

}  // namespace vornakit::app

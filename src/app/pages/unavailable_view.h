#pragma once
// A plain stand-in for a page or panel that a later part of the app provides: it names the view and
// says that it is not available yet.
#include <QString>
#include <QWidget>

#include "ui_kit/ui_environment.h"

class QLabel;

namespace vornakit::app {

class UnavailableView : public QWidget {
 public:
  UnavailableView(ui_kit::UiEnvironment& env, const QString& name, QWidget* parent = nullptr);
  const QString& name() const { return name_; }
  QString text() const;

 private:
  QString name_;
  QLabel* label_;
};

}  // namespace vornakit::app

#pragma once
// The badge of a feature status.
#include <QColor>
#include <QLabel>

#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// The badge of a feature status (its label on its colour), carrying a help item with the status.
class FeatureStatusBadgeView : public QLabel {
  Q_OBJECT

 public:
  FeatureStatusBadgeView(UiEnvironment& env, FeatureStatus status, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QColor color_;
};

}  // namespace vornakit::ui_kit

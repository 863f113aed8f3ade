#pragma once
// A plain container filled with a colour of the current theme: it follows a change of theme, which a
// palette set when the view is built does not.
#include <functional>

#include <QColor>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

class ThemedSurface : public QWidget {
 public:
  using Fill = std::function<QColor(const Theme&)>;
  ThemedSurface(UiEnvironment& env, Fill fill, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  Fill fill_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit

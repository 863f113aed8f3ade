/*
 * Declares a switch that shows the value it was given: value() stays the same after a click until
 * setValue() runs.
 */
#pragma once
// The on/off switch.
#include <QWidget>
#include <functional>

#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// An on/off switch.
class Switch : public QWidget {
 public:
  Switch(UiEnvironment& env, bool value, std::function<void(bool)> onChanged, QWidget* parent = nullptr);
  bool value() const { return value_; }
  // Does not call onChanged_, so the callback may call this without looping.
  void setValue(bool value);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  bool value_;
  std::function<void(bool)> onChanged_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit

#pragma once
// Tells a tap from a double tap on a control that reacts to both. A real double click arrives as
// press, release, double-click, release: with a double-tap action the tap waits out the double-click
// interval and is dropped when the double click comes; without one it runs at once.
//
//   void mouseReleaseEvent(QMouseEvent* e) override { if (e->button() == Qt::LeftButton) taps_.released(); }
//   void mouseDoubleClickEvent(QMouseEvent* e) override { if (e->button() == Qt::LeftButton)
//   taps_.doubleClicked(); }
#include <functional>

#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

class TapGesture {
 public:
  TapGesture(UiEnvironment& env, std::function<void()> onTap, std::function<void()> onDoubleTap)
      : env_(env), onTap_(std::move(onTap)), onDoubleTap_(std::move(onDoubleTap)) {}

  // The left button went up over the control.
  void released();
  // The left button's double-click event.
  void doubleClicked();
  // Drops a tap that is still waiting (the control is being dragged, for example).
  void cancel() { pendingTap_.reset(); }

 private:
  UiEnvironment& env_;
  std::function<void()> onTap_;
  std::function<void()> onDoubleTap_;
  platform::Subscription pendingTap_;
  bool swallowRelease_ = false;
};

}  // namespace vornakit::ui_kit

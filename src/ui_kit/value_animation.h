#pragma once
// A number that moves linearly to a target over a duration, stepped by the environment's clock once a
// frame (so tests drive it with a ManualClock).
#include <chrono>
#include <functional>

#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

class ValueAnimation {
 public:
  ValueAnimation(Clock& clock, std::chrono::microseconds duration, double initial,
                 std::function<void()> onStep)
      : clock_(clock), duration_(duration), value_(initial), target_(initial), onStep_(std::move(onStep)) {}

  double value() const { return value_; }
  double target() const { return target_; }
  bool isRunning() const { return ticker_.active(); }
  // Starts moving from the current value; a target equal to the current one stops the animation.
  void animateTo(double target);
  // Jumps without animating.
  void jumpTo(double value);

 private:
  void step();

  Clock& clock_;
  std::chrono::microseconds duration_;
  double value_;
  double from_ = 0;
  double target_;
  Clock::TimePoint start_{};
  std::function<void()> onStep_;
  platform::Subscription ticker_;
};

}  // namespace vornakit::ui_kit

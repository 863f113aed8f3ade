/*
 * Computes the value from the time elapsed since animateTo rather than adding increments, so a
 * late frame catches up: from 0 to 10 over 200 ms, a step at 50 ms gives 2.5.
 */
#include "ui_kit/value_animation.h"

#include <algorithm>

#include "ui_kit/blink_clock.h"

namespace vornakit::ui_kit {

void ValueAnimation::animateTo(double target) {
  target_ = target;
  if (target == value_) {
    ticker_.reset();
    return;
  }
  from_ = value_;
  start_ = clock_.now();
  ticker_ = clock_.every(BlinkClock::kFrameInterval, [this] { step(); });
}

void ValueAnimation::jumpTo(double value) {
  ticker_.reset();
  value_ = target_ = value;
  if (onStep_) onStep_();
}

void ValueAnimation::step() {
  // A duration of zero or less ends on the first step, without a division.
  const double t = duration_.count() <= 0
                       ? 1.0
                       : std::min(1.0, std::chrono::duration<double>(clock_.now() - start_) /
                                           std::chrono::duration<double>(duration_));
  value_ = from_ + (target_ - from_) * t;
  if (t >= 1) ticker_.reset();
  if (onStep_) onStep_();
}

}  // namespace vornakit::ui_kit

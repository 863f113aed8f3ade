/*
 * Shares one ticker among all listeners. listen() starts it if none runs and wraps the listener's
 * subscription, so that ending it also calls listenerLeft(), which stops the ticker once the list
 * is empty. tick() computes the phase from elapsed time, so late frames do not slow the blinking.
 */
#include "ui_kit/blink_clock.h"

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

BlinkClock::~BlinkClock() {
  *alive_ = false;
  ticker_.reset();
  if (listeners_) listeners_->close();
}

platform::Subscription BlinkClock::listen(std::function<void(double)> listener) {
  auto inner = platform::ListenerList<double>::listen(listeners_, std::move(listener));
  if (!ticker_.active()) {
    startedAt_ = clock_.now();
    ticker_ = clock_.every(kFrameInterval, [this] { tick(); });
  }
  auto holder = std::make_shared<platform::Subscription>(std::move(inner));
  std::weak_ptr<bool> alive = alive_;
  return platform::Subscription([this, holder, alive] {
    // Removed first, so that listenerLeft() no longer counts this listener. The weak pointer has
    // expired once the clock is destroyed, and `this` is then left alone.
    holder->reset();
    if (!alive.expired()) listenerLeft();
  });
}

void BlinkClock::listenerLeft() {
  if (!listeners_ || listeners_->empty()) ticker_.reset();
}

void BlinkClock::tick() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now() - startedAt_);
  if (listeners_) listeners_->notify(static_cast<double>(elapsed.count()) * 1.5 / 1000.0);
}

}  // namespace vornakit::ui_kit

#pragma once
// The app-wide phase of blinking icons: while anyone listens, a frame ticker emits the whole milliseconds
// since the ticker started × 1.5 / 1000 (1.5 phase units per second). The ticker starts with the first
// listener and stops when the last one leaves, so all blinking icons share one phase.
#include <chrono>
#include <functional>
#include <memory>

#include "platform/listener_list.h"
#include "platform/subscription.h"

namespace vornakit::ui_kit {

class Clock;

class BlinkClock {
 public:
  static constexpr std::chrono::microseconds kFrameInterval{16'667};

  explicit BlinkClock(Clock& clock) : clock_(clock) {}
  ~BlinkClock();
  BlinkClock(const BlinkClock&) = delete;
  BlinkClock& operator=(const BlinkClock&) = delete;

  [[nodiscard]] platform::Subscription listen(std::function<void(double phase)> listener);
  bool isTicking() const { return ticker_.active(); }

 private:
  void listenerLeft();
  void tick();

  Clock& clock_;
  std::shared_ptr<platform::ListenerList<double>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::Subscription ticker_;
  std::chrono::steady_clock::time_point startedAt_{};
};

}  // namespace vornakit::ui_kit

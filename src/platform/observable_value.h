#pragma once
// A value holder with listeners, for live values that many views watch (slot play states, peaks,
// rows): a change notifies only the listeners of that one value, so only the cells that show it
// repaint.
//
//   ObservableValue<SlotPlayState> playState{SlotPlayState::Stopped};
//   Subscription sub = playState.listen([this](const SlotPlayState& s) { showPlayState(s); });
//   playState.set(SlotPlayState::Playing);  // notifies; setting the same value again does not
//
// set() notifies only when the new value differs by operator==. It allocates nothing when nothing
// listens or the value is unchanged. Listeners may subscribe, unsubscribe or destroy the holder while
// being notified. A Subscription may outlive the holder. GUI thread only.
#include <functional>
#include <memory>
#include <utility>

#include "platform/listener_list.h"
#include "platform/subscription.h"

namespace vornakit::platform {

template <class T>
class ObservableValue {
 public:
  using Listener = std::function<void(const T&)>;

  explicit ObservableValue(T initial = T{}) : value_(std::move(initial)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;
  // Moving carries the listeners along with the value.
  ObservableValue(ObservableValue&& other) noexcept
      : value_(std::move(other.value_)), listeners_(std::move(other.listeners_)) {}
  ObservableValue& operator=(ObservableValue&& other) noexcept {
    if (this != &other) {
      if (listeners_) listeners_->close();
      value_ = std::move(other.value_);
      listeners_ = std::move(other.listeners_);
    }
    return *this;
  }
  ~ObservableValue() {
    if (listeners_) listeners_->close();
  }

  const T& value() const { return value_; }

  // Stores `value` and notifies the listeners when it differs from the current one. An unchanged
  // value is not copied.
  void set(const T& value) {
    if (value == value_) return;
    value_ = value;
    if (listeners_) listeners_->notify(value_);
  }
  void set(T&& value) {
    if (value == value_) return;
    value_ = std::move(value);
    if (listeners_) listeners_->notify(value_);
  }

  // `listener` is called with each new value until the returned handle is reset or destroyed.
  [[nodiscard]] Subscription listen(Listener listener) {
    return ListenerList<const T&>::listen(listeners_, std::move(listener));
  }

  std::size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

 private:
  T value_;
  std::shared_ptr<ListenerList<const T&>> listeners_;
};

}  // namespace vornakit::platform

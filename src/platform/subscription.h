#pragma once
// An RAII handle for a listener or a watch: while it lives the callback stays registered; destroying it
// or calling reset() unregisters it. Movable, not copyable. Hold one as a member of the object whose
// lifetime the listening should follow (a widget, a controller). A handle outlives its source safely:
// once the source is gone, reset() does nothing.
//
//   class SlotCell : public QWidget {
//     vornakit::platform::Subscription playStateListener_;
//   };
//   playStateListener_ = entry.playState.listen([this](const SlotPlayState&) { update(); });
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace vornakit::platform {

// A source of subscriptions: removes the registration with the given token.
class Unsubscribable {
 public:
  virtual ~Unsubscribable() = default;
  virtual void unsubscribe(std::uint64_t token) = 0;
};

class Subscription {
 public:
  Subscription() = default;
  // The source is held weakly, so the handle never keeps it alive.
  Subscription(std::weak_ptr<Unsubscribable> source, std::uint64_t token)
      : source_(std::move(source)), token_(token) {}
  // Generic form: `cancel` runs once, when the handle is reset or destroyed.
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : source_(std::move(other.source_)), token_(other.token_), cancel_(std::move(other.cancel_)) {
    other.source_.reset();
    other.cancel_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      source_ = std::move(other.source_);
      token_ = other.token_;
      cancel_ = std::move(other.cancel_);
      other.source_.reset();
      other.cancel_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { reset(); }

  // Unregisters now; later calls do nothing.
  void reset() {
    auto cancel = std::exchange(cancel_, nullptr);
    if (auto source = std::exchange(source_, {}).lock()) source->unsubscribe(token_);
    if (cancel) cancel();
  }

  // True while the handle holds a registration (its source may already be gone).
  bool active() const { return cancel_ != nullptr || !source_.expired(); }

 private:
  std::weak_ptr<Unsubscribable> source_;
  std::uint64_t token_ = 0;
  std::function<void()> cancel_;
};

}  // namespace vornakit::platform

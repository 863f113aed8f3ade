#pragma once
// The list of callbacks behind ObservableValue and the state container's listeners. Callbacks may add
// or remove listeners (themselves included) and may even destroy the owner while being notified:
// entries live in stable nodes, removals during a notification are only marked, and a notification
// stops early when the owner closes the list or a nested notification has already delivered a newer
// value. GUI thread only. Notifying allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription.h"

namespace vornakit::platform {

template <class... Args>
class ListenerList final : public Unsubscribable, public std::enable_shared_from_this<ListenerList<Args...>> {
 public:
  using Callback = std::function<void(Args...)>;

  // Registers `callback`; the returned handle unregisters it.
  static Subscription listen(std::shared_ptr<ListenerList>& list, Callback callback) {
    if (!list) list = std::make_shared<ListenerList>();
    return Subscription(std::weak_ptr<Unsubscribable>(list), list->add(std::move(callback)));
  }

  std::uint64_t add(Callback callback) {
    auto token = nextToken_++;
    entries_.push_back(std::make_unique<Entry>(Entry{token, std::move(callback), false}));
    ++live_;
    return token;
  }

  void unsubscribe(std::uint64_t token) override {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      auto& entry = *entries_[i];
      if (entry.token != token || entry.removed) continue;
      entry.removed = true;
      --live_;
      if (notifying_ == 0) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        // The running callback may be this one: its node stays until the notification ends.
        needsCompaction_ = true;
      }
      return;
    }
  }

  // Calls every listener registered before the call. Exceptions from a listener propagate.
  void notify(Args... args) {
    if (live_ == 0) return;
    auto self = this->shared_from_this();
    const auto generation = ++generation_;
    const auto count = entries_.size();
    ++notifying_;
    struct Done {
      ListenerList* list;
      ~Done() { list->endNotification(); }
    } done{this};
    for (std::size_t i = 0; i < count && !closed_ && generation_ == generation; ++i) {
      Entry* entry = entries_[i].get();
      if (!entry->removed) entry->callback(args...);
    }
  }

  // The owner is gone: a running notification stops, nothing is called any more.
  void close() {
    closed_ = true;
    for (auto& entry : entries_) entry->removed = true;
    live_ = 0;
    if (notifying_ == 0) entries_.clear();
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  struct Entry {
    std::uint64_t token;
    Callback callback;
    bool removed;
  };

  void endNotification() {
    if (--notifying_ > 0 || !needsCompaction_) return;
    needsCompaction_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextToken_ = 1;
  std::uint64_t generation_ = 0;
  std::size_t live_ = 0;
  int notifying_ = 0;
  bool needsCompaction_ = false;
  bool closed_ = false;
};

}  // namespace vornakit::platform

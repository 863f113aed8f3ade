#pragma once
// Pointer lock: while a drag runs, the pointer is hidden and held in place, and the drag receives raw
// movement deltas, so a value can be dragged farther than the screen's edge allows.
//
// Two channels, as the native side sees them: methods "showPointer" / "hidePointer" on "pointer_lock",
// and a session event stream "pointer_lock_session" ("listen" starts it, "cancel" stops it; every
// event is a list [dx, dy] of doubles, and the native side ends the stream when the lock ends).
//
//   auto session = PointerLockChannel::instance().startPointerLockSession(
//       PointerLockCursor::hidden, true, PointerLockWindowsMode::capture,
//       {.onDelta = [](PointerDelta d) { ... }, .onDone = [] { ... }});
//   session.reset();  // cancels; the pointer is shown again either way
//
// GUI thread only.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/subscription.h"

namespace vornakit::platform {

struct PointerDelta {
  double dx = 0;
  double dy = 0;
  friend bool operator==(const PointerDelta&, const PointerDelta&) = default;
};

enum class PointerLockCursor { hidden };
enum class PointerLockWindowsMode { capture };

// A session event as a delta: a list of at least two doubles gives its first two, anything else (0, 0).
PointerDelta pointerDeltaFromEvent(const QVariant& event);

// The native side of both channels.
class PointerLockPlatform {
 public:
  struct EventSink {
    std::function<void(const QVariant&)> event;
    std::function<void(const QString&)> error;
    std::function<void()> end;
  };
  virtual ~PointerLockPlatform() = default;
  // A method on "pointer_lock" without arguments; `done` runs when it has been carried out.
  virtual void invoke(const QString& method, std::function<void()> done) = 0;
  // "listen" on "pointer_lock_session": events go to `sink` until the lock ends or cancel() is called.
  virtual void listen(EventSink sink) = 0;
  // "cancel" on "pointer_lock_session".
  virtual void cancel() = 0;
};

// The pointer lock of a Qt desktop session: hides the pointer with an override cursor, warps it back
// to where the lock began after every movement (where the windowing system allows warping; elsewhere
// it delivers plain deltas), and ends the lock on a button release or when the app loses the focus.
std::unique_ptr<PointerLockPlatform> makeQtPointerLockPlatform();
// Whether the current windowing system lets the app move the pointer.
bool platformCanWarpPointer();

// The app's side of the two channels; one app-wide instance.
class PointerLockChannel {
 public:
  struct SessionHandlers {
    std::function<void(PointerDelta)> onDelta;
    std::function<void(const QString&)> onError;
    // The native side ended the lock (not called when the session is cancelled).
    std::function<void()> onDone;
  };

  static PointerLockChannel& instance();
  explicit PointerLockChannel(std::unique_ptr<PointerLockPlatform> platform);
  ~PointerLockChannel();

  // Tests replace the native side; the previous one is returned.
  std::unique_ptr<PointerLockPlatform> setPlatform(std::unique_ptr<PointerLockPlatform> platform);

  void invokeShowPointer();
  void invokeHidePointer();

  // Hides the pointer, then listens to the session stream. The three options are not transmitted.
  // Destroying or resetting the handle cancels the session; once a session is done in any way the
  // pointer is shown. A new session replaces a running one.
  [[nodiscard]] Subscription startPointerLockSession(PointerLockCursor cursor, bool unused,
                                                     PointerLockWindowsMode windowsMode,
                                                     SessionHandlers handlers);

  bool sessionActive() const;

 private:
  struct Session;
  // By value: `session` may be current_, which this resets.
  void finish(std::shared_ptr<Session> session, bool cancelled);

  std::unique_ptr<PointerLockPlatform> platform_;
  std::shared_ptr<Session> current_;
};

}  // namespace vornakit::platform

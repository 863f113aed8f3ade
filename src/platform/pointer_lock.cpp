/*
 * Hides the pointer and turns mouse movement into deltas for one session at a time.
 * PointerLockChannel asks its platform for hidePointer and calls listen() once that is done; the
 * Qt platform then filters application events and passes [dx, dy] lists through its sink to the
 * session's handlers. A session ends from the platform's side (sink.end) or the app's side (the
 * handle, a new session, setPlatform), and both ways meet in finish().
 */
#include "platform/pointer_lock.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QVariantList>

namespace vornakit::platform {

PointerDelta pointerDeltaFromEvent(const QVariant& event) {
  if (event.typeId() != QMetaType::QVariantList) return {};
  const auto list = event.toList();
  if (list.size() < 2) return {};
  for (int i = 0; i < 2; ++i) {
    // The type must be exactly double: [3.0, -1.5] gives (3, -1.5), while a list of two ints gives
    // (0, 0).
    if (list[i].typeId() != QMetaType::Double) return {};
  }
  return {list[0].toDouble(), list[1].toDouble()};
}

bool platformCanWarpPointer() {
  const auto name = QGuiApplication::platformName();
  return name == QLatin1String("xcb") || name == QLatin1String("windows") || name == QLatin1String("cocoa");
}

namespace {

class QtPointerLockPlatform final : public QObject, public PointerLockPlatform {
 public:
  ~QtPointerLockPlatform() override {
    stop();
    // The channel's static instance can outlive the application object, and the override cursor is
    // restored only while that exists.
    if (hidden_ && QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
  }

  void invoke(const QString& method, std::function<void()> done) override {
    // Qt stacks override cursors, so hidden_ allows one push and one matching pop; a repeated
    // hidePointer changes nothing but still runs `done`.
    if (method == QLatin1String("hidePointer") && !hidden_) {
      QGuiApplication::setOverrideCursor(Qt::BlankCursor);
      hidden_ = true;
    } else if (method == QLatin1String("showPointer") && hidden_) {
      QGuiApplication::restoreOverrideCursor();
      hidden_ = false;
    }
    if (done) done();
  }

  void listen(EventSink sink) override {
    stop();
    sink_ = std::move(sink);
    anchor_ = QPointF(QCursor::pos());
    last_ = anchor_;
    warp_ = platformCanWarpPointer();
    active_ = true;
    if (auto* app = QGuiApplication::instance()) app->installEventFilter(this);
  }

  void cancel() override {
    stop();
    sink_ = {};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!active_) return false;
    switch (event->type()) {
      case QEvent::MouseMove:
        // A mouse event travels from the window to the widget under it; take it once, at the window.
        if (watched->isWindowType()) move(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
      case QEvent::MouseButtonRelease:
        if (watched->isWindowType()) end();
        break;
      case QEvent::WindowDeactivate:
        if (watched->isWindowType()) end();
        break;
      case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) end();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void move(QPointF position) {
    const QPointF delta = position - last_;
    // The move that the warp itself causes lands on the anchor: no delta, nothing to deliver.
    if (delta.isNull()) return;
    // With the anchor at (100, 100), a move to (107, 98) delivers (7, -2) and the cursor returns
    // to (100, 100). Without warping, last_ follows the pointer, so x positions 100, 107 and 110
    // deliver 7 and then 3.
    if (warp_) {
      last_ = anchor_;
      QCursor::setPos(anchor_.toPoint());
    } else {
      last_ = position;
    }
    if (sink_.event) sink_.event(QVariantList{delta.x(), delta.y()});
  }

  void end() {
    if (!active_) return;
    stop();
    // The sink is taken out before its end callback runs, so a listen() made from that callback
    // can store a new one.
    auto sink = std::exchange(sink_, {});
    if (sink.end) sink.end();
  }

  void stop() {
    if (!active_) return;
    active_ = false;
    if (auto* app = QGuiApplication::instance()) app->removeEventFilter(this);
  }

  EventSink sink_;
  QPointF anchor_;
  QPointF last_;
  bool warp_ = false;
  bool active_ = false;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<PointerLockPlatform> makeQtPointerLockPlatform() {
  return std::make_unique<QtPointerLockPlatform>();
}

struct PointerLockChannel::Session {
  SessionHandlers handlers;
  bool listening = false;
  bool done = false;
};

PointerLockChannel& PointerLockChannel::instance() {
  static PointerLockChannel channel(makeQtPointerLockPlatform());
  return channel;
}

PointerLockChannel::PointerLockChannel(std::unique_ptr<PointerLockPlatform> platform)
    : platform_(std::move(platform)) {}

PointerLockChannel::~PointerLockChannel() {
  // Handles may live longer than the channel; `done` stops them from calling finish() on it.
  if (current_) current_->done = true;
}

std::unique_ptr<PointerLockPlatform> PointerLockChannel::setPlatform(
    std::unique_ptr<PointerLockPlatform> platform) {
  // Finished before the swap, so cancel and showPointer reach the platform that hid the pointer.
  if (current_) finish(current_, true);
  return std::exchange(platform_, std::move(platform));
}

void PointerLockChannel::invokeShowPointer() {
  platform_->invoke(QStringLiteral("showPointer"), nullptr);
}

void PointerLockChannel::invokeHidePointer() {
  platform_->invoke(QStringLiteral("hidePointer"), nullptr);
}

bool PointerLockChannel::sessionActive() const {
  return current_ && !current_->done;
}

Subscription PointerLockChannel::startPointerLockSession(PointerLockCursor, bool, PointerLockWindowsMode,
                                                         SessionHandlers handlers) {
  if (current_) finish(current_, true);
  auto session = std::make_shared<Session>();
  session->handlers = std::move(handlers);
  // current_ is the session's lasting owner: the callbacks and the handle hold it weakly, so its
  // handlers are released once finish() lets go.
  current_ = session;
  std::weak_ptr<Session> weak = session;
  platform_->invoke(QStringLiteral("hidePointer"), [this, weak] {
    auto s = weak.lock();
    // A session that ended while hidePointer was still pending must not start listening.
    if (!s || s->done) return;
    s->listening = true;
    platform_->listen(PointerLockPlatform::EventSink{
        .event =
            [weak](const QVariant& event) {
              auto s = weak.lock();
              if (s && !s->done && s->handlers.onDelta) s->handlers.onDelta(pointerDeltaFromEvent(event));
            },
        .error =
            [weak](const QString& message) {
              auto s = weak.lock();
              if (s && !s->done && s->handlers.onError) s->handlers.onError(message);
            },
        .end =
            [this, weak] {
              auto s = weak.lock();
              if (s && !s->done) finish(s, false);
            },
    });
  });
  return Subscription([this, weak] {
    auto s = weak.lock();
    if (s && !s->done) finish(s, true);
  });
}

void PointerLockChannel::finish(std::shared_ptr<Session> session, bool cancelled) {
  // Marked before any call out, so a handle reset from inside onDone finds the session done and
  // does not finish it twice.
  session->done = true;
  if (current_ == session) current_.reset();
  // A stream that the platform ended needs no cancel, and a session still waiting for hidePointer
  // has no stream yet.
  if (cancelled && session->listening) platform_->cancel();
  // The other handlers stay: one of them may be running now; `done` silences them.
  auto onDone = std::move(session->handlers.onDone);
  if (!cancelled && onDone) onDone();
  invokeShowPointer();
}

}  // namespace vornakit::platform

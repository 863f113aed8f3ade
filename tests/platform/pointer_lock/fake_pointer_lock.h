#pragma once
// A native pointer-lock side that records what the app asks of it and lets a test send session events.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/pointer_lock.h"

namespace vornakit::testing {

class FakePointerLockPlatform final : public platform::PointerLockPlatform {
 public:
  struct Log {
    QStringList calls;  // "showPointer", "hidePointer", "listen", "cancel"
    EventSink sink;
    bool listening = false;
    // When set, "hidePointer" completes only when a test runs the stored completion.
    bool holdHide = false;
    std::function<void()> heldHide;
  };

  explicit FakePointerLockPlatform(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  void invoke(const QString& method, std::function<void()> done) override {
    log_->calls << method;
    if (method == QLatin1String("hidePointer") && log_->holdHide) {
      log_->heldHide = std::move(done);
      return;
    }
    if (done) done();
  }
  void listen(EventSink sink) override {
    log_->calls << QStringLiteral("listen");
    log_->sink = std::move(sink);
    log_->listening = true;
  }
  void cancel() override {
    log_->calls << QStringLiteral("cancel");
    log_->sink = {};
    log_->listening = false;
  }

 private:
  std::shared_ptr<Log> log_;
};

// Installs a fake on the app-wide channel for the lifetime of the object.
class FakePointerLock {
 public:
  FakePointerLock() : log(std::make_shared<FakePointerLockPlatform::Log>()) {
    previous_ =
        platform::PointerLockChannel::instance().setPlatform(std::make_unique<FakePointerLockPlatform>(log));
  }
  ~FakePointerLock() { platform::PointerLockChannel::instance().setPlatform(std::move(previous_)); }

  void send(const QVariant& event) {
    if (log->listening && log->sink.event) log->sink.event(event);
  }
  void sendDelta(double dx, double dy) { send(QVariantList{dx, dy}); }
  void end() {
    if (!log->listening) return;
    log->listening = false;
    auto sink = std::exchange(log->sink, {});
    if (sink.end) sink.end();
  }

  std::shared_ptr<FakePointerLockPlatform::Log> log;

 private:
  std::unique_ptr<platform::PointerLockPlatform> previous_;
};

}  // namespace vornakit::testing

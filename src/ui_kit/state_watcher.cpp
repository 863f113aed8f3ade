/*
 * Folds any number of change notices into one queued update: schedule() raises a flag and posts
 * run(), which lowers it and calls the update.
 */
#include "ui_kit/state_watcher.h"

#include <QMetaObject>
#include <QObject>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

StateWatcher::StateWatcher(std::function<void()> update)
    : update_(std::move(update)), context_(std::make_unique<QObject>()) {}

StateWatcher::~StateWatcher() {
  // Unwatch before the context goes, so that nothing schedules into a half-destroyed watcher.
  watches_.clear();
}

StateWatcher& StateWatcher::watchLook(UiEnvironment& env) {
  watches_.push_back(env.watchLook([this] { schedule(); }));
  return *this;
}

void StateWatcher::schedule() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      context_.get(), [this] { run(); }, Qt::QueuedConnection);
}

void StateWatcher::run() {
  // discardPending() cannot recall a posted call, so that call ends here.
  if (!pending_) return;
  // Lowered first, so a change made during the update posts another run.
  pending_ = false;
  platform::runGuarded(update_);
}

}  // namespace vornakit::ui_kit

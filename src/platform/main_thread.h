#pragma once
// Running app code on the Qt GUI thread. All app state lives on that one thread; gRPC threads and a
// host's calling thread only hand work over with postToMainThread:
//
//   postToMainThread(subscriber, [subscriber, reply = std::move(reply)] { subscriber->apply(reply); });
//
// The closure runs later, on the GUI thread, inside the event loop. When `context` has been destroyed
// by then, it does not run at all; a null context means "as long as the application lives". Whatever
// the closure throws goes to reportError. `context` must be alive when postToMainThread is called (an
// owner that outlives the calls in flight, as with gRPC reactors); it may die at any time after that.
#include <functional>

#include <QPointer>

namespace vornakit::platform {

// Safe to call from any thread. Without a QCoreApplication the closure is dropped.
void postToMainThread(QObject* context, std::function<void()> fn);

// The same for a context taken earlier (continuations registered on one thread and run from
// another): the closure is dropped when `guarded` is set and `context` has become null.
void postToMainThread(const QPointer<QObject>& context, bool guarded, std::function<void()> fn);

// True on the thread of the QCoreApplication (false when there is none).
bool isMainThread();

}  // namespace vornakit::platform

/*
 * Drives pointer-lock sessions on the app-wide channel against a fake native side that logs its
 * calls and lets the test send events. A session hides the pointer, starts listening once the hide
 * has completed, and hands decoded deltas to its callbacks. It ends either from the native side,
 * which reports done, or by resetting the returned subscription, which does not; both show the
 * pointer again. Each test creates the fake before any session, so that sessions are destroyed
 * while the fake is still installed.
 */
#include <gtest/gtest.h>

#include <QVariantList>

#include "platform/pointer_lock.h"
#include "platform/pointer_lock/fake_pointer_lock.h"

namespace vornakit::platform {
namespace {

using vornakit::testing::FakePointerLock;

// Decoding does not fail: whatever is not a list starting with two doubles becomes {0, 0}. Entries
// after the second are ignored, and a numeric string such as "1" is not converted.
TEST(PointerDeltaFromEvent, ReadsListsOfAtLeastTwoDoublesOnly) {
  struct Case {
    QVariant event;
    PointerDelta expected;
  };
  const Case cases[] = {
      {QVariantList{1.5, -2.0}, {1.5, -2.0}},
      {QVariantList{3.0, 4.0, 5.0}, {3.0, 4.0}},
      {QVariantList{1.0}, {0, 0}},
      {QVariantList{}, {0, 0}},
      {QVariantList{1, 2}, {0, 0}},  // integers are not 64-bit floats
      {QVariantList{QStringLiteral("1"), 2.0}, {0, 0}},
      {QVariant(QStringLiteral("garbage")), {0, 0}},
      {QVariant(), {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pointerDeltaFromEvent(c.event), c.expected) << c.event.toString().toStdString();
}

TEST(PointerLockChannel, SessionHidesListensDeliversAndShowsAtTheEnd) {
  FakePointerLock lock;
  std::vector<PointerDelta> deltas;
  int done = 0;
  auto session = PointerLockChannel::instance().startPointerLockSession(
      PointerLockCursor::hidden, true, PointerLockWindowsMode::capture,
      {.onDelta = [&](PointerDelta d) { deltas.push_back(d); },
       .onError = nullptr,
       .onDone = [&] { ++done; }});
  // The fake completes the hide at once here, so listening has already begun when the start call
  // returns.
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer", "listen"}));
  lock.sendDelta(0, 3);
  // An event that cannot be decoded still reaches onDelta as {0, 0}, which is why three deltas are
  // expected below.
  lock.send(QStringLiteral("not a delta"));
  lock.sendDelta(-1, -2);
  // Plays the native side ending the session: the fake stops listening and fires the end callback.
  lock.end();
  EXPECT_EQ(deltas, (std::vector<PointerDelta>{{0, 3}, {0, 0}, {-1, -2}}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer", "listen", "showPointer"}));
  EXPECT_FALSE(PointerLockChannel::instance().sessionActive());
  session.reset();  // already done: no cancel
  EXPECT_EQ(lock.log->calls.count("cancel"), 0);
}

// Giving up the subscription is the caller's own choice, so onDone stays silent. The native side
// gets cancel before showPointer.
TEST(PointerLockChannel, CancellingSendsCancelAndShowsWithoutDone) {
  FakePointerLock lock;
  int done = 0;
  int deltas = 0;
  auto session = PointerLockChannel::instance().startPointerLockSession(
      PointerLockCursor::hidden, true, PointerLockWindowsMode::capture,
      {.onDelta = [&](PointerDelta) { ++deltas; }, .onError = nullptr, .onDone = [&] { ++done; }});
  session.reset();
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer", "listen", "cancel", "showPointer"}));
  EXPECT_EQ(done, 0);
  // After cancel the fake holds no sink, so this delta has nowhere to go.
  lock.sendDelta(1, 1);
  EXPECT_EQ(deltas, 0);
}

TEST(PointerLockChannel, WaitsForTheHideBeforeListening) {
  FakePointerLock lock;
  // With this set, the fake stores the completion of hidePointer, and the test decides when the
  // hide finishes.
  lock.log->holdHide = true;
  auto session = PointerLockChannel::instance().startPointerLockSession(PointerLockCursor::hidden, true,
                                                                        PointerLockWindowsMode::capture, {});
  // No "listen" yet: the session waits for the completion rather than just issuing the hide.
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer"}));
  lock.log->heldHide();
  EXPECT_EQ(lock.log->calls, (QStringList{"hidePointer", "listen"}));

  // Cancelled before the hide completed: nothing is listened to, the pointer is shown.
  lock.log->calls.clear();
  // The hold is still on, so the stored completion is now the one from this second session.
  auto second = PointerLockChannel::instance().startPointerLockSession(PointerLockCursor::hidden, true,
                                                                       PointerLockWindowsMode::capture, {});
  second.reset();
  // The late completion arrives for a session that is already cancelled and must not start
  // listening.
  lock.log->heldHide();
  EXPECT_FALSE(lock.log->calls.contains("listen"));
  EXPECT_TRUE(lock.log->calls.contains("showPointer"));
}

TEST(PointerLockChannel, ErrorsArePassedOnAndTheSessionGoesOn) {
  FakePointerLock lock;
  QStringList errors;
  int deltas = 0;
  auto session = PointerLockChannel::instance().startPointerLockSession(
      PointerLockCursor::hidden, true, PointerLockWindowsMode::capture,
      {.onDelta = [&](PointerDelta) { ++deltas; },
       .onError = [&](const QString& e) { errors << e; },
       .onDone = nullptr});
  // Calls the sink directly, as the fake has no helper for errors. An error does not close the
  // session: the delta sent next is still delivered.
  lock.log->sink.error(QStringLiteral("lost"));
  lock.sendDelta(1, 2);
  EXPECT_EQ(errors, QStringList{"lost"});
  EXPECT_EQ(deltas, 1);
}

TEST(PointerLockChannel, CancellingFromInsideADeltaIsSafe) {
  FakePointerLock lock;
  // Declared before the start call because the delta handler captures it by reference and resets
  // it.
  Subscription session;
  int deltas = 0;
  session = PointerLockChannel::instance().startPointerLockSession(PointerLockCursor::hidden, true,
                                                                   PointerLockWindowsMode::capture,
                                                                   {.onDelta =
                                                                        [&](PointerDelta) {
                                                                          ++deltas;
                                                                          // Drops the session from within its own callback,
                                                                          // while the event is still being delivered. The
                                                                          // second delta sent below must no longer arrive, so
                                                                          // the count stops at 1.
                                                                          session.reset();
                                                                        },
                                                                    .onError = nullptr,
                                                                    .onDone = nullptr});
  lock.sendDelta(0, 1);
  lock.sendDelta(0, 1);
  EXPECT_EQ(deltas, 1);
  EXPECT_TRUE(lock.log->calls.contains("cancel"));
}

// The channel runs one session at a time. The first is torn down completely, with cancel and
// showPointer, before the second hides and listens, and its callbacks get nothing more even though
// the first subscription is still held.
TEST(PointerLockChannel, ANewSessionReplacesTheRunningOne) {
  FakePointerLock lock;
  int firstDeltas = 0;
  auto first = PointerLockChannel::instance().startPointerLockSession(
      PointerLockCursor::hidden, true, PointerLockWindowsMode::capture,
      {.onDelta = [&](PointerDelta) { ++firstDeltas; }, .onError = nullptr, .onDone = nullptr});
  auto second = PointerLockChannel::instance().startPointerLockSession(PointerLockCursor::hidden, true,
                                                                       PointerLockWindowsMode::capture, {});
  lock.sendDelta(0, 1);
  EXPECT_EQ(firstDeltas, 0);
  EXPECT_EQ(lock.log->calls,
            (QStringList{"hidePointer", "listen", "cancel", "showPointer", "hidePointer", "listen"}));
}

}  // namespace
}  // namespace vornakit::platform

/*
 * Pins down the text forms of notifications and their kinds, and the defaults that apply when only
 * a message and a kind are given.
 */
#include "model/notification.h"

#include <gtest/gtest.h>

namespace vornakit::model {
namespace {

TEST(Notification, KindTextForms) {
  EXPECT_EQ(toText(NotificationKind::info), "NotificationKind.info");
  EXPECT_EQ(toText(NotificationKind::success), "NotificationKind.success");
  EXPECT_EQ(toText(NotificationKind::warn), "NotificationKind.warn");
  EXPECT_EQ(toText(NotificationKind::error), "NotificationKind.error");
}

TEST(Notification, DefaultsToFourSecondsNotUndoable) {
  const Notification n{"Saved", NotificationKind::success};
  EXPECT_FALSE(n.undoable);
  EXPECT_EQ(n.duration, std::chrono::seconds(4));
  // The text form gives the duration in milliseconds, so the default of four seconds prints as
  // 4000ms.
  EXPECT_EQ(
      toText(n),
      "Notification(message: Saved, kind: NotificationKind.success, undoable: false, duration: 4000ms)");
}

}  // namespace
}  // namespace vornakit::model

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/value_core.h"

namespace vornakit::model {

enum class NotificationKind : std::uint8_t { info, success, warn, error };
VORNAKIT_ENUM_NAMED(NotificationKind, info, success, warn, error)

// Value name, e.g. "warn".
std::string_view notificationKindName(NotificationKind kind);

// Diagnostic text form, e.g. "NotificationKind.warn".
std::string toText(NotificationKind kind);

// How long the toast of an error or an info event stays on screen.
inline constexpr std::chrono::milliseconds kNotificationDuration{4000};

// One toast: what it says, how it is coloured, whether it offers Undo, and how long it stays.
struct Notification {
  std::string message;
  NotificationKind kind = NotificationKind::info;
  bool undoable = false;
  std::chrono::milliseconds duration = kNotificationDuration;

  friend bool operator==(const Notification&, const Notification&) = default;
};

// Diagnostic text form: Notification(message: ..., kind: NotificationKind.info, undoable: false, duration:
// 4000ms).
std::string toText(const Notification& notification);

}  // namespace vornakit::model

/*
 * Gives notifications and their kinds a text form; the bare name of a kind is looked up by enum
 * index in the enum's name table, and the text of a notification includes the text of its kind.
 */
#include "model/notification.h"

#include "model/json_io.h"

namespace vornakit::model {

std::string_view notificationKindName(NotificationKind kind) {
  return detail::kInfo<NotificationKind>.valueNames[detail::enumIndex(kind)];
}

std::string toText(NotificationKind kind) {
  return toString(kind);
}

std::string toText(const Notification& notification) {
  return "Notification(message: " + notification.message + ", kind: " + toText(notification.kind) +
         ", undoable: " + (notification.undoable ? "true" : "false") +
         ", duration: " + std::to_string(notification.duration.count()) + "ms)";
}

}  // namespace vornakit::model

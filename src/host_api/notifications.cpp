/*
 * Hands each notification to the installed presenter, or keeps the latest one until a presenter
 * arrives.
 */
#include "host_api/notifications.h"

#include <utility>

namespace vornakit::host_api {

void NotificationHub::show(const model::Notification& notification) {
  if (presenter_) {
    presenter_(notification);
  } else {
    held_ = notification;  // one toast at a time: only the latest would be on screen anyway
  }
}

void NotificationHub::setPresenter(Presenter presenter) {
  presenter_ = std::move(presenter);
  // An empty presenter uninstalls the old one and leaves held_ untouched for the next.
  if (!presenter_) return;
  // held_ is emptied before the call, so a notification is delivered only once.
  if (auto held = std::exchange(held_, std::nullopt)) presenter_(*held);
}

const platform::Provider<std::shared_ptr<NotificationHub>> notificationHubProvider{
    "notificationHubProvider", [](platform::Ref& ref) {
      ref.keepAlive();
      return std::make_shared<NotificationHub>();
    }};

void showNotification(platform::ProviderContainer& container, const model::Notification& notification) {
  container.read(notificationHubProvider)->show(notification);
}

}  // namespace vornakit::host_api

#include "host_api/notifications.h"

namespace vornakit::host_api {

const platform::Provider<std::shared_ptr<NotificationHub>> notificationHubProvider{
    "notificationHubProvider", [](platform::Ref& ref) {
      ref.keepAlive();
      return std::make_shared<NotificationHub>();
    }};

void showNotification(platform::ProviderContainer& container, const model::Notification& notification) {
  container.read(notificationHubProvider)->show(notification);
}

}  // namespace vornakit::host_api

#pragma once
// The app-wide way to show a transient notification. The main frame installs the presenter (its
// toast) while it exists. While there is none the latest notification is kept and shown as soon as a
// presenter arrives, so that an error raised during the start-up is not lost.
#include <functional>
#include <memory>
#include <optional>

#include "model/notification.h"
#include "platform/providers.h"

namespace vornakit::host_api {

class NotificationHub {
 public:
  using Presenter = std::function<void(const model::Notification&)>;

  void show(const model::Notification& notification);
  // A held notification goes to the new presenter at once.
  void setPresenter(Presenter presenter);
  bool hasPresenter() const { return static_cast<bool>(presenter_); }
  // What waits for a presenter, if anything.
  const std::optional<model::Notification>& held() const { return held_; }

 private:
  Presenter presenter_;
  std::optional<model::Notification> held_;
};

// An error notification as the host bridge and the error reporter show it: 4 s, no Undo.
inline model::Notification errorNotification(std::string message) {
  return model::Notification{std::move(message), model::NotificationKind::error, false,
                             model::kNotificationDuration};
}

// The app's showNotification, kept for the container's lifetime: read it and call show().
extern const platform::Provider<std::shared_ptr<NotificationHub>> notificationHubProvider;

// Shows `notification` through the container's hub.
void showNotification(platform::ProviderContainer& container, const model::Notification& notification);

}  // namespace vornakit::host_api

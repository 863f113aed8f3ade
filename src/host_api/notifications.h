#pragma once
// The app-wide way to show a transient notification. The clip matrix page installs the presenter
// (its toast) while it exists; before that, and after it is gone, showing does nothing.
#include <functional>
#include <memory>

#include "model/notification.h"
#include "platform/providers.h"

namespace vornakit::host_api {

class NotificationHub {
 public:
  using Presenter = std::function<void(const model::Notification&)>;

  void show(const model::Notification& notification) const {
    if (presenter_) presenter_(notification);
  }
  void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  bool hasPresenter() const { return static_cast<bool>(presenter_); }

 private:
  Presenter presenter_;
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

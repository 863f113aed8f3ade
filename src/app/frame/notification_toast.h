#pragma once
// The app's one place for transient messages: a toast floating above the bottom edge of the window,
// half as wide, coloured by the notification's kind, with a close icon and, for an undoable
// notification, "Undo". A new notification replaces the toast on screen; nothing is queued.
//
//   ToastHost toasts(env, container, frame);   // installs itself as the notification presenter
//   host_api::showNotification(container, host_api::errorNotification("..."));
#include <QColor>
#include <QPointer>
#include <QWidget>

#include "host_api/notifications.h"
#include "model/notification.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

class QLabel;

namespace vornakit::app {

// A toast's action: a text or an icon glyph drawn in the toast's text colour.
class ToastAction : public QWidget {
 public:
  ToastAction(ui_kit::UiEnvironment& env, QString text, QFont font, QColor color,
              std::function<void()> onPressed, QWidget* parent);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text_;
  QFont font_;
  QColor color_;
  std::function<void()> onPressed_;
};

struct ToastColors {
  QColor background;
  QColor text;
  friend bool operator==(const ToastColors&, const ToastColors&) = default;
};
ToastColors toastColorsFor(model::NotificationKind kind, const ui_kit::ColorScheme& colors);

class NotificationToast : public QWidget {
 public:
  NotificationToast(ui_kit::UiEnvironment& env, const model::Notification& notification,
                    std::function<void()> onUndo, QWidget* parent);

  const model::Notification& notification() const { return notification_; }
  const ToastColors& colors() const { return colors_; }
  QLabel* messageLabel() const { return message_; }
  ToastAction* closeButton() const { return close_; }
  ToastAction* undoButton() const { return undo_; }  // null unless undoable

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  model::Notification notification_;
  ToastColors colors_;
  QLabel* message_ = nullptr;
  ToastAction* close_ = nullptr;
  ToastAction* undo_ = nullptr;
};

// Shows the toasts over `window` (the main frame). While it lives it is the presenter of the
// container's notification hub, and it shows at once the notification that the hub kept for it.
class ToastHost : public QObject {
 public:
  static constexpr int kBottomMargin = 16;

  ToastHost(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* window);
  ~ToastHost() override;

  void show(const model::Notification& notification);
  // Hides the toast on screen, if any.
  void dismiss();
  NotificationToast* current() const { return toast_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  // Held, so that the frame may go after the container at exit.
  std::shared_ptr<host_api::NotificationHub> hub_;
  QPointer<QWidget> window_;
  QPointer<NotificationToast> toast_;
  platform::Subscription expiry_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vornakit::app

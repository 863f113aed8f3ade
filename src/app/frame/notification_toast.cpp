/*
 * Shows one notification at a time as a child widget over the window and removes it on a timer, on
 * close or on undo. ToastHost registers itself with the hub; its show() removes the former toast,
 * builds a new one, places it and starts the expiry. The toast paints its own background and
 * leaves clicks to its ToastAction children, which run a callback. Removal hides at once but
 * deletes later, since the click that asked for it may come from the toast itself.
 */
#include "app/frame/notification_toast.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "host_api/matrix_commands.h"
#include "host_api/notifications.h"
#include "ui_kit/icons.h"

namespace vornakit::app {

namespace {

// The two colours are taken as a pair: if only one container colour is valid, both base colours
// are used, so that text is not put on a background it was not matched with.
ToastColors pairOr(const QColor& container, const QColor& onContainer, const QColor& base,
                   const QColor& onBase) {
  if (container.isValid() && onContainer.isValid()) return {container, onContainer};
  return {base, onBase};
}

}  // namespace

ToastColors toastColorsFor(model::NotificationKind kind, const ui_kit::ColorScheme& c) {
  switch (kind) {
    case model::NotificationKind::success:
      // White on green in every theme; the other kinds follow the colour scheme.
      return {QColor::fromRgba(0xFF4CAF50), QColor::fromRgba(0xFFFFFFFF)};
    case model::NotificationKind::info:
      return pairOr(c.secondaryContainer, c.onSecondaryContainer, c.secondary, c.onSecondary);
    case model::NotificationKind::warn:
      return pairOr(c.tertiaryContainer, c.onTertiaryContainer, c.tertiary, c.onTertiary);
    case model::NotificationKind::error:
      return pairOr(c.errorContainer, c.onErrorContainer, c.error, c.onError);
  }
  return {c.secondary, c.onSecondary};
}

NotificationToast::NotificationToast(ui_kit::UiEnvironment& env, const model::Notification& notification,
                                     std::function<void()> onUndo, QWidget* parent)
    : QWidget(parent),
      notification_(notification),
      colors_(toastColorsFor(notification.kind, env.currentTheme().colors)) {
  setObjectName(QStringLiteral("notificationToast"));
  setAttribute(Qt::WA_StyledBackground, false);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 8, 8, 8);
  row->setSpacing(8);

  message_ = new QLabel(QString::fromStdString(notification.message), this);
  message_->setTextFormat(Qt::PlainText);  // host text is never rich text
  message_->setWordWrap(true);
  message_->setFont(env.font(env.currentTheme().text.body));
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, colors_.text);
  message_->setPalette(palette);
  row->addWidget(message_, 1);

  if (notification.undoable) {
    QFont font = env.font(env.currentTheme().text.button);
    font.setWeight(QFont::Bold);
    undo_ = new ToastAction(env, QStringLiteral("Undo"), font, colors_.text, std::move(onUndo), this);
    row->addWidget(undo_);
  }
  close_ = new ToastAction(
      env, ui_kit::iconText(ui_kit::Icon::close), env.iconFont(20), colors_.text,
      [this] {
        // The host is not told: its guarded pointer becomes null with the deletion, and the expiry
        // then finds no toast to remove.
        hide();
        deleteLater();
      },
      this);
  row->addWidget(close_);
}

ToastAction::ToastAction(ui_kit::UiEnvironment&, QString text, QFont font, QColor color,
                         std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent),
      text_(std::move(text)),
      font_(std::move(font)),
      color_(color),
      onPressed_(std::move(onPressed)) {
  setCursor(Qt::PointingHandCursor);
}

QSize ToastAction::sizeHint() const {
  // The text is drawn centred, so the extra 12 and 6 leave 6 pixels at either side and 3 above and
  // below.
  const QFontMetrics metrics(font_);
  return QSize(metrics.horizontalAdvance(text_) + 12, metrics.height() + 6);
}

void ToastAction::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font_);
  painter.setPen(color_);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

void ToastAction::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that was pressed, so letting go outside the bounds cancels
  // the action.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !onPressed_)
    return;
  auto run = onPressed_;  // the action may delete this widget
  run();
}

void NotificationToast::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Clipped to the shape without smoothing.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors_.background);
  painter.drawRoundedRect(rect(), 4, 4);
}

ToastHost::ToastHost(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* window)
    : QObject(window),
      env_(env),
      container_(container),
      hub_(container.read(host_api::notificationHubProvider)),
      window_(window) {
  window->installEventFilter(this);
  // The presenter holds the flag weakly; a shared copy would keep it alive and the check would
  // always pass.
  std::weak_ptr<bool> alive = alive_;
  // The hub may present a kept notification during this call, so whatever show() uses has to be
  // set up before it.
  hub_->setPresenter([this, alive](const model::Notification& n) {
    if (alive.lock()) show(n);
  });
}

ToastHost::~ToastHost() {
  // Reset first, so that a call still reaching the old presenter does nothing.
  alive_.reset();
  hub_->setPresenter({});
}

void ToastHost::show(const model::Notification& notification) {
  if (!window_) return;
  // Drops the former expiry too, which could otherwise remove the new toast early.
  dismiss();
  std::function<void()> onUndo;
  if (notification.undoable) {
    onUndo = [this] {
      // Comes before the undo, so that a notification raised by the undo stays on screen.
      dismiss();
      host_api::undoMatrix(host_api::matrixCommandContext(container_));
    };
  }
  toast_ = new NotificationToast(env_, notification, std::move(onUndo), window_);
  place();
  toast_->show();
  toast_->raise();
  expiry_ = env_.clock().schedule(std::chrono::duration_cast<ui_kit::Clock::Duration>(notification.duration),
                                  [this] { dismiss(); });
}

void ToastHost::dismiss() {
  expiry_.reset();
  if (toast_) {
    toast_->hide();
    toast_->deleteLater();
    toast_ = nullptr;
  }
}

void ToastHost::place() {
  if (!toast_ || !window_) return;
  const int width = window_->width() / 2;
  // The width is fixed first because the wrapped message's height follows from it.
  toast_->setFixedWidth(width);
  toast_->adjustSize();
  // heightForWidth() is -1 when the layout's height does not depend on its width; the size hint
  // serves then.
  const int height =
      toast_->heightForWidth(width) > 0 ? toast_->heightForWidth(width) : toast_->sizeHint().height();
  // A toast 40 high in a window of 800 by 600 is 400 wide and sits at (200, 544).
  toast_->setGeometry((window_->width() - width) / 2, window_->height() - height - kBottomMargin, width,
                      height);
}

bool ToastHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) place();
  return QObject::eventFilter(watched, event);
}

}  // namespace vornakit::app

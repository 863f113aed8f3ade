#pragma once
// Small views that carry the app's look: the page's toolbar row, the title-bar area marker, an outlined
// selectable tile and a close button that shows itself on hover.
#include <functional>
#include <optional>
#include <string>

#include <QPen>
#include <QPointer>
#include <QWidget>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/ui_environment.h"
#include "ui_kit/value_animation.h"

class QGraphicsOpacityEffect;
class QScrollArea;

namespace vornakit::ui_kit {

class BlinkingIcon;
class IconTextButton;

// Leading, middle and trailing parts; below 850 pixels the middle part is dropped, a pulsing notice icon
// appears when an important notification is present, and the trailing part scrolls horizontally.
class ToolbarRow : public QWidget {
 public:
  static constexpr int kWideWidth = 850;

  ToolbarRow(UiEnvironment& env, QWidget* leading, QWidget* middle, QWidget* trailing,
             QWidget* parent = nullptr);
  void setImportantNotification(bool present);
  // Runs on a double click of the notice icon (the shell enlarges the window).
  void setOnNotificationDoubleClicked(std::function<void()> action);
  bool isWide() const { return wide_; }
  QWidget* notificationIcon() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void relayout();

  UiEnvironment& env_;
  QWidget* leading_;
  QWidget* middle_;
  QWidget* trailing_;
  QScrollArea* trailingScroll_;
  BlinkingIcon* notice_;
  bool notification_ = false;
  bool wide_ = true;
  std::function<void()> onNoticeDoubleClicked_;
};

// Marks the window's title-bar area: full opacity while the shell's title-bar state is on, 0.4 while off,
// and a pulsing red cover while any slot is scheduled to start recording.
class TitleBarArea : public QWidget {
 public:
  // `recordingScheduled` (not owned, may be null): whether the set of slots scheduled for recording is not
  // empty; the host client keeps it.
  TitleBarArea(UiEnvironment& env, QWidget* child, platform::ObservableValue<bool>* recordingScheduled,
               QWidget* parent = nullptr);
  double childOpacity() const;
  bool showsRecordingHighlight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  UiEnvironment& env_;
  QWidget* child_;
  platform::ObservableValue<bool>* recordingScheduled_;
  QGraphicsOpacityEffect* effect_;
  platform::Subscription activeWatch_;
  platform::Subscription recordingWatch_;
  platform::Subscription pulse_;
  double pulseOpacity_ = 1;
};

// A tile with an outline (opaque when selected, 0.2 when not) that grows to 1.1 while selected or hovered.
class OutlinedSelectableTile : public QWidget {
 public:
  static constexpr std::chrono::microseconds kScaleAnimation{100'000};

  OutlinedSelectableTile(UiEnvironment& env, bool selected, std::function<void()> onTap,
                         std::function<void()> onDoubleTap,
                         std::function<QWidget*(const QPen& border)> builder, QWidget* parent = nullptr);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  double scale() const { return scale_.value(); }
  QPen border() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void animateScale();
  void placeChild();

  UiEnvironment& env_;
  bool selected_;
  bool hovered_ = false;
  TapGesture taps_;
  QWidget* child_ = nullptr;
  ValueAnimation scale_;
};

// A close icon that fades in while the pointer is over its hover area (the parent by default); pressing it
// clears the given app-wide text state.
class HoverCloseButton : public QWidget {
 public:
  static constexpr std::chrono::microseconds kFade{100'000};

  HoverCloseButton(UiEnvironment& env, platform::ObservableValue<std::optional<std::string>>* cleared,
                   QWidget* hoverArea, QWidget* parent = nullptr);
  double opacity() const { return opacity_.value(); }
  bool isHovered() const { return hovered_; }
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  platform::ObservableValue<std::optional<std::string>>* cleared_;
  bool hovered_ = false;
  ValueAnimation opacity_;
};

}  // namespace vornakit::ui_kit

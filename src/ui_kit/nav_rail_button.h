#pragma once
// The buttons of the navigation rail.
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// A button of the navigation rail: an icon, or a small view in its place (a logo), drawn in the second
// theme colour while selected, with an optional badge text. Without an action it is drawn disabled.
class NavRailButton : public TappableWidget {
 public:
  static constexpr double kIconSize = 24;

  NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                std::optional<HelpItem> helpItem = std::nullopt, QWidget* parent = nullptr);
  // `view` (owned by the button) is shown in place of an icon and ignores the pointer.
  NavRailButton(UiEnvironment& env, QWidget* view, bool selected, std::function<void()> onPressed,
                std::optional<HelpItem> helpItem = std::nullopt, QWidget* parent = nullptr);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  // None hides the badge.
  void setBadge(std::optional<QString> text);
  const std::optional<QString>& badge() const { return badge_; }
  // Before the size factor; kIconSize by default.
  void setIconSize(double size);
  // The icon, none when a view stands in its place.
  const std::optional<Icon>& icon() const { return icon_; }
  // The colour the icon is drawn in now (a view takes its own).
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  std::optional<Icon> icon_;
  bool selected_;
  double iconSize_ = kIconSize;
  std::optional<QString> badge_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit

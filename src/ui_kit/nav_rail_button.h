#pragma once
// The icon button of the navigation rail.
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// An icon button of the navigation rail; selected, with an optional badge text.
class NavRailButton : public TappableWidget {
 public:
  NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                std::optional<HelpItem> helpItem = std::nullopt, QWidget* parent = nullptr);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  // None hides the badge.
  void setBadge(std::optional<QString> text);
  const std::optional<QString>& badge() const { return badge_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  Icon icon_;
  bool selected_;
  std::optional<QString> badge_;
};

}  // namespace vornakit::ui_kit

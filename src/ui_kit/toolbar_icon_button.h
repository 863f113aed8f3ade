#pragma once
// The icon button of the pages' toolbars.
#include <QColor>
#include <QSize>
#include <functional>
#include <optional>

#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// An icon button with a second icon for the selected state. A primary click runs `onPressed`; a secondary
// click runs `onSecondary`; with `enabled` a double click runs `onPressed` as well.
class ToolbarIconButton : public TappableWidget {
 public:
  struct Config {
    Icon icon = Icon::help;
    std::optional<Icon> selectedIcon;
    bool selected = false;
    bool enabled = true;
    std::function<void()> onPressed;
    std::function<void()> onSecondary;
    std::optional<HelpItem> helpItem;
  };
  ToolbarIconButton(UiEnvironment& env, Config config, QWidget* parent = nullptr);
  Icon shownIcon() const;
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  Config config_;
};

}  // namespace vornakit::ui_kit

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
// click runs `onSecondary`; each click of a double click runs `onPressed` once. A button whose timing
// matters acts on the press itself. A disabled button runs nothing.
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
    // Runs `onPressed` when the primary button goes down, not on its release.
    bool actsOnPress = false;
    // The icon colour while selected; the theme's primary colour when none.
    std::optional<QColor> selectedColor;
  };
  ToolbarIconButton(UiEnvironment& env, Config config, QWidget* parent = nullptr);
  Icon shownIcon() const;
  QColor iconColor() const;
  QSize sizeHint() const override;
  const Config& config() const { return config_; }
  // Repaints only when what is drawn changed.
  void setConfig(Config config);
  // The opacity of the icon (a pulsating owner drives it); repaints when it changed.
  void setOpacity(double opacity);
  double opacity() const { return opacity_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  Config config_;
  double opacity_ = 1;
};

}  // namespace vornakit::ui_kit

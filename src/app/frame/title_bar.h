#pragma once
// The custom title bar of the main frame: window controls, view and theme toggles, refresh, undo and
// redo, the quick theme switcher on the left; the page's extra items, MIDI panic, save, the
// arrangement transport, help and the instance info on the right; the page's title view, the
// connection notice or the shimmering logo in the centre. The page shown adds its part through
// ui_kit::titleBarContributionProvider.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "app/pages/routes.h"
#include "model/app_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "platform/window_facade.h"
#include "ui_kit/help_item.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/title_bar_contribution.h"
#include "ui_kit/ui_environment.h"

class QLabel;

namespace vornakit::ui_kit {
class IconTextButton;
class MenuButton;
class BlinkingIcon;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

// Theme mode after a press of the theme-mode control: system, light, dark, system.
model::AppThemeMode nextThemeMode(model::AppThemeMode mode);
// The part of the logo's area that its shimmer can tint at a phase of the sweep (0 to 1); empty while
// the band is off the area.
QRect shimmerBandRect(const QRect& area, double phase);
// The dim control: from exactly 1.0 to the larger of dimOpacity and 0.2, else back to 1.0.
double dimmedOpacity(double currentOpacity, double dimOpacity);
// "2.3.0 #5"; empty while no host information has arrived.
QString instanceInfoText(platform::ProviderContainer& container);

struct FrameDialogs {
  std::function<void()> openSettings;
  std::function<void()> openInstancePicker;
  std::function<void()> openAbout;
};

class TitleBar : public QWidget {
 public:
  // `window` may be null (no window controls act then).
  TitleBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, platform::WindowFacade* window,
           FrameDialogs dialogs, QWidget* parent = nullptr);

  // The control with this help key ("title-bar/undo", ...); null when absent.
  QWidget* control(const QString& helpKey) const;
  // Every control with a help item, left group, then right group, in order.
  std::vector<QWidget*> controls() const;
  QWidget* titleView() const { return titleView_; }
  QWidget* toolbarToggle() const { return toolbarToggle_; }
  const ui_kit::TitleBarContribution& contribution() const { return contribution_; }
  // Rebuilds now (it also rebuilds by itself after any change it watches).
  void rebuild();

 private:
  // What decides which controls the bar holds; anything else is updated in place, so that a press, a
  // drag or a hover goes on through an update from the host.
  struct Shape {
    enum class TitleView { logo, connecting, page };
    PageLocation page;
    // The page that contributes: its toolbar toggle, items and keys are built with the bar.
    ui_kit::TitleBarContributor contributor;
    TitleView titleView = TitleView::logo;
    std::string pageTitleView;
    model::AppThemeMode themeMode = model::AppThemeMode::system;
    // Labels and the logo take the look when built.
    ui_kit::Theme theme;
    ui_kit::UiSettings look;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape shapeFor(const ui_kit::TitleBarContribution& contribution) const;
  // Builds the bar again when its shape changed, else updates its controls.
  void refresh();
  void updateControls();
  QWidget* buildTitleView(QWidget* parent);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QPointer<platform::WindowFacade> window_;
  FrameDialogs dialogs_;
  ui_kit::TitleBarContribution contribution_;
  Shape shape_;
  QPointer<QWidget> content_;
  QPointer<QWidget> titleView_;
  QPointer<QWidget> toolbarToggle_;
  std::vector<QPointer<QWidget>> controls_;
  QPointer<ui_kit::IconTextButton> fullScreen_;
  QPointer<ui_kit::IconTextButton> navBarToggle_;
  QPointer<ui_kit::IconTextButton> undo_;
  QPointer<ui_kit::IconTextButton> redo_;
  QPointer<ui_kit::IconTextButton> themeSwitcher_;
  QPointer<ui_kit::BlinkingIcon> playPulsation_;
  QPointer<ui_kit::BlinkingIcon> pausePulsation_;
  QPointer<ui_kit::MenuButton> helpMenu_;
  QPointer<QLabel> instanceInfo_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::app

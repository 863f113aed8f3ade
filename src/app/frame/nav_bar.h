#pragma once
// The navigation rail at the left of the frame: home, Projection and the clip launcher, the selected
// one by the current page; then global control (with the number of control units), the plug-in, and,
// standalone only, the instance picker.
#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/pages/routes.h"
#include "platform/state_container.h"
#include "ui_kit/nav_rail_button.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
class RondelayLogo;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

PageKind pageKindOf(const PageLocation& location);

class NavBar : public QWidget {
 public:
  static constexpr double kIconSize = 30;

  NavBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
         std::function<void()> openInstancePicker, QWidget* parent = nullptr);

  // The three destinations, in order.
  std::vector<ui_kit::NavRailButton*> destinations() const;
  ui_kit::NavRailButton* globalControlButton() const { return globalControl_; }
  ui_kit::NavRailButton* pluginButton() const { return plugin_; }
  ui_kit::NavRailButton* pickerButton() const { return picker_; }  // null when embedded
  // Builds the rail again now (it follows the state by itself).
  void rebuild();

 private:
  // Builds the rail again for another look; else marks the selected page and global control in place.
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::function<void()> openInstancePicker_;
  QPointer<QWidget> content_;
  std::vector<QPointer<ui_kit::NavRailButton>> destinations_;
  std::vector<PageKind> destinationKinds_;
  QPointer<ui_kit::NavRailButton> globalControl_;
  QPointer<ui_kit::NavRailButton> plugin_;
  QPointer<ui_kit::NavRailButton> picker_;
  QPointer<ui_kit::RondelayLogo> rondelayLogo_;
  // The look the rail was built in: its icons take their sizes and colours then.
  ui_kit::Theme builtTheme_;
  ui_kit::UiSettings builtSettings_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::app

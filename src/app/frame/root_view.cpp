#include "app/frame/root_view.h"

#include "app/frame/main_frame.h"
#include "app/pages/settings_page.h"

namespace vornakit::app {

QWidget* createRootView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        platform::WindowFacade& window) {
  MainFrameOptions options;
  options.openSettings = [&env, &container](QWidget* parent) { openSettingsDialog(env, container, parent); };
  return new MainFrame(env, container, &window, std::move(options));
}

}  // namespace vornakit::app

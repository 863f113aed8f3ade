/*
 * Wires the settings dialog and the selection listeners to a new main frame; the dialog handler
 * captures `env` and `container` by reference, so it may run only while both exist.
 */
#include "app/frame/root_view.h"

#include "app/frame/main_frame.h"
#include "app/pages/settings_page.h"
#include "matrix/selection_sync.h"

namespace vornakit::app {

QWidget* createRootView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        platform::WindowFacade& window) {
  MainFrameOptions options;
  options.openSettings = [&env, &container](QWidget* parent) { openSettingsDialog(env, container, parent); };
  auto* frame = new MainFrame(env, container, &window, std::move(options));
  // The selection listeners live as long as the root view.
  new matrix::SelectionSync(container, frame);
  return frame;
}

}  // namespace vornakit::app

#pragma once
// The app's root view: the main frame with its route table, mounted into the window by the start-up.
#include <QWidget>

#include "platform/state_container.h"
#include "platform/window_facade.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

// A new root view bound to `container`; the caller takes ownership. `env` and `container` must
// outlive it.
QWidget* createRootView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        platform::WindowFacade& window);

}  // namespace vornakit::app

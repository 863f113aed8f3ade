#pragma once
// The app's own settings while it runs. Every change replaces the whole value; the shell saves each
// replacement (file or host) and keeps the kit's UiEnvironment in step with it.
//
//   auto settings = container.read(settingsStateProvider);
//   settings.main.showToolbar = !settings.main.showToolbar;
//   container.set(settingsStateProvider, settings);
#include "model/app_settings.h"
#include "platform/providers.h"

namespace vornakit::ui_kit {

// Starts with the default settings document.
extern const platform::StateProvider<model::Settings> settingsStateProvider;

}  // namespace vornakit::ui_kit

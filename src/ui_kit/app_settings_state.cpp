/*
 * Defines the provider of the running settings; its factory returns a value-initialised
 * model::Settings.
 */
#include "ui_kit/app_settings_state.h"

namespace vornakit::ui_kit {

const platform::StateProvider<model::Settings> settingsStateProvider{"settingsStateProvider",
                                                                     [] { return model::Settings{}; }};

}  // namespace vornakit::ui_kit

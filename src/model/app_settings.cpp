/*
 * Converts the settings document between stored JSON text and Settings; failures in either
 * direction reach the caller as exceptions.
 */
#include "model/app_settings.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(MainSettings, RondelayUiSettings, KnobwireProjectionSettings, Settings)

Settings readSettingsText(std::string_view text) {
  return readJsonText<Settings>(text);
}

std::string settingsToStoredText(const Settings& settings) {
  return toJson(settings).dump(2);
}

}  // namespace vornakit::model

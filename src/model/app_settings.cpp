#include "model/app_settings.h"

namespace vornakit::model {

Settings readSettingsText(std::string_view text) {
  return readJsonText<Settings>(text);
}

std::string settingsToStoredText(const Settings& settings) {
  return toJson(settings).dump(2);
}

}  // namespace vornakit::model

#include "model/presets.h"

namespace vornakit::model {

std::vector<ControllerPreset> readControllerPresets(const AnyJson& array) {
  return detail::readValue<std::vector<ControllerPreset>>(array);
}

std::vector<MainPreset> readMainPresets(const AnyJson& array) {
  return detail::readValue<std::vector<MainPreset>>(array);
}

}  // namespace vornakit::model

/*
 * Compiles the operations of the preset records and reads whole preset lists, where each public
 * function only picks the element type and the input form for the shared templates.
 */
#include "model/presets.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

// The metadata records nested in both presets are listed too, since each record has its own
// operations to define.
VORNAKIT_INSTANTIATE_DOCUMENTS(CommonPresetMetaData, ControllerPresetMetaData, MainPresetMetaData,
                               ControllerPreset, MainPreset)

std::vector<ControllerPreset> readControllerPresets(const AnyJson& array) {
  return detail::readValue<std::vector<ControllerPreset>>(detail::TreeValue{&array});
}

std::vector<MainPreset> readMainPresets(const AnyJson& array) {
  return detail::readValue<std::vector<MainPreset>>(detail::TreeValue{&array});
}

std::vector<ControllerPreset> readControllerPresetsText(std::string_view text) {
  return detail::readValueText<std::vector<ControllerPreset>>(text);
}

std::vector<MainPreset> readMainPresetsText(std::string_view text) {
  return detail::readValueText<std::vector<MainPreset>>(text);
}

}  // namespace vornakit::model

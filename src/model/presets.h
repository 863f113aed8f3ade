#pragma once
// Controller presets (a device and the control schemes it provides) and main presets (which use schemes).

#include <optional>
#include <string>
#include <vector>

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

struct CommonPresetMetaData {
  std::string name;
  std::optional<std::string> knobwireVersion;  // version of the product that wrote the preset
  std::optional<std::string> author;
  std::optional<std::string> description;        // Markdown
  std::optional<std::string> setupInstructions;  // Markdown
  std::optional<std::string> deviceManufacturer;
  std::optional<std::string> deviceName;
};
VORNAKIT_RECORD(CommonPresetMetaData, name, knobwireVersion, author, description, setupInstructions,
                deviceManufacturer, deviceName)

struct ControllerPresetMetaData {
  std::optional<std::string> midiIdentityPattern;  // carried through; the host matches it
  std::vector<std::string> midiOutputPortPatterns;
  std::vector<std::string> providedSchemes;
};
VORNAKIT_RECORD(ControllerPresetMetaData, midiIdentityPattern, midiOutputPortPatterns, providedSchemes)

struct MainPresetMetaData {
  std::vector<std::string> usedSchemes;
  std::vector<std::string> requiredFeatures;
};
VORNAKIT_RECORD(MainPresetMetaData, usedSchemes, requiredFeatures)

struct ControllerPreset {
  std::string id;
  CommonPresetMetaData common;
  ControllerPresetMetaData specific;
};
VORNAKIT_RECORD(ControllerPreset, id, common, specific)

struct MainPreset {
  std::string id;
  CommonPresetMetaData common;
  MainPresetMetaData specific;
};
VORNAKIT_RECORD(MainPreset, id, common, specific)

// The host sends each preset list as a JSON array of preset objects. One bad element fails the whole list.
std::vector<ControllerPreset> readControllerPresetsText(std::string_view text);
std::vector<MainPreset> readMainPresetsText(std::string_view text);
// The same from a JSON value.
std::vector<ControllerPreset> readControllerPresets(const AnyJson& array);
std::vector<MainPreset> readMainPresets(const AnyJson& array);

}  // namespace vornakit::model

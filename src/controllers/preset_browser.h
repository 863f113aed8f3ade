#pragma once
// Choosing a preset of the mapping product: the preset field (the chosen preset's name), the
// "Compartment presets" dialog and the browser inside it (a searchable list sorted by name, with a
// details pane for the preset under the pointer). Preset texts come from the host: names are plain text
// and descriptions Markdown without HTML or images.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "model/presets.h"

class QDialog;

namespace vornakit::ui_kit {
class UiEnvironment;
class SelectionListView;
}  // namespace vornakit::ui_kit

namespace vornakit::controllers {

// One preset as the browser shows it; `schemes` are the provided (controller preset) or used (main
// preset) control schemes.
struct PresetEntry {
  enum class Kind { controller, main };
  std::string id;
  model::CommonPresetMetaData common;
  Kind kind = Kind::main;
  std::vector<std::string> schemes;
  friend bool operator==(const PresetEntry&, const PresetEntry&) = default;
};

std::vector<PresetEntry> presetEntries(const std::vector<model::ControllerPreset>& presets);
std::vector<PresetEntry> presetEntries(const std::vector<model::MainPreset>& presets);

bool isFactoryPreset(const std::string& id);
// "<Not set>" without an id, the preset's name, "<Unknown preset>" for an id that is not in the list.
QString presetFieldText(const std::vector<PresetEntry>& presets, const std::optional<std::string>& id);
// By name, in plain text order (equal names keep the host's order).
std::vector<PresetEntry> sortedByName(std::vector<PresetEntry> presets);
// The lower-cased name contains the lower-cased filter, or else the lower-cased id does.
bool presetMatches(const PresetEntry& preset, const QString& filter);
// "Manufacturer — Device" when both are known, else the id.
QString presetSubtitle(const PresetEntry& preset);
// The details' Markdown: a "## Description" and a "## Setup instructions" section for what is present.
QString presetDetailsMarkdown(const PresetEntry& preset);

inline constexpr const char* kPresetsDialogTitle = "Compartment presets";
inline constexpr int kPresetsDialogWidth = 900;
inline constexpr double kPresetEntryExtent = 75;

// The browser: picking an entry calls `onChosen` with its id.
ui_kit::SelectionListView* presetBrowser(ui_kit::UiEnvironment& env, const std::vector<PresetEntry>& presets,
                                         const std::optional<std::string>& currentId,
                                         std::function<void(const std::string&)> onChosen,
                                         QWidget* parent = nullptr);

// The dialog over `parent`'s window, 900 wide and 0.75 of the window high; picking an entry closes it
// and calls `onChosen`. Deletes itself when closed.
QDialog* openPresetsDialog(ui_kit::UiEnvironment& env, QWidget* parent,
                           const std::vector<PresetEntry>& presets,
                           const std::optional<std::string>& currentId,
                           std::function<void(const std::string&)> onChosen);

// A text button with the chosen preset's name; pressing it opens the dialog.
QWidget* presetField(ui_kit::UiEnvironment& env, std::vector<PresetEntry> presets,
                     std::optional<std::string> currentId, std::function<void(const std::string&)> onChosen,
                     QWidget* parent = nullptr);

}  // namespace vornakit::controllers

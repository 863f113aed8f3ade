#pragma once
// The rows of the app settings page as data: every heading, choice, toggle and labelled row of each
// section with its options, help item and the field of the settings document that it edits. The
// page builds its views from these; tests check them without widgets.
//
//   for (const auto& row : settingsRows(SettingsSectionId::generalAppearance))
//     if (row.kind == SettingsRowKind::toggle) next = row.withToggle(current, !row.toggleValue(current));
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/pages/settings_tree.h"
#include "model/app_settings.h"
#include "model/engine_settings.h"
#include "platform/state_container.h"
#include "ui_kit/help_item.h"
#include "ui_kit/settings_row.h"

namespace vornakit::app {

enum class SettingsRowKind {
  heading,
  choice,
  toggle,
  // Labelled rows with their own control.
  colorScheme,   // the palette picker; number = the palette index
  dimOpacity,    // the knob; number = dimOpacity
  tempoLatency,  // the engine's tempo latency (not part of the settings document)
};

struct SettingsRowModel {
  SettingsRowKind kind = SettingsRowKind::heading;
  QString label;
  std::optional<ui_kit::HelpItem> help;
  // Choice rows: the options in order; value texts compare with choiceValue().
  std::vector<ui_kit::SettingsOption> options;
  std::function<QString(const model::Settings&)> choiceValue;
  std::function<model::Settings(const model::Settings&, const QString&)> withChoice;
  std::function<bool(const model::Settings&)> toggleValue;
  std::function<model::Settings(const model::Settings&, bool)> withToggle;
  std::function<double(const model::Settings&)> numberValue;
  std::function<model::Settings(const model::Settings&, double)> withNumber;
};

// The rows of a section in order; the controllers section has none (its content is one view).
const std::vector<SettingsRowModel>& settingsRows(SettingsSectionId section);

// The knob's label for a dim opacity: the percentage rounded to a whole number, e.g. "50%".
QString dimOpacityLabel(double value);

// Replaces the settings state by `change(current)`; the settings store saves it.
void changeSettings(platform::ProviderContainer& container,
                    const std::function<model::Settings(const model::Settings&)>& change);

// The latency the engine section shows: the engine settings' own, else automatic.
model::TempoLatency shownTempoLatency(const model::RondelaySettings& engineSettings);
// Sends the current engine settings with `latency` to the host. The engine settings state follows
// the host's next engine update, not this call.
void sendTempoLatency(platform::ProviderContainer& container, const model::TempoLatency& latency);

}  // namespace vornakit::app

/*
 * Keeps the settings sections in one table and derives everything else from it: the lookup by id
 * and the two-level navigation tree. The table's order is the tree's order, and sections of one
 * group must stand next to each other for the tree to show them under one heading. The selected
 * section is separate state that holds just an id, which settingsSection() turns into the texts to
 * show.
 */
#include "app/pages/settings_tree.h"

#include <stdexcept>

namespace vornakit::app {

// Built on the first call and kept for the run, so references into it stay valid.
const std::vector<SettingsSection>& settingsSections() {
  static const std::vector<SettingsSection> sections = {
      {SettingsSectionId::generalAppearance, QStringLiteral("General"), QStringLiteral("Appearance"),
       QStringLiteral("Here you can fine-tune the general appearance of the Vornakit app.")},
      {SettingsSectionId::generalTitleBar, QStringLiteral("General"), QStringLiteral("Title bar"),
       QStringLiteral("Here you can adjust the title bar of the Vornakit app.")},
      {SettingsSectionId::generalShortcuts, QStringLiteral("General"), QStringLiteral("Shortcuts"),
       QStringLiteral(
           "Here you can adjust general settings related to controlling the Vornakit app with your "
           "computer keyboard.")},
      {SettingsSectionId::knobwireControllers, QStringLiteral("Knobwire"), QStringLiteral("Controllers"),
       QStringLiteral(
           "Here you can manage all your MIDI or OSC controller devices and assign default presets. "
           "Natively supported MIDI controllers are auto-detected upon connection. If you have your "
           "controller plugged in already, you need to unplug it, wait a few seconds and plug it back "
           "in.")},
      {SettingsSectionId::rondelayAppearance, QStringLiteral("Rondelay"), QStringLiteral("Appearance"),
       QStringLiteral("Here you can fine-tune the general appearance of Rondelay.")},
      {SettingsSectionId::rondelayEngine, QStringLiteral("Rondelay"), QStringLiteral("Engine"),
       QStringLiteral("Here you can influence how Rondelay works under the hood.")},
  };
  return sections;
}

// Searches the table in order and throws for an id that has no entry, so a new enum value needs a
// row in the table too.
const SettingsSection& settingsSection(SettingsSectionId id) {
  for (const auto& section : settingsSections()) {
    if (section.id == id) return section;
  }
  throw std::out_of_range("unknown settings section");
}

std::vector<SettingsTreeNode> initialSettingsTree() {
  std::vector<SettingsTreeNode> groups;
  for (const auto& section : settingsSections()) {
    // Compares with the last group only: the three "General" sections open one group, and the
    // first "Knobwire" section opens the next.
    if (groups.empty() || groups.back().label != section.group) {
      groups.push_back({section.group, std::nullopt, {}, true});
    }
    groups.back().children.push_back({section.title, section.id, {}, false});
  }
  return groups;
}

const platform::StateProvider<SettingsSectionId> selectedSettingsSectionProvider{
    "selectedSettingsSectionProvider", [] { return SettingsSectionId::generalAppearance; }};

}  // namespace vornakit::app

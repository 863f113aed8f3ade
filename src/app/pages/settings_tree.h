#pragma once
// The sections of the app settings page and the navigation tree that leads to them: three groups
// ("General", "Knobwire", "Rondelay") of six sections, and the app-wide selected section.
#include <optional>
#include <vector>

#include <QString>

#include "platform/providers.h"

namespace vornakit::app {

enum class SettingsSectionId {
  generalAppearance,
  generalTitleBar,
  generalShortcuts,
  knobwireControllers,
  rondelayAppearance,
  rondelayEngine,
};

struct SettingsSection {
  SettingsSectionId id;
  QString group;
  QString title;        // the tree label
  QString description;  // shown above the content
};

// The six sections in tree order.
const std::vector<SettingsSection>& settingsSections();
const SettingsSection& settingsSection(SettingsSectionId id);

struct SettingsTreeNode {
  QString label;
  std::optional<SettingsSectionId> section;  // none for a group
  std::vector<SettingsTreeNode> children;
  bool expanded = false;
  bool hasChildren() const { return !children.empty(); }
};

// The tree as it first shows: each group expanded, holding its sections in order.
std::vector<SettingsTreeNode> initialSettingsTree();

// The selected section; first "General" / "Appearance".
extern const platform::StateProvider<SettingsSectionId> selectedSettingsSectionProvider;

}  // namespace vornakit::app

#pragma once
// Which panes of the pages' split views the pane flags of the settings collapse. The shell applies it
// once after loading the settings, the pane toggles after each change; the pages' split views follow
// paneVisibilityProvider (setCollapsedPane with the value of their split).
#include <optional>

#include "model/app_settings.h"
#include "platform/providers.h"

namespace vornakit::ui_kit {

// The pane (0 or 1) that a split view gives all its space to, collapsing the other; none restores
// the areas that were in place before.
using MaximizedPane = std::optional<int>;

struct PaneVisibility {
  // Scenes and matrix (pane 0) over tracks and main output (pane 1).
  MaximizedPane bodySplit;
  // Scene column and main output (pane 0) beside matrix and tracks (pane 1).
  MaximizedPane sceneSplit;
  // Work area (pane 0) beside the side area (pane 1).
  MaximizedPane sideAreaSplit;
  // Side pane (pane 0) over the help panel (pane 1).
  MaximizedPane sidePaneSplit;
  friend bool operator==(const PaneVisibility&, const PaneVisibility&) = default;
};

PaneVisibility paneVisibilityFor(const model::Settings& settings);

// Nothing collapsed at first.
extern const platform::StateProvider<PaneVisibility> paneVisibilityProvider;

// Sets paneVisibilityProvider from the current value of settingsStateProvider.
void applyPaneVisibility(platform::ProviderContainer& container);

// True when at least one pane of the matrix page (tracks, scenes, main output, matrix) is on.
bool showsSomeMatrixPane(const model::RondelayUiSettings& settings);

// A pane toggle: stores `changed` and applies the pane visibility, unless it would hide every pane
// of the matrix page, in which case nothing changes. True when stored.
bool applyPaneSettingsChange(platform::ProviderContainer& container, const model::Settings& changed);

}  // namespace vornakit::ui_kit

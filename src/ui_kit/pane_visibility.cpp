/*
 * Derives from the pane flags of the settings which side of each split view takes all the space,
 * and publishes the result through a provider. A toggle passes through applyPaneSettingsChange(),
 * which checks the flags, stores the settings and then recomputes the split state from the stored
 * value.
 */
#include "ui_kit/pane_visibility.h"

#include "ui_kit/app_settings_state.h"

namespace vornakit::ui_kit {
namespace {

// Both panes shown, or neither: restore; only one: give it all the space.
MaximizedPane splitFor(bool firstShown, bool secondShown) {
  // Callers pass pane 1 first and pane 0 second, so only the second shown gives 0.
  if (firstShown == secondShown) return std::nullopt;
  return secondShown ? 0 : 1;
}

}  // namespace

PaneVisibility paneVisibilityFor(const model::Settings& settings) {
  const auto& r = settings.rondelay;
  const auto& m = settings.main;
  PaneVisibility v;
  v.bodySplit = splitFor(r.showMainOutput || r.showTrackPane, r.showScenePane || r.showMatrixPane);
  v.sceneSplit = splitFor(r.showMatrixPane || r.showTrackPane, r.showScenePane || r.showMainOutput);
  // With both off, the side split below gets two equal flags and stays unset.
  if (!m.showSidePane && !m.showHelpPanel) v.sideAreaSplit = 0;
  v.sidePaneSplit = splitFor(m.showHelpPanel, m.showSidePane);
  return v;
}

const platform::StateProvider<PaneVisibility> paneVisibilityProvider{"paneVisibilityProvider",
                                                                     [] { return PaneVisibility{}; }};

void applyPaneVisibility(platform::ProviderContainer& container) {
  container.set(paneVisibilityProvider, paneVisibilityFor(container.read(settingsStateProvider)));
}

bool showsSomeMatrixPane(const model::RondelayUiSettings& s) {
  return s.showTrackPane || s.showScenePane || s.showMainOutput || s.showMatrixPane;
}

bool applyPaneSettingsChange(platform::ProviderContainer& container, const model::Settings& changed) {
  if (!showsSomeMatrixPane(changed.rondelay)) return false;
  container.set(settingsStateProvider, changed);
  applyPaneVisibility(container);
  return true;
}

}  // namespace vornakit::ui_kit

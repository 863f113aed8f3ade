#pragma once
// The clip launcher page's contribution to the title bar: undo and redo of the matrix, the status
// notices in the centre, the toolbar toggle, and the keys Space, M, T, F2, E, Q, O, A and undo/redo.
#include <map>
#include <memory>
#include <string>

#include "platform/providers.h"
#include "ui_kit/help_item.h"
#include "ui_kit/title_bar_contribution.h"

namespace vornakit::matrix {

// Built from the matrix state holders; the page makes it the title bar's while it is shown.
extern const platform::Provider<ui_kit::TitleBarContribution> clipLauncherContributionProvider;

// The actions that the clip matrix page defines for its F2, E, Q, O and A keys (keyed "F2", "E", ...);
// the page fills it while it is shown.
struct ClipLauncherIntents {
  std::map<std::string, std::function<void()>> actions;
  void run(const std::string& key) const {
    if (auto it = actions.find(key); it != actions.end() && it->second) it->second();
  }
};
extern const platform::Provider<std::shared_ptr<ClipLauncherIntents>> clipLauncherIntentsProvider;

// The status notices.
inline constexpr const char* kOfflineClipsText = "Attention: Some clips are offline!";
inline constexpr const char* kTempoDetectionHint =
    "If you record a clip now, Rondelay will initiate a tempo detection recording!";
enum class StatusIndicator { none, offlineClips, tempoDetectionHint };
// Offline clips first, then the tempo-detection hint; watched by `ref`.
StatusIndicator clipLauncherStatusIndicator(platform::Ref& ref);
ui_kit::HelpItem tempoDetectionHintHelp();

}  // namespace vornakit::matrix

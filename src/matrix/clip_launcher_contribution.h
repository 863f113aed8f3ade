#pragma once
// The clip launcher page's contribution to the title bar: undo and redo of the matrix, the status
// notices in the centre, the toolbar toggle, and the keys Space, M, T and undo/redo (the matrix page
// binds the keys that act on its selection).
#include "platform/providers.h"
#include "ui_kit/help_item.h"
#include "ui_kit/title_bar_contribution.h"

namespace vornakit::matrix {

// Built from the matrix state holders; the page makes it the title bar's while it is shown.
extern const platform::Provider<ui_kit::TitleBarContribution> clipLauncherContributionProvider;

// The status notices.
inline constexpr const char* kOfflineClipsText = "Attention: Some clips are offline!";
inline constexpr const char* kTempoDetectionHint =
    "If you record a clip now, Rondelay will initiate a tempo detection recording!";
enum class StatusIndicator { none, offlineClips, tempoDetectionHint };
// Offline clips first, then the tempo-detection hint; watched by `ref`.
StatusIndicator clipLauncherStatusIndicator(platform::Ref& ref);
ui_kit::HelpItem tempoDetectionHintHelp();

}  // namespace vornakit::matrix

#pragma once
// The "Tempo settings" dialog: the volumes of the metronome click and of the tempo tap sound, and the
// count-in length. Each change sends one command; the rows show the host's next update, never their own
// copy.
#include <QWidget>

#include "platform/providers.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// Opens the dialog modelessly over `parent` (one per parent: a second call raises the open one).
void openTempoSettingsDialog(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             QWidget* parent);

// The dialog's content alone (600 x 400), for the dialog and for tests.
QWidget* buildTempoSettingsContent(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent = nullptr);

}  // namespace vornakit::matrix

#pragma once
// From a help item to its documentation: F1 on the control under the pointer and the title bar's help
// menu (reference, website, screen-area highlighting, About).
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QUrl>

#include "platform/providers.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

// The documentation address of a help item; none without a scope and a key.
std::optional<QUrl> documentationUrl(const ui_kit::HelpItem& item);

// F1: opens the documentation of the help item under the pointer, if it has one. True when opened.
bool openHoveredHelp(ui_kit::UiEnvironment& env);

// The help menu's entries, in order. `openAbout` shows the About dialog.
std::vector<ui_kit::MenuEntry> helpMenuEntries(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container,
                                               std::function<void()> openAbout);

}  // namespace vornakit::app

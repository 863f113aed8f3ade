#pragma once
// Gives a control its help item, replacing the one it had (an absent item removes it).
#include <optional>

#include <QWidget>

#include "ui_kit/help_hover.h"
#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

inline void setHelpItemOf(UiEnvironment& env, QWidget* control, const std::optional<HelpItem>& item) {
  if (auto* hover = HelpHover::of(control)) {
    hover->setItem(item);
  } else {
    HelpHover::attach(env, control, item);
  }
}

}  // namespace vornakit::ui_kit

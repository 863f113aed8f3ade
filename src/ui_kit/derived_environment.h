#pragma once
// An environment for views drawn in a theme of their own inside the app: it shares the app's clock,
// browser and clipboard, follows its settings and shell states, and publishes hovered help to the app's
// help panel; only the theme is its own. The parent must outlive it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

class DerivedEnvironment {
 public:
  // `themeFor` makes the theme from the parent's current one; it runs again when the parent's look changes.
  DerivedEnvironment(UiEnvironment& parent, std::function<Theme(const Theme& parentTheme)> themeFor);
  ~DerivedEnvironment();
  UiEnvironment& env() { return *env_; }

 private:
  std::unique_ptr<UiEnvironment> env_;
  std::vector<platform::Subscription> watches_;
};

}  // namespace vornakit::ui_kit

#pragma once
// Shows its content in a theme of its own whose base colour says which context it belongs to (picked by
// an index), while the main setting useContextColoring is on and an index is given; otherwise the
// content is shown in the app's theme. The content is built for the environment it is shown in.
#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
class DerivedEnvironment;
}

namespace vornakit::matrix {

// 0: light green, 1: the red accent, 2 and more: yellow.
QColor contextTintColor(int index);

class ContextTint : public QWidget {
 public:
  using Build = std::function<QWidget*(ui_kit::UiEnvironment&)>;
  // The theme for a base colour, given the app's current theme. By default a theme generated from the
  // colour at the app theme's brightness, with the app's fonts and text styles; the shell may pass its
  // own rule (which also takes REAPER's colours into account).
  using ThemeForSeed = std::function<ui_kit::Theme(const QColor& seed, const ui_kit::Theme& appTheme)>;

  ContextTint(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, Build build,
              std::optional<int> index, ThemeForSeed themeFor = {}, QWidget* parent = nullptr);
  ~ContextTint() override;

  void setIndex(std::optional<int> index);
  bool isTinted() const { return static_cast<bool>(tinted_); }
  QWidget* content() const { return content_; }
  // The environment the content is shown in.
  ui_kit::UiEnvironment& contentEnvironment();

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  Build build_;
  std::optional<int> index_;
  ThemeForSeed themeFor_;
  bool built_ = false;
  std::optional<int> shownTint_;  // the index tinted with, none when shown untinted
  std::unique_ptr<ui_kit::DerivedEnvironment> tinted_;
  QPointer<QWidget> content_;
  platform::Subscription settingsWatch_;
};

}  // namespace vornakit::matrix

#pragma once
// The navigation rail at the left of the frame: home, Projection and the clip launcher, the selected
// one by the current page; then global control (with the number of control units), the plug-in, and,
// standalone only, the instance picker.
#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/glyph_button.h"
#include "app/routes.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

PageKind pageKindOf(const PageLocation& location);

class NavBar : public QWidget {
 public:
  static constexpr double kIconSize = 30;

  NavBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
         std::function<void()> openInstancePicker, QWidget* parent = nullptr);

  // The three destinations, in order.
  std::vector<GlyphButton*> destinations() const;
  GlyphButton* globalControlButton() const { return globalControl_; }
  GlyphButton* pluginButton() const { return plugin_; }
  GlyphButton* pickerButton() const { return picker_; }  // null when embedded
  void rebuild();

 private:
  void scheduleRebuild();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::function<void()> openInstancePicker_;
  QPointer<QWidget> content_;
  std::vector<QPointer<GlyphButton>> destinations_;
  QPointer<GlyphButton> globalControl_;
  QPointer<GlyphButton> plugin_;
  QPointer<GlyphButton> picker_;
  bool rebuildPending_ = false;
  std::vector<platform::Subscription> watches_;
};

}  // namespace vornakit::app

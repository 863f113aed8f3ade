// The context tint: its base colours, when it tints, and that tinted content still reaches the app's
// clock and help panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "matrix/context_tint.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_hover.h"

namespace vornakit::matrix {
namespace {

// Indices 0 and 1 have colours of their own. 2 and 7 both give yellow, which shows that the
// colours do not repeat in a cycle.
TEST(ContextTint, PicksGreenRedAndYellowByIndex) {
  struct Case {
    int index;
    QColor color;
  };
  const Case cases[] = {
      {0, QColor::fromRgbF(0.5451f, 0.7647f, 0.2902f)},
      {1, QColor::fromRgbF(1.0f, 0.3216f, 0.3216f)},
      {2, QColor::fromRgbF(1.0f, 0.9216f, 0.2314f)},
      {7, QColor::fromRgbF(1.0f, 0.9216f, 0.2314f)},
  };
  for (const auto& c : cases) EXPECT_EQ(contextTintColor(c.index), c.color) << c.index;
}

// The build callback captures this, so a fixture must not be copied or moved. Tests declare it
// before the tint, which keeps the environment and container alive until the tint is gone.
struct TintFixture {
  // Reads the whole settings value and writes it back, so that only the colouring flag differs.
  void setColoring(bool on) {
    auto settings = container.read(ui_kit::settingsStateProvider);
    settings.main.useContextColoring = on;
    container.set(ui_kit::settingsStateProvider, settings);
  }
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  int builds = 0;
  // The environment handed to the latest build. Comparing its address with env tells whether the
  // content was built untinted.
  ui_kit::UiEnvironment* builtFor = nullptr;
  ContextTint::Build build = [this](ui_kit::UiEnvironment& e) -> QWidget* {
    ++builds;
    builtFor = &e;
    return new QLabel("content");
  };
};

TEST(ContextTint, TintsOnlyWithTheSettingOnAndAnIndexAndRebuildsOnlyWhenThatChanges) {
  TintFixture f;
  f.setColoring(true);
  ContextTint tint(*f.env, f.container, f.build, std::nullopt);
  // The setting alone is not enough: without an index the content gets the app's own environment,
  // not a copy.
  EXPECT_FALSE(tint.isTinted());
  EXPECT_EQ(f.builtFor, f.env.get());

  tint.setIndex(1);
  ASSERT_TRUE(tint.isTinted());
  EXPECT_NE(f.builtFor, f.env.get());
  const auto& theme = f.builtFor->currentTheme();
  // The tint colour serves as the seed, combined with the app's brightness. Fonts still come from
  // the app's theme.
  EXPECT_EQ(theme.colors.primary,
            ui_kit::buildSeedTheme(contextTintColor(1), f.env->currentTheme().brightness()).colors.primary);
  EXPECT_NE(theme.colors.primary, f.env->currentTheme().colors.primary);
  EXPECT_EQ(theme.fonts, f.env->currentTheme().fonts);

  // Taken after the first tinted build, so that setting the same index again and changing an
  // unrelated setting must both leave the count alone.
  const int builds = f.builds;
  tint.setIndex(1);
  auto settings = f.container.read(ui_kit::settingsStateProvider);
  settings.main.showToolbar = !settings.main.showToolbar;
  f.container.set(ui_kit::settingsStateProvider, settings);
  EXPECT_EQ(f.builds, builds);  // nothing that concerns the tint changed

  // The index is still 1 here, so the setting by itself has to bring back the app's environment.
  f.setColoring(false);
  EXPECT_FALSE(tint.isTinted());
  EXPECT_EQ(f.builtFor, f.env.get());
}

TEST(ContextTint, TintedContentFollowsTheAppsThemeSettingsClockAndHelp) {
  TintFixture f;
  f.setColoring(true);
  ContextTint tint(*f.env, f.container, f.build, 0);
  // This reference is used through all the changes below, so theme and size updates have to reach
  // the existing environment in place.
  auto& inner = tint.contentEnvironment();
  ASSERT_NE(&inner, f.env.get());

  // A change of brightness makes the tinted theme anew; the size settings are the app's.
  f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), ui_kit::Brightness::light));
  EXPECT_EQ(inner.currentTheme().brightness(), ui_kit::Brightness::light);
  auto ui = f.env->settings.value();
  ui.globalSizeFactor = 1.3;
  f.env->settings.set(ui);
  EXPECT_DOUBLE_EQ(inner.sizeFactor(), 1.3);

  // The app's clock drives the content's timers.
  bool fired = false;
  auto timer = inner.clock().schedule(std::chrono::milliseconds(10), [&] { fired = true; });
  // The cast relies on the test environment having a manual clock. Advancing 20 ms passes the 10
  // ms deadline without any real waiting.
  static_cast<ui_kit::ManualClock&>(f.env->clock()).advance(std::chrono::milliseconds(20));
  EXPECT_TRUE(fired);

  // Help hovered inside reaches the app's help panel.
  inner.publishHoveredHelp(ui_kit::HelpItem::titledOnly("Inside"), true);
  ASSERT_TRUE(f.env->hoveredHelp.value());
  EXPECT_EQ(f.env->hoveredHelp.value()->item->title, "Inside");
  QWidget panel;
  // The panel is attached to the app's key only. The inner key must report it, both when it is
  // shown and when it is hidden.
  f.env->helpPanelKey.attach(&panel);
  panel.show();
  EXPECT_TRUE(inner.helpPanelKey.isShown());
  panel.hide();
  EXPECT_FALSE(inner.helpPanelKey.isShown());
}

}  // namespace
}  // namespace vornakit::matrix

#include <gtest/gtest.h>

#include <QImage>

#include "ui_kit/themed_surface.h"

namespace vornakit::ui_kit {
namespace {

QColor centre(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(ThemedSurface, FollowsAChangeOfTheme) {
  auto env = UiEnvironment::forTests();
  env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::dark));
  ThemedSurface surface(*env, [](const Theme& theme) { return theme.colors.surfaceContainer; });
  surface.resize(40, 20);
  EXPECT_EQ(centre(surface).rgb(), env->currentTheme().colors.surfaceContainer.toRgb().rgb());
  env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::light));
  EXPECT_EQ(centre(surface).rgb(), env->currentTheme().colors.surfaceContainer.toRgb().rgb());
  EXPECT_GT(centre(surface).lightness(), 128);
}

}  // namespace
}  // namespace vornakit::ui_kit

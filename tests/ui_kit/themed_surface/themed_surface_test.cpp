/*
 * Checks that colours taken from the theme change with it while a widget is alive. Surfaces are
 * judged by a pixel they really paint, labels by the text colour in their palette. Both tests
 * build the widget under a dark theme, switch the environment to a light one of the same seed
 * colour, and compare with the theme then current.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ui_kit/plain_labels.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_surface.h"

namespace vornakit::ui_kit {
namespace {

// grab() paints the widget even if it was never shown. The middle is taken from the image's own
// size, which can differ from the widget's on a scaled screen.
QColor centre(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(ThemedSurface, FollowsAChangeOfTheme) {
  auto env = UiEnvironment::forTests();
  env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::dark));
  ThemedSurface surface(*env, [](const Theme& theme) { return theme.colors.surfaceContainer; });
  surface.resize(40, 20);
  // Both sides are reduced to 8-bit RGB, so the way a QColor stores its value does not matter.
  EXPECT_EQ(centre(surface).rgb(), env->currentTheme().colors.surfaceContainer.toRgb().rgb());
  env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::light));
  EXPECT_EQ(centre(surface).rgb(), env->currentTheme().colors.surfaceContainer.toRgb().rgb());
  // Guards against both themes giving the same colour, in which case the comparisons would pass
  // without any change.
  EXPECT_GT(centre(surface).lightness(), 128);
}

// The text colour of the kit's labels after a switch from dark to light: the theme's where the label
// follows it, and kept where other code gave the label a colour of its own.
TEST(TextColor, LabelsFollowASwitchOfThemeUnlessGivenAColourOfTheirOwn) {
  const QColor own(0xC0, 0x20, 0x20);
  struct Case {
    const char* what;
    std::function<QLabel*(UiEnvironment&)> make;
    std::function<QColor(const Theme&)> expected;
  };
  const auto onSurface = [](const Theme& t) { return t.colors.onSurface; };
  const std::vector<Case> cases = {
      {"plain label",
       [](UiEnvironment& env) { return makePlainLabel(env, "a", env.currentTheme().text.label); }, onSurface},
      {"styled label",
       [](UiEnvironment& env) { return makeStyledLabel(env, "a", env.currentTheme().text.title); },
       onSurface},
      {"own rule",
       [](UiEnvironment& env) {
         QLabel* label = makePlainLabel(env, "a", env.currentTheme().text.label);
         // This rule comes after the one makePlainLabel set up and has to win over it.
         followTextColor(env, label, [](const Theme& t) { return t.colors.primary; });
         return label;
       },
       [](const Theme& t) { return t.colors.primary; }},
      {"colour set by other code",
       [own](UiEnvironment& env) {
         QLabel* label = makePlainLabel(env, "a", env.currentTheme().text.label);
         QPalette palette = label->palette();
         // Goes past the kit and writes the palette directly; the switch of theme must leave this
         // colour alone.
         palette.setColor(QPalette::WindowText, own);
         label->setPalette(palette);
         return label;
       },
       [own](const Theme&) { return own; }},
      {"fixed colour",
       [own](UiEnvironment& env) { return makeStyledLabel(env, "a", env.currentTheme().text.label, own); },
       [own](const Theme&) { return own; }},
  };
  for (const auto& c : cases) {
    auto env = UiEnvironment::forTests();
    env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::dark));
    // Declared after the environment, so the label is destroyed first, while the environment it
    // was made with still exists.
    std::unique_ptr<QLabel> label(c.make(*env));
    env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::light));
    // The expected colour is worked out only now, from the light theme, so a label still showing
    // the dark theme's colour fails.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), c.expected(env->currentTheme())) << c.what;
  }
}

}  // namespace
}  // namespace vornakit::ui_kit

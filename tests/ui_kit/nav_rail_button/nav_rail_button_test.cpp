// The navigation rail's button: its colours by state, its size by the icon size and the size factor, a
// view in place of the icon, and the badge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include "ui_kit/nav_rail_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// Delivers the enter event directly, so the tests need neither a shown window nor a real pointer.
void hover(QWidget* widget) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(widget, &enter);
}

TEST(NavRailButton, IconColourFollowsActionSelectionAndHover) {
  auto env = UiEnvironment::forTests();
  const Theme& theme = env->currentTheme();
  // The cases below expect the secondary colour for a selected button, which holds only while it
  // differs from the background. The next test covers the case where they are equal.
  ASSERT_NE(theme.colors.secondary, theme.background);
  struct Case {
    bool withAction;
    bool selected;
    bool hovered;
    QColor expected;
  };
  // The rows fix the precedence: a missing action beats everything, then selection beats hover,
  // and hover counts only for an unselected button with an action.
  const Case cases[] = {
      {false, false, false, theme.disabled},
      {false, true, true, theme.disabled},
      {true, false, false, theme.icon},
      {true, false, true, theme.colors.onSurface},
      {true, true, false, theme.colors.secondary},
      {true, true, true, theme.colors.secondary},
  };
  for (const Case& c : cases) {
    NavRailButton button(*env, Icon::home, c.selected, c.withAction ? std::function<void()>([] {}) : nullptr);
    if (c.hovered) hover(&button);
    EXPECT_EQ(button.isHovered(), c.hovered);
    // `rgba()` compares the visible colour alone, since `QColor` equality also looks at how the
    // colour is specified.
    EXPECT_EQ(button.iconColor().rgba(), c.expected.rgba()) << c.withAction << c.selected << c.hovered;
  }
}

TEST(NavRailButton, ASecondaryColourThatIsTheBackgroundGivesWayWhenSelected) {
  auto env = UiEnvironment::forTests();
  Theme theme = env->currentTheme();
  theme.colors.secondary = theme.background;
  env->theme.set(theme);
  NavRailButton button(*env, Icon::home, true, [] {});
  EXPECT_EQ(button.iconColor().rgba(), theme.colors.onSurface.rgba());
}

TEST(NavRailButton, SideIsTheScaledIconSizeWithItsPadding) {
  auto env = UiEnvironment::forTests();
  NavRailButton button(*env, Icon::midiPort, false, [] {});
  // The 8 pixels are the padding of both sides together.
  const int defaultSide = static_cast<int>(env->scaled(NavRailButton::kIconSize)) + 8;
  EXPECT_EQ(button.sizeHint(), QSize(defaultSide, defaultSide));
  button.setIconSize(30);
  const int side = static_cast<int>(env->scaled(30)) + 8;
  EXPECT_EQ(button.sizeHint(), QSize(side, side));
  UiSettings larger = env->uiSettings();
  larger.globalSizeFactor = 1.5;
  env->settings.set(larger);
  // Only the icon is scaled: 30 × 1.5 + 8 = 53, where scaling the padding too would give 57. The
  // size hint has to follow the new settings without another call to the button.
  EXPECT_EQ(button.sizeHint(), QSize(53, 53));
}

TEST(NavRailButton, AViewStandsInForTheIconAndLeavesThePressToTheButton) {
  auto env = UiEnvironment::forTests();
  int pressed = 0;
  // Created on the heap because the button becomes its parent and deletes it.
  auto* logo = new QLabel(QStringLiteral("logo"));
  NavRailButton button(*env, logo, false, [&] { ++pressed; });
  button.resize(button.sizeHint());
  button.show();
  EXPECT_EQ(button.icon(), std::nullopt);
  EXPECT_EQ(logo->parentWidget(), &button);
  // Without this attribute the label would be the target of a real press over it, and the button
  // would have to rely on the event being passed on.
  EXPECT_TRUE(logo->testAttribute(Qt::WA_TransparentForMouseEvents));
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
  EXPECT_EQ(pressed, 1);
  // A press that leaves the button before its release does nothing.
  QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(pressed, 1);
  QTest::mouseClick(&button, Qt::RightButton, {}, button.rect().center());
  EXPECT_EQ(pressed, 1);
}

TEST(NavRailButton, TheBadgeShowsInTheErrorColourAtTheTopRightUntilHidden) {
  auto env = UiEnvironment::forTests();
  NavRailButton button(*env, Icon::midiPort, true, [] {});
  // The size is fixed because the sampled pixel is: (38, 6) lies at the top right only in a button
  // 40 pixels wide.
  button.resize(40, 40);
  const QColor error = env->currentTheme().colors.error;
  // Beside the badge's text, inside its rounded box.
  auto badgeShown = [&] { return button.grab().toImage().pixelColor(38, 6).rgba() == error.rgba(); };
  // Checked before a badge is set, to show that the selected button itself does not paint this
  // pixel in the error colour.
  EXPECT_FALSE(badgeShown());
  button.setBadge(QStringLiteral("3"));
  EXPECT_EQ(button.badge(), std::optional<QString>(QStringLiteral("3")));
  EXPECT_TRUE(badgeShown());
  button.setBadge(std::nullopt);
  EXPECT_FALSE(badgeShown());
}

}  // namespace
}  // namespace vornakit::ui_kit

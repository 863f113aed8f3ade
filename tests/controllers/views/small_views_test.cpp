// The small views: the hover card's growth and fading, the hover tile's fill, the badge, the two forms
// of the popup menus and what opens them, and the select field's text and picks.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "controllers/small_views.h"
#include "support/widget_test_support.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/selection_list.h"

namespace vornakit::controllers {
namespace {

class SmallViews : public ::testing::Test {
 protected:
  // The cast is unchecked: it holds only while `env` comes from `forTests()` and carries a manual
  // clock. Time in these tests moves only when a test advances this clock.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  // Changes one field of a copy and writes the whole settings back, so the other preferences stay
  // as they were. The tests call it before they build the menu or field that is to follow it.
  void setNative(bool native) {
    auto settings = env->uiSettings();
    settings.preferNativePopupMenus = native;
    env->settings.set(settings);
  }
  // Sends the event straight to the widget, so the place of the real pointer plays no part.
  // `sendEvent` returns after the widget has handled it, so state can be checked at once.
  void hover(QWidget& widget, bool in) {
    if (in) {
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QApplication::sendEvent(&widget, &enter);
    } else {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(&widget, &leave);
    }
  }
  // gtest builds a new fixture for each test, so a changed preference or an advanced clock does
  // not carry over. Widgets take it by reference and, as locals of the test body, are destroyed
  // before it.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

TEST_F(SmallViews, HoverCardGrowsOnlyWhenTappable) {
  int taps = 0;
  HoverCard tappable(*env, {.title = "Rondelay",
                            .subtitle = "Clip launcher",
                            .description = "Plays clips.",
                            .caption = "Free",
                            .onTap = [&] { ++taps; }});
  HoverCard still(*env, {.title = "Soon", .subtitle = "Later"});
  EXPECT_EQ(tappable.cardRect(), QRect(10, 0, 370, 300));
  EXPECT_GT(tappable.height(), still.height());  // the caption below the card
  EXPECT_EQ(tappable.opacity(), 1.0);
  EXPECT_EQ(still.opacity(), HoverCard::kUntappableOpacity);
  EXPECT_EQ(still.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(tappable.cursor().shape(), Qt::PointingHandCursor);
  // Both cards are hovered, so the untappable one staying at scale 1.0 shows that it ignores the
  // hover, not that it got none.
  for (HoverCard* card : {&tappable, &still}) hover(*card, true);
  // After 50 ms the growth is under way, strictly between 1.0 and the hover scale. The next 60 ms
  // make 110 in total, by which time it must have ended exactly on the hover scale.
  clock().advance(std::chrono::milliseconds(50));
  EXPECT_GT(tappable.scale(), 1.0);
  EXPECT_LT(tappable.scale(), HoverCard::kHoverScale);
  clock().advance(std::chrono::milliseconds(60));
  EXPECT_DOUBLE_EQ(tappable.scale(), HoverCard::kHoverScale);
  EXPECT_DOUBLE_EQ(still.scale(), 1.0);
  hover(tappable, false);
  clock().advance(std::chrono::milliseconds(110));
  EXPECT_DOUBLE_EQ(tappable.scale(), 1.0);
  // The point lies inside the card's rectangle, which spans x 10 to 380 and y 0 to 300.
  QTest::mouseClick(&tappable, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(taps, 1);
}

// The fill is an optional that stays empty until the hover. A tile with a tap handler picks its
// own fill; one given a colour uses that colour even without a handler, but keeps the arrow
// cursor.
TEST_F(SmallViews, HoverTileFillsWhileHoveredWhenTappable) {
  HoverTile tappable(*env, new QWidget, std::nullopt, [] {});
  HoverTile coloured(*env, new QWidget, QColor(Qt::red), nullptr);
  EXPECT_FALSE(tappable.fill());
  hover(tappable, true);
  hover(coloured, true);
  // An assertion that ends the test, because the next line dereferences the optional.
  ASSERT_TRUE(tappable.fill());
  EXPECT_GT(tappable.fill()->alpha(), 0);
  EXPECT_EQ(coloured.fill(), QColor(Qt::red));
  EXPECT_EQ(coloured.cursor().shape(), Qt::ArrowCursor);
  // At 40 by 20 the sampled pixel (20, 10) is the middle of the tile, so this checks that the fill
  // is painted and not just reported.
  tappable.resize(40, 20);
  const QImage image = tappable.grab().toImage();
  EXPECT_NE(image.pixelColor(20, 10), QColor(Qt::transparent));
}

TEST_F(SmallViews, StatusBadgeDrawsItsColourAndReadableText) {
  StatusBadge badge(*env, QStringLiteral("connected"), QColor(20, 20, 120), QPen(Qt::NoPen));
  // The sample below is taken halfway across and one pixel under the top edge, to meet the
  // background and not the text.
  badge.resize(badge.sizeHint().width() + 40, badge.sizeHint().height());
  EXPECT_EQ(badge.label()->text(), QStringLiteral("connected"));
  EXPECT_EQ(badge.label()->color(), QColor(Qt::white));
  const QImage image = badge.grab().toImage();
  EXPECT_EQ(image.pixelColor(badge.width() / 2, 1), QColor(20, 20, 120));
}

// The last field of an entry is its checked state. True, false and no state at all must look
// different: the native form stars the checked label, the own form gives an icon to both checkable
// entries and none to "Rename".
TEST_F(SmallViews, PopupMenusInBothForms) {
  int solo = 0;
  const std::vector<ui_kit::MenuEntry> entries{
      {QStringLiteral("Solo"), std::nullopt, [&] { ++solo; }, true},
      {QStringLiteral("Mute"), std::nullopt, nullptr, false},
      {QStringLiteral("Rename"), std::nullopt, nullptr, std::nullopt},
  };
  struct Form {
    bool native;
    QStringList labels;
    bool icons;
    double opacity;
  };
  for (const auto& form : {Form{true, {"Solo*", "Mute", "Rename"}, false, 1.0},
                           Form{false, {"Solo", "Mute", "Rename"}, true, kOwnMenuOpacity}}) {
    setNative(form.native);
    // The menu is built without a parent, so the test has to delete it.
    std::unique_ptr<QMenu> menu(buildPopupMenu(*env, entries, nullptr));
    QStringList labels;
    for (auto* action : menu->actions()) labels << action->text();
    EXPECT_EQ(labels, form.labels);
    EXPECT_EQ(!menu->actions()[0]->icon().isNull(), form.icons);
    EXPECT_EQ(!menu->actions()[1]->icon().isNull(), form.icons);
    EXPECT_TRUE(menu->actions()[2]->icon().isNull());
    EXPECT_NEAR(menu->windowOpacity(), form.opacity, 0.01);  // stored in 8 bits
    // Runs the entry's callback once for each form, hence the 2 at the end.
    menu->actions()[0]->trigger();
  }
  EXPECT_EQ(solo, 2);
}

TEST_F(SmallViews, MenuButtonOpensOnItsTapOrALongPress) {
  const std::vector<ui_kit::MenuEntry> entries{{QStringLiteral("Solo"), std::nullopt, nullptr, std::nullopt}};
  // Tells whether the menu is showing and also closes it, so that the next step starts without
  // one. A second call with no new opening in between therefore gives false.
  auto opened = [](MenuButton& button) {
    const bool shown = button.lastMenu() && button.lastMenu()->isVisible();
    if (button.lastMenu()) button.lastMenu()->close();
    app::testing::pumpFor(std::chrono::milliseconds(2));
    return shown;
  };
  MenuButton onTap(*env, entries, new QWidget);
  // The fourth argument moves the opening from the left to the right button; the fifth, false on
  // the next button, disables it.
  MenuButton onSecondary(*env, entries, new QWidget, true);
  MenuButton disabled(*env, entries, new QWidget, false, false);
  for (MenuButton* b : {&onTap, &onSecondary, &disabled}) {
    b->resize(40, 20);
    b->show();
  }
  QTest::mouseClick(&onTap, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(opened(onTap));
  QTest::mouseClick(&onSecondary, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(opened(onSecondary));
  QTest::mouseClick(&onSecondary, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(opened(onSecondary));
  // A long press opens it without waiting for the release; the release then opens nothing more.
  QTest::mousePress(&onSecondary, Qt::LeftButton, {}, QPoint(5, 5));
  clock().advance(std::chrono::seconds(2));
  EXPECT_TRUE(opened(onSecondary));
  QTest::mouseRelease(&onSecondary, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(opened(onSecondary));
  QTest::mousePress(&onTap, Qt::LeftButton, {}, QPoint(5, 5));
  // The pointer moves 30 pixels right and 10 down but stays within the 40 by 20 button, so it is
  // the distance and not leaving the button that cancels the long press.
  QTest::mouseMove(&onTap, QPoint(35, 15));
  clock().advance(std::chrono::seconds(2));
  EXPECT_FALSE(opened(onTap)) << "moved away: no long press";
  QTest::mouseRelease(&onTap, Qt::LeftButton, {}, QPoint(35, 15));
  // Called only to close whatever the release may have opened; its answer is not checked.
  opened(onTap);
  QTest::mouseClick(&disabled, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(&disabled, Qt::LeftButton, {}, QPoint(5, 5));
  clock().advance(std::chrono::seconds(2));
  EXPECT_FALSE(opened(disabled));
}

TEST_F(SmallViews, SelectFieldShowsTheCurrentChoiceAndPicksByValue) {
  const std::vector<SelectChoice> choices{
      {QStringLiteral("Quarter note"), QStringLiteral("1/4"), std::nullopt},
      {QStringLiteral("Bar"), std::nullopt, std::nullopt}};
  // The short text wins where there is one, otherwise the label is shown. No index, or one past
  // the end such as 5 of 2 choices, gives an empty text.
  EXPECT_EQ(selectFieldText(choices, 0), QStringLiteral("1/4"));
  EXPECT_EQ(selectFieldText(choices, 1), QStringLiteral("Bar"));
  EXPECT_EQ(selectFieldText(choices, std::nullopt), QString());
  EXPECT_EQ(selectFieldText(choices, 5), QString());

  std::vector<std::string> picked;
  // Pairs each choice with the value handed to the callback, so a pick reports "q" and not an
  // index or a label.
  const std::vector<SelectValue<std::string>> values{{"q", choices[0]}, {"bar", choices[1]}};
  for (bool native : {true, false}) {
    setNative(native);
    std::unique_ptr<SelectField> field(makeSelectField<std::string>(
        *env, values, "bar", [&](const std::string& v) { picked.push_back(v); }));
    field->show();
    EXPECT_EQ(field->text(), QStringLiteral("Bar"));
    EXPECT_EQ(field->usesNativeMenu(), native);
    if (native) {
      QMenu* menu = field->openNativeMenu(QPoint(0, 0));
      ASSERT_EQ(menu->actions().size(), 2);
      menu->actions()[0]->trigger();
      menu->close();
    } else {
      ASSERT_NE(field->dropDown(), nullptr);
      EXPECT_EQ(field->dropDown()->text(), QStringLiteral("Bar"));
      field->dropDown()->setFocus();
      // Removes the "Bar" shown for the current value, so that "Quar" alone is matched. Down then
      // moves to the match and Return picks it.
      field->dropDown()->clear();
      QTest::keyClicks(field->dropDown(), QStringLiteral("Quar"));
      QTest::keyClick(field->dropDown(), Qt::Key_Down);
      QTest::keyClick(field->dropDown(), Qt::Key_Return);
    }
  }
  // One pick from each form. Building the field with "bar" or typing in it must not call the
  // callback, or more entries would appear here.
  EXPECT_EQ(picked, (std::vector<std::string>{"q", "q"}));
}

}  // namespace
}  // namespace vornakit::controllers

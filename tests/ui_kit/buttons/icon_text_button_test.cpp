// The icon-and-text button: the forms it refuses, its help and its size.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/icons.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::ui_kit {
namespace {

using testing::click;
using testing::hover;
using testing::TestEnv;
using testing::textButton;
using testing::unhover;

// Icon and text exclude each other, and a leading widget goes only with a text. The same message
// answers too much and too little: icon with text is refused in the same words as an empty config.
TEST(IconTextButtonRules, RefusesAmbiguousForms) {
  TestEnv t;
  auto build = [&](bool icon, bool text, bool leading) {
    IconTextButtonConfig config;
    if (icon) config.icon = Icon::close;
    if (text) config.text = "Close";
    if (leading) config.leading = new QLabel("x");
    // The constructor itself throws, so its message becomes the result and both outcomes compare
    // as strings. An exception of another type would escape the lambda and fail the test.
    try {
      IconTextButton button(*t.env, std::move(config));
      return std::string("built");
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
  };
  EXPECT_EQ(build(true, true, false), "need at least text or icon");
  EXPECT_EQ(build(true, false, true), "need at least text or icon");
  EXPECT_EQ(build(false, false, false), "need at least text or icon");
  EXPECT_EQ(build(false, false, true), "need at least text or icon");
  EXPECT_EQ(build(true, false, false), "built");
  EXPECT_EQ(build(false, true, true), "built");
}

// One config is changed step by step and a new button built from it each time: no action, then
// active without action, then a real action. An empty onPressed means the disabled colour, which
// hovering does not change, yet the help is still published.
TEST(IconTextButtonRules, IconWithoutActionIsDisabledButStillHelps) {
  TestEnv t;
  IconTextButtonConfig config;
  config.icon = Icon::moveWindow;
  config.helpItem = HelpItem::titledOnly("Move window");
  IconTextButton inactive(*t.env, config);
  inactive.show();
  EXPECT_EQ(inactive.contentColor(), t.env->currentTheme().disabled);
  click(&inactive);  // nothing to run, nothing breaks
  hover(&inactive);
  EXPECT_EQ(inactive.contentColor(), t.env->currentTheme().disabled);
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Move window"));

  // The callback is still empty here. The flag alone brings back the normal colours, onSurface at
  // rest and primary under the pointer.
  config.activeWithoutAction = true;
  IconTextButton active(*t.env, config);
  EXPECT_EQ(active.contentColor(), t.env->currentTheme().colors.onSurface);
  hover(&active);
  EXPECT_EQ(active.contentColor(), t.env->currentTheme().colors.primary);
  unhover(&active);
  EXPECT_EQ(active.contentColor(), t.env->currentTheme().colors.onSurface);

  int pressed = 0;
  config.onPressed = [&] { ++pressed; };
  IconTextButton withAction(*t.env, config);
  click(&withAction);
  // Only the left button runs the action, so two clicks leave the count at 1.
  click(&withAction, Qt::RightButton);
  EXPECT_EQ(pressed, 1);
}

// The pointer enters once and no second hover is sent, so colour and published help can only be
// right if the setters renew them themselves. The button starts without an action and is therefore
// disabled at first.
TEST(IconTextButtonRules, ChangesInPlaceWhileHoveredPublishTheNewHelpAtOnce) {
  TestEnv t;
  IconTextButton undo(*t.env,
                      IconTextButtonConfig{.icon = Icon::undo, .helpItem = HelpItem::titledOnly("Undo")});
  undo.show();
  hover(&undo);
  EXPECT_EQ(undo.contentColor(), t.env->currentTheme().disabled);
  int runs = 0;
  undo.setOnPressed([&] { ++runs; });
  HelpItem labelled = HelpItem::titledOnly("Undo");
  labelled.detail = "Clear slot";
  undo.setHelpItem(labelled);
  undo.setIcon(Icon::redo);
  EXPECT_EQ(undo.contentColor(), t.env->currentTheme().colors.primary) << "enabled and still hovered";
  EXPECT_EQ(t.env->hoveredHelp.value()->item->detail, QString("Clear slot"));
  click(&undo);
  EXPECT_EQ(runs, 1);
  // An empty function takes the action away again, so the next click leaves the count at 1.
  undo.setOnPressed({});
  click(&undo);
  EXPECT_EQ(runs, 1);

  std::unique_ptr<IconTextButton> text(textButton(*t.env, "Dark"));
  text->setText("Light*");
  EXPECT_EQ(text->label()->text(), "Light*");
  // Without a help item of its own the button's help takes its title from the text, and it has to
  // follow setText.
  EXPECT_EQ(text->effectiveHelpItem()->title, QString("Light*"));
}

TEST(IconTextButtonRules, FilledTextButtonsAreAtLeast100WideAndTextTitlesTheHelp) {
  TestEnv t;
  IconTextButtonConfig config;
  config.text = "A";
  config.filled = true;
  IconTextButton small(*t.env, config);
  small.show();
  // The minimum width includes the padding on both sides. It is taken off first, so the 100 pixels
  // apply to the content alone.
  EXPECT_GE(small.minimumWidth() - 2 * IconTextButton::kPadding, 100);
  EXPECT_EQ(small.effectiveHelpItem(), HelpItem::titledOnly("A"));

  config.text = "Try reloading clips and wait for a very long time until something happens";
  config.filled = false;
  IconTextButton longText(*t.env, config);
  // 120 pixels are far too few for this text. It must overflow on one line and not wrap, hence the
  // height limit of one font height plus a pixel. The events are processed first so that the
  // layout has run before sizes are read.
  longText.resize(120, 30);
  longText.show();
  QApplication::processEvents();
  EXPECT_TRUE(longText.label()->overflows());
  EXPECT_LE(longText.label()->height(), QFontMetrics(longText.label()->font()).height() + 1);

  IconTextButtonConfig withLeading;
  withLeading.text = "Reload";
  // The pointer is kept besides the config, because the dot's geometry is compared with the
  // label's after the layout.
  auto* dot = new QLabel("*");
  withLeading.leading = dot;
  IconTextButton row(*t.env, withLeading);
  row.resize(200, 30);
  row.show();
  QApplication::processEvents();
  EXPECT_LT(dot->geometry().right(), row.label()->geometry().left());
  EXPECT_NEAR(dot->geometry().center().y(), row.label()->geometry().center().y(), 2);
}

TEST(IconTextButtonRules, HoveredMenuEntryPublishesItsHelpWhileTheMenuIsOpen) {
  TestEnv t;
  IconTextButtonConfig config;
  config.icon = Icon::help;
  const HelpItem about = HelpItem::of("vornakit", "title-bar/about").described("Shows the about screen.");
  MenuButton button(*t.env, config, {{"About...", about, [] {}, std::nullopt}, {"Plain", {}, [] {}, {}}});
  QMenu* menu = button.buildMenu(&button);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  // popup returns at once, unlike exec, and QAction::hover emits the signal without a real
  // pointer, so the test can step through the entries itself.
  menu->popup(QPoint(0, 0));
  actions[0]->hover();
  // The label gives the title and the entry's own item the rest. The flag tells whether the help
  // is still hovered; it turns false on an entry without help and when the menu hides, while the
  // item stays.
  const HoveredHelp shown{mergeHelpItem(HelpItem::titledOnly("About..."), about), true};
  EXPECT_EQ(t.env->hoveredHelp.value(), shown);
  actions[1]->hover();  // no help of its own: the previous one is left
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{shown.item, false}));
  actions[0]->hover();
  menu->hide();
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{shown.item, false}));
  // The menu is deleted while its parent button still lives, which also takes it off the button's
  // list of children.
  delete menu;
}

}  // namespace
}  // namespace vornakit::ui_kit

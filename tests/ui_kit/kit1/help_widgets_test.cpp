// Help hovering, tooltips, buttons, property rows and the small views, driven by synthetic input.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/controller_connection_label.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/icons.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/kit1/widget_test_support.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/settings_row.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/styling_views.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::ui_kit {
namespace {

using std::chrono::milliseconds;
using testing::click;
using testing::hover;
using testing::TestEnv;
using testing::unhover;

// The button is returned without a parent, so the caller owns it; the tests below wrap it in a
// unique_ptr. With no help item given, the button still publishes help titled with its own text,
// as the "Redo" case relies on. Leaving onPressed empty builds a button without an action.
IconTextButton* textButton(UiEnvironment& env, const QString& text,
                           std::optional<HelpItem> help = std::nullopt,
                           std::function<void()> onPressed = {}) {
  IconTextButtonConfig config;
  config.text = text;
  config.helpItem = std::move(help);
  config.onPressed = std::move(onPressed);
  return new IconTextButton(env, std::move(config));
}

class HelpTooltipTest : public ::testing::Test {
 protected:
  // QToolTip is one popup for the whole process, so a tooltip left open by one test would still be
  // visible to the next. The environment member needs no such reset, since gtest builds a new
  // fixture object for each test.
  void TearDown() override { QToolTip::hideText(); }
  TestEnv t;
};

TEST_F(HelpTooltipTest, AppearsAfterOneSecondWithTheExactTextAndStatusSentence) {
  QWidget control;
  control.resize(40, 20);
  control.show();
  const HelpItem item = HelpItem::of("rondelay", "toolbar/sync")
                            .titled("Sync")
                            .described("Keeps things in step.")
                            .withDetail("now")
                            .withFeatureStatus(FeatureStatus::feedbackWanted);
  auto* help = HelpHover::attach(*t.env, &control, item);
  ASSERT_NE(help, nullptr);
  hover(&control);
  // Hovering publishes the item at once, before the clock has moved. Just the tooltip waits for
  // the delay; the flag set to true says that the pointer is still on the control.
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{item, true}));
  // The delay is pinned from both sides: nothing at 999 ms, and the tooltip at 999 + 1 = 1000 ms.
  // The test clock is advanced by hand, so no real waiting is involved.
  t.clock().advance(milliseconds(999));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  t.clock().advance(milliseconds(1));
  const QString expected = helpTooltipRichText(item, t.env->feedbackContact);
  EXPECT_EQ(help->shownTooltip(), expected);
  // The expected text comes from helpTooltipRichText itself, so comparing against it can't catch
  // wrong wording. These two checks pin the wording separately: the full sentence must be there
  // and the short form must not.
  EXPECT_TRUE(expected.contains("Let me know what you think about this feature at "));
  EXPECT_FALSE(expected.contains("Feedback wanted!"));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), expected);
  unhover(&control);
  // Leaving keeps the item and just flips the flag to false, so a listener can go on showing the
  // last help in a faded form. The tooltip, by contrast, goes away immediately.
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{item, false}));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
}

TEST_F(HelpTooltipTest, LeavingBeforeTheDelayShowsNothing) {
  QWidget control;
  control.show();
  auto* help = HelpHover::attach(*t.env, &control, HelpItem::titledOnly("X"));
  hover(&control);
  t.clock().advance(milliseconds(500));
  unhover(&control);
  // By now 500 + 2000 ms have passed since the pointer arrived, well beyond the one-second delay.
  // A timer that survived the leave event would have fired here.
  t.clock().advance(milliseconds(2000));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
}

TEST_F(HelpTooltipTest, AbsentItemOrTooltipOffLeavesControlAndHoveredHelpAlone) {
  QWidget control;
  control.show();
  // A null result means that no hover helper was installed, both for an absent item and for one
  // with its tooltip switched off. Hovering therefore can't publish anything, and hoveredHelp
  // stays an empty optional instead of becoming an item with a false flag.
  EXPECT_EQ(HelpHover::attach(*t.env, &control, std::nullopt), nullptr);
  HelpItem off = HelpItem::titledOnly("Silent");
  off.tooltip = false;
  EXPECT_EQ(HelpHover::attach(*t.env, &control, off), nullptr);
  hover(&control);
  t.clock().advance(milliseconds(2000));
  EXPECT_EQ(t.env->hoveredHelp.value(), std::nullopt);
}

TEST_F(HelpTooltipTest, SettingOffStillPublishesButShowsNoTooltip) {
  UiSettings settings;
  // This setting stops the popup but not the publishing. The item must still reach hoveredHelp,
  // because other views may be listening to it.
  settings.displayTooltipIfHelpPanelHidden = false;
  t.env->settings.set(settings);
  QWidget control;
  control.show();
  auto* help = HelpHover::attach(*t.env, &control, HelpItem::titledOnly("Undo"));
  hover(&control);
  t.clock().advance(milliseconds(1500));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  // An assertion is used here because the next line dereferences the optional; an expectation
  // would carry on and read an empty value.
  ASSERT_TRUE(t.env->hoveredHelp.value());
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Undo"));
}

TEST_F(HelpTooltipTest, ShownHelpPanelSuppressesTooltipsUntilHidden) {
  HelpPanelView panel(*t.env);
  panel.resize(300, 300);
  panel.show();
  // The precondition of the test: showing the panel must register it under helpPanelKey, otherwise
  // the missing tooltip below would prove nothing about the panel.
  ASSERT_TRUE(t.env->helpPanelKey.isShown());
  QWidget control;
  control.show();
  auto* help = HelpHover::attach(*t.env, &control, HelpItem::titledOnly("Undo"));
  hover(&control);
  t.clock().advance(milliseconds(1500));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  // The pointer has to leave and come back, so that the check after hiding the panel starts from a
  // new hover with a full 1000 ms delay and doesn't depend on the earlier one.
  unhover(&control);
  panel.hide();
  hover(&control);
  t.clock().advance(milliseconds(1000));
  EXPECT_FALSE(help->shownTooltip().isEmpty());
}

TEST_F(HelpTooltipTest, HelpPanelFollowsTheHoveredControl) {
  HelpPanelView panel(*t.env);
  panel.resize(300, 300);
  panel.show();
  // This help item has a description but no title. The button fills the title in from its own
  // text, which is why "Undo" is expected in the published item.
  std::unique_ptr<IconTextButton> undo(
      textButton(*t.env, "Undo", HelpItem{}.described("Undoes the last step.")));
  std::unique_ptr<IconTextButton> redo(textButton(*t.env, "Redo"));
  undo->show();
  redo->show();
  hover(undo.get());
  ASSERT_TRUE(panel.hasContent());
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Undo"));
  EXPECT_DOUBLE_EQ(panel.contentOpacity(), 1.0);
  // Moving to the neighbour: the first one leaves, the second one arrives; the last event wins.
  unhover(undo.get());
  hover(redo.get());
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{HelpItem::titledOnly("Redo"), true}));
  unhover(redo.get());
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{HelpItem::titledOnly("Redo"), false}));
  // The panel doesn't go blank when the pointer leaves: the last help stays and its opacity drops
  // from 1.0 to 0.2.
  EXPECT_DOUBLE_EQ(panel.contentOpacity(), 0.2);
}

// --- Buttons

TEST(IconTextButtonRules, RefusesAmbiguousForms) {
  TestEnv t;
  // Turns each combination of parts into a string, either "built" or the message of the exception,
  // so that one comparison checks both the refusal and its reason. Exceptions of other types
  // aren't caught and fail the test.
  auto build = [&](bool icon, bool text, bool leading) {
    IconTextButtonConfig config;
    if (icon) config.icon = Icon::close;
    if (text) config.text = "Close";
    if (leading) config.leading = new QLabel("x");
    try {
      IconTextButton button(*t.env, std::move(config));
      return std::string("built");
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
  };
  // Exactly one of icon and text must be given, and a leading widget is accepted with text but not
  // with an icon or alone. The refusals share one message, so having both icon and text is
  // reported with the same words as having neither.
  EXPECT_EQ(build(true, true, false), "need at least text or icon");
  EXPECT_EQ(build(true, false, true), "need at least text or icon");
  EXPECT_EQ(build(false, false, false), "need at least text or icon");
  EXPECT_EQ(build(false, false, true), "need at least text or icon");
  EXPECT_EQ(build(true, false, false), "built");
  EXPECT_EQ(build(false, true, true), "built");
}

TEST(IconTextButtonRules, IconWithoutActionIsDisabledButStillHelps) {
  TestEnv t;
  IconTextButtonConfig config;
  config.icon = Icon::moveWindow;
  config.helpItem = HelpItem::titledOnly("Move window");
  IconTextButton inactive(*t.env, config);
  inactive.show();
  // Without onPressed the button takes the disabled colour and keeps it under the pointer. Its
  // help is still published, so a user can find out what an inactive button is for.
  EXPECT_EQ(inactive.contentColor(), t.env->currentTheme().disabled);
  click(&inactive);  // nothing to run, nothing breaks
  hover(&inactive);
  EXPECT_EQ(inactive.contentColor(), t.env->currentTheme().disabled);
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Move window"));

  // With this flag a button that has no action is coloured as enabled: onSurface at rest and
  // primary while hovered. It affects the look; there is still nothing to run on a click.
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
  // The right button must not trigger the action, so two clicks leave the counter at 1.
  click(&withAction, Qt::RightButton);
  EXPECT_EQ(pressed, 1);
}

TEST(IconTextButtonRules, ChangesInPlaceWhileHoveredPublishTheNewHelpAtOnce) {
  TestEnv t;
  IconTextButton undo(*t.env,
                      IconTextButtonConfig{.icon = Icon::undo, .helpItem = HelpItem::titledOnly("Undo")});
  undo.show();
  hover(&undo);
  EXPECT_EQ(undo.contentColor(), t.env->currentTheme().disabled);
  int runs = 0;
  // No new hover event follows these changes. The button must have remembered the pointer while it
  // was disabled, so that gaining an action takes it straight to the primary colour and the new
  // help item is published without a second enter event.
  undo.setOnPressed([&] { ++runs; });
  HelpItem labelled = HelpItem::titledOnly("Undo");
  labelled.detail = "Clear slot";
  undo.setHelpItem(labelled);
  undo.setIcon(Icon::redo);
  EXPECT_EQ(undo.contentColor(), t.env->currentTheme().colors.primary) << "enabled and still hovered";
  EXPECT_EQ(t.env->hoveredHelp.value()->item->detail, QString("Clear slot"));
  click(&undo);
  EXPECT_EQ(runs, 1);
  // An empty function takes the action away again. The click after it must neither call the old
  // lambda nor fail on the empty one, so runs stays at 1.
  undo.setOnPressed({});
  click(&undo);
  EXPECT_EQ(runs, 1);

  std::unique_ptr<IconTextButton> text(textButton(*t.env, "Dark"));
  // The help title is derived from the text, not stored once at construction, so changing the text
  // changes the effective title as well.
  text->setText("Light*");
  EXPECT_EQ(text->label()->text(), "Light*");
  EXPECT_EQ(text->effectiveHelpItem()->title, QString("Light*"));
}

TEST(IconTextButtonRules, FilledTextButtonsAreAtLeast100WideAndTextTitlesTheHelp) {
  TestEnv t;
  IconTextButtonConfig config;
  config.text = "A";
  config.filled = true;
  IconTextButton small(*t.env, config);
  small.show();
  // The 100 pixels are for the space inside the padding, so the padding on both sides is taken off
  // the minimum width before comparing.
  EXPECT_GE(small.minimumWidth() - 2 * IconTextButton::kPadding, 100);
  EXPECT_EQ(small.effectiveHelpItem(), HelpItem::titledOnly("A"));

  config.text = "Try reloading clips and wait for a very long time until something happens";
  config.filled = false;
  IconTextButton longText(*t.env, config);
  longText.resize(120, 30);
  longText.show();
  // Resize and layout events may still be queued after show. They are processed first, otherwise
  // the label would be measured with outdated geometry.
  QApplication::processEvents();
  EXPECT_TRUE(longText.label()->overflows());
  // Text that doesn't fit must stay on one line and not wrap: the label may be one font height
  // tall, with one pixel allowed for rounding.
  EXPECT_LE(longText.label()->height(), QFontMetrics(longText.label()->font()).height() + 1);

  IconTextButtonConfig withLeading;
  withLeading.text = "Reload";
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
  // The test owns the returned menu and deletes it at the end, while the button is still alive.
  // The button is also passed in as an argument, so both have to exist during the checks.
  QMenu* menu = button.buildMenu(&button);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  menu->popup(QPoint(0, 0));
  // Triggers the hovered signal of the action directly, without mouse events on the popup. The
  // expected item is the entry's own help merged over one titled with the entry's text, since this
  // help has a description but no title.
  actions[0]->hover();
  const HoveredHelp shown{mergeHelpItem(HelpItem::titledOnly("About..."), about), true};
  EXPECT_EQ(t.env->hoveredHelp.value(), shown);
  actions[1]->hover();  // no help of its own: the previous one is left
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{shown.item, false}));
  actions[0]->hover();
  menu->hide();
  // Closing the menu must end the hover too. Without that the flag would stay true for an entry
  // that is no longer on screen.
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{shown.item, false}));
  delete menu;
}

// --- Property rows

PlainRowSpec labelled(const QString& label, RowPlacement placement = RowPlacement::sameOrNextLine) {
  // The editor is passed as a factory, not as a widget, so the spec can be copied freely and a new
  // editor is made each time the factory is called.
  return PlainRowSpec{label, [] { return new QLineEdit(); }, placement, std::nullopt};
}

TEST(PropertyRows, FeatureGateAndBadge) {
  TestEnv t;
  // The row is built from a function of the settings, which lets the same spec give a hidden view
  // and a shown one. The settings are changed before each view is constructed, and neither view is
  // expected to change afterwards.
  auto planned = [](const UiSettings&) {
    PropertyRow row;
    row.label = "Sync";
    row.editor = [] { return new QLineEdit(); };
    row.featureStatus = FeatureStatus::todo;
    return row;
  };
  UiSettings hints;
  hints.displayDevStatusHints = false;
  t.env->settings.set(hints);
  PropertyRowView hidden(*t.env, BuiltRowSpec{planned});
  EXPECT_TRUE(hidden.isHiddenByFeatureGate());
  // A gated row collapses to 0 x 0, so it leaves no gap among its neighbours.
  EXPECT_EQ(hidden.size(), QSize(0, 0));
  hints.displayDevStatusHints = true;
  t.env->settings.set(hints);
  PropertyRowView shown(*t.env, BuiltRowSpec{planned});
  EXPECT_FALSE(shown.isHiddenByFeatureGate());
  EXPECT_NE(shown.labelView(), nullptr);
  EXPECT_NE(shown.badgeView(), nullptr);
  EXPECT_EQ(shown.editorView(), nullptr);
  EXPECT_TRUE(shown.usesNextLine());
  shown.resize(300, 60);
  shown.show();
  QApplication::processEvents();
  // QRect::right() is the last pixel inside the rectangle, so the gap needs the extra - 1. With a
  // label ending at pixel 99 and a badge starting at 104, the gap is 104 - 99 - 1 = 4, which just
  // passes.
  EXPECT_GE(shown.badgeView()->geometry().left() - shown.labelView()->geometry().right() - 1, 4);
}

TEST(PropertyRows, SameOrNextLineFollowsTheWidth) {
  TestEnv t;
  PropertyRowView row(*t.env, labelled("Tempo"));
  row.resize(400, 60);
  row.show();
  QApplication::processEvents();
  EXPECT_FALSE(row.usesNextLine());
  // The limit lies between 200 and 201 pixels: at 200 the editor moves below the label, and at 201
  // it returns to the same line. Growing the row again shows that the choice is made anew on
  // resize and doesn't stick.
  row.resize(200, 60);
  QApplication::processEvents();
  EXPECT_TRUE(row.usesNextLine());
  EXPECT_GT(row.editorView()->geometry().top(), row.labelView()->geometry().top());
  row.resize(201, 60);
  QApplication::processEvents();
  EXPECT_FALSE(row.usesNextLine());
}

// Builds count options for any count from 2 up. First and second are fixed, then leading,
// trailingA and trailingB are filled, and the rest become custom entries: a count of 6 gives five
// fixed ones and "Custom 5". The chosen pointer is kept in the callback, so its target must
// outlive the returned options.
ValueOptions fourOptions(int count, int* chosen) {
  OptionSet<int> set;
  set.first = {1, "One", std::nullopt, {}};
  set.second = {2, "Two", std::nullopt, {}};
  if (count >= 3) set.leading = FixedOption<int>{0, "Zero", std::nullopt, {}};
  if (count >= 4) set.trailingA = FixedOption<int>{3, "Three", std::nullopt, {}};
  if (count >= 5) set.trailingB = FixedOption<int>{4, "Four", std::nullopt, {}};
  for (int i = 5; i < count; ++i) set.custom.push_back({QString("Custom %1").arg(i), std::nullopt});
  set.current = 1;
  set.onValue = [chosen](const int& v) { *chosen = v; };
  // Returns the options without their value type, so the row code can handle them without being a
  // template on int.
  return set.erase();
}

TEST(PropertyRows, NormalEditorKindByOptionCountAndTidiness) {
  // Together the cases pin the limits for a drop-down. Without tidy appearance five options are
  // still laid out in the open and six are not; with it, three are in the open and four are not.
  // Three tidy options also show that sameOrNextLine isn't reserved for drop-downs.
  struct Case {
    int options;
    bool tidy;
    bool dropDown;
    RowPlacement placement;
  };
  const Case cases[] = {
      {4, false, false, RowPlacement::nextLine},      {4, true, true, RowPlacement::sameOrNextLine},
      {5, false, false, RowPlacement::nextLine},      {6, false, true, RowPlacement::sameOrNextLine},
      {3, true, false, RowPlacement::sameOrNextLine},
  };
  for (const auto& c : cases) {
    TestEnv t;
    UiSettings s;
    s.tidyAppearance = c.tidy;
    t.env->settings.set(s);
    int chosen = -1;
    const ValueOptions options = fourOptions(c.options, &chosen);
    ASSERT_EQ(options.optionCount(), c.options);
    const PropertyRow row = valueEditorRow(*t.env, options, ValueEditorKind::normal);
    EXPECT_EQ(row.placement, c.placement) << c.options << " tidy " << c.tidy;
    // The factory hands over an editor without a parent, so the test must own it. It is destroyed
    // before the environment declared at the top of the loop body.
    std::unique_ptr<QWidget> editor(row.editor());
    EXPECT_EQ(dynamic_cast<DropDownSelectionField*>(editor.get()) != nullptr, c.dropDown) << c.options;
    // No label was passed, so the row takes one from the options: the name of the second option,
    // even though the current value is 1, which is "One".
    EXPECT_EQ(row.label, QString("Two"));
    EXPECT_EQ(row.helpItem->flag4, false);
  }
}

TEST(PropertyRows, TappingAYesNoLabelTogglesTheBox) {
  TestEnv t;
  int chosen = -1;
  ValueOptions options = fourOptions(2, &chosen);
  PropertyRow row = valueEditorRow(*t.env, options, ValueEditorKind::yesNo, QString("Loop"));
  EXPECT_EQ(row.placement, RowPlacement::sameLine);
  EXPECT_EQ(row.helpItem->flag4, true);
  // The finished row is captured by value and returned whatever the settings are, which puts a
  // PropertyRow made elsewhere into a view that expects a builder function.
  PropertyRowView view(*t.env, BuiltRowSpec{[row](const UiSettings&) { return row; }});
  view.resize(300, 40);
  view.show();
  QApplication::processEvents();
  auto* box = dynamic_cast<QCheckBox*>(view.editorView());
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());
  // A click on the label acts on the checkbox. Checked stands for the second option and unchecked
  // for the first, so the two clicks report 2 and then 1. Since chosen starts at -1, the 2 can
  // only come from the callback.
  click(view.labelView());
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(chosen, 2);
  click(view.labelView());
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(chosen, 1);
}

TEST(PropertyRows, NestedRowsShowOneHookArrowEach) {
  TestEnv t;
  auto deep = [](const UiSettings&) {
    PropertyRow row;
    row.label = "Level 1";
    row.editor = [] { return new QLineEdit(); };
    row.nestedRows.push_back(BuiltRowSpec{[](const UiSettings&) {
      PropertyRow inner;
      inner.label = "Level 2";
      inner.editor = [] { return new QLineEdit(); };
      return inner;
    }});
    return row;
  };
  // The last argument is the nesting depth. At 0 no arrow is drawn; at 1 there is one, and the row
  // nested inside that view gets its own.
  PropertyRowView top(*t.env, labelled("Level 0"), 0);
  EXPECT_EQ(top.hookArrow(), nullptr);
  PropertyRowView one(*t.env, BuiltRowSpec{deep}, 1);
  ASSERT_NE(one.hookArrow(), nullptr);
  ASSERT_EQ(one.nestedRows().size(), 1u);
  PropertyRowView* two = one.nestedRows()[0];
  ASSERT_NE(two->hookArrow(), nullptr);
  EXPECT_EQ(static_cast<QLabel*>(two->hookArrow())->text(), QString(QChar(0x21AA)));
  EXPECT_EQ(two->hookArrow()->font().families().value(0), QString("Noto Sans Math"));
  // Checks that the chosen font really has the arrow. Without the glyph, another font or an empty
  // box could be drawn while the text comparison above still passed.
  EXPECT_TRUE(QFontMetrics(two->hookArrow()->font()).inFont(QChar(0x21AA)));
  // A row two levels deep must not collect one arrow per ancestor. Searching direct children keeps
  // labels deeper in the widget tree out of the count.
  EXPECT_EQ(two->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(PropertyRows, CollapsibleHeaderSignsAndExpansionState) {
  TestEnv t;
  // The expansion state lives outside the view and is passed by pointer. It is declared before the
  // section and the view, so it outlives both, and a click on the heading is written back into it.
  platform::ObservableValue<bool> expanded{false};
  PropertySection section{QString("Advanced"), std::nullopt, {labelled("A")}, &expanded};
  PropertySectionView view(*t.env, section);
  // The sign is appended to the title after a space: a circled plus while collapsed and a circled
  // minus once expanded. A section with a null state pointer can't be collapsed and shows the bare
  // title.
  EXPECT_EQ(view.headingText(), QString("Advanced ") + QChar(0x2295));
  click(view.heading());
  EXPECT_TRUE(view.isExpanded());
  EXPECT_TRUE(expanded.value());
  EXPECT_EQ(view.headingText(), QString("Advanced ") + QChar(0x2296));
  PropertySection plainSection{QString("General"), std::nullopt, {labelled("A")}, nullptr};
  PropertySectionView plain(*t.env, plainSection);
  EXPECT_EQ(plain.headingText(), QString("General"));
}

// --- Small views

TEST(SmallViews, BlinkingIconFollowsPhaseAndStillDisplay) {
  TestEnv t;
  PhaseStream phase{std::nullopt};
  BlinkingIcon icon(*t.env, new QLabel("o"), BlinkMode::pulsating, &phase);
  // While the stream holds no phase, the icon is drawn as at phase 1.0, so it has a defined
  // opacity before the first value arrives.
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), blinkOpacity(BlinkMode::pulsating, 1.0));
  phase.set(0.0);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 0.625);
  phase.set(0.75);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 1.0);
  t.env->stillDisplay.set(true);
  // Phase 0.0 gave 0.625 a few lines above. With the still display on, the same phase has to leave
  // the icon at 1.0.
  phase.set(0.0);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 1.0);
  t.env->stillDisplay.set(false);
  // Fast blinking always takes the app-wide clock.
  icon.setMode(BlinkMode::fastBlinking);
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  icon.setMode(BlinkMode::off);
  // Turning the mode off must release the shared clock, which otherwise would keep ticking with
  // nothing left to animate.
  EXPECT_FALSE(t.env->blinkClock().isTicking());
}

TEST(SmallViews, ToolbarRowDropsTheMiddleBelow850) {
  TestEnv t;
  auto* middle = new QLabel("middle");
  ToolbarRow row(*t.env, new QLabel("lead"), middle, new QLabel("trail"));
  // The notification is set before the row gets its size. While the row is wide the separate icon
  // stays hidden in spite of it; dropping the middle at 849 pixels brings the icon out.
  row.setImportantNotification(true);
  row.resize(850, 40);
  row.show();
  QApplication::processEvents();
  EXPECT_TRUE(row.isWide());
  EXPECT_TRUE(middle->isVisible());
  EXPECT_FALSE(row.notificationIcon()->isVisible());
  row.resize(849, 40);
  QApplication::processEvents();
  EXPECT_FALSE(row.isWide());
  EXPECT_FALSE(middle->isVisible());
  EXPECT_TRUE(row.notificationIcon()->isVisible());
  hover(row.notificationIcon());
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Important notification!"));
}

TEST(SmallViews, ScrollIndicatorShowsOnlyWhereScrollingIsLeft) {
  TestEnv t;
  auto owned = testing::scrollAreaOver(QSize(1000, 100), QSize(200, 140));
  QScrollArea& area = *owned;
  ScrollIndicator left(*t.env, &area, ScrollDirection::left, Qt::white, 20);
  ScrollIndicator right(*t.env, &area, ScrollDirection::right, Qt::white, 20);
  EXPECT_FALSE(left.shouldShow());
  EXPECT_TRUE(right.shouldShow());
  // One pixel of scrolling is enough for the left indicator. The right one goes away when the bar
  // reaches its maximum, where nothing is left in that direction.
  area.horizontalScrollBar()->setValue(1);
  EXPECT_TRUE(left.shouldShow());
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
  EXPECT_FALSE(right.shouldShow());
}

TEST(SmallViews, TextEntryDialogReturnsTheTextOrNothing) {
  TestEnv t;
  // The outer optional tells whether the callback ran, the inner one whether it delivered a text.
  // Cancelling must give an engaged outer value holding nullopt, which a single optional couldn't
  // tell apart from a callback that was never called.
  std::optional<std::optional<QString>> result;
  auto* dialog =
      TextEntryDialog::open(*t.env, "Rename row", "Verse", nullptr, [&](auto text) { result = text; });
  EXPECT_EQ(dialog->field()->text(), QString("Verse"));
  EXPECT_EQ(dialog->field()->width(), 300);
  dialog->field()->setText("Chorus");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, QString("Chorus"));

  // Clears the answer of the first dialog, so the assertion after the cancel click can't pass on
  // the old "Chorus".
  result.reset();
  auto* second =
      TextEntryDialog::open(*t.env, "Rename row", "Verse", nullptr, [&](auto text) { result = text; });
  click(second->cancelButton());
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, std::nullopt);
  // Lets events still queued by the closed dialogs run while the environment they were given is
  // alive.
  QApplication::processEvents();
}

TEST(SmallViews, DialogsDrawOnTheThemesDialogSurfaceWithAnEdgeAndABarrier) {
  TestEnv t;
  ASSERT_TRUE(t.env->currentTheme().isDark());
  const auto& colors = t.env->currentTheme().colors;
  QWidget page;
  page.resize(600, 400);
  page.show();
  TextEntryDialog text(*t.env, "Rename row", "Verse", &page);
  ChoiceDialog choice(*t.env, "Arrangement is not clean", "What now?", {{"merge", "Merge", std::nullopt}},
                      &page);
  DialogFrame frame(*t.env, QString("Issues"), new QLabel("Disk full"), {}, &page);
  DialogFrame clear(*t.env, QString("Settings"), new QLabel("Roundness"), {}, &page, 0,
                    DialogBarrier::transparent);
  for (ThemedDialog* dialog : std::initializer_list<ThemedDialog*>{&text, &choice, &frame, &clear}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), colors.surfaceContainerHigh);
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), colors.onSurface);
    EXPECT_EQ(dialog->palette().color(QPalette::Base), colors.surfaceContainerLow);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // The barrier exists just while the dialog is on screen: null before show, a child covering
    // the whole page during it, and null again after hide. The last part matters for this loop
    // too, since a leftover barrier would darken the page for the next dialog.
    EXPECT_EQ(dialog->barrier(), nullptr);
    dialog->show();
    QApplication::processEvents();
    ASSERT_NE(dialog->barrier(), nullptr);
    EXPECT_EQ(dialog->barrier()->parentWidget(), &page);
    EXPECT_EQ(dialog->barrier()->geometry(), page.rect());
    // Its own edge in the outline colour, the dialog surface inside it.
    const QImage image = testing::grabImage(dialog);
    // Both samples are taken at half the width, away from the corners. Row 0 lies on the edge and
    // is compared loosely; row 3 lies inside and may differ from the surface colour by at most 1.
    EXPECT_LT(testing::colorDistance(image.pixelColor(image.width() / 2, 0), colors.outline), 24);
    EXPECT_LE(testing::colorDistance(image.pixelColor(image.width() / 2, 3), colors.surfaceContainerHigh), 1);
    // The page behind: dimmed by default, as it is behind the transparent barrier; the shadow below
    // the dialog darkens it either way.
    page.setAutoFillBackground(true);
    // The theme is dark, so the page is painted light grey to make dimming measurable. Without a
    // dimming barrier the corner must read exactly 200, 200, 200; with one its lightness has to
    // fall below 120.
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    page.setPalette(palette);
    const QImage behind = testing::grabImage(&page);
    const QColor corner = behind.pixelColor(2, 2);
    if (dialog->barrierKind() == DialogBarrier::dimmed) {
      EXPECT_LT(corner.lightness(), 120);
    } else {
      EXPECT_EQ(corner, QColor(200, 200, 200));
    }
    // The dialog's geometry is in screen coordinates, so it is mapped into the page first.
    // bottomLeft() is the last row inside the dialog, so adding 4 gives a point just below it, at
    // the middle of its width, where the shadow falls.
    const QPoint under = page.mapFromGlobal(dialog->geometry().bottomLeft()) + QPoint(dialog->width() / 2, 4);
    EXPECT_LT(behind.pixelColor(under).lightness(), corner.lightness());
    dialog->hide();
    EXPECT_EQ(dialog->barrier(), nullptr);
  }
}

TEST(SmallViews, SwitchRowReportsNegatedOnRowTapAndNewValueOnSwitch) {
  TestEnv t;
  std::vector<bool> reported;
  SwitchRow row(
      *t.env, "Show toolbar", true, [&](bool v) { reported.push_back(v); }, std::nullopt);
  row.resize(300, 40);
  row.show();
  QApplication::processEvents();
  click(&row, Qt::LeftButton, QPointF(20, 20));
  click(row.switchControl());
  // Both clicks report false because the row doesn't change its own value: it still shows true
  // after the first report. The owner has to pass the new value back.
  EXPECT_EQ(reported, (std::vector<bool>{false, false}));
  // The owner shows the new value without rebuilding the row: the next tap negates that.
  row.switchControl()->setValue(false);
  click(&row, Qt::LeftButton, QPointF(20, 20));
  EXPECT_EQ(reported.back(), true);
  hover(&row);
  EXPECT_EQ(t.env->hoveredHelp.value()->item->level, 6);
}

TEST(SmallViews, ConnectionLabelAndChips) {
  TestEnv t;
  ControllerConnectionLabel embedded(*t.env, true, "ignored", false);
  EXPECT_EQ(embedded.shownText(), QString("Embedded MIDI"));
  EXPECT_EQ(embedded.offlineChip(), nullptr);
  ControllerConnectionLabel offline(*t.env, false, "nanoKONTROL2", true);
  EXPECT_EQ(offline.shownText(), QString("nanoKONTROL2"));
  ASSERT_NE(offline.offlineChip(), nullptr);
  EXPECT_EQ(offline.offlineChip()->text(), QString("offline"));
  EXPECT_EQ(offline.offlineChip()->background(), t.env->currentTheme().colors.errorContainer);
}

TEST(SmallViews, SplitViewsSharingALayoutMoveTogether) {
  TestEnv t;
  auto state = initSplitPaneState(true, 150, 300);
  SplitView a(state->controller, Qt::Horizontal, new QWidget(), new QWidget());
  SplitView b(createSplitController(state->layout), Qt::Horizontal, new QWidget(), new QWidget());
  a.resize(1000, 100);
  b.resize(1000, 100);
  a.show();
  b.show();
  QApplication::processEvents();
  // The sizes add up to the full 1000 pixels once the handle is counted: 600 + (400 - handle) +
  // handle.
  a.setSizes({600, 400 - a.handleWidth()});
  // setSizes doesn't emit splitterMoved, which Qt sends when the user drags the handle, so the
  // test emits it to stand for the drag. The second view has its own controller and learns of the
  // move through the shared layout.
  Q_EMIT a.splitterMoved(600, 1);
  EXPECT_EQ(b.controller().areas(), a.controller().areas());
  // Pixel sizes can be compared directly because both views are 1000 wide.
  EXPECT_EQ(b.sizes()[1], a.sizes()[1]);
}

TEST(SmallViews, DragAutoScrollZoneScrollsPerFrameWhileSomethingIsOverIt) {
  TestEnv t;
  auto owned = testing::scrollAreaOver(QSize(100, 2000), QSize(100, 200));
  QScrollArea& area = *owned;
  DragAutoScrollZone zone(*t.env, area.verticalScrollBar(), 5);
  zone.resize(100, 20);
  QMimeData data;
  data.setText("clip");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&zone, &enter);
  EXPECT_TRUE(zone.isTicking());
  // Three frame intervals at 5 per frame scroll the bar to 3 * 5 = 15. After the drag leaves,
  // another 100 ms must not add to that.
  t.clock().advance(std::chrono::microseconds(BlinkClock::kFrameInterval.count() * 3));
  EXPECT_EQ(area.verticalScrollBar()->value(), 15);
  QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&zone, &move);
  EXPECT_FALSE(move.isAccepted());  // never takes the drop
  QDragLeaveEvent leave;
  QApplication::sendEvent(&zone, &leave);
  EXPECT_FALSE(zone.isTicking());
  t.clock().advance(std::chrono::milliseconds(100));
  EXPECT_EQ(area.verticalScrollBar()->value(), 15);
}

TEST(SmallViews, CellMappingLabelOnlyWithShowMappings) {
  TestEnv t;
  CellFrameConfig config;
  config.filled = true;
  config.mappingLabel = [](Brightness) { return new QLabel("C3"); };
  CellFrame hidden(*t.env, config);
  EXPECT_EQ(hidden.mappingView(), nullptr);
  UiSettings s;
  s.showMappings = true;
  t.env->settings.set(s);
  CellFrame shown(*t.env, config);
  shown.resize(200, 30);
  ASSERT_NE(shown.mappingView(), nullptr);
  // The width grows with the global size factor and is rounded to whole pixels. At a factor of 1
  // it would be 27 * 1.5 = 40.5, which lround takes up to 41.
  EXPECT_EQ(shown.mappingView()->width(), static_cast<int>(std::lround(27 * 1.5 * s.globalSizeFactor)));
}

TEST(SmallViews, OutlinedTileWaitsOutTheDoubleClickAndGrowsWhenSelected) {
  TestEnv t;
  int taps = 0;
  int doubleTaps = 0;
  OutlinedSelectableTile tile(
      *t.env, false, [&] { ++taps; }, [&] { ++doubleTaps; }, [](const QPen&) { return new QLabel("Unit"); });
  tile.resize(110, 60);
  tile.show();
  // The float suffix matters: 0.2f widened to double is about 0.200000003, too far from the double
  // 0.2 for EXPECT_DOUBLE_EQ.
  EXPECT_DOUBLE_EQ(tile.border().color().alphaF(), 0.2f);
  click(&tile);
  EXPECT_EQ(taps, 0);
  // A single tap is held back until the double-click interval is over, since before that a second
  // press could still turn it into a double tap.
  t.clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval()));
  EXPECT_EQ(taps, 1);
  // A real double click: press, release, double-click, release.
  click(&tile);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), tile.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&tile, &dbl);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), tile.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&tile, &release);
  // Gives a tap that was wrongly kept waiting time to fire. The first press and the release after
  // the double-click event must not add single taps, so the count stays at 1.
  t.clock().advance(std::chrono::seconds(1));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(doubleTaps, 1);
  tile.setSelected(true);
  // Selecting the tile grows it over time: at 50 ms it is between 1.0 and 1.1, and at 50 + 60 =
  // 110 ms it has reached 1.1.
  t.clock().advance(std::chrono::milliseconds(50));
  EXPECT_GT(tile.scale(), 1.0);
  EXPECT_LT(tile.scale(), 1.1);
  t.clock().advance(std::chrono::milliseconds(60));
  EXPECT_DOUBLE_EQ(tile.scale(), 1.1);
  EXPECT_DOUBLE_EQ(tile.border().color().alphaF(), 1.0f);
}

TEST(SmallViews, TitleBarAreaDimsWithTheShellState) {
  TestEnv t;
  platform::ObservableValue<bool> recording{false};
  auto* child = new QLabel("title");
  TitleBarArea area(*t.env, child, &recording);
  // An effect painted inside the child's own effects (pulsing buttons) makes QPainter fail: it is only
  // on while the bar is dimmed.
  auto effectOn = [child] { return child->graphicsEffect() && child->graphicsEffect()->isEnabled(); };
  EXPECT_DOUBLE_EQ(area.childOpacity(), 1.0);
  EXPECT_FALSE(effectOn());
  t.env->titleBarAreaActive.set(false);
  EXPECT_DOUBLE_EQ(area.childOpacity(), 0.4);
  ASSERT_TRUE(effectOn());
  EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())->opacity(), 0.4);
  t.env->titleBarAreaActive.set(true);
  EXPECT_FALSE(effectOn());
  t.env->titleBarAreaActive.set(false);
  EXPECT_FALSE(area.showsRecordingHighlight());
  recording.set(true);
  EXPECT_TRUE(area.showsRecordingHighlight());
  // The highlight needs the shared clock while recording runs. The clock has to stop with the
  // recording, even though the bar itself still exists.
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  recording.set(false);
  EXPECT_FALSE(t.env->blinkClock().isTicking());
}

TEST(Icons, EveryTableEntryIsTheGlyphOfItsName) {
  QFont font(QStringLiteral("Material Icons"));
  font.setPixelSize(24);
  const QRawFont raw = QRawFont::fromFont(font);
  // Qt silently substitutes another font when the requested family is missing. Stopping here
  // avoids a long list of misleading glyph mismatches.
  ASSERT_EQ(raw.familyName(), QString("Material Icons"));
  // Relies on the enum values running from 0 to kIconCount - 1 without gaps, so the cast gives a
  // valid icon on each pass.
  for (int i = 0; i < kIconCount; ++i) {
    const auto icon = static_cast<Icon>(i);
    const QString name =
        QString::fromLatin1(iconFontName(icon).data(), static_cast<qsizetype>(iconFontName(icon).size()));
    // The font's ligature for the name...
    QTextLayout layout(name, font);
    // Ligatures are formed during text shaping, so the name has to go through a layout with one
    // line. The raw font lookup below maps characters to glyphs without shaping, which is enough
    // for a single code point.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1) << name.toStdString();
    const auto byName = runs[0].glyphIndexes();
    // ...is the glyph of the table's code point.
    const auto byCode = raw.glyphIndexesForString(iconText(icon));
    // A name without a ligature would be shaped letter by letter, giving four glyphs for a
    // four-letter name. This catches misspelled names before the glyphs are compared.
    ASSERT_EQ(byName.size(), 1) << name.toStdString() << " is not a single ligature";
    ASSERT_EQ(byCode.size(), 1);
    EXPECT_EQ(byName[0], byCode[0]) << name.toStdString();
    // Glyph 0 is the font's missing-glyph box. Without this check, an entry whose name and code
    // point both led to it would count as a match.
    EXPECT_NE(byCode[0], 0u) << name.toStdString();
  }
}

TEST(Fonts, BundledFontsAreUsed) {
  QFont text(QStringLiteral("DejaVu Sans"));
  // QFontInfo reports the font that was actually resolved, while QFont::family() would just repeat
  // the request and so hide a fallback.
  EXPECT_EQ(QFontInfo(text).family(), QString("DejaVu Sans"));
  EXPECT_TRUE(QFontMetrics(text).inFont(QChar(0x21AA)));
  QFont icons(QStringLiteral("Material Icons"));
  EXPECT_EQ(QFontInfo(icons).family(), QString("Material Icons"));
  EXPECT_TRUE(QFontMetrics(icons).inFont(iconText(Icon::search)[0]));
}

}  // namespace
}  // namespace vornakit::ui_kit

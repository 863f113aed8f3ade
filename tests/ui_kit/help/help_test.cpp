// Help items, their tooltip text and the hover that publishes them, driven by synthetic input.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QToolTip>

#include "ui_kit/help_hover.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/styling_views.h"
#include "ui_kit/support/widget_test_support.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

using std::chrono::milliseconds;
using testing::click;
using testing::hover;
using testing::TestEnv;
using testing::textButton;
using testing::unhover;

// The text a reader sees: tags dropped, entities resolved.
QString plain(QString richText) {
  // Line breaks are converted before the tags are stripped, or they would be removed along with
  // the rest.
  richText.replace("<br>", "\n");
  richText.remove(QRegularExpression("<[^>]*>"));
  // Entities are resolved after the tags are gone, so an escaped "&lt;b&gt;" survives as the text
  // "<b>". The ampersand comes last: "&amp;lt;" has to end as "&lt;" and not be resolved a second
  // time to "<".
  return richText.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

TEST(MergeHelpItem, OverrideWinsAndAbsentNeverOverwritesPresent) {
  const HelpItem base = HelpItem::titledOnly("Undo").described("Undoes the last step.").withLevel(6);
  EXPECT_EQ(mergeHelpItem(base, std::nullopt), base);

  // Sets a key and nothing else, so the title, description and level have to come through from the
  // base.
  const HelpItem keyOnly = HelpItem::of("rondelay", "inspector/clip/tempo");
  const HelpItem merged = mergeHelpItem(base, keyOnly);
  EXPECT_EQ(merged.key, (HelpKey{"rondelay", "inspector/clip/tempo"}));
  EXPECT_EQ(merged.title, QString("Undo"));
  EXPECT_EQ(merged.description, QString("Undoes the last step."));
  EXPECT_EQ(merged.level, 6);

  HelpItem override = HelpItem::titledOnly("Redo");
  // A present false is a value like any other and must win over the base; an absent field does
  // not.
  override.tooltip = false;
  override.flag4 = true;
  override.featureStatus = FeatureStatus::todo;
  const HelpItem both = mergeHelpItem(base, override);
  EXPECT_EQ(both.title, QString("Redo"));
  // The override has no description, so the base's sentence remains under the new title.
  EXPECT_EQ(both.description, QString("Undoes the last step."));
  EXPECT_EQ(both.tooltip, false);
  EXPECT_EQ(both.flag4, true);
  EXPECT_EQ(both.featureStatus, FeatureStatus::todo);
  // An item without a level reports 3.
  EXPECT_EQ(HelpItem{}.levelOrDefault(), 3);
}

TEST(FeatureStatusBadge, EachStatusHasItsLabelSentenceAndColour) {
  // One row per status, with the texts in full, so a changed wording or colour shows up as a
  // failure of that row.
  struct Case {
    FeatureStatus status;
    const char* label;
    const char* sentence;
    QColor color;
  };
  const Case cases[] = {
      {FeatureStatus::todo, "Planned!", "This feature is planned but not available yet.",
       QColor::fromRgbF(1.0f, 0.9216f, 0.2314f)},
      {FeatureStatus::doesntExistAndUnsureIfNecessary, "Interested?",
       "This feature doesn't exist. Do you think it would be useful? Let me know at me@x.org!\nI want to "
       "avoid "
       "features that nobody uses and I'm unsure about this one.",
       QColor::fromRgbF(0.9333f, 0.9333f, 0.9333f)},
      {FeatureStatus::feedbackWanted, "Feedback wanted!",
       "Let me know what you think about this feature at me@x.org!",
       QColor::fromRgbF(0.9333f, 0.9333f, 0.9333f)},
      {FeatureStatus::toBeImproved, "To be improved",
       "This feature is already available but improvements are planned.",
       QColor::fromRgbF(0.2980f, 0.6863f, 0.3137f)},
  };
  for (const auto& c : cases) {
    // The contact is passed in and becomes part of the sentence for the two statuses that ask for
    // an opinion.
    const auto badge = featureStatusBadge(c.status, "me@x.org");
    EXPECT_EQ(badge.label, QString(c.label));
    EXPECT_EQ(badge.sentence, QString(c.sentence));
    // QColor compares its stored 16-bit components, so a colour that merely rounds to the same
    // 8-bit value would not be equal. The label names the failing row.
    EXPECT_EQ(badge.color, c.color) << c.label;
  }
}

TEST(HelpTooltip, SpansFollowEachOtherInOrder) {
  struct Case {
    HelpItem item;
    const char* text;
  };
  // The title is followed by a colon and a space even when nothing comes after it. The detail goes
  // last, in brackets. The final row has markup in its title: unescaped, plain() would strip it
  // and leave "x: a & b".
  const Case cases[] = {
      {HelpItem{}.described("Only a description."), "Only a description."},
      {HelpItem::titledOnly("Close window"), "Close window: "},
      {HelpItem::titledOnly("Undo").described("Undoes the last step.").withDetail("Delete clip"),
       "Undo: Undoes the last step. (Delete clip)"},
      {HelpItem::titledOnly("Sync").withFeatureStatus(FeatureStatus::todo),
       "Sync: This feature is planned but not available yet."},
      {HelpItem::titledOnly("<b>x</b>").described("a & b"), "<b>x</b>: a & b"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain(helpTooltipRichText(c.item, "me@x.org")), QString(c.text));
  const QString rich = helpTooltipRichText(HelpItem::titledOnly("Undo").described("D"), "");
  EXPECT_TRUE(rich.contains("font-weight:700\">Undo: </span>")) << rich.toStdString();
  // A tooltip carries the status sentence but not the short label of the badge.
  EXPECT_FALSE(
      plain(helpTooltipRichText(HelpItem{}.withFeatureStatus(FeatureStatus::todo), "")).contains("Planned!"));
}

class HelpTooltipTest : public ::testing::Test {
 protected:
  // QToolTip is shared by the whole process, so a tooltip left open would still be visible to the
  // next test.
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
  // The item is published as soon as the pointer enters; the delay applies to the tooltip alone.
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{item, true}));
  // The two steps pin the delay from both sides: nothing at 999 ms, the text at 1000 ms.
  t.clock().advance(milliseconds(999));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  t.clock().advance(milliseconds(1));
  // Built with the environment's own contact, since the sentence for this status contains it.
  const QString expected = helpTooltipRichText(item, t.env->feedbackContact);
  EXPECT_EQ(help->shownTooltip(), expected);
  EXPECT_TRUE(expected.contains("Let me know what you think about this feature at "));
  EXPECT_FALSE(expected.contains("Feedback wanted!"));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), expected);
  unhover(&control);
  // Leaving does not clear the published item. It stays, with the flag turned to false, while the
  // tooltip goes at once.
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
  // Runs far past the point where the tooltip would have been due, which shows that leaving
  // cancelled it and did not just postpone it.
  t.clock().advance(milliseconds(2000));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
}

TEST_F(HelpTooltipTest, AbsentItemOrTooltipOffLeavesControlAndHoveredHelpAlone) {
  QWidget control;
  control.show();
  // attach() returns null both for an absent item and for one with its tooltip turned off, so
  // callers must check before using the result.
  EXPECT_EQ(HelpHover::attach(*t.env, &control, std::nullopt), nullptr);
  HelpItem off = HelpItem::titledOnly("Silent");
  off.tooltip = false;
  EXPECT_EQ(HelpHover::attach(*t.env, &control, off), nullptr);
  hover(&control);
  t.clock().advance(milliseconds(2000));
  // Nothing was attached, so hovering leaves the published value in its initial empty state.
  EXPECT_EQ(t.env->hoveredHelp.value(), std::nullopt);
}

TEST_F(HelpTooltipTest, SettingOffStillPublishesButShowsNoTooltip) {
  UiSettings settings;
  // This setting silences the tooltip without touching the publishing, so whatever follows
  // hoveredHelp keeps working.
  settings.displayTooltipIfHelpPanelHidden = false;
  t.env->settings.set(settings);
  QWidget control;
  control.show();
  auto* help = HelpHover::attach(*t.env, &control, HelpItem::titledOnly("Undo"));
  hover(&control);
  t.clock().advance(milliseconds(1500));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  // The optional has to hold a value before the next line dereferences it.
  ASSERT_TRUE(t.env->hoveredHelp.value());
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Undo"));
}

TEST_F(HelpTooltipTest, ShownHelpPanelSuppressesTooltipsUntilHidden) {
  HelpPanelView panel(*t.env);
  panel.resize(300, 300);
  panel.show();
  // Showing the panel registers it in the environment, and that is the state the hover consults.
  ASSERT_TRUE(t.env->helpPanelKey.isShown());
  QWidget control;
  control.show();
  auto* help = HelpHover::attach(*t.env, &control, HelpItem::titledOnly("Undo"));
  hover(&control);
  t.clock().advance(milliseconds(1500));
  EXPECT_TRUE(help->shownTooltip().isEmpty());
  // The pointer leaves and enters again so that a new delay starts with the panel hidden; a full
  // second is then enough for the tooltip.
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
  // This help item has no title. The button supplies its own text, which is why "Undo" is expected
  // as the title below.
  std::unique_ptr<IconTextButton> undo(
      textButton(*t.env, "Undo", HelpItem{}.described("Undoes the last step.")));
  // Without a help item the button still publishes one, consisting of its text as the title.
  std::unique_ptr<IconTextButton> redo(textButton(*t.env, "Redo"));
  undo->show();
  redo->show();
  hover(undo.get());
  // The clock has not been advanced, so the panel fills at once and does not wait for the
  // tooltip's delay.
  ASSERT_TRUE(panel.hasContent());
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Undo"));
  EXPECT_DOUBLE_EQ(panel.contentOpacity(), 1.0);
  // Moving to the neighbour: the first one leaves, the second one arrives; the last event wins.
  unhover(undo.get());
  hover(redo.get());
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{HelpItem::titledOnly("Redo"), true}));
  unhover(redo.get());
  EXPECT_EQ(t.env->hoveredHelp.value(), (HoveredHelp{HelpItem::titledOnly("Redo"), false}));
  // The panel keeps the last help readable but dims it to 0.2, in line with the item that stays
  // published with its flag at false.
  EXPECT_DOUBLE_EQ(panel.contentOpacity(), 0.2);
}

}  // namespace
}  // namespace vornakit::ui_kit

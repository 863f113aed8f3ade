// Property rows and sections: feature gates, placement, editor kinds and nesting.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "ui_kit/property_rows.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::ui_kit {
namespace {

using testing::click;
using testing::TestEnv;

// The tests build property rows and sections in a fresh TestEnv and check the result through the
// views' accessors. A row comes from a plain spec, made here with a line edit as its editor, or
// from a builder function that receives the UiSettings and returns a PropertyRow. Settings are put
// into the environment before the row or view is made, because the tests look at what was built
// from them. Checks on geometry show the view first and run the event loop, so that the layout has
// been applied.
PlainRowSpec labelled(const QString& label, RowPlacement placement = RowPlacement::sameOrNextLine) {
  return PlainRowSpec{label, [] { return new QLineEdit(); }, placement, std::nullopt};
}

TEST(PropertyRows, FeatureGateAndBadge) {
  TestEnv t;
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
  // QRect::right() is left + width - 1, hence the extra -1 to get the free pixels between the two.
  // A label at 0 with width 30 has right() 29, so a badge at 34 gives 34 - 29 - 1 = 4 and just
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
  // The editor moves below the label at a width of exactly 200 and is back beside it at 201, so
  // the limit itself belongs to the narrow layout. Going back up also shows that the choice is
  // made anew on each of these resizes.
  row.resize(200, 60);
  QApplication::processEvents();
  EXPECT_TRUE(row.usesNextLine());
  EXPECT_GT(row.editorView()->geometry().top(), row.labelView()->geometry().top());
  row.resize(201, 60);
  QApplication::processEvents();
  EXPECT_FALSE(row.usesNextLine());
}

// The count decides which slots are filled, and it must be at least 2, because first and second
// are set unconditionally. Three adds leading, four and five add the trailing options, and custom
// options start at the sixth: a count of 6 gives one, "Custom 5". The callback writes through the
// pointer, so the int has to outlive the returned options.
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
  return set.erase();
}

TEST(PropertyRows, NormalEditorKindByOptionCountAndTidiness) {
  struct Case {
    int options;
    bool tidy;
    bool dropDown;
    RowPlacement placement;
  };
  // Four options are the point where tidyAppearance matters: they go on their own line without it
  // and into a drop-down with it. Six use a drop-down even when untidy, and three stay out of it
  // even when tidy.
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
    // The factory hands out a widget without a parent, so the test has to own it. Declared after
    // the environment, it is also destroyed before it.
    std::unique_ptr<QWidget> editor(row.editor());
    EXPECT_EQ(dynamic_cast<DropDownSelectionField*>(editor.get()) != nullptr, c.dropDown) << c.options;
    // No label was passed, so the row takes that of the second option, although the current value
    // is 1, "One".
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
  PropertyRowView view(*t.env, BuiltRowSpec{[row](const UiSettings&) { return row; }});
  view.resize(300, 40);
  view.show();
  QApplication::processEvents();
  auto* box = dynamic_cast<QCheckBox*>(view.editorView());
  ASSERT_NE(box, nullptr);
  // The current value is that of the first option, which is the unchecked state. Each tap on the
  // label then reports the other option's value: 2 when the box gets checked, 1 when it is
  // cleared.
  EXPECT_FALSE(box->isChecked());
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
  // The last argument is the nesting level. Level 0 has no arrow, and a nested row gets its own
  // view with its own arrow.
  PropertyRowView top(*t.env, labelled("Level 0"), 0);
  EXPECT_EQ(top.hookArrow(), nullptr);
  PropertyRowView one(*t.env, BuiltRowSpec{deep}, 1);
  ASSERT_NE(one.hookArrow(), nullptr);
  ASSERT_EQ(one.nestedRows().size(), 1u);
  PropertyRowView* two = one.nestedRows()[0];
  ASSERT_NE(two->hookArrow(), nullptr);
  EXPECT_EQ(static_cast<QLabel*>(two->hookArrow())->text(), QString(QChar(0x21AA)));
  EXPECT_EQ(two->hookArrow()->font().families().value(0), QString("Noto Sans Math"));
  // The family name tells only what was asked for. This checks that the font really in use has the
  // glyph, so that no substitute box is drawn.
  EXPECT_TRUE(QFontMetrics(two->hookArrow()->font()).inFont(QChar(0x21AA)));
  EXPECT_EQ(two->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(PropertyRows, CollapsibleHeaderSignsAndExpansionState) {
  TestEnv t;
  // The expansion state lives outside the view and is passed by pointer, so it is declared first
  // to outlive the view. A tap on the heading writes the new state back into it.
  platform::ObservableValue<bool> expanded{false};
  PropertySection section{QString("Advanced"), std::nullopt, {labelled("A")}, &expanded};
  PropertySectionView view(*t.env, section);
  EXPECT_EQ(view.headingText(), QString("Advanced ") + QChar(0x2295));
  click(view.heading());
  EXPECT_TRUE(view.isExpanded());
  EXPECT_TRUE(expanded.value());
  EXPECT_EQ(view.headingText(), QString("Advanced ") + QChar(0x2296));
  // Without an expansion state the heading carries no plus or minus sign.
  PropertySection plainSection{QString("General"), std::nullopt, {labelled("A")}, nullptr};
  PropertySectionView plain(*t.env, plainSection);
  EXPECT_EQ(plain.headingText(), QString("General"));
}

}  // namespace
}  // namespace vornakit::ui_kit

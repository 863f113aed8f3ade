// Keyboard navigation, filtering and scrolling of the selection list, without widgets.
#include <gtest/gtest.h>

#include "ui_kit/selection_list_logic.h"

namespace vornakit::ui_kit {
namespace {

std::vector<std::optional<QString>> keysUpTo(int n) {
  std::vector<std::optional<QString>> keys;
  for (int i = 0; i < n; ++i) keys.emplace_back(QString("k%1").arg(i));
  return keys;
}

TEST(SelectionListLogic, ArrowKeysWrapAndStartFromTheEnds) {
  struct Case {
    std::optional<QString> highlighted;
    SelectionListLogic::Step step;
    QString expected;
  };
  const Case cases[] = {
      {std::nullopt, SelectionListLogic::Step::up, "k9"},
      {std::nullopt, SelectionListLogic::Step::down, "k0"},
      {"k9", SelectionListLogic::Step::down, "k0"},
      {"k0", SelectionListLogic::Step::up, "k9"},
      {"k4", SelectionListLogic::Step::down, "k5"},
      {"k4", SelectionListLogic::Step::up, "k3"},
      {"gone", SelectionListLogic::Step::up, "k9"},
  };
  for (const auto& c : cases) {
    SelectionListLogic logic(keysUpTo(10), nullptr);
    logic.setEntryExtent(40);
    logic.setViewportHeight(200);
    logic.open(c.highlighted);
    logic.move(c.step);
    EXPECT_EQ(logic.highlightedKey(), c.expected);
  }
}

TEST(SelectionListLogic, FilteringHighlightsTheFirstMatch) {
  const auto matches = [](int index, const QString& filter) {
    return QString::number(index).contains(filter);
  };
  SelectionListLogic logic(keysUpTo(12), matches);
  logic.open(QString("k5"));
  EXPECT_EQ(logic.filtered().size(), 12u);
  EXPECT_EQ(logic.highlightedPosition(), 5);
  logic.setSearchText("1");  // 1, 10, 11
  EXPECT_EQ(logic.filtered(), (std::vector<int>{1, 10, 11}));
  EXPECT_EQ(logic.highlightedKey(), QString("k1"));
  logic.setSearchText("x");
  EXPECT_TRUE(logic.filtered().empty());
  EXPECT_EQ(logic.highlightedKey(), std::nullopt);
  EXPECT_EQ(logic.move(SelectionListLogic::Step::down), std::nullopt);
}

TEST(SelectionListLogic, EnsureVisibleJumpsOrGoesToTopWhenAllFit) {
  SelectionListLogic logic(keysUpTo(10), nullptr);
  logic.setEntryExtent(40);
  logic.setViewportHeight(200);  // five entries
  EXPECT_EQ(logic.visibleEntryCount(), 5);
  logic.ensureEntryVisible(7, 0.5);
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 200);  // clamped to the end: 400 - 200
  EXPECT_TRUE(logic.isEntryVisible(7));
  logic.ensureEntryVisible(6);  // visible: nothing moves
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 200);
  logic.move(SelectionListLogic::Step::down);  // none highlighted: the first, at the top
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 0);
  logic.open(QString("k9"));
  logic.move(SelectionListLogic::Step::down);  // wraps to the first, visible at the top
  EXPECT_EQ(logic.highlightedKey(), QString("k0"));
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 0);

  // All five fit in a viewport of five: any entry made visible leaves the list at the top.
  SelectionListLogic few(keysUpTo(5), nullptr);
  few.setEntryExtent(40);
  few.setViewportHeight(200);
  few.ensureEntryVisible(3);
  EXPECT_DOUBLE_EQ(few.scrollOffset(), 0);
}

}  // namespace
}  // namespace vornakit::ui_kit

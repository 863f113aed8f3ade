// Linked scrolling: the controllers of a group move together by the same pixels, never feed back, take
// the group's offset when a view attaches, and animate along the ease curve over 300 ms.
#include <gtest/gtest.h>

#include <optional>

#include <QScrollBar>

#include "matrix/grid_scroll_state.h"

namespace vornakit::matrix {
namespace {

using namespace std::chrono_literals;

struct Bars {
  Bars() {
    for (auto& bar : bars) {
      bar = std::make_unique<QScrollBar>(Qt::Horizontal);
      bar->setRange(0, 5000);
      bar->setPageStep(400);
    }
  }
  std::unique_ptr<QScrollBar> bars[3];
};

TEST(LinkedScroll, ScrollingOneMovesTheOthersBySamePixelsWithoutLooping) {
  auto env = ui_kit::UiEnvironment::forTests();
  GridScrollState state(env->clock());
  Bars b;
  state.headerRow().attach(b.bars[0].get());
  state.gridHorizontal().attach(b.bars[1].get());
  state.trackRow().attach(b.bars[2].get());
  int notifications = 0;
  auto counter = state.trackRow().listen([&] { ++notifications; });

  b.bars[1]->setValue(437);  // the user scrolls the grid
  EXPECT_EQ(b.bars[0]->value(), 437);
  EXPECT_EQ(b.bars[2]->value(), 437);
  EXPECT_DOUBLE_EQ(state.horizontal.offset, 437);
  EXPECT_EQ(notifications, 1);  // one jump, no echo back through the group
  EXPECT_FALSE(state.horizontal.syncing);

  b.bars[2]->setValue(12);  // and the other way round
  EXPECT_EQ(b.bars[0]->value(), 12);
  EXPECT_EQ(b.bars[1]->value(), 12);

  // The vertical group is a group of its own.
  QScrollBar vertical(Qt::Vertical);
  vertical.setRange(0, 100);
  state.gridVertical().attach(&vertical);
  vertical.setValue(50);
  EXPECT_EQ(b.bars[1]->value(), 12);
  EXPECT_DOUBLE_EQ(state.vertical.offset, 50);
}

TEST(LinkedScroll, AnAttachedViewStartsAtTheGroupsOffsetAndAGoneViewDetaches) {
  auto env = ui_kit::UiEnvironment::forTests();
  GridScrollState state(env->clock());
  Bars b;
  state.gridHorizontal().attach(b.bars[1].get());
  b.bars[1]->setValue(300);
  // A row built later (after a rebuild) starts where the others are.
  state.headerRow().attach(b.bars[0].get());
  EXPECT_EQ(b.bars[0]->value(), 300);
  // A range that grows only after the first layout still gets the offset.
  auto late = std::make_unique<QScrollBar>(Qt::Horizontal);
  late->setRange(0, 0);
  state.trackRow().attach(late.get());
  EXPECT_EQ(late->value(), 0);
  late->setRange(0, 1000);
  EXPECT_EQ(late->value(), 300);

  late.reset();
  EXPECT_FALSE(state.trackRow().hasPosition());
  b.bars[0]->setValue(20);  // the group goes on without it
  EXPECT_EQ(b.bars[1]->value(), 20);
}

TEST(LinkedScroll, AnimationFollowsTheEaseCurveFor300Ms) {
  EXPECT_DOUBLE_EQ(easeTiming(0), 0);
  EXPECT_DOUBLE_EQ(easeTiming(1), 1);
  EXPECT_NEAR(easeTiming(0.5), 0.8024, 1e-3);  // CSS "ease" at half time
  EXPECT_NEAR(easeTiming(0.25), 0.4085, 1e-3);
  EXPECT_NEAR(cubicBezierTiming(0, 0, 1, 1, 0.3), 0.3, 1e-3);  // the linear curve

  auto env = ui_kit::UiEnvironment::forTests();
  auto& clock = static_cast<ui_kit::ManualClock&>(env->clock());
  GridScrollState state(env->clock());
  Bars b;
  state.headerRow().attach(b.bars[0].get());
  state.gridHorizontal().attach(b.bars[1].get());
  state.gridHorizontal().animateTo(1000);
  EXPECT_TRUE(state.gridHorizontal().isAnimating());
  clock.advance(150ms);
  // The last frame ran between 130 and 150 ms: on the curve, well past the linear 500.
  EXPECT_GE(b.bars[1]->value(), std::lround(1000 * easeTiming(130.0 / 300)));
  EXPECT_LE(b.bars[1]->value(), std::lround(1000 * easeTiming(0.5)));
  EXPECT_EQ(b.bars[0]->value(), b.bars[1]->value());  // the linked row moves along at every step
  clock.advance(200ms);
  EXPECT_EQ(b.bars[1]->value(), 1000);
  EXPECT_EQ(b.bars[0]->value(), 1000);
  EXPECT_FALSE(state.gridHorizontal().isAnimating());

  // A jump stops a running animation at once.
  state.gridHorizontal().animateTo(0);
  clock.advance(50ms);
  state.gridHorizontal().jumpTo(700);
  clock.advance(400ms);
  EXPECT_EQ(b.bars[1]->value(), 700);
  EXPECT_EQ(b.bars[0]->value(), 700);
}

TEST(LinkedScroll, KeepVisibleOffsetTable) {
  struct Case {
    std::int64_t index;
    double offset, viewport, pitch;
    std::optional<double> expected;
  };
  const Case cases[] = {
      // Pitch 101, viewport 450 at offset 0: cells 0 to 4 count as visible, 4 only in part.
      {0, 0, 450, 101, std::nullopt},
      {4, 0, 450, 101, std::nullopt},
      {5, 0, 450, 101, 101},
      {7, 0, 450, 101, 303},    // 7 becomes the last in view
      {2, 303, 450, 101, 202},  // 2 lies before the first: it becomes the first
      {3, 303, 450, 101, std::nullopt},
      {7, 303, 450, 101, std::nullopt},
      {0, 150.5, 450, 101, 0},
      {40, 0, 0, 101, 4040},         // nothing of the view shows yet
      {3, 0, 450, 0, std::nullopt},  // no pitch yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keepVisibleOffset(c.index, c.offset, c.viewport, c.pitch), c.expected)
        << c.index << " at " << c.offset;
  }
}

TEST(LinkedScroll, KeepCellVisibleAnimatesOnlyWhenNeeded) {
  auto env = ui_kit::UiEnvironment::forTests();
  auto& clock = static_cast<ui_kit::ManualClock&>(env->clock());
  GridScrollState state(env->clock());
  // Without an attached position nothing moves.
  keepCellVisible(7, state.headerRow(), 101);
  EXPECT_FALSE(state.headerRow().isAnimating());
  EXPECT_DOUBLE_EQ(state.headerRow().offset(), 0);

  Bars b;
  b.bars[0]->setPageStep(450);
  state.headerRow().attach(b.bars[0].get());
  state.gridHorizontal().attach(b.bars[1].get());
  keepCellVisible(std::nullopt, state.headerRow(), 101);
  keepCellVisible(4, state.headerRow(), 101);
  EXPECT_FALSE(state.headerRow().isAnimating());

  keepCellVisible(7, state.headerRow(), 101);
  EXPECT_TRUE(state.headerRow().isAnimating());
  clock.advance(100ms);
  // A new target stops the running animation and starts from where it got to.
  const int reached = b.bars[0]->value();
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 303);
  const auto target = keepVisibleOffset(9, reached, 450, 101);
  ASSERT_TRUE(target);
  keepCellVisible(9, state.headerRow(), 101);
  clock.advance(320ms);
  EXPECT_EQ(b.bars[0]->value(), *target);
  EXPECT_EQ(b.bars[1]->value(), *target);  // the grid follows the header row
  EXPECT_FALSE(state.headerRow().isAnimating());
}

}  // namespace
}  // namespace vornakit::matrix

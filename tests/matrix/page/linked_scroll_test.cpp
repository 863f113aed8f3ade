// Linked scrolling: the controllers of a group move together by the same pixels, never feed back, take
// the group's offset when a view attaches, and animate along the ease curve over 300 ms.
#include <gtest/gtest.h>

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
  EXPECT_DOUBLE_EQ(cubicBezierTiming(0, 0, 1, 1, 0.3), 0.3);  // the linear curve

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

}  // namespace
}  // namespace vornakit::matrix

// Drags, wheel notches, clamping and quantizing of drag values.
#include <gtest/gtest.h>

#include "ui_kit/drag_value_math.h"

namespace vornakit::ui_kit {
namespace {

TEST(DragValueMath, DragsWheelNotchesAndFineAdjust) {
  // A touch drag of 10 pixels upwards, step 0.01, stepScale 1: 10 × 0.3 × 0.01.
  EXPECT_NEAR(draggedValue(0.5, -10, 1 * kPlainDragFactor * 0.01, false), 0.53, 1e-12);
  EXPECT_NEAR(draggedValue(0.5, -10, 1 * kPlainDragFactor * 0.01, true), 0.503, 1e-12);
  EXPECT_EQ(wheelNotch(120), 1);
  EXPECT_EQ(wheelNotch(-0.5), -1);
  EXPECT_EQ(wheelNotch(0), 0);
  EXPECT_NEAR(draggedValue(1.0, wheelNotch(3), 0.01, false), 0.99, 1e-12);
}

TEST(DragValueMath, ClampAndQuantizeOfNumberFields) {
  EXPECT_EQ(clampToRange(5, 0.0, 4.0), 4);
  EXPECT_EQ(clampToRange(-5, 0.0, std::nullopt), 0);
  EXPECT_EQ(clampToRange(1e300, std::nullopt, std::nullopt), 1e300);
  EXPECT_EQ(quantizeForStep(2.7, false, 1), 2);
  EXPECT_EQ(quantizeForStep(-0.5, false, 1), -1);
  EXPECT_EQ(quantizeForStep(2.7, true, 1), 2.7);
  EXPECT_EQ(quantizeForStep(2.7, false, 0.01), 2.7);
  // Rounding errors of summed steps do not cross a whole number; real fractions still floor.
  double summed = 1;
  for (int i = 0; i < 10; ++i) summed = draggedValue(summed, -1, kPlainDragFactor, false);
  EXPECT_NE(summed, 4);
  EXPECT_EQ(quantizeForStep(summed, false, 1), 4);
  EXPECT_EQ(quantizeForStep(-2.0000000000000004, false, 1), -2);
  EXPECT_EQ(quantizeForStep(3.999999, false, 1), 3);
  EXPECT_EQ(quantizeForStep(1e15 - 0.5, false, 1), 1e15 - 1);
}

}  // namespace
}  // namespace vornakit::ui_kit

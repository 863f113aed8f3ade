// The palette colour picker: which swatch shows selected, what a tap reports, the swatch size and
// gaps, and the display colours made from the host's palette.
#include <gtest/gtest.h>

#include <QTest>

#include "matrix/color_picker.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

// Three colours that cannot be confused, so a wrong index shows up as a wrong colour.
const std::vector<QColor> kPalette = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

// Holds the function that picks the swatch and the swatches as drawn against the same expected
// value.
TEST(ColorPicker, SelectedSwatchByAutoIndexAndNoneFlag) {
  struct Case {
    bool offerAuto;
    std::optional<int> index;
    bool none;
    std::optional<int> selected;  // -1: the Auto swatch
  };
  const std::vector<Case> cases = {
      {true, std::nullopt, false, -1},
      {true, 2, false, 2},
      {false, std::nullopt, false, std::nullopt},
      {true, 1, true, std::nullopt},
      {true, std::nullopt, true, std::nullopt},
      {true, 3, false, std::nullopt},  // an index outside the palette selects nothing
      {false, -1, false, std::nullopt},
  };
  auto env = ui_kit::UiEnvironment::forTests();
  for (const auto& c : cases) {
    const ColorPickerConfig config{kPalette, c.index, {}, c.offerAuto, c.none};
    // -9 marks a missing index in the failure message, as -1 occurs among the cases as a real
    // index.
    EXPECT_EQ(selectedSwatch(config), c.selected) << c.offerAuto << c.index.value_or(-9) << c.none;
    ColorPicker picker(*env, config);
    std::vector<int> drawnSelected;
    for (std::size_t i = 0; i < picker.swatches().size(); ++i) {
      if (picker.swatches()[i]->isSelected())
        drawnSelected.push_back(static_cast<int>(i) - (c.offerAuto ? 1 : 0));
    }
    // Comparing the whole list also catches two swatches being selected at once.
    EXPECT_EQ(drawnSelected, c.selected ? std::vector<int>{*c.selected} : std::vector<int>{});
    EXPECT_EQ(picker.swatches().size(), kPalette.size() + (c.offerAuto ? 1 : 0));
  }
}

TEST(ColorPicker, TapsReportIndexAndColourOrNothingForAuto) {
  auto env = ui_kit::UiEnvironment::forTests();
  std::vector<std::pair<std::optional<int>, std::optional<QColor>>> reported;
  // Auto is offered, so swatch 2 is palette index 1, the green one.
  ColorPicker picker(*env, {kPalette, 0, [&](auto i, auto c) { reported.emplace_back(i, c); }, true, false});
  picker.resize(400, 100);
  picker.show();
  ASSERT_TRUE(picker.swatches().front()->isAuto());
  QTest::mouseClick(picker.swatches()[0], Qt::LeftButton);
  QTest::mouseClick(picker.swatches()[2], Qt::LeftButton);
  // A right click must not report anything, which is why two reports are expected after three
  // clicks.
  QTest::mouseClick(picker.swatches()[2], Qt::RightButton);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], std::pair(std::optional<int>(), std::optional<QColor>()));
  EXPECT_EQ(reported[1], std::pair(std::optional<int>(1), std::optional<QColor>(QColor(0, 255, 0))));
  // 1.75 × the body text size, 4 × the size factor apart.
  const double factor = env->sizeFactor();
  // With a size factor of 1 this is 24.5, which lround takes up to 25.
  const int side = static_cast<int>(std::lround(1.75 * 14 * factor));
  EXPECT_EQ(picker.swatches()[1]->width(), side);
  // QRect::right() is the last column inside the rectangle, so one more has to be taken off to get
  // the gap.
  EXPECT_EQ(picker.swatches()[2]->x() - picker.swatches()[1]->geometry().right() - 1,
            static_cast<int>(std::lround(4 * factor)));
}

TEST(ColorPicker, WrapsIntoRunsWhenNarrow) {
  auto env = ui_kit::UiEnvironment::forTests();
  std::vector<QColor> many(12, QColor(10, 20, 30));
  ColorPicker picker(*env, {many, std::nullopt, {}, true, false});
  // With a size factor of 1, thirteen swatches of 25 pixels and twelve gaps of 4 need 373 pixels
  // and share one run. At a width of 80 two fit side by side, since a third would need 83, so many
  // runs follow.
  const int wide = picker.heightForWidth(1000);
  EXPECT_GT(picker.heightForWidth(80), 2 * wide - 8);
}

TEST(UiPalette, OneOpaqueColourPerEntryWithComponentsMasked) {
  model::ColorPalette palette;
  // The low eight bits count: 263 becomes 7, and both -1 and 511 become 255. Clamping would give
  // 255, 0 and 255 instead.
  palette.entries = {{{255, 128, 0}}, {{256 + 7, -1, 511}}, {{9}}};
  const auto colors = uiPaletteFromColorPalette(palette);
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors[0], QColor(255, 128, 0));
  EXPECT_EQ(colors[1], QColor(7, 255, 255));
  EXPECT_EQ(colors[2], QColor(9, 0, 0));  // a short entry keeps its place in the palette
  for (const auto& c : colors) EXPECT_EQ(c.alpha(), 255);
}

}  // namespace
}  // namespace vornakit::matrix

// Texts of number and value fields.
#include <gtest/gtest.h>

#include "ui_kit/drag_value_math.h"
#include "ui_kit/value_fields.h"

namespace vornakit::ui_kit {
namespace {

// Checks number formatting and parsing, and the tempo edits that set one bound of a range. Parsing
// allows surrounding blanks, a sign and an exponent, yet gives nullopt unless the whole text is a
// number.
TEST(NumberTexts, FormatFixed2AndParseNumber) {
  EXPECT_EQ(formatFixed2(3), "3.00");
  EXPECT_EQ(formatFixed2(2.5), "2.50");
  EXPECT_EQ(parseNumber("3.6"), 3.6);
  EXPECT_EQ(parseNumber(" -2 "), -2);
  EXPECT_EQ(parseNumber("+1e2"), 100);
  EXPECT_EQ(parseNumber("abc"), std::nullopt);
  EXPECT_EQ(parseNumber("3.5x"), std::nullopt);
  EXPECT_EQ(parseNumber(""), std::nullopt);
  EXPECT_EQ(parseNumber("nan"), std::nullopt);
  EXPECT_EQ(parseNumber("1,5"), std::nullopt);
}

TEST(ValueFieldFormulas, TempoRangeKeepsItsOrder) {
  const model::TempoRange range{100, 140};
  // The edited bound wins: 150 lies above the old max of 140, so max is pulled up to 150.
  const auto a = tempoRangeWithMin(range, 150);
  EXPECT_EQ(a.min, 150);
  EXPECT_EQ(a.max, 150);
  const auto b = tempoRangeWithMax(range, 80);
  EXPECT_EQ(b.min, 80);
  EXPECT_EQ(b.max, 80);
  const auto c = tempoRangeWithMin(range, 120);
  EXPECT_EQ(c.max, 140);
}

}  // namespace
}  // namespace vornakit::ui_kit

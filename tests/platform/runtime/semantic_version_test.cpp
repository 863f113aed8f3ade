/*
 * Checks parsing, printing, refusal and ordering of semantic versions with tables of texts. A
 * valid text has to come back unchanged from parse() and toString(), and an invalid one throws.
 * The ordering test compares each pair of one ascending list, so a new entry there has to be put
 * at its exact rank.
 */
#include "platform/semantic_version.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vornakit::platform {
namespace {

TEST(SemanticVersionTest, ParsesValidTexts) {
  struct Case {
    std::string text;
    SemanticVersion expected;
  };
  // Dots separate identifiers and hyphens do not: "x-y-z.--" gives two. Identifiers stay text, so
  // the build part "001" keeps its zeros. The last case is the largest 64-bit number.
  const std::vector<Case> cases = {
      {"0.0.0", {0, 0, 0}},
      {"16.4.2", {16, 4, 2}},
      {"1.0.0-alpha", {1, 0, 0, {"alpha"}}},
      {"1.0.0-alpha.1", {1, 0, 0, {"alpha", "1"}}},
      {"1.0.0-0.3.7", {1, 0, 0, {"0", "3", "7"}}},
      {"1.0.0-x-y-z.--", {1, 0, 0, {"x-y-z", "--"}}},
      {"1.0.0+20130313144700", {1, 0, 0, {}, {"20130313144700"}}},
      {"1.0.0-beta+exp.sha.5114f85", {1, 0, 0, {"beta"}, {"exp", "sha", "5114f85"}}},
      {"1.0.0+001", {1, 0, 0, {}, {"001"}}},
      {"18446744073709551615.0.0", {18446744073709551615ull, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto parsed = SemanticVersion::parse(c.text);
    EXPECT_EQ(parsed, c.expected) << c.text;
    EXPECT_EQ(parsed.toString(), c.text);
  }
}

TEST(SemanticVersionTest, RefusesInvalidTexts) {
  // Leading zeros are refused in the three numbers and in a numeric pre-release identifier such as
  // "01". 18446744073709551616 is one more than 64 bits can hold.
  for (const char* text : {"",
                           "1",
                           "1.2",
                           "1.2.3.4",
                           "01.2.3",
                           "1.02.3",
                           "1.2.03",
                           "v1.2.3",
                           " 1.2.3",
                           "1.2.3 ",
                           "1.2.3-",
                           "1.2.3+",
                           "1.2.3-01",
                           "1.2.3-a..b",
                           "1.2.3-a_b",
                           "1.2.3+a+b",
                           "-1.2.3",
                           "1.2.x",
                           "18446744073709551616.0.0",
                           "1..3"}) {
    EXPECT_THROW(SemanticVersion::parse(text), InvalidSemanticVersion) << '"' << text << '"';
  }
  try {
    SemanticVersion::parse("abc");
    // Reached only if parse() did not throw; the try block is there to get at the message.
    FAIL();
  } catch (const InvalidSemanticVersion& e) {
    EXPECT_STREQ(e.what(), "Invalid semantic version: \"abc\"");
  }
}

TEST(SemanticVersionTest, OrdersByPrecedence) {
  // Each ranks strictly below the next.
  const std::vector<std::string> ascending = {
      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11",
      "1.0.0-rc.1",  "1.0.0",         "1.0.0+1",          "1.0.0+2",    "1.0.0+10",     "1.0.0+a",
      "1.0.1",       "1.2.0",         "1.10.0",           "2.0.0",      "15.9.9",       "16.0.0-pre",
      "16.0.0",      "16.4.2",        "17.0.0",
  };
  // Covers both directions and each version against itself. Numeric identifiers rank by value, so
  // beta.2 is below beta.11. Build metadata counts here too, although the standard's precedence
  // ignores it: 1.0.0 is below 1.0.0+1, and +2 below +10.
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      const auto a = SemanticVersion::parse(ascending[i]);
      const auto b = SemanticVersion::parse(ascending[j]);
      EXPECT_EQ(a < b, i < j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(a == b, i == j) << ascending[i] << " vs " << ascending[j];
    }
  }
  // Twenty nines do not fit into 64 bits, so such pre-release numbers have to be accepted and
  // compared without converting them to an integer of that size.
  EXPECT_TRUE(SemanticVersion::parse("1.0.0-99999999999999999999") > SemanticVersion::parse("1.0.0-9"));
}

}  // namespace
}  // namespace vornakit::platform

/*
 * Checks how names become dashed keys and how a scope and a slash-separated path become a link of
 * the form base, scope, "goto#" and key. An empty scope or path gives no link.
 */
#include "ui_kit/documentation_link.h"

#include <gtest/gtest.h>

namespace vornakit::ui_kit {
namespace {

// A run of capitals stays one word up to the capital that starts the next, so XMLHttpRequest
// splits after XML. Digits form words of their own, and separators at the ends vanish.
TEST(KebabCase, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"trackPane", "track-pane"},     {"HTMLView2", "html-view-2"},   {"abc123def", "abc-123-def"},
      {"inspector_area", "inspector-area"}, {"", ""},                  {"Matrix", "matrix"},
      {"slot grid", "slot-grid"},      {"a.b/c\\d-e", "a-b-c-d-e"},     {"fooBAR", "foo-bar"},
      {"XMLHttpRequest", "xml-http-request"}, {"__x__", "x"},          {"v2Beta", "v-2-beta"},
  };
  for (const auto& [name, kebab] : cases) EXPECT_EQ(kebabCase(name), kebab) << name;
}

TEST(DocumentationLink, ScopeGotoAndDashedKey) {
  EXPECT_EQ(documentationLink("rondelay", "inspector/clip/quantize", "https://docs/"),
            "https://docs/rondelay/goto#inspector-clip-quantize");
  EXPECT_EQ(documentationLink("rondelay", "settings/cell-height", "https://docs/"),
            "https://docs/rondelay/goto#settings-cell-height");
  // Without a base argument the link starts with the default one; rfind from position 0 is a
  // prefix test.
  EXPECT_EQ(documentationLink("vornakit", "title-bar/refresh")->rfind(documentationBaseUrl(), 0), 0u);
  EXPECT_FALSE(documentationLink("", "x"));
  EXPECT_FALSE(documentationLink("rondelay", ""));
}

TEST(DocumentationLink, BaseEndsInSlash) { EXPECT_EQ(documentationBaseUrl().back(), '/'); }

}  // namespace
}  // namespace vornakit::ui_kit

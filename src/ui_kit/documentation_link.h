#pragma once
// Where the documentation of a help topic lives, and the kebab-case form of names used in help keys.
#include <optional>
#include <string>
#include <string_view>

namespace vornakit::ui_kit {

// The documentation base address (ends in "/") and the product website address: build settings.
std::string documentationBaseUrl();
std::string productWebsiteUrl();

// base + scope + "/goto#" + key with every "/" replaced by "-"; none without a scope and a key.
std::optional<std::string> documentationLink(std::string_view scope, std::string_view key,
                                             std::string_view base = {});

// "trackPane" -> "track-pane", "HTMLView2" -> "html-view-2", "inspector_area" -> "inspector-area".
std::string kebabCase(std::string_view name);

}  // namespace vornakit::ui_kit

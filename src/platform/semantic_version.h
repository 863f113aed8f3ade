#pragma once
// Semantic versions (major.minor.patch, optional pre-release and build identifiers) as the host
// reports them, e.g. for the host API version check:
//
//   auto version = SemanticVersion::parse(reply.apiversion());   // throws InvalidSemanticVersion
//   bool accepted = version >= SemanticVersion(16, 0, 0) && version.major == 16;
//
// Ordering is semantic-version precedence, with one addition: when everything else is equal, a
// version with build identifiers ranks above one without, and build identifiers compare like
// pre-release identifiers. So the ordering is total and agrees with ==.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornakit::platform {

class InvalidSemanticVersion : public std::invalid_argument {
 public:
  explicit InvalidSemanticVersion(std::string_view text);
};

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> preRelease;  // dot-separated identifiers after '-'
  std::vector<std::string> build;       // dot-separated identifiers after '+'

  SemanticVersion() = default;
  SemanticVersion(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
                  std::vector<std::string> preRelease = {}, std::vector<std::string> build = {});

  // Strict semantic-version text (no leading 'v', no leading zeros in numbers); throws
  // InvalidSemanticVersion otherwise.
  static SemanticVersion parse(std::string_view text);

  bool isPreRelease() const { return !preRelease.empty(); }
  // The canonical text, e.g. "16.0.0-beta.1+build.5".
  std::string toString() const;

  friend std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) = default;
};

}  // namespace vornakit::platform

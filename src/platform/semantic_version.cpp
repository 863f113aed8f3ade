#include "platform/semantic_version.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace vornakit::platform {

namespace {

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifier(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

std::uint64_t parseNumber(std::string_view part, std::string_view text) {
  if (!isDigits(part) || (part.size() > 1 && part[0] == '0')) throw InvalidSemanticVersion(text);
  std::uint64_t value = 0;
  for (char c : part) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) throw InvalidSemanticVersion(text);
    value = value * 10 + digit;
  }
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string> parseIdentifiers(std::string_view part, bool numbersWithoutLeadingZero,
                                          std::string_view text) {
  std::vector<std::string> identifiers;
  for (auto identifier : split(part, '.')) {
    if (!isIdentifier(identifier)) throw InvalidSemanticVersion(text);
    if (numbersWithoutLeadingZero && isDigits(identifier) && identifier.size() > 1 && identifier[0] == '0') {
      throw InvalidSemanticVersion(text);
    }
    identifiers.emplace_back(identifier);
  }
  return identifiers;
}

// Numbers compare numerically (of any length) and rank below words; words compare by text.
std::strong_ordering compareIdentifier(std::string_view a, std::string_view b) {
  const bool aNumber = isDigits(a);
  const bool bNumber = isDigits(b);
  if (aNumber && bNumber) {
    auto strip = [](std::string_view s) {
      const auto first = s.find_first_not_of('0');
      return first == std::string_view::npos ? std::string_view() : s.substr(first);
    };
    const auto aDigits = strip(a);
    const auto bDigits = strip(b);
    if (aDigits.size() != bDigits.size()) return aDigits.size() <=> bDigits.size();
    if (auto order = aDigits.compare(bDigits) <=> 0; order != 0) return order;
    return a.compare(b) <=> 0;  // "01" and "1" in build identifiers: keep the order total
  }
  if (aNumber != bNumber) return aNumber ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

// A list that the other one starts with ranks below it.
std::strong_ordering compareIdentifiers(const std::vector<std::string>& a,
                                        const std::vector<std::string>& b) {
  const auto common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (auto order = compareIdentifier(a[i], b[i]); order != 0) return order;
  }
  return a.size() <=> b.size();
}

std::string join(const std::vector<std::string>& identifiers) {
  std::string text;
  for (const auto& identifier : identifiers) {
    if (!text.empty()) text += '.';
    text += identifier;
  }
  return text;
}

}  // namespace

InvalidSemanticVersion::InvalidSemanticVersion(std::string_view text)
    : std::invalid_argument("Invalid semantic version: \"" + std::string(text) + "\"") {}

SemanticVersion::SemanticVersion(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
                                 std::vector<std::string> preRelease, std::vector<std::string> build)
    : major(major), minor(minor), patch(patch), preRelease(std::move(preRelease)), build(std::move(build)) {}

SemanticVersion SemanticVersion::parse(std::string_view text) {
  std::string_view rest = text;
  SemanticVersion version;
  if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
    version.build = parseIdentifiers(rest.substr(plus + 1), false, text);
    rest = rest.substr(0, plus);
  }
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    version.preRelease = parseIdentifiers(rest.substr(dash + 1), true, text);
    rest = rest.substr(0, dash);
  }
  const auto numbers = split(rest, '.');
  if (numbers.size() != 3) throw InvalidSemanticVersion(text);
  version.major = parseNumber(numbers[0], text);
  version.minor = parseNumber(numbers[1], text);
  version.patch = parseNumber(numbers[2], text);
  return version;
}

std::string SemanticVersion::toString() const {
  auto text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!preRelease.empty()) text += "-" + join(preRelease);
  if (!build.empty()) text += "+" + join(build);
  return text;
}

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto order = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch); order != 0) {
    return order;
  }
  if (a.preRelease.empty() != b.preRelease.empty()) {
    return a.preRelease.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (auto order = compareIdentifiers(a.preRelease, b.preRelease); order != 0) return order;
  if (a.build.empty() != b.build.empty()) {
    return a.build.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  return compareIdentifiers(a.build, b.build);
}

}  // namespace vornakit::platform

/*
 * Builds documentation links and turns names into kebab-case. documentationLink is plain joining
 * on top of a base address. kebabCase works in two passes: it first cuts the name at separators,
 * at letter-digit borders and before capitals that lead a lower-case letter, then splitCamel cuts
 * the pieces further where the case changes, and the parts are lower-cased and joined with
 * hyphens.
 */
#include "ui_kit/documentation_link.h"

#include <cctype>
#include <vector>

namespace vornakit::ui_kit {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '.' || c == '/' || c == '_' || c == '-' || c == '\\'; }
// The cast matters: the cctype functions are undefined for negative char values, which bytes above
// 127 can be.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
// "Its own upper-case form": everything but lower-case letters.
bool isOwnUpper(char c) { return !isLower(c); }

// Splits at lower-to-upper changes and before the last capital of a run followed by a lower-case letter.
void splitCamel(const std::string& word, std::vector<std::string>& out) {
  std::string current;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (!current.empty() && isUpper(c)) {
      const char prev = word[i - 1];
      const bool lowerToUpper = isLower(prev);
      const bool endOfCapitalRun = isUpper(prev) && i + 1 < word.size() && isLower(word[i + 1]);
      if (lowerToUpper || endOfCapitalRun) {
        out.push_back(current);
        current.clear();
      }
    }
    current += c;
  }
  if (!current.empty()) out.push_back(current);
}

}  // namespace

std::string documentationBaseUrl() {
  std::string base = VORNAKIT_DOCS_BASE_URL;
  if (base.empty() || base.back() != '/') base += '/';
  return base;
}

std::string productWebsiteUrl() { return VORNAKIT_WEBSITE_URL; }

std::optional<std::string> documentationLink(std::string_view scope, std::string_view key, std::string_view base) {
  if (scope.empty() || key.empty()) return std::nullopt;
  // A caller's base is used as given; the trailing slash is ensured only for the built-in one.
  std::string link = base.empty() ? documentationBaseUrl() : std::string(base);
  link += scope;
  link += "/goto#";
  for (char c : key) link += (c == '/') ? '-' : c;
  return link;
}

std::string kebabCase(std::string_view name) {
  std::vector<std::string> words;
  std::string current;
  auto endWord = [&] {
    // Skipping empty words keeps leading, trailing and repeated separators from producing stray
    // hyphens.
    if (!current.empty()) words.push_back(current);
    current.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (isSeparator(c)) {
      endWord();
      continue;
    }
    const bool hasNext = i + 1 < name.size();
    const char next = hasNext ? name[i + 1] : '\0';
    // Digits are left out so that a number stays whole: "12d" becomes "12-d", not "1-2-d".
    if (hasNext && isOwnUpper(c) && !isDigit(c) && !isOwnUpper(next) && !current.empty()) endWord();
    current += c;
    if (hasNext && ((isLetter(c) && isDigit(next)) || (isDigit(c) && isLetter(next)))) endWord();
  }
  endWord();

  std::string result;
  std::vector<std::string> parts;
  for (const auto& w : words) splitCamel(w, parts);
  for (const auto& p : parts) {
    if (!result.empty()) result += '-';
    for (char c : p) result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return result;
}

}  // namespace vornakit::ui_kit

// The reader against a second, independent way to read (model/documents/reference_reader.h): on
// the fuzz corpus, the samples, texts at the edges of the JSON and number rules, and thousands of
// mutations of them, both must give equal documents or equal errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/documents/document_samples.h"
#include "model/documents/reference_reader.h"
#include "model/matrix.h"

namespace vornakit::model {
namespace {

// Each text here is compared once as it stands and then in 200 changed forms, 100 rounds of two.
// The file system decides the order of the corpus files, and the mutations share one random
// stream, so what happens to a seed depends on its place in this list.
std::vector<std::string> seedTexts() {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(VORNAKIT_FUZZ_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    texts.push_back(content.str());
  }
  // An EXPECT, since a fatal ASSERT cannot stand in a function that returns a value. Without it an
  // almost empty directory would go unnoticed and little more than the built-in seeds would run.
  EXPECT_GE(texts.size(), 5u) << "the fuzz corpus is missing";
  for (const std::string* s : {&samples::kMatrix, &samples::kClip, &samples::kSlot, &samples::kColumn,
                               &samples::kRow, &samples::kSequencer, &samples::kDefaultMatrixSettings})
    texts.push_back(*s);
  texts.push_back(settingsToStoredText(Settings{}));  // indented, camelCase keys
  texts.push_back(toJsonText(emptyMatrix()));
  texts.push_back(
      R"({"controllers":[{"id":"c","name":"Pad","enabled":true,"palette_color":null,"connection":{"kind":"Osc"},)"
      R"("default_controller_preset":null,"default_main_preset":null}]})");
  texts.push_back(R"({"routes":{"m1":[{"label":"Volume"},{"label":"Pan"}],"m2":[]}})");
  texts.push_back(R"([{"id":"p","common":{"name":"P"},"specific":{"provided_schemes":[]}}])");
  return texts;
}

// An empty list from reference::differences means that both readers agree. The report shows the
// first difference and at most 400 bytes of the text, because one of the texts has 100000 brackets
// on each side. A failure is recorded and the caller's loop goes on.
void expectAlike(const std::string& text) {
  const auto found = reference::differences(text);
  EXPECT_TRUE(found.empty()) << "text: " << text.substr(0, 400) << "\n" << (found.empty() ? "" : found[0]);
}

TEST(DifferentialRead, CorpusAndSamplesReadAlike) {
  for (const auto& text : seedTexts()) expectAlike(text);
}

// Wraps `inner` in `depth` lists: nested(2, "0") is [[0]]. With an empty `inner` the innermost
// brackets form an empty list, so the depth is exactly `depth`; an `inner` that is itself a list
// or object adds a level.
std::string nested(std::size_t depth, const std::string& inner) {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Puts a text in place of the value of unknown_props. The rest of the sample is cut off and one
// brace closes the matrix again, so that key has to be the last one in samples::kMatrix. The value
// goes in raw, which lets repeated keys and unusual number spellings through.
std::string matrixWith(const std::string& pointerValue) {
  std::string text = samples::kMatrix;
  const std::string from = R"("unknown_props":)";
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  return text.substr(0, at + from.size()) + pointerValue + "}";
}

TEST(DifferentialRead, EdgeTextsReadAlike) {
  // The index wraps at 25, so k0 to k14 occur twice and k15 to k24 once: k0 is first 0 and later
  // 25. With `last` this makes 41 members under 26 different keys.
  const std::string manyKeys = [] {
    std::string s = "{";
    for (int i = 0; i < 40; ++i) s += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
    return s + "\"last\":[1,2]}";
  }();
  // Texts with a NUL in them give their length, because a string made from a plain literal ends at
  // the first NUL. In the nesting group, kMaxJsonDepth - 1 lists around an object, or inside the
  // matrix, reach exactly the limit, and one more goes past it. Brackets within a string add no
  // depth.
  const std::vector<std::string> texts = {
      // Syntax: empty, white space, literals, trailing content, byte order mark, NUL.
      "", " ", "\t\n\r {}", "\f{}", "{} ", "{} x", "{}{}", "\xEF\xBB\xBF{}", "\xEF\xBB{}", "NaN", "Infinity",
      "tru", "nulll", "[1,]", "{,}", R"({"a":1,})", "0", "null", R"("x")", "[]", "true",
      std::string("{}\0garbage", 10), std::string("\0", 1), std::string(R"({"id":"a)" "\0" R"(b"})", 12),
      std::string(R"({"id":"r"})" "\0" R"(,"name":5)", 19),
      // Numbers.
      "[01]", "[1.]", "[-]", "[.5]", "[+1]", "[1e]", "[1e+]", "[0x10]", "[-01]",
      R"({"id":"s","row":99999999999999999999,"ignited":false})",
      R"({"id":"s","row":-99999999999999999999,"ignited":false})",
      R"({"id":"s","row":18446744073709551615,"ignited":false})",
      R"({"id":"s","row":18446744073709551616,"ignited":false})",
      R"({"id":"s","row":9223372036854775807,"ignited":false})",
      R"({"id":"s","row":9223372036854775808,"ignited":false})",
      R"({"id":"s","row":-9223372036854775808,"ignited":false})",
      R"({"id":"s","row":-9223372036854775809,"ignited":false})",
      R"({"id":"s","row":-0,"ignited":false})", R"({"id":"s","row":2.0,"ignited":false})",
      R"({"id":"s","row":2e0,"ignited":false})", R"({"id":"r","tempo":99999999999999999999})",
      R"({"id":"r","tempo":-99999999999999999999})", R"({"id":"r","tempo":18446744073709551615})",
      R"({"id":"r","tempo":1e400})", R"({"id":"r","tempo":-1e400})", R"({"id":"r","tempo":1e-400})",
      R"({"id":"r","tempo":-0.0})", R"({"id":"r","tempo":4.9e-324})", R"({"id":"r","tempo":1.7976931348623157e308})",
      R"({"id":"r","tempo":)" + std::string(400, '9') + "}", R"({"id":"r","tempo":"120"})",
      // Foreign data keeps its numbers, order and repeated keys as a JSON value does.
      matrixWith(R"({"z":1,"a":-0,"m":[1.0,1e2,18446744073709551615,99999999999999999999,-5,0.1]})"),
      matrixWith(R"({"a":1,"b":2,"a":3})"), matrixWith(manyKeys), matrixWith("[]"), matrixWith("\"text\""),
      matrixWith("null"), matrixWith(R"({"s":"\u00e9\ud83d\ude00\n\u0000"})"),
      // Repeated keys in documents: the last one counts.
      R"({"id":"a","id":"b"})", R"({"id":"a","id":5})", R"({"id":5,"id":"a"})",
      R"({"kind":"File","path":"x","kind":"MidiChunk","chunk":"c"})", R"({"kind":"Immediately","kind":5})",
      R"({"routes":{"m":[{"label":5}],"m":[{"label":"ok"}]}})", R"({"routes":{"m":[],"routes":{}}})",
      manyKeys,
      // Kinds and enum values that are not strings appear in the messages as JSON.
      R"({"kind":1.0})", R"({"kind":-0})", R"({"kind":1e2})", R"({"kind":18446744073709551615})",
      R"({"kind":99999999999999999999})", R"({"kind":{"a":[1,2.5,null,"x"]}})", R"({"kind":[true]})",
      R"({"kind":""})", R"({"kind":"quantized"})", R"({"numerator":1})",
      R"({"id":"c","name":"K","active_source":7})", R"({"id":"c","name":"K","active_source":{"x":0.5}})",
      // Strings: escapes, surrogates, control characters, UTF-8.
      R"({"id":"\ud800"})", R"({"id":"\udc00"})", R"({"id":"\ud83d\ude00"})", R"({"id":"\ud83d\u0041"})",
      "{\"id\":\"a\x01\"}", R"({"id":"\u0000"})", "{\"id\":\"\xff\"}", "{\"id\":\"\xc0\x80\"}",
      "{\"id\":\"\xed\xa0\x80\"}", "{\"id\":\"\xf4\x8f\xbf\xbf\"}", "{\"id\":\"\xf4\x90\x80\x80\"}",
      R"({"id":"\x"})", R"({"id":"\u12"})", R"({"id":"\/\b\f\n\r\t\"\\"})",
      // Nesting at the limit and one past it.
      nested(kMaxJsonDepth, ""), nested(kMaxJsonDepth, "0"), nested(kMaxJsonDepth - 1, "{}"),
      nested(kMaxJsonDepth - 1, R"({"a":1})"), nested(kMaxJsonDepth + 1, ""), nested(kMaxJsonDepth, "{}"),
      nested(kMaxJsonDepth, "[0]"), nested(kMaxJsonDepth + 1, "0") + "x", nested(100000, ""),
      matrixWith(nested(kMaxJsonDepth - 1, "")), matrixWith(nested(kMaxJsonDepth, "")),
      std::string(kMaxJsonDepth, '[') + "\"]]]\"" + std::string(kMaxJsonDepth, ']'),
  };
  for (const auto& text : texts) expectAlike(text);
}

// Textual damage: what a broken host, a cut-off message or a hand-edited file sends.
std::string damaged(const std::string& text, std::mt19937& random) {
  static const std::vector<std::string> tokens = {
      "\"",    "{",        "}",     "[",    "]",     ",",      ":",          "null",
      "true",  "0",        "-0",    "1.0",  "4.0",   "1e2",    "-1",         "99999999999999999999",
      "1e400", "\"kind\"", "\"\"",  "\\",   "\\u0000", "\\ud800", "\xff",      std::string("\0", 1),
      " ",     "\"Quantized\"", "18446744073709551616", "\xEF\xBB\xBF", "\"x\":1,", "{\"kind\":\"Immediately\"}"};
  std::string s = text;
  // The upper bound is included and `s` is captured by reference, so each call covers the current
  // length with its end position. insert, erase and resize accept the end; beyond it, insert and
  // erase would throw.
  const auto position = [&] { return std::uniform_int_distribution<std::size_t>(0, s.size())(random); };
  const int edits = std::uniform_int_distribution<int>(1, 3)(random);
  for (int e = 0; e < edits; ++e) {
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        s.insert(position(), tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)]);
        break;
      case 1: {
        const std::size_t at = position();
        s.erase(at, std::uniform_int_distribution<std::size_t>(1, 8)(random));
        break;
      }
      case 2:
        // The remainder folds the end position back to index 0. The check comes first because
        // earlier edits can leave the text empty, and a remainder by zero is undefined. The new
        // byte is 0 to 127, so control characters and NUL can appear.
        if (!s.empty()) s[position() % s.size()] = static_cast<char>(random() % 128);
        break;
      default:
        s.resize(position());
    }
  }
  return s;
}

// Structural change: a value replaced by one of another kind, a member removed or given twice.
// Writes the JSON by hand so that a repeated key can appear.
void writeChanged(const AnyJson& value, std::size_t& counter, std::size_t target, const std::string& replacement,
                  int how, std::string& out) {
  // Nodes are numbered before their children, in document order, through one shared counter: in
  // {"a":[1,2]} the object is 0, the list 1 and the numbers 2 and 3. nodeCount counts the same
  // nodes, so a target below its result is always met.
  const bool here = counter++ == target;
  if (here && how == 0) {
    out += replacement;
    return;
  }
  if (value.is_object()) {
    out += '{';
    bool first = true;
    const auto member = [&](const std::string& key, const std::string& text) {
      if (!first) out += ',';
      first = false;
      out += AnyJson(key).dump() + ":" + text;
    };
    std::size_t index = 0;
    for (const auto& [key, child] : value.items()) {
      // `index` moves only in the chosen object, because && stops early elsewhere, so just its
      // first member is dropped. For a list, a plain value or an empty object, removal and
      // repetition change nothing and the value is written as it is.
      const bool drop = here && how == 1 && index++ == 0;
      std::string text;
      // The child goes into its own string first, so that it can be left out. Since `member` sets
      // the commas, a dropped first member leaves no stray one behind.
      writeChanged(child, counter, target, replacement, how, text);
      if (!drop) member(key, text);
      if (here && how == 2 && index++ == 0) member(key, replacement);  // the same key again
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& child : value) {
      if (!first) out += ',';
      first = false;
      writeChanged(child, counter, target, replacement, how, out);
    }
    out += ']';
  } else {
    out += value.dump();
  }
}

std::size_t nodeCount(const AnyJson& value) {
  std::size_t n = 1;
  if (value.is_structured())
    for (const auto& child : value) n += nodeCount(child);
  return n;
}

std::string changed(const AnyJson& document, std::mt19937& random) {
  static const std::vector<std::string> replacements = {
      "null", "true", "0", "-3", "2.5", "4.0", "18446744073709551615", "99999999999999999999", "\"\"",
      "\"Immediately\"", "\"Normal\"", "\"x\"", "[]", "[null]", "[1,\"a\"]", "{}", R"({"kind":"Quantized"})",
      R"({"numerator":1,"denominator":4,"kind":"Quantized"})", R"({"kind":5})"};
  std::size_t counter = 0;
  std::string out;
  // nodeCount is at least 1, even for a plain value, so the upper bound cannot wrap below zero.
  const std::size_t target = std::uniform_int_distribution<std::size_t>(0, nodeCount(document) - 1)(random);
  const std::string& replacement =
      replacements[std::uniform_int_distribution<std::size_t>(0, replacements.size() - 1)(random)];
  writeChanged(document, counter, target, replacement, std::uniform_int_distribution<int>(0, 2)(random), out);
  return out;
}

TEST(DifferentialRead, MutatedDocumentsReadAlike) {
  // The fixed seed makes runs repeatable. The standard sets the engine's numbers but not those of
  // the distributions, so another standard library may produce other mutations.
  std::mt19937 random(20240117);
  std::size_t read = 0, failed = 0, compared = 0;
  for (const auto& seed : seedTexts()) {
    const AnyJson document = reference::parse(seed);
    for (int i = 0; i < 100; ++i) {
      // Items in a braced list are evaluated from left to right, so the damaged text always draws
      // from the generator before the changed one.
      for (const std::string& text : {damaged(seed, random), changed(document, random)}) {
        const auto found = reference::differences(text);
        // One difference ends the test, as many later texts could repeat it. The message is built
        // only on failure, when `found` has a first entry.
        ASSERT_TRUE(found.empty()) << "text: " << text.substr(0, 600) << "\n" << found[0];
        ++compared;
        try {
          (void)parseHostJson(text);
          ++read;
        } catch (const DocumentReadError&) {
          ++failed;
        }
      }
    }
  }
  // Both kinds of outcome occur often, so the comparison covers values and errors.
  EXPECT_GT(read, compared / 4);
  // With the minimum of five corpus files there are 17 seeds and 3400 texts, so more than 850 must
  // read and more than 340 must fail.
  EXPECT_GT(failed, compared / 10);
}

}  // namespace
}  // namespace vornakit::model

/*
 * Parses JSON text with simdjson and converts, writes, prints, compares and hashes JSON trees for
 * the generic document operations. HostText borrows a parser for as long as its root is in use,
 * and tapeToTree copies that root into a tree that owns its strings. Writing throws on values JSON
 * has no text for, whereas printing spells them out. Equality and hash form a pair: whatever
 * compares equal has to hash alike, so a change to one needs the matching change to the other. The
 * throw helpers at the end of the reading path build the error messages.
 */
#include "model/json_io.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "model/json_io_impl.h"

namespace vornakit::model {

namespace {

// Escapes a key for use in a JSON Pointer, where "/" separates segments and "~" starts an escape.
// One pass over the input keeps the "~" of an inserted escape from being escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string escapePointerSegment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size() + 1);
  for (char c : segment) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Wording for the "but got" part of a type mismatch. Signed and unsigned integers share one name
// because the difference is in storage, not in the JSON text.
std::string_view jsonKindName(detail::JsonType type) {
  using detail::JsonType;
  switch (type) {
    case JsonType::null:
      return "null";
    case JsonType::boolean:
      return "a boolean";
    case JsonType::integer:
    case JsonType::unsignedInteger:
      return "an integer";
    case JsonType::real:
      return "a real number";
    case JsonType::string:
      return "a string";
    case JsonType::array:
      return "a list";
    case JsonType::object:
      return "an object";
  }
  return "an unsupported value";
}

bool isIntegral(const AnyJson& v) {
  return v.is_number_integer();
}  // also unsigned

// Compares an integer JSON number with a real one by exact value.
bool integerEqualsReal(const AnyJson& integer, double real) {
  // A NaN, an infinity or a fraction equals no integer, and ruling them out here leaves just the
  // range to check before the casts below.
  if (!std::isfinite(real) || std::trunc(real) != real) return false;
  if (integer.is_number_unsigned()) {
    const auto u = integer.get<std::uint64_t>();
    // The real is converted to the integer type, not the other way round, because a double cannot
    // hold every 64-bit integer: 9007199254740993 would round to 9007199254740992.0 and wrongly
    // match it. The bound is 2^64 itself, which a double holds exactly, and is tested before the
    // cast because casting an out-of-range real is undefined.
    return real >= 0.0 && real < 18446744073709551616.0 && static_cast<std::uint64_t>(real) == u;
  }
  const auto s = integer.get<std::int64_t>();
  return real >= -9223372036854775808.0 && real < 9223372036854775808.0 &&
         static_cast<std::int64_t>(real) == s;
}

// Compares by value across the three number representations, so 1 signed, 1 unsigned and 1.0 are
// equal.
bool numbersEqual(const AnyJson& a, const AnyJson& b) {
  if (isIntegral(a) && isIntegral(b)) {
    if (a.is_number_unsigned() && b.is_number_unsigned())
      return a.get<std::uint64_t>() == b.get<std::uint64_t>();
    if (!a.is_number_unsigned() && !b.is_number_unsigned())
      return a.get<std::int64_t>() == b.get<std::int64_t>();
    const AnyJson& u = a.is_number_unsigned() ? a : b;
    const AnyJson& s = a.is_number_unsigned() ? b : a;
    const auto sv = s.get<std::int64_t>();
    // The sign test has to come first: cast to unsigned, -1 would become 18446744073709551615 and
    // equal that number.
    return sv >= 0 && static_cast<std::uint64_t>(sv) == u.get<std::uint64_t>();
  }
  if (isIntegral(a)) return integerEqualsReal(a, b.get<double>());
  if (isIntegral(b)) return integerEqualsReal(b, a.get<double>());
  const double x = a.get<double>(), y = b.get<double>();
  // Two NaNs count as equal, so that a value holding one still equals its own copy; hashReal gives
  // all NaNs one hash to match.
  return x == y || (std::isnan(x) && std::isnan(y));
}

// Equal numbers hash alike, whatever their JSON representation (1 and 1.0 included).
std::size_t numberHash(const AnyJson& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    // Values that also fit the signed type take the signed hash, so an unsigned 5 and a signed 5
    // agree. Larger ones use a separate seeded hash, which the real branch below repeats for whole
    // reals from 2^63 up to 2^64.
    if (u <= static_cast<std::uint64_t>(INT64_MAX))
      return std::hash<std::int64_t>{}(static_cast<std::int64_t>(u));
    return detail::hashCombine(0xfeedULL, std::hash<std::uint64_t>{}(u));
  }
  if (v.is_number_integer()) return std::hash<std::int64_t>{}(v.get<std::int64_t>());
  const double d = v.get<double>();
  if (std::isfinite(d) && std::trunc(d) == d) {
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0)
      return std::hash<std::int64_t>{}(static_cast<std::int64_t>(d));
    if (d >= 0.0 && d < 18446744073709551616.0)
      return detail::hashCombine(0xfeedULL, std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(d)));
  }
  // Fractions, NaN, infinities and whole reals outside both integer ranges end here; no integer
  // equals them, so their hash need not match an integer's.
  return detail::hashReal(d);
}

// Depth-bounded walk: true when `value` nests deeper than `remaining` levels.
bool deeperThan(const AnyJson& value, std::size_t remaining) {
  if (!value.is_structured()) return false;
  // A scalar costs no level, so the test comes after the check for structure. With one level
  // remaining, [1] passes, while the inner list of [[1]] arrives with zero remaining and is too
  // deep. Stopping here also bounds the recursion, whatever the depth of the value.
  if (remaining == 0) return true;
  if (value.is_array()) {
    for (const auto& e : *value.get_ptr<const AnyJson::array_t*>())
      if (deeperThan(e, remaining - 1)) return true;
  } else {
    for (const auto& [k, e] : *value.get_ptr<const AnyJson::object_t*>())
      if (deeperThan(e, remaining - 1)) return true;
  }
  return false;
}

// Expects a finite value; the callers deal with NaN and infinities first. A whole number keeps its
// ".0", so 60.0 gives "60.0" and reads back as a real.
void appendFloat(double value, std::string& out) {
  char buffer[64];
  char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not valid.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  std::size_t length;
  std::uint32_t cp;
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 lie beyond
  // U+10FFFF, so they fall through to 0 along with stray continuation bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop below from
  // reading past the end.
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses overlong forms and code points beyond Unicode's range: E0 80 80 decodes to 0, which is
  // below 0x800 and so must not use three bytes. The next line refuses surrogates, which UTF-8 may
  // not encode.
  if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return length;
}

// Appends compact JSON text, with members in the order the tree holds them. `depth` counts the
// arrays and objects already open, so with a limit of 512 the 512th level is entered at depth 511
// and a 513th throws. A throw can leave partial text in `out`.
void writeAnyText(const AnyJson& value, std::string& out, std::size_t depth) {
  switch (value.type()) {
    case AnyJson::value_t::null:
      out += "null";
      return;
    case AnyJson::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case AnyJson::value_t::number_integer:
      out += std::to_string(value.get<std::int64_t>());
      return;
    case AnyJson::value_t::number_unsigned:
      out += std::to_string(value.get<std::uint64_t>());
      return;
    case AnyJson::value_t::number_float:
      detail::writeRealText(value.get<double>(), out);
      return;
    case AnyJson::value_t::string:
      detail::writeStringText(*value.get_ptr<const std::string*>(), out);
      return;
    case AnyJson::value_t::array: {
      if (depth >= kMaxJsonDepth) throw DocumentWriteError("Foreign data is nested too deeply to be written");
      out += '[';
      bool first = true;
      for (const auto& e : *value.get_ptr<const AnyJson::array_t*>()) {
        if (!first) out += ',';
        first = false;
        writeAnyText(e, out, depth + 1);
      }
      out += ']';
      return;
    }
    case AnyJson::value_t::object: {
      if (depth >= kMaxJsonDepth) throw DocumentWriteError("Foreign data is nested too deeply to be written");
      out += '{';
      bool first = true;
      for (const auto& [k, e] : *value.get_ptr<const AnyJson::object_t*>()) {
        if (!first) out += ',';
        first = false;
        detail::writeStringText(k, out);
        out += ':';
        writeAnyText(e, out, depth + 1);
      }
      out += '}';
      return;
    }
    default:
      throw DocumentWriteError("Binary values cannot be written as JSON text");
  }
}

// Integer literals beyond 64 bits, made reals: the number rule reads them as reals (a mismatch in an
// integer field), but the parser refuses them. Empty when there is none.
std::string widenBigIntegers(std::string_view text) {
  const auto inNumber = [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
  };
  std::string out;
  std::size_t copied = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string. Digits inside strings
      // must stay untouched.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c != '-' && (c < '0' || c > '9')) continue;
    std::size_t end = i;
    while (end < text.size() && inNumber(text[end])) ++end;
    const bool negative = c == '-';
    const std::string_view digits = text.substr(i + negative, end - i - negative);
    const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
    // A fraction or an exponent already makes the number a real, and a leading zero is either
    // plain 0 or malformed, so neither is widened.
    const bool integer = !digits.empty() && digits[0] != '0' &&
                         digits.find_first_not_of("0123456789") == std::string_view::npos;
    // With equal lengths and digits alone, text order is numeric order. 18446744073709551616 has
    // as many digits as the limit and sorts after it, so it becomes 18446744073709551616.0.
    if (integer && (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))) {
      out.append(text.substr(copied, end - copied));
      out += ".0";
      copied = end;
    }
    // Resumes at the last character of the number, as the loop's own step moves past it. `end` is
    // at least i + 1 because `c` itself belongs to the number.
    i = end - 1;
  }
  // `copied` moves past zero as soon as one number is widened, so zero means that nothing changed.
  if (copied == 0) return {};
  out.append(text.substr(copied));
  return out;
}

// The deepest nesting of arrays and objects in a parsed document. The parser's own limit counts an
// innermost empty array or object one level less than its brackets; the rule is the brackets.
std::size_t bracketDepth(const simdjson::dom::document& document) {
  const std::uint64_t* tape = document.tape.get();
  const std::size_t end = tape[0] & 0xFFFFFFFFFFFFFFULL;  // the root word points past the document
  std::size_t depth = 0, deepest = 0;
  for (std::size_t i = 1; i < end; ++i) {
    // The top byte of a tape word is its type. Number words are followed by a raw value whose top
    // byte could look like a bracket, so that value has to be stepped over.
    switch (static_cast<char>(tape[i] >> 56)) {
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        --depth;
        break;
      case 'l':
      case 'u':
      case 'd':
        ++i;  // the number itself takes the next word
        break;
      default:
        break;
    }
  }
  return deepest;
}

// Excess depth gets a message of its own; other failures carry simdjson's description.
[[noreturn]] void throwParseError(simdjson::error_code error) {
  if (error == simdjson::DEPTH_ERROR) throw JsonSyntaxError("The JSON text is nested too deeply");
  throw JsonSyntaxError(std::string("Invalid JSON text: ") + simdjson::error_message(error));
}

}  // namespace

// The path grows from the inside out: each enclosing level adds its segment in front as the error
// passes through. Adding "kind", then index 2, then "items" gives "/items/2/kind".
void DocumentReadError::prependPath(std::string_view segment) {
  path_ = "/" + escapePointerSegment(segment) + path_;
}

void DocumentReadError::prependPath(std::size_t index) {
  path_ = "/" + std::to_string(index) + path_;
}

// The tree copies its strings out of the parser, so it remains valid after `document` gives the
// parser back on return.
AnyJson parseHostJson(std::string_view text) {
  const detail::HostText document(text);
  return detail::tapeToTree(document.root().e);
}

namespace detail {

// Camel-case keys are the field names unchanged. Otherwise each capital becomes "_" and its
// lowercase letter: "globalControlEnabled" gives "global_control_enabled". A capital at the start
// gets no underscore, and adjacent capitals are split one by one, so "fooID" gives "foo_i_d".
std::string keyOfField(std::string_view fieldName, KeyStyle style) {
  if (style == KeyStyle::camelCase) return std::string(fieldName);
  std::string key;
  key.reserve(fieldName.size() + 4);
  for (char c : fieldName) {
    if (c >= 'A' && c <= 'Z') {
      if (!key.empty()) key += '_';
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += c;
    }
  }
  return key;
}

// Changes an ASCII letter only and leaves an empty name empty. Enum texts are formed this way:
// "openEnd" becomes "OpenEnd".
std::string upperFirst(std::string_view name) {
  std::string s(name);
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

std::string lowerFirst(std::string_view name) {
  std::string s(name);
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

// Text for people, not JSON: it accepts the values that writeRealText refuses.
void printReal(double value, std::string& out) {
  if (std::isnan(value))
    out += "NaN";
  else if (std::isinf(value))
    out += value > 0 ? "Infinity" : "-Infinity";
  else
    appendFloat(value, out);
}

// Runs before anything is appended, so a refused number adds nothing to the output.
void checkWritableReal(double value) {
  if (!std::isfinite(value))
    throw DocumentWriteError(std::isnan(value) ? "NaN cannot be written as JSON"
                                               : "An infinity cannot be written as JSON");
}

void writeRealText(double value, std::string& out) {
  checkWritableReal(value);
  appendFloat(value, out);
}

void writeStringText(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    out.append(text.data() + runStart, i - runStart);
    if (c >= 0x80) {
      const std::size_t length = utf8SequenceLength(text, i);
      // The opening quote and earlier runs are already in `out` at this point, so a caller that
      // catches the error must discard the text.
      if (length == 0) throw DocumentWriteError("Text that is not valid UTF-8 cannot be written as JSON");
      out.append(text.data() + i, length);
      i += length;
    } else {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
      }
      ++i;
    }
    // Whatever was handled above is already written; the next run starts behind it.
    runStart = i;
  }
  out.append(text.data() + runStart, text.size() - runStart);
  out += '"';
}

bool anyJsonEqual(const AnyJson& a, const AnyJson& b) {
  // Numbers are compared before the types are, because 1 and 1.0 have different types but are
  // equal.
  if (a.is_number() && b.is_number()) return numbersEqual(a, b);
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case AnyJson::value_t::array: {
      const auto& x = *a.get_ptr<const AnyJson::array_t*>();
      const auto& y = *b.get_ptr<const AnyJson::array_t*>();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!anyJsonEqual(x[i], y[i])) return false;
      return true;
    }
    case AnyJson::value_t::object: {
      const auto& x = *a.get_ptr<const AnyJson::object_t*>();
      const auto& y = *b.get_ptr<const AnyJson::object_t*>();
      // With equal sizes and distinct keys, finding each member of x in y is enough; nothing extra
      // can remain in y.
      if (x.size() != y.size()) return false;
      if (x.size() <= 16) {
        for (const auto& [k, v] : x) {
          const auto it = y.find(k);
          if (it == y.end() || !anyJsonEqual(v, it->second)) return false;
        }
        return true;
      }
      // Looking up each key by search costs the product of both sizes, so larger objects get an
      // index. It holds views of y's keys and pointers to its values, valid as y is not changed
      // here.
      std::unordered_map<std::string_view, const AnyJson*> index;
      index.reserve(y.size());
      for (const auto& [k, v] : y) index.emplace(k, &v);
      for (const auto& [k, v] : x) {
        const auto it = index.find(k);
        if (it == index.end() || !anyJsonEqual(v, *it->second)) return false;
      }
      return true;
    }
    default:
      return a == b;
  }
}

// Follows anyJsonEqual: numbers hash by value, arrays by element order, and objects without regard
// to member order.
std::size_t anyJsonHash(const AnyJson& value) {
  switch (value.type()) {
    case AnyJson::value_t::null:
      return 0x6e756c6cULL;
    case AnyJson::value_t::boolean:
      return value.get<bool>() ? 0x74727565ULL : 0x66616c73ULL;
    case AnyJson::value_t::number_integer:
    case AnyJson::value_t::number_unsigned:
    case AnyJson::value_t::number_float:
      return numberHash(value);
    case AnyJson::value_t::string:
      return hashText(*value.get_ptr<const std::string*>());
    case AnyJson::value_t::array: {
      std::size_t h = 0xa77a7ULL;
      for (const auto& e : *value.get_ptr<const AnyJson::array_t*>()) h = hashCombine(h, anyJsonHash(e));
      return h;
    }
    case AnyJson::value_t::object: {
      // A sum of the entries' hashes does not depend on key order.
      std::size_t sum = 0;
      for (const auto& [k, e] : *value.get_ptr<const AnyJson::object_t*>())
        sum += hashCombine(hashText(k), anyJsonHash(e));
      return hashCombine(0x0b1ecULL, sum);
    }
    default:
      return std::hash<std::string>{}(value.dump());
  }
}

// Readable form, not JSON: strings and keys appear without quotes or escapes, and NaN is allowed.
// An object prints like {name: abc, gain: 1.0}.
void printAnyJson(const AnyJson& value, std::string& out) {
  switch (value.type()) {
    case AnyJson::value_t::number_float:
      printReal(value.get<double>(), out);
      return;
    case AnyJson::value_t::string:
      out += *value.get_ptr<const std::string*>();
      return;
    case AnyJson::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& e : *value.get_ptr<const AnyJson::array_t*>()) {
        if (!first) out += ", ";
        first = false;
        printAnyJson(e, out);
      }
      out += ']';
      return;
    }
    case AnyJson::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, e] : *value.get_ptr<const AnyJson::object_t*>()) {
        if (!first) out += ", ";
        first = false;
        out += k;
        out += ": ";
        printAnyJson(e, out);
      }
      out += '}';
      return;
    }
    default:
      out += value.dump();
  }
}

void writeAnyJsonText(const AnyJson& value, std::string& out) {
  writeAnyText(value, out, 0);
}

// `what` selects the error: a name means the value is being read and gives a syntax error that
// mentions it, while null means it is being written.
void checkJsonDepth(const AnyJson& value, const char* what) {
  if (!deeperThan(value, kMaxJsonDepth)) return;
  if (what != nullptr) throw JsonSyntaxError(std::string(what) + " is nested too deeply");
  throw DocumentWriteError("Foreign data is nested too deeply to be written");
}

std::size_t hashText(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

// Every NaN gets the same hash, whatever its bits, because numbersEqual treats NaNs as equal.
std::size_t hashReal(double value) {
  if (std::isnan(value)) return 0x7ff8ULL;
  if (value == 0.0) return 0;  // 0.0 and -0.0 are equal
  return std::hash<double>{}(value);
}

// For a field that is absent; the overload below is for a value that is there but has the wrong
// type.
void throwTypeMismatch(std::string_view expected) {
  throw TypeMismatchError("Type mismatch: expected " + std::string(expected) + " but the value is missing");
}

void throwTypeMismatch(std::string_view expected, JsonType found) {
  throw TypeMismatchError("Type mismatch: expected " + std::string(expected) + " but got " +
                          std::string(jsonKindName(found)));
}

void throwEnumMissing(const std::string& supported) {
  throw EnumValueError("A value must be provided. Supported values: " + supported);
}

void throwEnumUnknown(const std::string& found, const std::string& supported) {
  throw EnumValueError("`" + found + "` is not one of the supported values: " + supported);
}

void throwUnionKind(std::string_view unionName, const std::string& kind) {
  UnionKindError error("Invalid union type \"" + kind + "\"!", std::string(unionName));
  // The fault lies in the union's "kind" member, so the path starts there before the levels around
  // the union add theirs.
  error.prependPath("kind");
  throw error;
}

// Gives a tree value the same type names as parsed text, so both ways of reading can report
// mismatches alike.
JsonType treeType(const AnyJson& value) {
  switch (value.type()) {
    case AnyJson::value_t::boolean:
      return JsonType::boolean;
    case AnyJson::value_t::number_integer:
      return JsonType::integer;
    case AnyJson::value_t::number_unsigned:
      return JsonType::unsignedInteger;
    case AnyJson::value_t::number_float:
      return JsonType::real;
    case AnyJson::value_t::string:
      return JsonType::string;
    case AnyJson::value_t::array:
      return JsonType::array;
    case AnyJson::value_t::object:
      return JsonType::object;
    default:
      return JsonType::null;  // binary and discarded values do not come out of a parse
  }
}

// The value as the JSON library's own parser would build it: non-negative integers unsigned, a
// repeated key at its first place with its last value.
AnyJson tapeToTree(simdjson::dom::element value) {
  using simdjson::dom::element_type;
  switch (value.type()) {
    case element_type::ARRAY: {
      AnyJson out = AnyJson::array();
      auto& array = *out.get_ptr<AnyJson::array_t*>();
      const auto elements = value.get_array().value_unsafe();
      array.reserve(elements.size());
      for (simdjson::dom::element e : elements) array.push_back(tapeToTree(e));
      return out;
    }
    case element_type::OBJECT: {
      AnyJson out = AnyJson::object();
      auto& object = *out.get_ptr<AnyJson::object_t*>();
      const auto members = value.get_object().value_unsafe();
      // Keys seen so far, for objects too large to search: views into the parser's strings.
      std::unordered_map<std::string_view, std::size_t> seen;
      // Searching the members so far for each new key is quadratic, so past 16 members a map takes
      // over.
      const bool large = members.size() > 16;
      for (simdjson::dom::key_value_pair m : members) {
        // An index equal to the current size means a new key. For {"a":1,"b":2,"a":3} the third
        // member finds index 0 and overwrites it, giving a = 3, b = 2.
        std::size_t at = object.size();
        if (large) {
          // emplace leaves an existing entry alone and returns it, so a repeated key yields the
          // index of its first place.
          at = seen.emplace(m.key, object.size()).first->second;
        } else {
          for (std::size_t i = 0; i < object.size(); ++i)
            if (object.data()[i].first == m.key) at = i;
        }
        if (at < object.size())
          object.data()[at].second = tapeToTree(m.value);
        else
          object.emplace_back(std::string(m.key), tapeToTree(m.value));
      }
      return out;
    }
    case element_type::INT64: {
      const std::int64_t i = value.get_int64().value_unsafe();
      // simdjson reports 5 as a signed integer; it is stored unsigned here, and just negative
      // numbers stay signed.
      if (i >= 0) return AnyJson(static_cast<std::uint64_t>(i));
      return AnyJson(i);
    }
    case element_type::UINT64:
      return AnyJson(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
      return AnyJson(value.get_double().value_unsafe());
    case element_type::STRING:
      return AnyJson(std::string(value.get_string().value_unsafe()));
    case element_type::BOOL:
      return AnyJson(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
      break;
  }
  return AnyJson(nullptr);
}

namespace {

// One parser per thread, so that successive texts reuse its buffers. `inUse` marks it as lent to a
// living HostText.
struct ThreadParser {
  simdjson::dom::parser parser;
  bool inUse = false;
};
thread_local ThreadParser threadParser;
// Texts up to this size leave the thread's parser with its buffers for the next reading.
constexpr std::size_t kKeptParserCapacity = 1 << 20;

}  // namespace

// Parses `text` with `parser`, whose depth limit is set here. Text whose big integers the parser
// refuses is read again with them as reals.
simdjson::simdjson_result<simdjson::dom::element> parseWith(simdjson::dom::parser& parser,
                                                            std::string_view text, std::size_t depth,
                                                            simdjson::padded_string& padded) {
  // Allocates just when the limit differs, so a reused parser keeps its buffers from one text to
  // the next.
  if (parser.max_depth() != depth) {
    if (const auto error = parser.allocate(4096, depth)) return error;
  }
  padded = simdjson::padded_string(text);
  auto parsed = parser.parse(padded);
  if (parsed.error() == simdjson::NUMBER_ERROR) {
    const std::string widened = widenBigIntegers(text);
    // Malformed numbers can report the same error. If nothing was widened, there is no second
    // attempt and the first error stands.
    if (!widened.empty()) {
      padded = simdjson::padded_string(widened);
      parsed = parser.parse(padded);
    }
  }
  return parsed;
}

HostText::HostText(std::string_view text) {
  // A parser holds one document at a time, and parsing again overwrites it. A second HostText on
  // the same thread therefore gets its own parser, leaving the first one's root intact.
  if (threadParser.inUse) {
    ownParser_ = std::make_unique<simdjson::dom::parser>();
    parser_ = ownParser_.get();
  } else {
    threadParser.inUse = true;
    parser_ = &threadParser.parser;
  }
  try {
    // The JSON library's reader, which these texts were written for, skips a byte order mark and
    // stops at a NUL; keep accepting what it accepted.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    simdjson::padded_string padded;
    auto parsed = parseWith(*parser_, text, kMaxJsonDepth, padded);
    // The cut at a NUL is tried after a failed parse, so ordinary text is not searched for one.
    // For {"a":1} followed by a NUL and other bytes, the second parse sees the object alone.
    if (parsed.error() && !text.empty()) {
      if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        text = text.substr(0, static_cast<const char*>(nul) - text.data());
        parsed = parseWith(*parser_, text, kMaxJsonDepth, padded);
      }
    }
    if (parsed.error() == simdjson::DEPTH_ERROR) {
      // The parser counts an innermost empty array or object one level less than its brackets:
      // text at the limit but with such an innermost value needs a second look.
      ownParser_ = std::make_unique<simdjson::dom::parser>();
      // Gives back the thread's parser before switching, because the destructor returns early once
      // `ownParser_` is set. Without this the parser would stay marked as lent, and each later
      // text on the thread would build a new one.
      if (parser_ == &threadParser.parser) threadParser.inUse = false;
      parser_ = ownParser_.get();
      // One extra level lets the borderline text through, and the brackets then decide: 512 levels
      // are accepted, 513 refused.
      parsed = parseWith(*parser_, text, kMaxJsonDepth + 1, padded);
      if (!parsed.error() && bracketDepth(parser_->doc) > kMaxJsonDepth) parsed = simdjson::DEPTH_ERROR;
    }
    if (parsed.error()) throwParseError(parsed.error());
    // The root points into the parser's document, so it and anything read from it must not outlive
    // this object.
    root_ = parsed.value_unsafe();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the thread's parser has to be released
    // here.
    if (!ownParser_) threadParser.inUse = false;
    throw;
  }
}

// Must run on the thread that built the object, since `threadParser` names a different parser on
// each thread.
HostText::~HostText() {
  if (ownParser_) return;
  threadParser.inUse = false;
  // Buffers grown for a large text (a complete matrix of thousands of clips takes tens of
  // megabytes) are not kept for the small texts that follow.
  if (threadParser.parser.capacity() > kKeptParserCapacity) threadParser.parser = simdjson::dom::parser();
}

}  // namespace detail
}  // namespace vornakit::model

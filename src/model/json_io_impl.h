/*
 * Reads documents from JSON, and writes, prints, compares and hashes them, through templates that
 * pick one branch per C++ type at compile time. Value-level functions such as readValue,
 * writeValue and hashOf handle members and list elements; document-level ones walk the fields of a
 * record or the active alternative of a union. The two levels meet in DocumentOps, so a nested
 * document goes through the operations of its own type. Field order in kInfo fixes the order of
 * written keys, hash steps and field checks. Views over parsed text stay usable only while their
 * HostText lives, so results copy what they keep.
 */
#pragma once
// The generic operations behind model/json_io.h. Only the model's own sources include this: each
// instantiates the operations of the documents its header declares, once, with
// VORNAKIT_INSTANTIATE_DOCUMENTS.
//
// Reading walks a parsed JSON value through a small view with one interface and two forms:
// TapeValue over the fast parser's document (all text from the host and from files) and TreeValue
// over an AnyJson (values built in code). Both follow the same rules because the rules are written
// once, here; a JSON value (AnyJson) is built only for the foreign data that a document keeps.

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/json_io.h"

namespace vornakit::model::detail {

// ---- helpers implemented in json_io.cpp ----

enum class JsonType { null, boolean, integer, unsignedInteger, real, string, array, object };

std::string keyOfField(std::string_view fieldName, KeyStyle style);
std::string lowerFirst(std::string_view name);
void printReal(double value, std::string& out);
void writeRealText(double value, std::string& out);
void writeStringText(std::string_view text, std::string& out);
void checkWritableReal(double value);
void printAnyJson(const AnyJson& value, std::string& out);
void writeAnyJsonText(const AnyJson& value, std::string& out);
void checkJsonDepth(const AnyJson& value, const char* what);
std::size_t hashReal(double value);
[[noreturn]] void throwTypeMismatch(std::string_view expected);  // the value is missing
[[noreturn]] void throwTypeMismatch(std::string_view expected, JsonType found);
[[noreturn]] void throwEnumMissing(const std::string& supported);
[[noreturn]] void throwEnumUnknown(const std::string& found, const std::string& supported);
[[noreturn]] void throwUnionKind(std::string_view unionName, const std::string& kind);
AnyJson tapeToTree(simdjson::dom::element value);
JsonType treeType(const AnyJson& value);

// ---- the two views ----

struct TapeValue {
  // A light handle into the parser's document, not a copy. It and the strings it yields are valid
  // only while the parser keeps that document.
  simdjson::dom::element e;

  // Asked of every value read: worth inlining even where the compiler would not.
  [[gnu::always_inline]] JsonType type() const {
    using simdjson::dom::element_type;
    // The null case leaves the switch and meets the return below it. The parser reports a
    // non-negative integer as INT64 whenever it fits, so UINT64 means 9223372036854775808 or more.
    switch (e.type()) {
      case element_type::ARRAY:
        return JsonType::array;
      case element_type::OBJECT:
        return JsonType::object;
      case element_type::INT64:
        return JsonType::integer;
      case element_type::UINT64:
        return JsonType::unsignedInteger;
      case element_type::DOUBLE:
        return JsonType::real;
      case element_type::STRING:
        return JsonType::string;
      case element_type::BOOL:
        return JsonType::boolean;
      case element_type::NULL_VALUE:
        break;
    }
    return JsonType::null;
  }
  // These accessors skip simdjson's error check, so call one only after type() has named the
  // matching kind; readValue tests the type first for this reason.
  bool boolean() const { return e.get_bool().value_unsafe(); }
  std::int64_t integer() const { return e.get_int64().value_unsafe(); }
  std::uint64_t unsignedInteger() const { return e.get_uint64().value_unsafe(); }
  double real() const { return e.get_double().value_unsafe(); }
  std::string_view string() const { return e.get_string().value_unsafe(); }
  // The accessors' results are values: keep them before iterating (a reference into the result
  // would dangle).
  std::size_t size() const {
    // simdjson caps this count at 16777215. The caller uses it to reserve space, not to end its
    // loop, so a longer list is still read to its end.
    const simdjson::dom::array array = e.get_array().value_unsafe();
    return array.size();
  }
  template <class F>
  void forEachElement(F&& f) const {
    const simdjson::dom::array array = e.get_array().value_unsafe();
    for (simdjson::dom::element child : array) f(TapeValue{child});
  }
  // Every member in text order, repeated keys included.
  template <class F>
  void forEachMember(F&& f) const {
    const simdjson::dom::object object = e.get_object().value_unsafe();
    for (simdjson::dom::key_value_pair member : object) f(member.key, TapeValue{member.value});
  }
  // Needs no depth check of its own: HostText has already refused text nested deeper than
  // kMaxJsonDepth.
  AnyJson foreignData() const { return tapeToTree(e); }
  AnyJson tree() const { return tapeToTree(e); }
};

struct TreeValue {
  // Not owned, so the tree must outlive the view. It is null in a fresh view: readRecord fills its
  // table with such views and tests its present flags before it touches one.
  const AnyJson* j = nullptr;

  JsonType type() const { return treeType(*j); }
  bool boolean() const { return j->get<bool>(); }
  std::int64_t integer() const { return j->get<std::int64_t>(); }
  std::uint64_t unsignedInteger() const { return j->get<std::uint64_t>(); }
  double real() const { return j->get<double>(); }
  // get_ptr yields null when the value is of another kind, so type() must have answered string
  // first. The view points into the tree's own string.
  std::string_view string() const { return *j->get_ptr<const std::string*>(); }
  std::size_t size() const { return j->size(); }
  template <class F>
  void forEachElement(F&& f) const {
    for (const AnyJson& child : *j->get_ptr<const AnyJson::array_t*>()) f(TreeValue{&child});
  }
  template <class F>
  void forEachMember(F&& f) const {
    for (const auto& [key, value] : *j->get_ptr<const AnyJson::object_t*>())
      f(std::string_view(key), TreeValue{&value});
  }
  AnyJson foreignData() const {
    // Built elsewhere, so not bounded by the parser: copying a deep value would overflow the stack.
    checkJsonDepth(*j, "Foreign data");
    return *j;
  }
  const AnyJson& tree() const { return *j; }
};

// Text of a value inside an error message: strings as they are, anything else as JSON.
template <class V>
std::string messageText(const V& v) {
  if (v.type() == JsonType::string) return std::string(v.string());
  return v.tree().dump();
}

// ---- metadata ----

template <class F, std::size_t... I>
constexpr void forEachIndex(std::index_sequence<I...>, F&& f) {
  (f(std::integral_constant<std::size_t, I>{}), ...);
}

// Hands each index to f as a type rather than a number, so that f can use i.value as a template
// argument. The fold over the comma operator runs in increasing index order, which the hash, the
// text forms and the choice of the first reported error all depend on.
template <class T, class F>
constexpr void forEachField(F&& f) {
  constexpr auto& info = kInfo<T>;
  forEachIndex(std::make_index_sequence<std::remove_cvref_t<decltype(info)>::size>{},
               [&](auto i) { f(std::get<i.value>(info.fields), i); });
}

template <DocumentRecord T>
const auto& recordKeys() {
  // Built on the first call for T and kept until the program ends, so references to the keys stay
  // valid. Initialization of a local static is thread-safe.
  static const auto keys = [] {
    constexpr auto& info = kInfo<T>;
    KeyStyle style = KeyStyle::snakeCase;
    // A record type may declare kKeyStyle to choose its own key style; without it the keys are in
    // snake case.
    if constexpr (requires { T::kKeyStyle; }) style = T::kKeyStyle;
    std::array<std::string, std::remove_cvref_t<decltype(info)>::size> result;
    forEachField<T>([&](const auto& field, auto i) { result[i.value] = keyOfField(field.name, style); });
    return result;
  }();
  return keys;
}

template <DocumentRecord T>
constexpr bool isDefaultedField(std::string_view name) {
  // The names are compared with the field names in kInfo, not with the JSON keys made from them. A
  // record without kDefaultedFields has no such field, so a missing non-optional value is then an
  // error.
  if constexpr (requires { T::kDefaultedFields; }) {
    for (std::string_view f : T::kDefaultedFields)
      if (f == name) return true;
  }
  return false;
}

// Hashes the type name once per record type; hashDocument starts from it for every record it
// hashes.
template <DocumentRecord T>
std::size_t recordNameHash() {
  static const std::size_t h = hashText(kInfo<T>.name);
  return h;
}

template <DocumentUnion T>
const auto& variantPrintNames() {
  // Indexed like the variant itself, so printDocument can look a name up by variant.index(). These
  // names are for printing; the JSON kind comes from variantKindName.
  static const auto names = [] {
    std::array<std::string, kInfo<T>.variantNames.size()> result;
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = lowerFirst(kInfo<T>.variantNames[i]);
    return result;
  }();
  return names;
}

template <DocumentUnion T, std::size_t I>
constexpr std::string_view variantKindName() {
  using V = std::variant_alternative_t<I, decltype(T::variant)>;
  // An alternative may fix its own kind text with kKind; otherwise its declared variant name is
  // used unchanged. Reading and writing both ask here, which keeps the two in agreement.
  if constexpr (requires { V::kKind; })
    return V::kKind;
  else
    return kInfo<T>.variantNames[I];
}

template <class T>
constexpr std::string_view expectedKind() {
  // The test for bool must precede the one for integers, because is_integral_v is true for bool
  // too. Optionals and enums would fall through to "an object", but they never get here: optionals
  // are unwrapped first and enums have errors of their own.
  if constexpr (std::is_same_v<T, bool>)
    return "a boolean";
  else if constexpr (std::is_integral_v<T>)
    return "an integer";
  else if constexpr (std::is_floating_point_v<T>)
    return "a number";
  else if constexpr (std::is_same_v<T, std::string>)
    return "a string";
  else if constexpr (IsVector<T>::value)
    return "a list";
  else
    return "an object";
}

// ---- reading ----

template <class T, class V>
T readValue(const V& v);

template <class T>
T readMissing() {
  // Stands in for an absent member and for a null one alike. Only an optional has a value for that
  // case; for any other type this throws, and an enum's error also lists the supported texts.
  if constexpr (IsOptional<T>::value)
    return std::nullopt;
  else if constexpr (DocumentEnum<T>)
    throwEnumMissing(enumTexts<T>().supported);
  else
    throwTypeMismatch(expectedKind<T>());
}

// Keys are short: comparing them in place, eight bytes at a time, beats a call to memcmp.
inline bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  // Keys under eight bytes need their own loop: the last step below reads the word at n - 8, which
  // would wrap around for a smaller n.
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  // memcpy reads a word from any address, aligned or not. Byte order does not matter, as words are
  // only tested for equality.
  const auto word = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  // Compares whole words, then one last word that ends at the final byte and may overlap the one
  // before. With n = 11 the loop covers bytes 0 to 7 and the last comparison bytes 3 to 10; with n
  // = 8 both cover the same bytes.
  for (std::size_t i = 0; i + 8 <= n; i += 8)
    if (word(a.data() + i) != word(b.data() + i)) return false;
  return word(a.data() + n - 8) == word(b.data() + n - 8);
}

template <DocumentRecord T, class V>
T readRecord(const V& object) {
  constexpr std::size_t n = std::remove_cvref_t<decltype(kInfo<T>)>::size;
  const auto& keys = recordKeys<T>();
  // One pass over the members: each lands on its field (a repeated key: the last one counts).
  std::array<V, n> found{};
  // Tells a member that was seen from an untouched view in found, which must not be asked for its
  // type.
  std::array<bool, n> present{};
  std::size_t next = 0;
  object.forEachMember([&](std::string_view key, const V& value) {
    std::size_t i = next;  // documents usually list their keys in declaration order
    // When the guess fails, the search restarts at 0, so members in any order are found. For keys
    // a, b and text a, a, b: the second a misses at 1 and is found at 0, which sets next back to
    // 1, and b then matches at once.
    if (i >= n || !sameKey(keys[i], key)) {
      i = 0;
      while (i < n && !sameKey(keys[i], key)) ++i;
      // An unknown key is ignored and leaves next alone, so one extra member does not spoil the
      // guess for the member after it.
      if (i == n) return;
    }
    found[i] = value;
    present[i] = true;
    next = i + 1;
  });
  T out;  // every field is set below or keeps its initializer; {} would zero the whole record first
  forEachField<T>([&](const auto& field, auto i) {
    using M = typename std::remove_cvref_t<decltype(field)>::Type;
    try {
      // The order of the two tests matters: present must be checked before type() is called. If a
      // key is repeated and its last value is null, the field counts as missing even though an
      // earlier value was given.
      if (!present[i.value] || found[i.value].type() == JsonType::null) {
        // The name is fetched again from kInfo because the parameter field is not a constant
        // expression and could not be used in if constexpr. A defaulted field is left alone and
        // keeps its initializer.
        if constexpr (!isDefaultedField<T>(std::get<i.value>(kInfo<T>.fields).name))
          out.*(field.member) = readMissing<M>();
      } else {
        out.*(field.member) = readValue<M>(found[i.value]);
      }
    } catch (DocumentReadError& e) {
      // Each level adds its own step in front as the exception passes outward, so the finished
      // path reads from the root to the bad value. Fields are checked in declaration order, which
      // decides the error reported when several are wrong.
      e.prependPath(keys[i.value]);
      throw;
    }
  });
  return out;
}

// The value of `key` in an object; of a repeated key the last one, as a JSON value keeps it.
template <class V>
std::optional<V> findMember(const V& object, std::string_view key) {
  std::optional<V> found;
  object.forEachMember([&](std::string_view k, const V& value) {
    if (k == key) found = value;
  });
  return found;
}

template <DocumentUnion T, class V>
T readUnion(const V& object) {
  // The kind may stand anywhere in the object, so it is looked up in a pass of its own before the
  // payload is read. A missing kind and a null one give the same "null" in the error.
  const std::optional<V> kind = findMember(object, "kind");
  if (!kind) throwUnionKind(kInfo<T>.name, "null");
  if (kind->type() != JsonType::string) throwUnionKind(kInfo<T>.name, messageText(*kind));
  const std::string_view text = kind->string();
  std::optional<T> result;
  using Var = decltype(T::variant);
  forEachIndex(std::make_index_sequence<std::variant_size_v<Var>>{}, [&](auto i) {
    constexpr std::string_view name = variantKindName<T, i.value>();
    // The index loop cannot be left early, so later alternatives return at once when a result
    // exists. The first alternative with a matching name wins.
    if (result || text != name) return;
    using Alt = std::variant_alternative_t<i.value, Var>;
    Alt alt{};
    // The payload is read from the same object that holds "kind", not from a nested one. Its
    // record ignores keys it does not know, so "kind" does no harm there.
    if constexpr (PayloadVariant<Alt>) alt.value = DocumentOps<PayloadOf<Alt>>::read(object);
    // The name is a compile-time constant, so the kind does not refer to the text being read.
    alt.kind = KindText{name};
    result.emplace(T{std::move(alt)});
  });
  if (!result) throwUnionKind(kInfo<T>.name, std::string(text));
  return std::move(*result);
}

// A record or a union: an object, read by the operations of its type.
template <Document T, class V>
T readDocument(const V& v) {
  // A null at the root is a type mismatch here, unlike a null member, which readRecord treats as
  // missing before it gets this far.
  if (v.type() != JsonType::object) throwTypeMismatch(expectedKind<T>(), v.type());
  if constexpr (DocumentRecord<T>)
    return readRecord<T>(v);
  else
    return readUnion<T>(v);
}

template <class T, class V>
T readValue(const V& v) {
  const JsonType type = v.type();
  if constexpr (IsOptional<T>::value) {
    // Needed for a null that comes directly from the root; null members and elements have already
    // been turned into readMissing by their container.
    if (type == JsonType::null) return std::nullopt;
    return readValue<typename T::value_type>(v);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    // Accepts every JSON type, so no type is checked. A copy is returned, which may outlive the
    // parsed document.
    return v.foreignData();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (type != JsonType::boolean) throwTypeMismatch(expectedKind<T>(), type);
    return v.boolean();
  } else if constexpr (std::is_integral_v<T>) {
    // Only integer literals; a value out of range is a mismatch, never truncated or wrapped.
    if (type == JsonType::unsignedInteger) {
      const std::uint64_t u = v.unsignedInteger();
      // For a signed 64-bit T the limit is 9223372036854775807, so 9223372036854775808 is refused.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throwTypeMismatch(expectedKind<T>(), type);
      return static_cast<T>(u);
    }
    if (type == JsonType::integer) {
      const std::int64_t s = v.integer();
      // Negative values are compared as signed and the rest as unsigned, because the maximum of an
      // unsigned 64-bit T does not fit in int64_t and would turn into -1. For a 32-bit signed T,
      // -3000000000 is below -2147483648 and is refused; for an unsigned T any negative value is.
      if (s < 0 ? std::is_unsigned_v<T> || s < static_cast<std::int64_t>(std::numeric_limits<T>::min())
                : static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throwTypeMismatch(expectedKind<T>(), type);
      return static_cast<T>(s);
    }
    throwTypeMismatch(expectedKind<T>(), type);
  } else if constexpr (std::is_floating_point_v<T>) {
    switch (type) {
      case JsonType::real:
        return static_cast<T>(v.real());
      case JsonType::integer:
        // A real field also takes integer literals, so 120 reads as 120.0. Integers beyond 2^53
        // may be rounded to the nearest representable value.
        return static_cast<T>(v.integer());
      case JsonType::unsignedInteger:
        return static_cast<T>(v.unsignedInteger());
      default:
        throwTypeMismatch(expectedKind<T>(), type);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (type != JsonType::string) throwTypeMismatch(expectedKind<T>(), type);
    return std::string(v.string());
  } else if constexpr (DocumentEnum<T>) {
    const auto& texts = enumTexts<T>();
    if (type == JsonType::string) {
      const std::string_view s = v.string();
      for (std::size_t i = 0; i < texts.json.size(); ++i)
        if (texts.json[i] == s) return kInfo<T>.values[i];
    }
    // Reached by an unlisted string and by a value that is no string at all: the number 3 is
    // reported as the text 3.
    throwEnumUnknown(messageText(v), texts.supported);
  } else if constexpr (IsVector<T>::value) {
    if (type != JsonType::array) throwTypeMismatch(expectedKind<T>(), type);
    T out;
    out.reserve(v.size());
    v.forEachElement([&](const V& element) {
      try {
        // A null element is not skipped: it becomes an empty optional in a list of optionals and
        // an error in any other list.
        if (element.type() == JsonType::null)
          out.push_back(readMissing<typename T::value_type>());
        else
          out.push_back(readValue<typename T::value_type>(element));
      } catch (DocumentReadError& e) {
        // The failing element has not been appended, so out.size() is its 0-based index: in [1, 2,
        // "x"] read as integers, the error gets index 2.
        e.prependPath(out.size());
        throw;
      }
    });
    return out;
  } else if constexpr (Document<T>) {
    return DocumentOps<T>::read(v);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

// The parsed text of one reading. Holds the parser's document for as long as the values are read.
// Each thread keeps one parser for its next readings (fresh buffers for every text cost as much
// again as the parse itself); buffers grown past a megabyte go after that reading.
class HostText {
 public:
  // Throws JsonSyntaxError for text that is not JSON or nests deeper than kMaxJsonDepth.
  explicit HostText(std::string_view text);
  ~HostText();
  HostText(const HostText&) = delete;
  HostText& operator=(const HostText&) = delete;
  TapeValue root() const { return TapeValue{root_}; }

 private:
  std::unique_ptr<simdjson::dom::parser> ownParser_;  // while the thread's parser is in use
  // The parser that holds the document behind root_. Views handed out by root() depend on it and
  // must not outlive this object.
  simdjson::dom::parser* parser_;
  simdjson::dom::element root_;
};

// Reads any readable value (a document, a list of them) from text.
template <class T>
T readValueText(std::string_view text) {
  // The result owns its strings and lists, so it stays valid after document, and the buffers
  // behind it, are gone.
  const HostText document(text);
  return readValue<T>(document.root());
}

// ---- writing as a JSON value ----

template <DocumentUnion T, class V>
std::string_view kindTextOf(const V& alt) {
  // A kind text already set is written as it is. An alternative built in code may have none, and
  // then the name comes from its position in the variant, found by type at compile time.
  if (!alt.kind.text.empty()) return alt.kind.text;
  constexpr std::size_t index = [] {
    using Var = decltype(T::variant);
    std::size_t found = 0;
    forEachIndex(std::make_index_sequence<std::variant_size_v<Var>>{}, [&](auto i) {
      if constexpr (std::is_same_v<std::variant_alternative_t<i.value, Var>, V>) found = i.value;
    });
    return found;
  }();
  return variantKindName<T, index>();
}

template <class T>
AnyJson writeValue(const T& v) {
  if constexpr (IsOptional<T>::value) {
    // An empty optional is written as null rather than left out, so a record has all its keys;
    // reading turns the null back into an empty optional. writeText follows the same rule, and the
    // two must be changed together.
    if (!v) return nullptr;
    return writeValue(*v);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    // Must come before the return, which copies v: that copy recurses once per level of nesting.
    checkJsonDepth(v, nullptr);
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return v;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    checkWritableReal(v);
    return static_cast<double>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (DocumentEnum<T>) {
    return enumTexts<T>().json[enumIndex(v)];
  } else if constexpr (IsVector<T>::value) {
    AnyJson out = AnyJson::array();
    auto& array = *out.template get_ptr<AnyJson::array_t*>();
    array.reserve(v.size());
    for (const auto& e : v) array.push_back(writeValue(e));
    return out;
  } else if constexpr (Document<T>) {
    return DocumentOps<T>::write(v);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

template <Document T>
AnyJson writeDocument(const T& v) {
  if constexpr (DocumentRecord<T>) {
    AnyJson out = AnyJson::object();
    auto& object = *out.template get_ptr<AnyJson::object_t*>();
    const auto& keys = recordKeys<T>();
    // The extra place is for the "kind" that writeDocument appends when this record is the payload
    // of a union.
    object.reserve(keys.size() + 1);
    forEachField<T>([&](const auto& field, auto i) {
      object.emplace_back(keys[i.value], writeValue(v.*(field.member)));
    });
    return out;
  } else {
    return std::visit(
        [&](const auto& alt) {
          AnyJson out;
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(alt)>>)
            out = writeValue(alt.value);
          else
            out = AnyJson::object();
          // Taken only after out has its final value, since the assignment above would leave an
          // earlier pointer useless. "kind" is added last, as writeDocumentText does, so both
          // forms list the members in the same order.
          auto& object = *out.template get_ptr<AnyJson::object_t*>();
          object.emplace_back("kind", std::string(kindTextOf<T>(alt)));
          return out;
        },
        v.variant);
  }
}

// ---- writing compact JSON text directly (no intermediate JSON value) ----

template <class T>
void writeText(const T& v, std::string& out) {
  if constexpr (IsOptional<T>::value) {
    if (!v)
      out += "null";
    else
      writeText(*v, out);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    writeAnyJsonText(v, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += v ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so to_chars cannot
    // run out of room and ec needs no check. It writes no terminating zero, hence the append up to
    // end.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
  } else if constexpr (std::is_floating_point_v<T>) {
    writeRealText(v, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writeStringText(v, out);
  } else if constexpr (DocumentEnum<T>) {
    writeStringText(enumTexts<T>().json[enumIndex(v)], out);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& e : v) {
      if (!first) out += ',';
      first = false;
      writeText(e, out);
    }
    out += ']';
  } else if constexpr (Document<T>) {
    DocumentOps<T>::writeText(v, out);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

template <Document T>
void writeDocumentText(const T& v, std::string& out) {
  if constexpr (DocumentRecord<T>) {
    out += '{';
    // writeMembers leaves out the braces so that a union can put its payload's members and "kind"
    // into one object. A payload with a = 1 and kind k becomes {"a":1,"kind":"k"}; an alternative
    // without payload becomes {"kind":"k"}.
    DocumentOps<T>::writeMembers(v, out);
    out += '}';
  } else {
    std::visit(
        [&](const auto& alt) {
          out += '{';
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(alt)>>) {
            // A payload of a union is a record: its members, then "kind".
            DocumentOps<PayloadOf<std::remove_cvref_t<decltype(alt)>>>::writeMembers(alt.value, out);
            out += ',';
          }
          out += "\"kind\":";
          writeStringText(kindTextOf<T>(alt), out);
          out += '}';
        },
        v.variant);
  }
}

template <Document T>
void writeRecordMembers(const T& v, std::string& out) {
  // Only records are written member by member (a union's payload); a union has no members.
  if constexpr (DocumentRecord<T>) {
    const auto& keys = recordKeys<T>();
    forEachField<T>([&](const auto& field, auto i) {
      if (i.value != 0) out += ',';
      writeStringText(keys[i.value], out);
      out += ':';
      writeText(v.*(field.member), out);
    });
  }
}

// ---- equality, hash, text form ----

template <class T>
bool equalValues(const T& a, const T& b) {
  if constexpr (IsOptional<T>::value) {
    if (a.has_value() != b.has_value()) return false;
    return !a || equalValues(*a, *b);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    return anyJsonEqual(a, b);
  } else if constexpr (std::is_floating_point_v<T>) {
    // NaN counts as equal to NaN, so a document that holds one still equals its own copy. 0.0 and
    // -0.0 are equal as well.
    return a == b || (a != a && b != b);
  } else if constexpr (IsVector<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!equalValues(a[i], b[i])) return false;
    return true;
  } else if constexpr (Document<T>) {
    return DocumentOps<T>::equal(a, b);
  } else {
    return a == b;
  }
}

template <Document T>
bool equalDocuments(const T& a, const T& b) {
  if constexpr (DocumentRecord<T>) {
    bool equal = true;
    // The walk visits every field, but once equal is false the && skips the remaining comparisons.
    forEachField<T>(
        [&](const auto& field, auto) { equal = equal && equalValues(a.*(field.member), b.*(field.member)); });
    return equal;
  } else {
    // The index decides whether the alternatives match; the kind text is not compared. The check
    // also protects the std::get below, which would throw for a different alternative.
    if (a.variant.index() != b.variant.index()) return false;
    return std::visit(
        [&](const auto& x) {
          using Alt = std::remove_cvref_t<decltype(x)>;
          // std::get by type compiles only if Alt occurs once in the variant, so the alternatives
          // of a union must have distinct types.
          if constexpr (PayloadVariant<Alt>)
            return DocumentOps<PayloadOf<Alt>>::equal(x.value, std::get<Alt>(b.variant).value);
          else
            return true;
        },
        a.variant);
  }
}

template <class T>
std::size_t hashOf(const T& v) {
  if constexpr (IsOptional<T>::value) {
    return v ? hashCombine(1, hashOf(*v)) : 0x51ed27ULL;
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    return anyJsonHash(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    // Values that equalValues calls equal must hash alike, so hashReal has to give 0.0 and -0.0
    // one hash, and all NaNs one hash.
    return hashReal(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return hashText(v);
  } else if constexpr (DocumentEnum<T>) {
    return hashCombine(hashText(kInfo<T>.name), enumIndex(v));
  } else if constexpr (IsVector<T>::value) {
    // Starting from the size and combining element by element makes both the length and the order
    // count.
    std::size_t h = hashCombine(0x1157ULL, v.size());
    for (const auto& e : v) h = hashCombine(h, hashOf(e));
    return h;
  } else if constexpr (Document<T>) {
    return DocumentOps<T>::hash(v);
  } else {
    return std::hash<T>{}(v);
  }
}

template <Document T>
std::size_t hashDocument(const T& v) {
  if constexpr (DocumentRecord<T>) {
    std::size_t h = recordNameHash<T>();
    forEachField<T>([&](const auto& field, auto) { h = hashCombine(h, hashOf(v.*(field.member))); });
    return h;
  } else {
    return std::visit(
        [&](const auto& x) {
          // The index keeps alternatives with the same payload, or with none, apart. The kind text
          // is left out, as in equalDocuments; adding it here alone would let equal unions hash
          // differently.
          std::size_t h = hashCombine(hashText(kInfo<T>.name), v.variant.index());
          using Alt = std::remove_cvref_t<decltype(x)>;
          if constexpr (PayloadVariant<Alt>) h = hashCombine(h, DocumentOps<PayloadOf<Alt>>::hash(x.value));
          return h;
        },
        v.variant);
  }
}

template <class T>
void printValue(const T& v, std::string& out) {
  if constexpr (IsOptional<T>::value) {
    if (!v)
      out += "null";
    else
      printValue(*v, out);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    printAnyJson(v, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += v ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    printReal(v, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Strings are printed without quotes or escapes, so this form is for people and cannot be
    // parsed back.
    out += v;
  } else if constexpr (DocumentEnum<T>) {
    out += toString(v);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i != 0) out += ", ";
      printValue(v[i], out);
    }
    out += ']';
  } else if constexpr (Document<T>) {
    DocumentOps<T>::print(v, out);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

template <Document T>
void printDocument(const T& v, std::string& out) {
  // Uses the field names of kInfo, not the JSON keys. A record P with a = 1 and b = true prints as
  // P(a: 1, b: true). A union U prints as U.v(value: P(a: 1, b: true)) when alternative v holds
  // that record, and as U.w() when w has no payload.
  if constexpr (DocumentRecord<T>) {
    out += kInfo<T>.name;
    out += '(';
    forEachField<T>([&](const auto& field, auto i) {
      if (i.value != 0) out += ", ";
      out += field.name;
      out += ": ";
      printValue(v.*(field.member), out);
    });
    out += ')';
  } else {
    out += kInfo<T>.name;
    out += '.';
    out += variantPrintNames<T>()[v.variant.index()];
    std::visit(
        [&](const auto& x) {
          using Alt = std::remove_cvref_t<decltype(x)>;
          if constexpr (PayloadVariant<Alt>) {
            out += "(value: ";
            DocumentOps<PayloadOf<Alt>>::print(x.value, out);
            out += ')';
          } else {
            out += "()";
          }
        },
        v.variant);
  }
}

// ---- reading a document from text ----

template <Document T>
T readDocumentText(std::string_view text) {
  // Throws JsonSyntaxError for bad syntax and a type mismatch for valid JSON whose root is not an
  // object.
  const HostText document(text);
  return readDocument<T>(document.root());
}

}  // namespace vornakit::model::detail

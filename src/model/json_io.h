#pragma once
// Generic reading, writing, equality, hash and text form of every type declared with the macros of
// model/value_core.h (see there how to declare one).
//
//   Matrix m = readJsonText<Matrix>(text);      // parse (depth-limited) and read
//   Matrix m = fromJson<Matrix>(parsedObject);  // read a parsed JSON object
//   std::string text = toJsonText(m);           // compact JSON text
//   AnyJson object = toJson(m);                 // as a JSON value
//   toString(m), hashValue(m), m == other, copyWith(m, [](Matrix& x) { x.preRollBars = 2; })
//
// Reading throws TypeMismatchError, EnumValueError or UnionKindError (model/document_errors.h);
// writing throws DocumentWriteError for a NaN or an infinity.

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/document_errors.h"
#include "model/value_core.h"

namespace vornakit::model {

// JSON text from the host nests no deeper than this; deeper text is refused before it is parsed.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Parses JSON text with the depth limit. Throws JsonSyntaxError.
AnyJson parseHostJson(std::string_view text);

namespace detail {

template <class T>
inline constexpr auto kInfo = vornakitDescribe(static_cast<const T*>(nullptr));

template <class X>
struct IsRecordInfo : std::false_type {};
template <class T, class... Fs>
struct IsRecordInfo<RecordInfo<T, Fs...>> : std::true_type {};
template <class X>
struct IsUnionInfo : std::false_type {};
template <class T, std::size_t N>
struct IsUnionInfo<UnionInfo<T, N>> : std::true_type {};
template <class X>
struct IsEnumInfo : std::false_type {};
template <class E, std::size_t N>
struct IsEnumInfo<EnumInfo<E, N>> : std::true_type {};

template <class T>
concept Described = requires {
  vornakitDescribe(static_cast<const T*>(nullptr));
};

template <class X>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};
template <class X>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};

}  // namespace detail

template <class T>
concept DocumentRecord =
    detail::Described<T> && detail::IsRecordInfo<std::remove_cv_t<decltype(detail::kInfo<T>)>>::value;
template <class T>
concept DocumentUnion =
    detail::Described<T> && detail::IsUnionInfo<std::remove_cv_t<decltype(detail::kInfo<T>)>>::value;
template <class T>
concept DocumentEnum = std::is_enum_v<T> && detail::Described<T> &&
    detail::IsEnumInfo<std::remove_cv_t<decltype(detail::kInfo<T>)>>::value;
template <class T>
concept UnionVariant = requires(const T& v) {
  requires std::is_same_v<std::remove_cvref_t<decltype(v.kind)>, KindText>;
};
template <class T>
concept PayloadVariant = UnionVariant<T> && requires(const T& v) {
  v.value;
};

namespace detail {

// ---- helpers implemented in json_io.cpp ----
std::string keyOfField(std::string_view fieldName, KeyStyle style);
std::string upperFirst(std::string_view name);
std::string lowerFirst(std::string_view name);
void printReal(double value, std::string& out);
void writeRealText(double value, std::string& out);
void writeStringText(std::string_view text, std::string& out);
void checkWritableReal(double value);
bool anyJsonEqual(const AnyJson& a, const AnyJson& b);
std::size_t anyJsonHash(const AnyJson& value);
void printAnyJson(const AnyJson& value, std::string& out);
void writeAnyJsonText(const AnyJson& value, std::string& out);
void checkJsonDepth(const AnyJson& value, const char* what);
std::size_t hashText(std::string_view text);
std::size_t hashReal(double value);
[[noreturn]] void throwTypeMismatch(std::string_view expected, const AnyJson* found);
[[noreturn]] void throwEnumMissing(const std::string& supported);
[[noreturn]] void throwEnumUnknown(const AnyJson& found, const std::string& supported);
[[noreturn]] void throwUnionKind(std::string_view unionName, const AnyJson* kind);
const AnyJson::object_t::value_type* findKey(const AnyJson::object_t& object, std::string_view key,
                                             std::size_t& cursor);

inline std::size_t hashCombine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <class F, std::size_t... I>
constexpr void forEachIndex(std::index_sequence<I...>, F&& f) {
  (f(std::integral_constant<std::size_t, I>{}), ...);
}

template <class T, class F>
constexpr void forEachField(F&& f) {
  constexpr auto& info = kInfo<T>;
  forEachIndex(std::make_index_sequence<std::remove_cvref_t<decltype(info)>::size>{},
               [&](auto i) { f(std::get<i.value>(info.fields), i); });
}

template <DocumentRecord T>
const auto& recordKeys() {
  static const auto keys = [] {
    constexpr auto& info = kInfo<T>;
    KeyStyle style = KeyStyle::snakeCase;
    if constexpr (requires { T::kKeyStyle; }) style = T::kKeyStyle;
    std::array<std::string, std::remove_cvref_t<decltype(info)>::size> result;
    forEachField<T>([&](const auto& field, auto i) { result[i.value] = keyOfField(field.name, style); });
    return result;
  }();
  return keys;
}

template <DocumentRecord T>
constexpr bool isDefaultedField(std::string_view name) {
  if constexpr (requires { T::kDefaultedFields; }) {
    for (std::string_view f : T::kDefaultedFields)
      if (f == name) return true;
  }
  return false;
}

template <DocumentRecord T>
std::size_t recordNameHash() {
  static const std::size_t h = hashText(kInfo<T>.name);
  return h;
}

template <DocumentUnion T>
const auto& variantPrintNames() {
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
  if constexpr (requires { V::kKind; })
    return V::kKind;
  else
    return kInfo<T>.variantNames[I];
}

template <DocumentEnum E>
struct EnumTexts {
  std::vector<std::string> json;
  std::string supported;  // every JSON text, joined by ", "
};

template <DocumentEnum E>
const EnumTexts<E>& enumTexts() {
  static const EnumTexts<E> texts = [] {
    EnumTexts<E> t;
    for (std::string_view n : kInfo<E>.valueNames) {
      t.json.push_back(kInfo<E>.jsonIsName ? std::string(n) : upperFirst(n));
      if (!t.supported.empty()) t.supported += ", ";
      t.supported += t.json.back();
    }
    return t;
  }();
  return texts;
}

template <DocumentEnum E>
std::size_t enumIndex(E value) {
  const auto& values = kInfo<E>.values;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return i;
  return 0;
}

template <class T>
constexpr std::string_view expectedKind() {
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
// J is `const AnyJson` (copying) or `AnyJson` (moving strings and foreign data out of the parse).

template <class T, class J>
T readValue(J& j);

template <class T>
T readMissing() {
  if constexpr (IsOptional<T>::value)
    return std::nullopt;
  else if constexpr (DocumentEnum<T>)
    throwEnumMissing(enumTexts<T>().supported);
  else
    throwTypeMismatch(expectedKind<T>(), nullptr);
}

template <DocumentRecord T, class J>
T readRecord(J& j) {
  using Object = std::conditional_t<std::is_const_v<J>, const AnyJson::object_t, AnyJson::object_t>;
  Object& object = *j.template get_ptr<Object*>();
  const auto& keys = recordKeys<T>();
  T out{};
  std::size_t cursor = 0;
  forEachField<T>([&](const auto& field, auto i) {
    using M = typename std::remove_cvref_t<decltype(field)>::Type;
    const auto& key = keys[i.value];
    using Entry = std::conditional_t<std::is_const_v<J>, const AnyJson::object_t::value_type,
                                     AnyJson::object_t::value_type>;
    auto* entry = const_cast<Entry*>(findKey(object, key, cursor));
    if (entry == nullptr || entry->second.is_null()) {
      if constexpr (isDefaultedField<T>(std::get<i.value>(kInfo<T>.fields).name))
        return;
      else {
        try {
          out.*(field.member) = readMissing<M>();
        } catch (DocumentReadError& e) {
          e.prependPath(key);
          throw;
        }
        return;
      }
    }
    try {
      out.*(field.member) = readValue<M>(entry->second);
    } catch (DocumentReadError& e) {
      e.prependPath(key);
      throw;
    }
  });
  return out;
}

template <DocumentUnion T, class J>
T readUnion(J& j) {
  const auto& object = *j.template get_ptr<const AnyJson::object_t*>();
  std::size_t cursor = 0;
  const auto* kindEntry = findKey(object, "kind", cursor);
  const AnyJson* kind = kindEntry ? &kindEntry->second : nullptr;
  if (kind == nullptr || !kind->is_string()) throwUnionKind(kInfo<T>.name, kind);
  const std::string& text = *kind->template get_ptr<const std::string*>();
  std::optional<T> result;
  using Var = decltype(T::variant);
  forEachIndex(std::make_index_sequence<std::variant_size_v<Var>>{}, [&](auto i) {
    constexpr std::string_view name = variantKindName<T, i.value>();
    if (result || text != name) return;
    using V = std::variant_alternative_t<i.value, Var>;
    V v{};
    if constexpr (PayloadVariant<V>) v.value = readValue<decltype(v.value)>(j);
    v.kind = KindText{name};
    result.emplace(T{std::move(v)});
  });
  if (!result) throwUnionKind(kInfo<T>.name, kind);
  return std::move(*result);
}

template <class T, class J>
T readValue(J& j) {
  if constexpr (IsOptional<T>::value) {
    if (j.is_null()) return std::nullopt;
    return readValue<typename T::value_type>(j);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    checkJsonDepth(j, "Foreign data");
    if constexpr (std::is_const_v<J>)
      return j;
    else
      return std::move(j);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) throwTypeMismatch(expectedKind<T>(), &j);
    return j.template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // Only integer literals; a value out of range is a mismatch, never truncated or wrapped.
    if (j.is_number_unsigned()) {
      const auto u = j.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throwTypeMismatch(expectedKind<T>(), &j);
      return static_cast<T>(u);
    }
    if (j.is_number_integer()) {
      const auto s = j.template get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (s < 0) throwTypeMismatch(expectedKind<T>(), &j);
      } else {
        if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max())
          throwTypeMismatch(expectedKind<T>(), &j);
      }
      return static_cast<T>(s);
    }
    throwTypeMismatch(expectedKind<T>(), &j);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throwTypeMismatch(expectedKind<T>(), &j);
    return j.template get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throwTypeMismatch(expectedKind<T>(), &j);
    if constexpr (std::is_const_v<J>)
      return *j.template get_ptr<const std::string*>();
    else
      return std::move(*j.template get_ptr<std::string*>());
  } else if constexpr (DocumentEnum<T>) {
    const auto& texts = enumTexts<T>();
    if (j.is_string()) {
      const std::string& s = *j.template get_ptr<const std::string*>();
      for (std::size_t i = 0; i < texts.json.size(); ++i)
        if (texts.json[i] == s) return kInfo<T>.values[i];
    }
    throwEnumUnknown(j, texts.supported);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) throwTypeMismatch(expectedKind<T>(), &j);
    using Array = std::conditional_t<std::is_const_v<J>, const AnyJson::array_t, AnyJson::array_t>;
    Array& array = *j.template get_ptr<Array*>();
    T out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      try {
        if (array[i].is_null())
          out.push_back(readMissing<typename T::value_type>());
        else
          out.push_back(readValue<typename T::value_type>(array[i]));
      } catch (DocumentReadError& e) {
        e.prependPath(i);
        throw;
      }
    }
    return out;
  } else if constexpr (DocumentRecord<T>) {
    if (!j.is_object()) throwTypeMismatch(expectedKind<T>(), &j);
    return readRecord<T>(j);
  } else if constexpr (DocumentUnion<T>) {
    if (!j.is_object()) throwTypeMismatch(expectedKind<T>(), &j);
    return readUnion<T>(j);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

// ---- writing as a JSON value ----

template <DocumentUnion T, class V>
std::string_view kindTextOf(const V& alt) {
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
    if (!v) return nullptr;
    return writeValue(*v);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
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
  } else if constexpr (DocumentRecord<T>) {
    AnyJson out = AnyJson::object();
    auto& object = *out.template get_ptr<AnyJson::object_t*>();
    const auto& keys = recordKeys<T>();
    object.reserve(keys.size() + 1);
    forEachField<T>([&](const auto& field, auto i) {
      object.emplace_back(keys[i.value], writeValue(v.*(field.member)));
    });
    return out;
  } else if constexpr (DocumentUnion<T>) {
    return std::visit(
        [&](const auto& alt) {
          AnyJson out;
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(alt)>>)
            out = writeValue(alt.value);
          else
            out = AnyJson::object();
          auto& object = *out.template get_ptr<AnyJson::object_t*>();
          object.emplace_back("kind", std::string(kindTextOf<T>(alt)));
          return out;
        },
        v.variant);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

// ---- writing compact JSON text directly (no intermediate JSON value) ----

template <DocumentRecord T>
void writeRecordMembers(const T& v, std::string& out);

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
  } else if constexpr (DocumentRecord<T>) {
    out += '{';
    writeRecordMembers(v, out);
    out += '}';
  } else if constexpr (DocumentUnion<T>) {
    std::visit(
        [&](const auto& alt) {
          out += '{';
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(alt)>>) {
            // A payload of a union is a record: its members, then "kind".
            writeRecordMembers(alt.value, out);
            out += ',';
          }
          out += "\"kind\":";
          writeStringText(kindTextOf<T>(alt), out);
          out += '}';
        },
        v.variant);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

template <DocumentRecord T>
void writeRecordMembers(const T& v, std::string& out) {
  const auto& keys = recordKeys<T>();
  forEachField<T>([&](const auto& field, auto i) {
    if (i.value != 0) out += ',';
    writeStringText(keys[i.value], out);
    out += ':';
    writeText(v.*(field.member), out);
  });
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
    return a == b || (a != a && b != b);
  } else if constexpr (IsVector<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!equalValues(a[i], b[i])) return false;
    return true;
  } else if constexpr (DocumentRecord<T>) {
    bool equal = true;
    forEachField<T>(
        [&](const auto& field, auto) { equal = equal && equalValues(a.*(field.member), b.*(field.member)); });
    return equal;
  } else if constexpr (DocumentUnion<T>) {
    if (a.variant.index() != b.variant.index()) return false;
    return std::visit(
        [&](const auto& x) {
          using V = std::remove_cvref_t<decltype(x)>;
          if constexpr (PayloadVariant<V>)
            return equalValues(x.value, std::get<V>(b.variant).value);
          else
            return true;
        },
        a.variant);
  } else if constexpr (PayloadVariant<T>) {
    return equalValues(a.value, b.value);
  } else if constexpr (UnionVariant<T>) {
    return true;
  } else {
    return a == b;
  }
}

template <class T>
std::size_t hashOf(const T& v) {
  if constexpr (IsOptional<T>::value) {
    return v ? hashCombine(1, hashOf(*v)) : 0x51ed27ULL;
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    return anyJsonHash(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return hashReal(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return hashText(v);
  } else if constexpr (DocumentEnum<T>) {
    return hashCombine(hashText(kInfo<T>.name), enumIndex(v));
  } else if constexpr (IsVector<T>::value) {
    std::size_t h = hashCombine(0x1157ULL, v.size());
    for (const auto& e : v) h = hashCombine(h, hashOf(e));
    return h;
  } else if constexpr (DocumentRecord<T>) {
    std::size_t h = recordNameHash<T>();
    forEachField<T>([&](const auto& field, auto) { h = hashCombine(h, hashOf(v.*(field.member))); });
    return h;
  } else if constexpr (DocumentUnion<T>) {
    return std::visit(
        [&](const auto& x) {
          std::size_t h = hashCombine(hashText(kInfo<T>.name), v.variant.index());
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(x)>>) h = hashCombine(h, hashOf(x.value));
          return h;
        },
        v.variant);
  } else if constexpr (PayloadVariant<T>) {
    return hashOf(v.value);
  } else if constexpr (UnionVariant<T>) {
    return 0x7a11ULL;
  } else {
    return std::hash<T>{}(v);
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
    out += v;
  } else if constexpr (DocumentEnum<T>) {
    out += kInfo<T>.name;
    out += '.';
    out += kInfo<T>.valueNames[enumIndex(v)];
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i != 0) out += ", ";
      printValue(v[i], out);
    }
    out += ']';
  } else if constexpr (DocumentRecord<T>) {
    out += kInfo<T>.name;
    out += '(';
    forEachField<T>([&](const auto& field, auto i) {
      if (i.value != 0) out += ", ";
      out += field.name;
      out += ": ";
      printValue(v.*(field.member), out);
    });
    out += ')';
  } else if constexpr (DocumentUnion<T>) {
    out += kInfo<T>.name;
    out += '.';
    out += variantPrintNames<T>()[v.variant.index()];
    std::visit(
        [&](const auto& x) {
          if constexpr (PayloadVariant<std::remove_cvref_t<decltype(x)>>) {
            out += "(value: ";
            printValue(x.value, out);
            out += ')';
          } else {
            out += "()";
          }
        },
        v.variant);
  } else {
    static_assert(sizeof(T) == 0, "not a document value type");
  }
}

}  // namespace detail

// A document value: a record or a union (enums are values inside documents).
template <class T>
concept Document = DocumentRecord<T> || DocumentUnion<T>;

// Reads a document from a parsed JSON object. Throws a DocumentReadError; never returns a partial
// document.
template <Document T>
T fromJson(const AnyJson& json) {
  return detail::readValue<T>(json);
}
// The same, moving strings and foreign data out of `json` instead of copying them.
template <Document T>
T fromJson(AnyJson&& json) {
  return detail::readValue<T>(json);
}

// Parses host text (depth-limited) and reads it.
template <Document T>
T readJsonText(std::string_view text) {
  AnyJson json = parseHostJson(text);
  return detail::readValue<T>(json);
}

// The document as a JSON object: keys in declaration order, absent fields as null, "kind" last.
template <Document T>
AnyJson toJson(const T& value) {
  return detail::writeValue(value);
}

// The document as compact JSON text (the same text as toJson(value).dump()).
template <Document T>
std::string toJsonText(const T& value) {
  std::string out;
  detail::writeText(value, out);
  return out;
}

// The JSON text of an enum value ("OpenEnd").
template <DocumentEnum E>
const std::string& jsonText(E value) {
  return detail::enumTexts<E>().json[detail::enumIndex(value)];
}

// The text form: TempoRange(min: 60.0, max: 200.0), ClipPlayStartTiming.immediately(),
// TransportSyncMode.partial.
template <class T>
requires Document<T> || DocumentEnum<T> std::string toString(const T& value) {
  std::string out;
  detail::printValue(value, out);
  return out;
}

template <class T>
requires Document<T> || UnionVariant<T>
bool operator==(const T& a, const T& b) {
  return detail::equalValues(a, b);
}

template <class T>
requires Document<T> || UnionVariant<T> std::size_t hashValue(const T& value) {
  return detail::hashOf(value);
}

template <class T>
requires Document<T> || DocumentEnum<T> std::ostream& operator<<(std::ostream& os, const T& value) {
  return os << toString(value);
}

// A changed copy: copyWith(clip, [](Clip& c) { c.looped = true; }).
template <Document T, class F>
T copyWith(T value, F&& change) {
  std::forward<F>(change)(value);
  return value;
}

// Deep, key-order-independent equality and hash of any JSON values.
inline bool jsonEqual(const AnyJson& a, const AnyJson& b) {
  return detail::anyJsonEqual(a, b);
}
inline std::size_t jsonHash(const AnyJson& value) {
  return detail::anyJsonHash(value);
}

}  // namespace vornakit::model

template <class T>
requires vornakit::model::Document<T>
struct std::hash<T> {
  std::size_t operator()(const T& value) const { return vornakit::model::hashValue(value); }
};

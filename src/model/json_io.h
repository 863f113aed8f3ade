#pragma once
// Generic reading, writing, equality, hash and text form of every type declared with the macros of
// model/value_core.h (see there how to declare one).
//
//   Matrix m = readJsonText<Matrix>(text);      // parse (depth-limited) and read
//   Matrix m = fromJson<Matrix>(parsedObject);  // read a JSON value built elsewhere
//   std::string text = toJsonText(m);           // compact JSON text
//   AnyJson object = toJson(m);                 // as a JSON value
//   toString(m), hashValue(m), m == other, copyWith(m, [](Matrix& x) { x.preRollBars = 2; })
//
// Reading throws TypeMismatchError, EnumValueError or UnionKindError (model/document_errors.h), or
// JsonSyntaxError for text that is not JSON; writing throws DocumentWriteError for a NaN or an
// infinity. The operations themselves live in model/json_io_impl.h and are compiled once per
// document type in the model library.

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

// Parses JSON text with the depth limit into a JSON value. Throws JsonSyntaxError. Documents are
// read straight from their text with readJsonText; this is for JSON that is kept as it is.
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

std::string upperFirst(std::string_view name);
bool anyJsonEqual(const AnyJson& a, const AnyJson& b);
std::size_t anyJsonHash(const AnyJson& value);
std::size_t hashText(std::string_view text);

inline std::size_t hashCombine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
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
using PayloadOf = std::remove_cvref_t<decltype(std::declval<const T&>().value)>;

}  // namespace detail

// A document value: a record or a union (enums are values inside documents).
template <class T>
concept Document = DocumentRecord<T> || DocumentUnion<T>;

// Reads a document from a JSON value. Throws a DocumentReadError; never returns a partial document.
template <Document T>
T fromJson(const AnyJson& json) {
  return detail::DocumentOps<T>::readTree(json);
}
template <Document T>
T fromJson(AnyJson&& json) {
  return detail::DocumentOps<T>::readTree(json);
}

// Parses text from the host or a file (depth-limited) and reads it.
template <Document T>
T readJsonText(std::string_view text) {
  return detail::DocumentOps<T>::readText(text);
}

// The document as a JSON object: keys in declaration order, absent fields as null, "kind" last.
template <Document T>
AnyJson toJson(const T& value) {
  return detail::DocumentOps<T>::write(value);
}

// The document as compact JSON text (the same text as toJson(value).dump()).
template <Document T>
std::string toJsonText(const T& value) {
  std::string out;
  detail::DocumentOps<T>::writeText(value, out);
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
  if constexpr (DocumentEnum<T>) {
    out += detail::kInfo<T>.name;
    out += '.';
    out += detail::kInfo<T>.valueNames[detail::enumIndex(value)];
  } else {
    detail::DocumentOps<T>::print(value, out);
  }
  return out;
}

template <class T>
requires Document<T> || UnionVariant<T>
bool operator==(const T& a, const T& b) {
  if constexpr (Document<T>)
    return detail::DocumentOps<T>::equal(a, b);
  else if constexpr (PayloadVariant<T>)
    return detail::DocumentOps<detail::PayloadOf<T>>::equal(a.value, b.value);
  else
    return true;
}

template <class T>
requires Document<T> || UnionVariant<T> std::size_t hashValue(const T& value) {
  if constexpr (Document<T>)
    return detail::DocumentOps<T>::hash(value);
  else if constexpr (PayloadVariant<T>)
    return detail::DocumentOps<detail::PayloadOf<T>>::hash(value.value);
  else
    return 0x7a11ULL;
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

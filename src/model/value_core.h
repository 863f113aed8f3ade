#pragma once
// Declaring document values: records, unions and string enums.
//
// Every document class is a plain aggregate plus one macro line (in the same namespace, after the
// type) that lists its name and its fields, variants or values in declaration order. The generic
// code in model/json_io_impl.h reads, writes, compares, hashes and prints every declared type from
// that list; nothing is written by hand per class. A record's list must name every member (a
// forgotten one fails to compile).
//
// The source that owns a header compiles the operations of its records and unions, once, in their
// namespace:
//
//   #include "model/json_io_impl.h"
//   VORNAKIT_INSTANTIATE_DOCUMENTS(TempoRange, ClipPlayStartTiming)
//
// Other units only call them (a type left out of the list fails to link where it is used).
//
// A record:
//
//   struct TempoRange {
//     double min = 0.0;
//     double max = 0.0;
//   };
//   VORNAKIT_RECORD(TempoRange, min, max)
//
//   Field kinds: bool, std::int64_t (any other integral type works too), double, std::string,
//   a declared enum, record or union, std::vector<X> of those, AnyJson (any JSON value, kept as
//   read), and std::optional<X> of any of these for an optional field. A missing or null key reads
//   an optional field as absent and fails a required one; absent fields are written as null.
//
//   Keys are the snake_case form of the field names ("clip_play_settings"). Two optional members
//   of the struct change that for documents of other conventions:
//     static constexpr vornakit::model::KeyStyle kKeyStyle = vornakit::model::KeyStyle::camelCase;
//     static constexpr std::string_view kDefaultedFields[] = {"useHostColors", "dimOpacity"};
//   A defaulted field keeps its member initializer when its key is missing or null.
//
// A union (a std::variant of variant structs, each named like its "kind" text):
//
//   struct ClipPlayStartTiming {
//     VORNAKIT_VARIANT(Immediately);                      // struct Immediately { KindText kind; };
//     VORNAKIT_PAYLOAD_VARIANT(Quantized, EvenQuantization);  // { EvenQuantization value; KindText kind; }
//     std::variant<Immediately, Quantized> variant;
//   };
//   VORNAKIT_UNION(ClipPlayStartTiming, Immediately, Quantized)
//
//   A variant struct may also be written out: its payload member is named value, and its last
//   member is `KindText kind`, the kind text it was read with.
//
//   The kind text of a variant is its struct name; its text-form name is that with a lower-case
//   first letter (ClipPlayStartTiming.immediately()). A variant struct whose kind text differs
//   declares static constexpr std::string_view kKind = "...". Build one with
//   ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{1, 16}}}.
//
// A string enum:
//
//   enum class TransportSyncMode { partial, full };
//   VORNAKIT_ENUM(TransportSyncMode, partial, full)         // JSON "Partial", "Full"
//   VORNAKIT_ENUM_NAMED(Contrast, s, m, l, xl)              // JSON "s", "m", "l", "xl"
//
// Copy with changes: values are aggregates, so a copy is changed by plain assignment, which tells a
// field that was not given from one given as absent (std::nullopt):
//   auto changed = copyWith(settings, [](ColumnSettings& s) { s.name = std::nullopt; });

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

namespace vornakit::model {

// Any JSON value, kept as read (foreign data).
using AnyJson = nlohmann::ordered_json;

enum class KeyStyle { snakeCase, camelCase };

// The kind text that a union variant was read with. Reading only accepts an exact variant name, so
// the text always points at the variant's own name; empty means "the variant name" for values the
// program builds. It takes no part in equality, hash or text form.
struct KindText {
  std::string_view text;
};

namespace detail {

template <class T, class M>
struct Field {
  std::string_view name;
  M T::*member;
  using Type = M;
};

template <class T, class... Fs>
struct RecordInfo {
  std::string_view name;
  std::tuple<Fs...> fields;
  static constexpr std::size_t size = sizeof...(Fs);
};

template <class T, class... Fs>
constexpr RecordInfo<T, Fs...> makeRecordInfo(std::string_view name, Fs... fields) {
  return {name, std::tuple<Fs...>{fields...}};
}

template <class T, std::size_t N>
struct UnionInfo {
  std::string_view name;
  std::array<std::string_view, N> variantNames;
};

template <class E, std::size_t N>
struct EnumInfo {
  std::string_view name;
  std::array<E, N> values;
  std::array<std::string_view, N> valueNames;
  bool jsonIsName;  // JSON text equals the value name; otherwise its UpperCamelCase form
};

template <class Var, class... Vs>
inline constexpr bool kSameVariant = std::is_same_v<Var, std::variant<Vs...>>;

// Converts to any member type: counts how many initializers an aggregate takes.
struct AnyMember {
  template <class M>
  operator M&() const;
};

template <class T, class... Inits>
constexpr std::size_t memberCount() {
  if constexpr (requires { T{Inits{}..., AnyMember{}}; })
    return memberCount<T, Inits..., AnyMember>();
  else
    return sizeof...(Inits);
}

struct TapeValue;
struct TreeValue;

// The operations of one record or union type. Each type's operations are plain functions, declared
// next to the type by its macro and defined once, in the library that owns the type
// (VORNAKIT_INSTANTIATE_DOCUMENTS): a unit that uses a document does not compile its reader again.
template <class T>
struct DocumentOps {
  static constexpr const T* tag = nullptr;
  static T readText(std::string_view text) { return vornakitReadText(text, tag); }
  static T read(const TapeValue& value) { return vornakitRead(value, tag); }
  static T read(const TreeValue& value) { return vornakitRead(value, tag); }
  static T readTree(const nlohmann::ordered_json& json) { return vornakitReadTree(json, tag); }
  static nlohmann::ordered_json write(const T& value) { return vornakitWrite(value); }
  static void writeText(const T& value, std::string& out) { vornakitWriteText(value, out); }
  // A record's members, without braces.
  static void writeMembers(const T& value, std::string& out) { vornakitWriteMembers(value, out); }
  static bool equal(const T& a, const T& b) { return vornakitEqual(a, b); }
  static std::size_t hash(const T& value) { return vornakitHash(value); }
  static void print(const T& value, std::string& out) { vornakitPrint(value, out); }
};

}  // namespace detail
}  // namespace vornakit::model

// Preprocessor iteration over a list (up to a few hundred items).
// clang-format off
#define VK_PARENS ()
#define VK_EXPAND(...) VK_EXPAND4(VK_EXPAND4(VK_EXPAND4(VK_EXPAND4(__VA_ARGS__))))
#define VK_EXPAND4(...) VK_EXPAND3(VK_EXPAND3(VK_EXPAND3(VK_EXPAND3(__VA_ARGS__))))
#define VK_EXPAND3(...) VK_EXPAND2(VK_EXPAND2(VK_EXPAND2(VK_EXPAND2(__VA_ARGS__))))
#define VK_EXPAND2(...) VK_EXPAND1(VK_EXPAND1(VK_EXPAND1(VK_EXPAND1(__VA_ARGS__))))
#define VK_EXPAND1(...) __VA_ARGS__
#define VK_FOR_EACH(macro, ctx, ...) __VA_OPT__(VK_EXPAND(VK_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define VK_FOR_EACH_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(VK_FOR_EACH_AGAIN VK_PARENS(macro, ctx, __VA_ARGS__))
#define VK_FOR_EACH_AGAIN() VK_FOR_EACH_HELPER

#define VK_DOCUMENT_DECLARATIONS(Type)                                                               \
  Type vornakitReadText(std::string_view, const Type*);                                              \
  Type vornakitRead(const ::vornakit::model::detail::TapeValue&, const Type*);                       \
  Type vornakitRead(const ::vornakit::model::detail::TreeValue&, const Type*);                       \
  Type vornakitReadTree(const ::nlohmann::ordered_json&, const Type*);                               \
  ::nlohmann::ordered_json vornakitWrite(const Type&);                                               \
  void vornakitWriteText(const Type&, std::string&);                                                 \
  void vornakitWriteMembers(const Type&, std::string&);                                              \
  bool vornakitEqual(const Type&, const Type&);                                                      \
  std::size_t vornakitHash(const Type&);                                                             \
  void vornakitPrint(const Type&, std::string&);

#define VK_FIELD_ENTRY(T, f) , ::vornakit::model::detail::Field<T, decltype(T::f)>{#f, &T::f}
#define VK_NAME_ENTRY(ctx, a) #a,
#define VK_QUALIFIED_ENTRY(T, a) , T::a
#define VK_ENUM_VALUE_ENTRY(T, a) T::a,

#define VORNAKIT_RECORD(Type, ...)                                                                   \
  [[maybe_unused]] inline constexpr auto vornakitDescribe(const Type*) {                            \
    return ::vornakit::model::detail::makeRecordInfo<Type>(                                          \
        #Type VK_FOR_EACH(VK_FIELD_ENTRY, Type, __VA_ARGS__));                                        \
  }                                                                                                  \
  static_assert(::vornakit::model::detail::memberCount<Type>() ==                                    \
                    decltype(vornakitDescribe(static_cast<const Type*>(nullptr)))::size,             \
                "the field list of " #Type " must name every member of " #Type);                     \
  VK_DOCUMENT_DECLARATIONS(Type)

#define VORNAKIT_UNION(Type, ...)                                                                    \
  static_assert(::vornakit::model::detail::kSameVariant<                                             \
                    decltype(Type::variant) VK_FOR_EACH(VK_QUALIFIED_ENTRY, Type, __VA_ARGS__)>,     \
                "the variants listed for " #Type " must be the alternatives of its variant, in order"); \
  [[maybe_unused]] inline constexpr auto vornakitDescribe(const Type*) {                            \
    constexpr auto names =                                                                           \
        std::to_array<std::string_view>({VK_FOR_EACH(VK_NAME_ENTRY, _, __VA_ARGS__)});               \
    return ::vornakit::model::detail::UnionInfo<Type, names.size()>{#Type, names};                   \
  }                                                                                                  \
  VK_DOCUMENT_DECLARATIONS(Type)

#define VK_ENUM_DESCRIBE(Type, jsonIsName, ...)                                                      \
  [[maybe_unused]] inline constexpr auto vornakitDescribe(const Type*) {                            \
    constexpr auto values = std::to_array<Type>({VK_FOR_EACH(VK_ENUM_VALUE_ENTRY, Type, __VA_ARGS__)}); \
    constexpr auto names =                                                                           \
        std::to_array<std::string_view>({VK_FOR_EACH(VK_NAME_ENTRY, _, __VA_ARGS__)});               \
    return ::vornakit::model::detail::EnumInfo<Type, values.size()>{#Type, values, names, jsonIsName}; \
  }

// Variant structs inside a union struct: without a payload, or with a payload record.
#define VORNAKIT_VARIANT(Name) \
  struct Name {                \
    ::vornakit::model::KindText kind; \
  }
#define VORNAKIT_PAYLOAD_VARIANT(Name, Payload) \
  struct Name {                                 \
    Payload value;                              \
    ::vornakit::model::KindText kind;           \
  }

#define VORNAKIT_ENUM(Type, ...) VK_ENUM_DESCRIBE(Type, false, __VA_ARGS__)
#define VORNAKIT_ENUM_NAMED(Type, ...) VK_ENUM_DESCRIBE(Type, true, __VA_ARGS__)

// In the source that owns a header, in the namespace of its types and after including
// model/json_io_impl.h: the one definition of the operations of each record and union the header
// declares.
#define VK_DOCUMENT_INSTANCE(ctx, Type)                                                              \
  Type vornakitReadText(std::string_view text, const Type*) {                                        \
    return ::vornakit::model::detail::readDocumentText<Type>(text);                                  \
  }                                                                                                  \
  Type vornakitRead(const ::vornakit::model::detail::TapeValue& value, const Type*) {                \
    return ::vornakit::model::detail::readDocument<Type>(value);                                     \
  }                                                                                                  \
  Type vornakitRead(const ::vornakit::model::detail::TreeValue& value, const Type*) {                \
    return ::vornakit::model::detail::readDocument<Type>(value);                                     \
  }                                                                                                  \
  Type vornakitReadTree(const ::nlohmann::ordered_json& json, const Type*) {                         \
    return ::vornakit::model::detail::readDocument<Type>(::vornakit::model::detail::TreeValue{&json}); \
  }                                                                                                  \
  ::nlohmann::ordered_json vornakitWrite(const Type& value) {                                        \
    return ::vornakit::model::detail::writeDocument(value);                                          \
  }                                                                                                  \
  void vornakitWriteText(const Type& value, std::string& out) {                                      \
    ::vornakit::model::detail::writeDocumentText(value, out);                                        \
  }                                                                                                  \
  void vornakitWriteMembers(const Type& value, std::string& out) {                                   \
    ::vornakit::model::detail::writeRecordMembers(value, out);                                       \
  }                                                                                                  \
  bool vornakitEqual(const Type& a, const Type& b) {                                                 \
    return ::vornakit::model::detail::equalDocuments(a, b);                                          \
  }                                                                                                  \
  std::size_t vornakitHash(const Type& value) {                                                      \
    return ::vornakit::model::detail::hashDocument(value);                                           \
  }                                                                                                  \
  void vornakitPrint(const Type& value, std::string& out) {                                          \
    ::vornakit::model::detail::printDocument(value, out);                                            \
  }
#define VORNAKIT_INSTANTIATE_DOCUMENTS(...) VK_FOR_EACH(VK_DOCUMENT_INSTANCE, _, __VA_ARGS__)
// clang-format on

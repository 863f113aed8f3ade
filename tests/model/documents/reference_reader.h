#pragma once
// A second, independent way to read a document, to hold the reader against: the JSON library's own
// parser (with the nesting limit counted on the text) builds a JSON value, which the same record
// rules then read. The differential test and the fuzz target require both ways to give equal
// documents, equal JSON values or equal errors.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/app_settings.h"
#include "model/control_units.h"
#include "model/controller_config.h"
#include "model/engine_settings.h"
#include "model/instance_settings.h"
#include "model/matrix.h"
#include "model/matrix_info_events.h"
#include "model/presets.h"

namespace vornakit::model::reference {

// Refuses text that nests deeper than the limit before the JSON library parses it (its parser
// has no limit of its own).
inline void checkTextDepth(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) throw JsonSyntaxError("The JSON text is nested too deeply");
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

inline AnyJson parse(std::string_view text) {
  checkTextDepth(text);
  try {
    return AnyJson::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw JsonSyntaxError(std::string("Invalid JSON text: ") + e.what());
  }
}

// An error as the comparison sees it: its kind, and for a read error its message, pointer and
// union. Two parsers word their syntax errors differently, so those compare by kind alone.
inline std::string describe(const DocumentReadError& e) {
  if (dynamic_cast<const JsonSyntaxError*>(&e)) return "JsonSyntaxError";
  std::string kind = dynamic_cast<const TypeMismatchError*>(&e) ? "TypeMismatchError"
                     : dynamic_cast<const EnumValueError*>(&e)  ? "EnumValueError"
                     : dynamic_cast<const UnionKindError*>(&e)  ? "UnionKindError"
                                                                : "DocumentReadError";
  std::string text = kind + ": " + e.what() + " at '" + e.path() + "'";
  if (const auto* u = dynamic_cast<const UnionKindError*>(&e)) text += " in " + u->unionName() + "/" + u->key();
  return text;
}

template <class T>
struct Outcome {
  std::optional<T> value;
  std::string error;  // empty when read
};

template <class T>
Outcome<T> outcomeOf(const std::function<T()>& read) {
  try {
    return {read(), {}};
  } catch (const DocumentReadError& e) {
    return {std::nullopt, describe(e)};
  }
}

// What tells two read values apart, beyond equality: the written text, byte for byte.
template <class T>
std::string writtenText(const T& value) {
  if constexpr (Document<T>) {
    return toJsonText(value);
  } else if constexpr (std::is_same_v<T, AnyJson>) {
    return value.dump();
  } else if constexpr (std::is_same_v<T, ControllerRouting>) {
    std::string out;
    for (const auto& [id, routes] : value.routes) {
      out += id + ":";
      for (const auto& r : routes) out += toJsonText(r) + ",";
    }
    return out;
  } else {
    std::string out = "[";
    for (const auto& e : value) out += toJsonText(e) + ",";
    return out + "]";
  }
}

// Empty when both ways agree, else what differs.
template <class T>
std::string difference(const std::function<T()>& read, const std::function<T()>& referenceRead) {
  const Outcome<T> got = outcomeOf(read);
  const Outcome<T> expected = outcomeOf(referenceRead);
  if (got.value.has_value() != expected.value.has_value() || got.error != expected.error)
    return "reader: " + (got.value ? writtenText(*got.value) : got.error) +
           "\nreference: " + (expected.value ? writtenText(*expected.value) : expected.error);
  if (!got.value) return {};
  const std::string a = writtenText(*got.value), b = writtenText(*expected.value);
  bool equal = a == b;
  if constexpr (std::is_same_v<T, AnyJson>)
    equal = equal && jsonEqual(*got.value, *expected.value);
  else
    equal = equal && *got.value == *expected.value;
  if constexpr (Document<T>) equal = equal && hashValue(*got.value) == hashValue(*expected.value);
  if (!equal) return "reader: " + a + "\nreference: " + b;
  return {};
}

// Every reading of the app on one text: the JSON value itself, each document, the lists and the
// routing. Each entry names what differed.
inline std::vector<std::string> differences(std::string_view text) {
  // The reference parses once; each reading then starts from its value (or its error).
  std::optional<AnyJson> tree;
  std::exception_ptr parseError;
  try {
    tree = reference::parse(text);
  } catch (const DocumentReadError&) {
    parseError = std::current_exception();
  }
  const auto referenceTree = [&]() -> const AnyJson& {
    if (parseError) std::rethrow_exception(parseError);
    return *tree;
  };
  std::vector<std::string> found;
  const auto check = [&](const char* what, const std::string& d) {
    if (!d.empty()) found.push_back(std::string(what) + ":\n" + d);
  };
  const auto document = [&]<Document T>(const char* what, const T*) {
    check(what, difference<T>([text] { return readJsonText<T>(text); },
                              [&] { return fromJson<T>(referenceTree()); }));
  };
  check("JSON value", difference<AnyJson>([text] { return parseHostJson(text); }, referenceTree));
  document("Matrix", static_cast<const Matrix*>(nullptr));
  document("Column", static_cast<const Column*>(nullptr));
  document("Row", static_cast<const Row*>(nullptr));
  document("Slot", static_cast<const Slot*>(nullptr));
  document("Clip", static_cast<const Clip*>(nullptr));
  document("Source", static_cast<const Source*>(nullptr));
  document("ClipPlayStartTiming", static_cast<const ClipPlayStartTiming*>(nullptr));
  document("MatrixSettings", static_cast<const MatrixSettings*>(nullptr));
  document("ColumnSettings", static_cast<const ColumnSettings*>(nullptr));
  document("MatrixSequencer", static_cast<const MatrixSequencer*>(nullptr));
  document("InfoEvent", static_cast<const InfoEvent*>(nullptr));
  document("Settings", static_cast<const Settings*>(nullptr));
  document("ControllerConfig", static_cast<const ControllerConfig*>(nullptr));
  document("InstanceSettings", static_cast<const InstanceSettings*>(nullptr));
  document("RondelaySettings", static_cast<const RondelaySettings*>(nullptr));
  document("ControlUnitConfig", static_cast<const ControlUnitConfig*>(nullptr));
  document("SimpleMappingContainer", static_cast<const SimpleMappingContainer*>(nullptr));
  check("controller presets",
        difference<std::vector<ControllerPreset>>([text] { return readControllerPresetsText(text); },
                                                  [&] { return readControllerPresets(referenceTree()); }));
  check("main presets", difference<std::vector<MainPreset>>([text] { return readMainPresetsText(text); },
                                                            [&] { return readMainPresets(referenceTree()); }));
  check("controller routing",
        difference<ControllerRouting>([text] { return readControllerRoutingText(text); },
                                      [&] { return readControllerRouting(referenceTree()); }));
  return found;
}

}  // namespace vornakit::model::reference

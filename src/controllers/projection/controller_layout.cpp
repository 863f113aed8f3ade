/*
 * Turns the controller compartment's JSON from the host into layout and mapping records, and turns
 * layouts back into JSON text to be stored. Reading runs top down: the compartment reader calls
 * the layout reader, which calls the control and label readers, and all of them rest on small
 * typed member readers that apply defaults and bounds. A read error collects the path of keys and
 * indexes as it passes outward through these levels. The lookup functions hand out pointers into a
 * layout held by the caller, and the request functions at the end connect the same readers and
 * writers to the host transports.
 */
#include "controllers/projection/controller_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/addresses.h"
#include "host_api/command_context.h"
#include "host_api/host_transports.h"
#include "host_api/requests.h"
#include "model/document_errors.h"
#include "model/json_io.h"

namespace vornakit::controllers::projection {

namespace {

using model::TypeMismatchError;

const char* kindName(const AnyJson& v) {
  if (v.is_string()) return "a text";
  if (v.is_boolean()) return "a truth value";
  if (v.is_number()) return "a number";
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  return "null";
}

// Being noreturn, this can end a lambda that returns a value in its other branches, as the readers
// below do.
[[noreturn]] void mismatch(std::string_view expected, const AnyJson& found) {
  throw TypeMismatchError("Type mismatch: expected " + std::string(expected) + " but got " + kindName(found));
}

// The member, or none when it is absent or null.
const AnyJson* member(const AnyJson& object, std::string_view key) {
  // The pointer refers into the object, so it is valid only while the object lives unchanged.
  // Treating null like an absent key here is what gives both the same default in the readers.
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

// Runs a read and puts the key in front of the path of a read error that escapes it. The catch is
// by reference and the rethrow is a bare throw, so the same exception object travels on with its
// concrete type and the longer path. Nested calls build the path from the inside out: for a bad
// angle, first "angle", then "labelOne", then the control's index, then "controls".
template <class F>
auto withPath(std::string_view key, F read) {
  try {
    return read();
  } catch (model::DocumentReadError& e) {
    e.prependPath(key);
    throw;
  }
}

// Needed before members are looked up: find() on a JSON value that is not an object finds nothing,
// so a number or an array would otherwise read as an object with all defaults.
void requireObject(const AnyJson& json) {
  if (!json.is_object()) mismatch("an object", json);
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Integers only (4.0 and 4.5 are not); values past the 32-bit range are clamped.
int readInteger(const AnyJson& object, std::string_view key, int fallback) {
  return withPath(key, [&] {
    const AnyJson* v = member(object, key);
    if (!v) return fallback;
    // Unsigned values are tested first because is_number_integer() is true for them too. They are
    // capped at the signed 64-bit maximum before the cast, so a huge positive number stays
    // positive and then clamps to the largest int.
    if (v->is_number_unsigned())
      return clampToInt(static_cast<std::int64_t>(
          std::min<std::uint64_t>(v->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max())));
    if (v->is_number_integer()) return clampToInt(v->get<std::int64_t>());
    mismatch("an integer", *v);
  });
}

// Any finite number, clamped to the 32-bit range and rounded half away from zero.
int readCoordinate(const AnyJson& object, std::string_view key, int fallback) {
  return withPath(key, [&] {
    const AnyJson* v = member(object, key);
    if (!v) return fallback;
    // The member is known to be an integer here, so the nested call returns a value rather than a
    // mismatch, and the key is not put into an error path twice.
    if (v->is_number_integer()) return readInteger(object, key, fallback);
    if (!v->is_number_float()) mismatch("a number", *v);
    const double d = v->get<double>();
    // Must come before the clamp: std::clamp passes NaN through, and converting NaN to int is
    // undefined.
    if (!std::isfinite(d))
      throw TypeMismatchError("Type mismatch: expected a finite number but got " + std::to_string(d));
    // Clamping while still a double keeps the conversion to int in range, for example for 1e300.
    // Rounding then takes 2.5 to 3 and -2.5 to -3.
    const double clamped = std::clamp(d, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(std::round(clamped));
  });
}

bool readBool(const AnyJson& object, std::string_view key, bool fallback) {
  return withPath(key, [&] {
    const AnyJson* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) mismatch("a truth value", *v);
    return v->get<bool>();
  });
}

std::optional<std::string> readOptionalText(const AnyJson& object, std::string_view key) {
  return withPath(key, [&]() -> std::optional<std::string> {
    const AnyJson* v = member(object, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) mismatch("a text", *v);
    return v->get<std::string>();
  });
}

// Unlike the optional variant, an absent or null member is an error here. An empty text is
// accepted.
std::string readText(const AnyJson& object, std::string_view key) {
  return withPath(key, [&] {
    const AnyJson* v = member(object, key);
    if (!v) throw TypeMismatchError("Type mismatch: expected a text but the value is missing");
    if (!v->is_string()) mismatch("a text", *v);
    return v->get<std::string>();
  });
}

template <model::DocumentEnum E>
E readEnum(const AnyJson& object, std::string_view key, E fallback) {
  return withPath(key, [&] {
    const AnyJson* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_string()) mismatch("a text", *v);
    const auto& name = v->get_ref<const std::string&>();
    const auto& texts = model::detail::enumTexts<E>();
    // The texts and the enum values are parallel arrays, so the index of the matching text selects
    // the value. The match is exact, and an unknown text throws instead of taking the fallback,
    // which is only for an absent or null member.
    for (std::size_t i = 0; i < texts.json.size(); ++i)
      if (texts.json[i] == name) return model::detail::kInfo<E>.values[i];
    throw model::EnumValueError("`" + name + "` is not one of the supported values: " + texts.supported);
  });
}

// An absent or null member gives an empty list. One bad item fails the whole list; its index joins
// the error path first and the key after it, through withPath.
template <class T, class F>
std::vector<T> readList(const AnyJson& object, std::string_view key, F readItem) {
  return withPath(key, [&] {
    std::vector<T> out;
    const AnyJson* v = member(object, key);
    if (!v) return out;
    if (!v->is_array()) mismatch("an array", *v);
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
      try {
        out.push_back(readItem((*v)[i]));
      } catch (model::DocumentReadError& e) {
        e.prependPath(i);
        throw;
      }
    }
    return out;
  });
}

VirtualControlElement readTarget(const AnyJson& json) {
  requireObject(json);
  VirtualControlElement target;
  // The kind of the JSON value decides which alternative the id holds, and mappingLabel() later
  // depends on that. The text "3" and the number 3 are therefore different ids, and 3.0 is
  // rejected.
  withPath("id", [&] {
    const AnyJson* id = member(json, "id");
    if (id && id->is_string())
      target.id = id->get<std::string>();
    else if (id && id->is_number_integer())
      target.id = id->get<std::int64_t>();
    else if (id)
      mismatch("a text or an integer", *id);
    else
      throw TypeMismatchError("Type mismatch: expected a text or an integer but the value is missing");
    return 0;
  });
  target.character = readOptionalText(json, "character");
  return target;
}

ProjectionMapping readMapping(const AnyJson& json) {
  requireObject(json);
  ProjectionMapping m;
  m.id = readText(json, "id");
  m.name = readOptionalText(json, "name");
  withPath("target", [&] {
    if (const AnyJson* t = member(json, "target")) m.target = readTarget(*t);
    return 0;
  });
  m.visibleInProjection = readBool(json, "visible_in_projection", true);
  m.enabled = readBool(json, "enabled", true);
  return m;
}

}  // namespace

// The position falls back to aboveTop for either label. The belowBottom default of label two
// therefore applies only when that label is absent altogether, not when its object lacks a
// position.
ControlLabel readControlLabel(const AnyJson& json) {
  requireObject(json);
  ControlLabel label;
  label.position = readEnum(json, "position", ControlLabelPosition::aboveTop);
  label.sizeConstrained = readBool(json, "sizeConstrained", true);
  label.angle = readInteger(json, "angle", 0);
  return label;
}

LayoutControl readLayoutControl(const AnyJson& json) {
  requireObject(json);
  LayoutControl c;
  c.id = readText(json, "id");
  c.mappings = readList<std::string>(json, "mappings", [](const AnyJson& item) {
    if (!item.is_string()) mismatch("a text", item);
    return item.get<std::string>();
  });
  c.shape = readEnum(json, "shape", ControlShape::circle);
  // Bounds are applied after rounding, so an x of -5 becomes 0, a width of 15.6 becomes 16 and a
  // width of 10 is raised to 16. Out-of-range numbers are corrected silently; only wrong kinds and
  // non-finite numbers throw.
  c.x = std::max(0, readCoordinate(json, "x", 0));
  c.y = std::max(0, readCoordinate(json, "y", 0));
  c.width = std::max(kMinControlExtent, readCoordinate(json, "width", kDefaultControlExtent));
  c.height = std::max(kMinControlExtent, readCoordinate(json, "height", kDefaultControlExtent));
  withPath("labelOne", [&] {
    if (const AnyJson* l = member(json, "labelOne")) c.labelOne = readControlLabel(*l);
    return 0;
  });
  withPath("labelTwo", [&] {
    if (const AnyJson* l = member(json, "labelTwo")) c.labelTwo = readControlLabel(*l);
    return 0;
  });
  return c;
}

ControllerLayout readControllerLayout(const AnyJson& json) {
  requireObject(json);
  ControllerLayout layout;
  // The two bounds point in opposite directions: a grid size of 10 is raised to 32, while a
  // division count of 12 is lowered to 8.
  layout.gridSize = std::max(kMinGridSize, readInteger(json, "gridSize", kMinGridSize));
  layout.gridDivisionCount = std::min(kMaxGridDivisionCount, readInteger(json, "gridDivisionCount", 2));
  layout.controls = readList<LayoutControl>(json, "controls", readLayoutControl);
  return layout;
}

ProjectionCompartmentData readProjectionCompartmentData(const AnyJson& json) {
  requireObject(json);
  ProjectionCompartmentData data;
  data.mappings = readList<ProjectionMapping>(json, "mappings", readMapping);
  // Older hosts keep the layout at the top level; reading it there keeps a stored layout from being
  // replaced by an empty one on the next save.
  const auto readCompanion = [&](const AnyJson& holder) {
    requireObject(holder);
    withPath(kCompanionKey, [&] {
      if (const AnyJson* layout = member(holder, kCompanionKey))
        data.customData = readControllerLayout(*layout);
      return 0;
    });
    return 0;
  };
  // A custom_data object that is present settles the choice even without a layout in it: the
  // result is then a default layout and the top level is not consulted. A null custom_data counts
  // as absent.
  if (const AnyJson* custom = member(json, "custom_data"))
    withPath("custom_data", [&] { return readCompanion(*custom); });
  else
    readCompanion(json);
  return data;
}

ProjectionCompartmentData readProjectionCompartmentDataText(std::string_view text) {
  return readProjectionCompartmentData(model::parseHostJson(text));
}

AnyJson toJson(const ControlLabel& label) {
  AnyJson j = AnyJson::object();
  j["position"] = model::jsonText(label.position);
  j["sizeConstrained"] = label.sizeConstrained;
  j["angle"] = label.angle;
  return j;
}

// Members are written even when they equal their defaults, so reading a stored control back does
// not depend on the readers' fallbacks.
AnyJson toJson(const LayoutControl& control) {
  AnyJson j = AnyJson::object();
  j["id"] = control.id;
  j["mappings"] = control.mappings;
  j["shape"] = model::jsonText(control.shape);
  j["x"] = control.x;
  j["y"] = control.y;
  j["width"] = control.width;
  j["height"] = control.height;
  j["labelOne"] = toJson(control.labelOne);
  j["labelTwo"] = toJson(control.labelTwo);
  return j;
}

AnyJson toJson(const ControllerLayout& layout) {
  AnyJson j = AnyJson::object();
  j["gridSize"] = layout.gridSize;
  j["gridDivisionCount"] = layout.gridDivisionCount;
  AnyJson controls = AnyJson::array();
  for (const auto& c : layout.controls) controls.push_back(toJson(c));
  j["controls"] = std::move(controls);
  return j;
}

std::string controllerLayoutJsonText(const ControllerLayout& layout) {
  // Ids and mapping ids are host text: replace what is not UTF-8 rather than fail the save.
  return toJson(layout).dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

std::optional<std::string> mappingLabel(const ProjectionMapping& mapping) {
  // An empty name counts as no name and falls through to the target.
  if (mapping.name && !mapping.name->empty()) return mapping.name;
  if (!mapping.target) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&mapping.target->id)) return *text;
  // The text case has returned above, so the id must hold the integer and std::get cannot throw. A
  // character "Button" with id 3 gives "Button 3".
  if (mapping.target->character)
    return *mapping.target->character + " " + std::to_string(std::get<std::int64_t>(mapping.target->id));
  return std::nullopt;
}

const ProjectionMapping* mappingById(const ProjectionCompartmentData& data, std::string_view id) {
  for (const auto& m : data.mappings)
    if (m.id == id) return &m;
  return nullptr;
}

LayoutControl* controlById(ControllerLayout& layout, std::string_view id) {
  for (auto& c : layout.controls)
    if (c.id == id) return &c;
  return nullptr;
}

const LayoutControl* controlById(const ControllerLayout& layout, std::string_view id) {
  // The const_cast selects the other overload rather than calling this one again. That overload
  // only searches, and the result is handed back as const.
  return controlById(const_cast<ControllerLayout&>(layout), id);
}

// The pointers lead into layout.controls, so adding or removing controls can invalidate them. An
// id listed twice yields the same pointer twice.
std::vector<LayoutControl*> controlsByIds(ControllerLayout& layout, const std::vector<std::string>& ids) {
  std::vector<LayoutControl*> out;
  for (const auto& id : ids)
    if (auto* c = controlById(layout, id)) out.push_back(c);
  return out;
}

// Later controls move up to close the gap, so pointers obtained from the lookups above must be
// fetched again after a removal.
void removeControlFromLayout(ControllerLayout& layout, std::string_view id) {
  std::erase_if(layout.controls, [&](const LayoutControl& c) { return c.id == id; });
}

// The request carries the entire layout as one JSON text, not just what changed.
generated::SaveCustomCompartmentDataRequest saveControllerLayoutRequest(std::uint32_t instanceId,
                                                                        std::uint32_t unitId,
                                                                        const ControllerLayout& layout) {
  return host_api::saveCustomCompartmentDataRequest(
      host_api::fullCompartmentId(instanceId, unitId, generated::COMPARTMENT_CONTROLLER),
      std::string(kCompanionKey), controllerLayoutJsonText(layout));
}

void saveControllerLayout(const host_api::InstanceCommandContext& context, std::uint32_t unitId,
                          const ControllerLayout& layout) {
  context.send(saveControllerLayoutRequest(context.instanceId, unitId, layout));
}

platform::Future<ProjectionCompartmentData> fetchProjectionCompartmentData(
    const host_api::QueryTransport& queries, std::uint32_t instanceId, std::uint32_t unitId) {
  generated::GetCompartmentDataRequest request;
  *request.mutable_compartmentid() =
      host_api::fullCompartmentId(instanceId, unitId, generated::COMPARTMENT_CONTROLLER);
  // The callback captures nothing, so it does not depend on the caller's objects still being alive
  // when the reply arrives.
  return queries.getCompartmentData(request).then([](const generated::GetCompartmentDataReply& reply) {
    return readProjectionCompartmentDataText(reply.data());
  });
}

}  // namespace vornakit::controllers::projection

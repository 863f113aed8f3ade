/*
 * Tests whether a control unit covers a matrix cell, and reads and labels the controller routes of
 * mappings. Both readers, one for a parsed JSON tree and one for text, end in the same template,
 * so missing, null and repeated keys are treated alike. The routing they return is what the second
 * routeLabel looks mappings up in.
 */
#include "model/control_units.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(ControlUnit, ControlUnitConfig, NoteSource, SimpleSource, SimpleMappingTarget,
                               SimpleMapping, SimpleMappingContainer, ControllerRoute)

namespace {

// Whether `index` lies in [first, first + count), without computing first + count (host values may be huge).
bool inSpan(std::int64_t index, std::int64_t first, std::int64_t count) {
  // The count test also protects the cast below, where a negative count would become a huge
  // unsigned one.
  if (index < first || count <= 0) return false;
  // index >= first, so the difference fits in an unsigned 64-bit value.
  const auto offset = static_cast<std::uint64_t>(index) - static_cast<std::uint64_t>(first);
  // With first 2 and count 3, index 4 has offset 2 and is inside; index 5 has offset 3 and is not.
  return offset < static_cast<std::uint64_t>(count);
}

}  // namespace

bool covers(const ControlUnit& unit, std::int64_t column, std::int64_t row) {
  return inSpan(column, unit.topLeftCorner.columnIndex, unit.columnCount) &&
         inSpan(row, unit.topLeftCorner.rowIndex, unit.rowCount);
}

namespace {

template <class V>
ControllerRouting readRouting(const V& json) {
  using detail::JsonType;
  if (json.type() != JsonType::object) detail::throwTypeMismatch("an object", json.type());
  ControllerRouting routing;
  const std::optional<V> found = detail::findMember(json, "routes");
  if (!found || found->type() == JsonType::null) return routing;
  const V& routes = *found;
  try {
    if (routes.type() != JsonType::object) detail::throwTypeMismatch("an object", routes.type());
  } catch (DocumentReadError& e) {
    e.prependPath("routes");
    throw;
  }
  // A repeated mapping id counts once, at its first place, with its last list (as in a JSON value).
  std::vector<std::pair<std::string_view, V>> lists;
  std::map<std::string_view, std::size_t, std::less<>> seen;
  routes.forEachMember([&](std::string_view mappingId, const V& list) {
    // For a repeated id, emplace keeps the stored position, so the later list replaces the earlier
    // one there.
    const auto [it, added] = seen.emplace(mappingId, lists.size());
    if (added)
      lists.emplace_back(mappingId, list);
    else
      lists[it->second].second = list;
  });
  // Lists are read only after repeats are settled, so a malformed list that a later one replaced
  // raises no error.
  for (const auto& [mappingId, list] : lists) {
    try {
      routing.routes.insert_or_assign(std::string(mappingId),
                                      detail::readValue<std::vector<ControllerRoute>>(list));
    } catch (DocumentReadError& e) {
      // Segments are added from the inside out, which puts "routes" in front of the mapping id.
      e.prependPath(mappingId);
      e.prependPath("routes");
      throw;
    }
  }
  return routing;
}

}  // namespace

ControllerRouting readControllerRouting(const AnyJson& json) {
  return readRouting(detail::TreeValue{&json});
}

ControllerRouting readControllerRoutingText(std::string_view text) {
  // Must outlive the readRouting call, which holds views of the ids; the returned routing owns its
  // strings.
  const detail::HostText document(text);
  return readRouting(document.root());
}

std::string routeLabel(const std::vector<ControllerRoute>& routes) {
  if (routes.empty()) return {};
  if (routes.size() == 1) return routes.front().label;
  return routes.front().label + " +" + std::to_string(routes.size() - 1);
}

std::string routeLabel(const ControllerRouting& routing, std::string_view mappingId) {
  const auto it = routing.routes.find(mappingId);
  return it == routing.routes.end() ? std::string() : routeLabel(it->second);
}

}  // namespace vornakit::model

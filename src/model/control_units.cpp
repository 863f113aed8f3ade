#include "model/control_units.h"

namespace vornakit::model {

namespace {

// Whether `index` lies in [first, first + count), without computing first + count (host values may be huge).
bool inSpan(std::int64_t index, std::int64_t first, std::int64_t count) {
  if (index < first || count <= 0) return false;
  // index >= first, so the difference fits in an unsigned 64-bit value.
  const auto offset = static_cast<std::uint64_t>(index) - static_cast<std::uint64_t>(first);
  return offset < static_cast<std::uint64_t>(count);
}

}  // namespace

bool covers(const ControlUnit& unit, std::int64_t column, std::int64_t row) {
  return inSpan(column, unit.topLeftCorner.columnIndex, unit.columnCount) &&
         inSpan(row, unit.topLeftCorner.rowIndex, unit.rowCount);
}

ControllerRouting readControllerRouting(const AnyJson& json) {
  if (!json.is_object()) detail::throwTypeMismatch("an object", &json);
  ControllerRouting routing;
  const auto routes = json.find("routes");
  if (routes == json.end() || routes->is_null()) return routing;
  if (!routes->is_object()) {
    try {
      detail::throwTypeMismatch("an object", &*routes);
    } catch (DocumentReadError& e) {
      e.prependPath("routes");
      throw;
    }
  }
  for (const auto& [mappingId, list] : routes->items()) {
    try {
      routing.routes.insert_or_assign(mappingId, detail::readValue<std::vector<ControllerRoute>>(list));
    } catch (DocumentReadError& e) {
      e.prependPath(mappingId);
      e.prependPath("routes");
      throw;
    }
  }
  return routing;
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

/*
 * Holds the unit list and the route's unit id, and derives from them the unit to show.
 */
#include "host_api/unit_state.h"

namespace vornakit::host_api {

const platform::StateProvider<std::vector<KnownUnit>> unitsProvider{"unitsProvider",
                                                                    [] { return std::vector<KnownUnit>{}; }};
const platform::StateProvider<std::optional<std::int64_t>> currentUnitIdProvider{
    "currentUnitIdProvider", [] { return std::optional<std::int64_t>{}; }};

const platform::Provider<std::optional<std::uint32_t>> projectedUnitIdProvider{
    "projectedUnitIdProvider", [](platform::Ref& ref) -> std::optional<std::uint32_t> {
      // Both providers are watched before any return, so a change in either one counts.
      const auto& routeUnit = ref.watch(currentUnitIdProvider);
      const auto& units = ref.watch(unitsProvider);
      if (units.empty()) return std::nullopt;
      if (routeUnit) {
        // Widening the unit id avoids false matches: narrowed to 32 bits, a route id of 4294967297
        // would equal 1.
        for (const auto& unit : units)
          if (static_cast<std::int64_t>(unit.id) == *routeUnit) return unit.id;
      }
      return units.front().id;
    }};

}  // namespace vornakit::host_api

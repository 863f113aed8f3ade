#pragma once
// The control units of the current instance and the unit that the current page shows, beside the
// instance state of connection_providers.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers.h"

namespace vornakit::host_api {

// A control unit as the instance updates list it.
struct KnownUnit {
  std::uint32_t id = 0;
  std::string key;
  std::string name;
  friend bool operator==(const KnownUnit&, const KnownUnit&) = default;
};

// The units of the current instance, in the order of the latest instance update (the instance
// update applier writes it); empty at first.
extern const platform::StateProvider<std::vector<KnownUnit>> unitsProvider;
// The route parameter `unitId` of the current page; none until a unit page was shown (the shell
// writes it).
extern const platform::StateProvider<std::optional<std::int64_t>> currentUnitIdProvider;
// The unit a unit page shows: the route's unit when the instance has a unit of that id, else the
// first unit; none without units.
extern const platform::Provider<std::optional<std::uint32_t>> projectedUnitIdProvider;

}  // namespace vornakit::host_api

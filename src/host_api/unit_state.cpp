#include "host_api/unit_state.h"

namespace vornakit::host_api {

const platform::StateProvider<std::vector<KnownUnit>> unitsProvider{"unitsProvider",
                                                                    [] { return std::vector<KnownUnit>{}; }};
const platform::StateProvider<std::optional<std::int64_t>> currentUnitIdProvider{
    "currentUnitIdProvider", [] { return std::optional<std::int64_t>{}; }};

}  // namespace vornakit::host_api

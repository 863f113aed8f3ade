#include "controllers/projection/projection_state.h"

#include <sstream>

#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/instance_commands.h"
#include "host_api/service_providers.h"
#include "host_api/unit_state.h"
#include "platform/logger.h"

namespace vornakit::controllers::projection {

namespace {

std::string unitText(const host_api::KnownUnit& unit) {
  std::ostringstream out;
  out << "KnownUnit(id: " << unit.id << ", key: " << unit.key << ", name: " << unit.name << ")";
  return out.str();
}

}  // namespace

const platform::Provider<std::optional<std::uint32_t>> projectedUnitIdProvider{
    "projectedUnitIdProvider", [](platform::Ref& ref) -> std::optional<std::uint32_t> {
      const auto& routeUnit = ref.watch(host_api::currentUnitIdProvider);
      const auto& units = ref.watch(host_api::unitsProvider);
      if (units.empty()) return std::nullopt;
      if (routeUnit) {
        for (const auto& unit : units)
          if (static_cast<std::int64_t>(unit.id) == *routeUnit) return unit.id;
      }
      return units.front().id;
    }};

const platform::Provider<PageMode> layoutEditorModeProvider{
    "layoutEditorModeProvider", [](platform::Ref& ref) {
      const auto state = ref.watch(layoutEditorStateProvider);
      auto self = ref.self<PageMode>();
      auto subscription =
          std::make_shared<platform::Subscription>(state->listen([self, weak = std::weak_ptr(state)] {
            if (const auto s = weak.lock()) self.set(s->mode());
          }));
      ref.onDispose([subscription] { subscription->reset(); });
      return state->mode();
    }};

const platform::Provider<std::uint64_t> layoutHolderRevisionProvider{
    "layoutHolderRevisionProvider", [](platform::Ref& ref) {
      const auto holder = ref.watch(controllerLayoutHolderProvider);
      auto self = ref.self<std::uint64_t>();
      auto revision = std::make_shared<std::uint64_t>(0);
      auto subscription = std::make_shared<platform::Subscription>(
          holder->listen([self, revision] { self.set(++*revision); }));
      ref.onDispose([subscription] { subscription->reset(); });
      return std::uint64_t{0};
    }};

const platform::AsyncProvider<std::optional<ProjectionUnitData>> projectionDataProvider{
    "projectionDataProvider", [](platform::Ref& ref) -> platform::Future<std::optional<ProjectionUnitData>> {
      using Result = std::optional<ProjectionUnitData>;
      if (ref.watch(layoutEditorModeProvider) != PageMode::view) {
        ref.watch(layoutHolderRevisionProvider);
        return platform::Future<Result>::ready(ref.read(controllerLayoutHolderProvider)->content());
      }
      auto& log = platform::Logger::root();
      ref.watch(host_api::projectionDataRevisionProvider);
      const auto& units = ref.watch(host_api::unitsProvider);
      const auto unitId = ref.watch(projectedUnitIdProvider);
      log.fine("Project unit id: " + (unitId ? std::to_string(*unitId) : std::string("null")));
      const host_api::KnownUnit* unit = nullptr;
      for (const auto& u : units)
        if (unitId && u.id == *unitId) unit = &u;
      log.fine("Project unit: " + (unit ? unitText(*unit) : std::string("null")));
      if (!unit) return platform::Future<Result>::ready(std::nullopt);
      const auto queries = ref.watch(host_api::instanceQueryTransportProvider);
      const auto instanceId = ref.watch(host_api::instanceIdProvider);
      const std::uint32_t id = unit->id;
      return fetchProjectionCompartmentData(*queries, instanceId, id)
          .then([id](const ProjectionCompartmentData& data) -> Result {
            platform::Logger::root().fine("Acquired projection unit data");
            return ProjectionUnitData{id, data};
          });
    }};

void startProjectionEditing(platform::ProviderContainer& container) {
  const auto& data = container.read(projectionDataProvider);
  std::optional<ProjectionUnitData> current;
  if (const auto* value = data.valueOrNull()) current = *value;
  enterEditMode(*container.read(layoutEditorStateProvider), *container.read(controllerLayoutHolderProvider),
                current);
}

void saveProjectionEdits(platform::ProviderContainer& container) {
  leaveEditMode(*container.read(layoutEditorStateProvider), *container.read(controllerLayoutHolderProvider),
                [&container](const ProjectionUnitData& edited) {
                  saveControllerLayout(host_api::instanceCommandContext(container), edited.unitId,
                                       edited.compartmentData.customData);
                });
}

}  // namespace vornakit::controllers::projection

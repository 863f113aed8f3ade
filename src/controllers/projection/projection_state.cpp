/*
 * Decides where the projected layout comes from and carries edits back to the host. In view mode
 * projectionDataProvider fetches the unit's data from the host; while editing, or while a save is
 * unanswered, it serves the content of the layout holder. Two small providers translate the
 * listeners of the editor state and the holder into values that others can watch. Saving raises a
 * counter, sends the layout and lowers the counter once the save has settled, which sends the data
 * provider back to the host.
 */
#include "controllers/projection/projection_state.h"

#include <QTimer>
#include <chrono>
#include <sstream>
#include <utility>

#include "generated/commands.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/instance_commands.h"
#include "host_api/service_providers.h"
#include "host_api/services.h"
#include "host_api/unit_state.h"
#include "host_api/vornakit_service_client.h"
#include "platform/error_sink.h"
#include "platform/logger.h"

namespace vornakit::controllers::projection {

namespace {

std::string unitText(const host_api::KnownUnit& unit) {
  std::ostringstream out;
  out << "KnownUnit(id: " << unit.id << ", key: " << unit.key << ", name: " << unit.name << ")";
  return out.str();
}

}  // namespace

// A count and not a flag, because a second save can start before the first is answered: it goes 1,
// 2, 1, 0, and the holder remains the source until the last one has settled.
const platform::StateProvider<std::uint32_t> layoutSavesInFlightProvider{"layoutSavesInFlightProvider",
                                                                         [] { return std::uint32_t{0}; }};

const platform::Provider<PageMode> layoutEditorModeProvider{
    "layoutEditorModeProvider", [](platform::Ref& ref) {
      const auto state = ref.watch(layoutEditorStateProvider);
      auto self = ref.self<PageMode>();
      // The listener is registered with the state object itself, so holding that object strongly
      // would let it keep itself alive. The weak pointer avoids the cycle.
      auto subscription =
          std::make_shared<platform::Subscription>(state->listen([self, weak = std::weak_ptr(state)] {
            if (const auto s = weak.lock()) self.set(s->mode());
          }));
      ref.onDispose([subscription] { subscription->reset(); });
      return state->mode();
    }};

// The holder stays the same object when its content changes, so watching it would not reveal an
// edit. Each notification publishes a new number instead, 1, 2 and so on after the initial 0, and
// whoever watches it runs again.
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
      // Read ahead of the condition so that the count is watched in each mode. As the right side
      // of the || it would be skipped while editing.
      const bool saving = ref.watch(layoutSavesInFlightProvider) > 0;
      // Watching the revision causes the rerun, and the content is then read from the holder. As
      // this branch returns before the host's revision is watched, updates from the host do not
      // replace a layout that is being edited or saved.
      if (ref.watch(layoutEditorModeProvider) != PageMode::view || saving) {
        ref.watch(layoutHolderRevisionProvider);
        return platform::Future<Result>::ready(ref.read(controllerLayoutHolderProvider)->content());
      }
      auto& log = platform::Logger::root();
      // The value is not used; watching it makes this provider fetch again when the host's
      // projection data changes.
      ref.watch(host_api::projectionDataRevisionProvider);
      const auto& units = ref.watch(host_api::unitsProvider);
      const auto unitId = ref.watch(projectedUnitIdProvider);
      log.fine("Project unit id: " + (unitId ? std::to_string(*unitId) : std::string("null")));
      const host_api::KnownUnit* unit = nullptr;
      for (const auto& u : units)
        if (unitId && u.id == *unitId) unit = &u;
      log.fine("Project unit: " + (unit ? unitText(*unit) : std::string("null")));
      if (!unit) return platform::Future<Result>::ready(std::nullopt);
      // The instance's service keeps its update subscriptions (units, routing) open meanwhile.
      const auto service = ref.watch(host_api::instanceServiceProvider);
      // Copied because the continuation runs after this function has returned, when the unit
      // pointer may no longer be valid.
      const std::uint32_t id = unit->id;
      return fetchProjectionCompartmentData(*service->queryTransport(), service->instanceId(), id)
          .then([id](const ProjectionCompartmentData& data) -> Result {
            platform::Logger::root().fine("Acquired projection unit data");
            return ProjectionUnitData{id, data};
          });
    }};

// The data is copied before edit mode begins, since the mode change makes projectionDataProvider
// compute a new value behind this reference. current stays empty when nothing is loaded or no unit
// exists.
void startProjectionEditing(platform::ProviderContainer& container) {
  const auto& data = container.read(projectionDataProvider);
  std::optional<ProjectionUnitData> current;
  if (const auto* value = data.valueOrNull()) current = *value;
  enterEditMode(*container.read(layoutEditorStateProvider), *container.read(controllerLayoutHolderProvider),
                current);
}

namespace {

// How long a save may go unanswered before the page asks the host again all the same (a failed save
// reaches the error reporter and is never answered here).
constexpr auto kSaveAnswerWait = std::chrono::seconds(3);

// Sends the save; `onSettled` runs once, when the host has answered it over gRPC (or after the wait),
// at once embedded, where sending is synchronous.
void sendLayoutSave(platform::ProviderContainer& container, const ProjectionUnitData& edited,
                    std::function<void()> onSettled) {
  const auto context = host_api::instanceCommandContext(container);
  if (!context.transport->isGrpc()) {
    saveControllerLayout(context, edited.unitId, edited.compartmentData.customData);
    onSettled();
    return;
  }
  // The answer and the timer share one function object, and whichever comes first empties it
  // before calling. With an answer after 1 second, the timer at 3 seconds finds null and does
  // nothing.
  auto once = std::make_shared<std::function<void()>>(std::move(onSettled));
  const auto settle = [once] {
    if (auto fn = std::exchange(*once, nullptr)) fn();
  };
  // Guarded so that a failure to send does not keep the timer below from being started; the timer
  // then settles the save.
  platform::runGuarded([&] {
    const auto request =
        saveControllerLayoutRequest(context.instanceId, edited.unitId, edited.compartmentData.customData);
    container.read(host_api::grpcClientProvider)->sendCommand("SaveCustomCompartmentData", request, settle);
  });
  // The context object ties the timer to the container: once that object is gone, Qt drops the
  // call.
  QTimer::singleShot(kSaveAnswerWait, container.context(), settle);
}

}  // namespace

void saveProjectionEdits(platform::ProviderContainer& container) {
  leaveEditMode(
      *container.read(layoutEditorStateProvider), *container.read(controllerLayoutHolderProvider),
      [&container](const ProjectionUnitData& edited) {
        // With delta -1 the sum is computed in unsigned arithmetic and wraps to the right result:
        // 1 + 4294967295 = 0. This needs each -1 to follow its own +1, as a decrement from 0 would
        // give a huge count.
        const auto count = [&container](int delta) {
          container.update(layoutSavesInFlightProvider,
                           [delta](std::uint32_t n) { return static_cast<std::uint32_t>(n + delta); });
        };
        // Raised before sending, so the page keeps showing the edited layout and not the host's
        // older one. Embedded, the count is back down before sendLayoutSave() returns.
        count(1);
        // The holder lives as long as the container: while it does, the answer may count down.
        std::weak_ptr<ControllerLayoutHolder> alive = container.read(controllerLayoutHolderProvider);
        sendLayoutSave(container, edited, [alive, count] {
          if (alive.lock()) count(-1);
        });
      });
}

}  // namespace vornakit::controllers::projection

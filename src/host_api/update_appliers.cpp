/*
 * Routes each reply from an update handler to the function that writes it into the app state, and
 * offers the two appliers through providers. A handler calls an applier method with itself and the
 * reply; the method passes on the handler's container where that is enough, or else the handler
 * itself. Continuous column and slot updates differ: they run through the applier's own
 * ContinuousAppliers member. The methods hold no logic of their own, so a change in what an update
 * does belongs in the functions they call.
 */
#include "host_api/update_appliers.h"

#include "host_api/global_appliers.h"
#include "host_api/occasional_matrix_applier.h"

namespace vornakit::host_api {

void AppMatrixUpdateApplier::engineUpdates(MatrixUpdateHandler& handler,
                                           const generated::GetOccasionalRondelayEngineUpdatesReply& reply) {
  applyEngineUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::occasionalMatrixUpdates(
    MatrixUpdateHandler& handler, const generated::GetOccasionalMatrixUpdatesReply& reply) {
  // Passes the handler and not just its container, which puts resubscribing and runOffThread()
  // within reach of the function called.
  applyOccasionalMatrixUpdates(handler, reply);
}
void AppMatrixUpdateApplier::continuousMatrixUpdates(
    MatrixUpdateHandler& handler, const generated::GetContinuousMatrixUpdatesReply& reply) {
  applyContinuousMatrixUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::occasionalColumnUpdates(
    MatrixUpdateHandler& handler, const generated::GetOccasionalColumnUpdatesReply& reply) {
  applyColumnUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::continuousColumnUpdates(
    MatrixUpdateHandler& handler, const generated::GetContinuousColumnUpdatesReply& reply) {
  // Goes through the member continuous_ and not a free function, so this call and
  // continuousSlotUpdates() work on the same ContinuousAppliers object for as long as this applier
  // lives.
  continuous_.applyColumnUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::trackUpdates(MatrixUpdateHandler& handler,
                                          const generated::GetOccasionalTrackUpdatesReply& reply) {
  applyTrackUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::rowUpdates(MatrixUpdateHandler& handler,
                                        const generated::GetOccasionalRowUpdatesReply& reply) {
  applyRowUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::occasionalSlotUpdates(MatrixUpdateHandler& handler,
                                                   const generated::GetOccasionalSlotUpdatesReply& reply) {
  applySlotUpdates(handler, reply);
}
void AppMatrixUpdateApplier::continuousSlotUpdates(MatrixUpdateHandler& handler,
                                                   const generated::GetContinuousSlotUpdatesReply& reply) {
  continuous_.applySlotUpdates(handler.container(), reply);
}
void AppMatrixUpdateApplier::clipUpdates(MatrixUpdateHandler& handler,
                                         const generated::GetOccasionalClipUpdatesReply& reply) {
  applyClipUpdates(handler.container(), reply);
}

void AppBackboneUpdateApplier::globalUpdates(BackboneUpdateHandler& handler,
                                             const generated::GetOccasionalGlobalUpdatesReply& reply) {
  applyGlobalUpdates(handler.container(), reply);
}
void AppBackboneUpdateApplier::instanceUpdates(BackboneUpdateHandler& handler,
                                               const generated::GetOccasionalInstanceUpdatesReply& reply) {
  // Instance and unit updates get the handler, through which the subscriber and
  // resubscribeToUnitUpdates() can be reached; global updates get the container alone.
  applyInstanceUpdates(handler, reply);
}
void AppBackboneUpdateApplier::unitUpdates(BackboneUpdateHandler& handler,
                                           const generated::GetOccasionalUnitUpdatesReply& reply) {
  applyUnitUpdates(handler, reply);
}

// The app's own appliers are the default: every container applies updates to the app state.
const platform::Provider<std::shared_ptr<MatrixUpdateApplier>> matrixUpdateApplierProvider{
    "matrixUpdateApplierProvider",
    [] { return std::shared_ptr<MatrixUpdateApplier>(std::make_shared<AppMatrixUpdateApplier>()); }};
const platform::Provider<std::shared_ptr<BackboneUpdateApplier>> backboneUpdateApplierProvider{
    "backboneUpdateApplierProvider",
    [] { return std::shared_ptr<BackboneUpdateApplier>(std::make_shared<AppBackboneUpdateApplier>()); }};

// Builds the same two classes as the providers' own factories, so a change of the default applier
// has to be made in both places to keep them alike.
std::vector<platform::Override> updateApplierOverrides() {
  return {
      matrixUpdateApplierProvider.overrideWith(
          [] { return std::shared_ptr<MatrixUpdateApplier>(std::make_shared<AppMatrixUpdateApplier>()); }),
      backboneUpdateApplierProvider.overrideWith([] {
        // Converted here to the interface pointer, so that the factory's return type is the
        // provider's value type.
        return std::shared_ptr<BackboneUpdateApplier>(std::make_shared<AppBackboneUpdateApplier>());
      }),
  };
}

}  // namespace vornakit::host_api

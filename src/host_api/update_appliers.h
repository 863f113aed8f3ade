/*
 * Declares the applier for the matrix scope, the applier for global, instance and unit updates,
 * and the override list that installs both in a container. The methods take the handler as an
 * argument, so an applier stores no reference to one, and control runs from the handler to the
 * applier and on to the functions that change the state.
 */
#pragma once
// The app's update appliers: what each update does to the app state. They are what
// matrixUpdateApplierProvider and backboneUpdateApplierProvider build unless a test overrides them.
#include <memory>
#include <vector>

#include "host_api/scope_appliers.h"
#include "host_api/update_handlers.h"
#include "platform/providers.h"

namespace vornakit::host_api {

// Overrides the whole matrix-scope interface. A new kind of update needs a pure virtual method in
// MatrixUpdateApplier, an override here and a forwarding method in MatrixUpdateHandler.
class AppMatrixUpdateApplier final : public MatrixUpdateApplier {
 public:
  void engineUpdates(MatrixUpdateHandler& handler,
                     const generated::GetOccasionalRondelayEngineUpdatesReply& reply) override;
  void occasionalMatrixUpdates(MatrixUpdateHandler& handler,
                               const generated::GetOccasionalMatrixUpdatesReply& reply) override;
  void continuousMatrixUpdates(MatrixUpdateHandler& handler,
                               const generated::GetContinuousMatrixUpdatesReply& reply) override;
  void occasionalColumnUpdates(MatrixUpdateHandler& handler,
                               const generated::GetOccasionalColumnUpdatesReply& reply) override;
  void continuousColumnUpdates(MatrixUpdateHandler& handler,
                               const generated::GetContinuousColumnUpdatesReply& reply) override;
  void trackUpdates(MatrixUpdateHandler& handler,
                    const generated::GetOccasionalTrackUpdatesReply& reply) override;
  void rowUpdates(MatrixUpdateHandler& handler,
                  const generated::GetOccasionalRowUpdatesReply& reply) override;
  void occasionalSlotUpdates(MatrixUpdateHandler& handler,
                             const generated::GetOccasionalSlotUpdatesReply& reply) override;
  void continuousSlotUpdates(MatrixUpdateHandler& handler,
                             const generated::GetContinuousSlotUpdatesReply& reply) override;
  void clipUpdates(MatrixUpdateHandler& handler,
                   const generated::GetOccasionalClipUpdatesReply& reply) override;

 private:
  // Used by continuousColumnUpdates() and continuousSlotUpdates(). It belongs to this applier, so
  // a newly built applier starts with a new one.
  ContinuousAppliers continuous_;
};

// Has no data members: what a call needs comes with the handler and the reply.
class AppBackboneUpdateApplier final : public BackboneUpdateApplier {
 public:
  void globalUpdates(BackboneUpdateHandler& handler,
                     const generated::GetOccasionalGlobalUpdatesReply& reply) override;
  void instanceUpdates(BackboneUpdateHandler& handler,
                       const generated::GetOccasionalInstanceUpdatesReply& reply) override;
  void unitUpdates(BackboneUpdateHandler& handler,
                   const generated::GetOccasionalUnitUpdatesReply& reply) override;
};

// Overrides of matrixUpdateApplierProvider and backboneUpdateApplierProvider with the appliers above.
std::vector<platform::Override> updateApplierOverrides();

}  // namespace vornakit::host_api

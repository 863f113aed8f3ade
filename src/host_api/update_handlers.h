#pragma once
// The update handlers: one operation per kind of update, fed alike by the gRPC streams and by the
// events of the embedded host. What an update does to the app state is an applier's business: the
// handlers hand every reply to the applier that the container provides (none: the update is dropped).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/providers.h"

namespace generated {
class EventReply;
class GetOccasionalGlobalUpdatesReply;
class GetOccasionalRondelayEngineUpdatesReply;
class GetOccasionalInstanceUpdatesReply;
class GetOccasionalUnitUpdatesReply;
class GetOccasionalMatrixUpdatesReply;
class GetContinuousMatrixUpdatesReply;
class GetOccasionalColumnUpdatesReply;
class GetContinuousColumnUpdatesReply;
class GetOccasionalTrackUpdatesReply;
class GetOccasionalRowUpdatesReply;
class GetOccasionalSlotUpdatesReply;
class GetContinuousSlotUpdatesReply;
class GetOccasionalClipUpdatesReply;
}  // namespace generated

namespace vornakit::host_api {

class MatrixSubscriber;
class InstanceSubscriber;
class GlobalSubscriber;
class MatrixUpdateHandler;
class BackboneUpdateHandler;

// Applies matrix-scope updates (clip engine included) to the app state.
class MatrixUpdateApplier {
 public:
  virtual ~MatrixUpdateApplier() = default;
  virtual void engineUpdates(MatrixUpdateHandler& handler,
                             const generated::GetOccasionalRondelayEngineUpdatesReply& reply) = 0;
  virtual void occasionalMatrixUpdates(MatrixUpdateHandler& handler,
                                       const generated::GetOccasionalMatrixUpdatesReply& reply) = 0;
  virtual void continuousMatrixUpdates(MatrixUpdateHandler& handler,
                                       const generated::GetContinuousMatrixUpdatesReply& reply) = 0;
  virtual void occasionalColumnUpdates(MatrixUpdateHandler& handler,
                                       const generated::GetOccasionalColumnUpdatesReply& reply) = 0;
  virtual void continuousColumnUpdates(MatrixUpdateHandler& handler,
                                       const generated::GetContinuousColumnUpdatesReply& reply) = 0;
  virtual void trackUpdates(MatrixUpdateHandler& handler,
                            const generated::GetOccasionalTrackUpdatesReply& reply) = 0;
  virtual void rowUpdates(MatrixUpdateHandler& handler,
                          const generated::GetOccasionalRowUpdatesReply& reply) = 0;
  virtual void occasionalSlotUpdates(MatrixUpdateHandler& handler,
                                     const generated::GetOccasionalSlotUpdatesReply& reply) = 0;
  virtual void continuousSlotUpdates(MatrixUpdateHandler& handler,
                                     const generated::GetContinuousSlotUpdatesReply& reply) = 0;
  virtual void clipUpdates(MatrixUpdateHandler& handler,
                           const generated::GetOccasionalClipUpdatesReply& reply) = 0;
};

// Applies global, instance and unit updates to the app state.
class BackboneUpdateApplier {
 public:
  virtual ~BackboneUpdateApplier() = default;
  virtual void globalUpdates(BackboneUpdateHandler& handler,
                             const generated::GetOccasionalGlobalUpdatesReply& reply) = 0;
  virtual void instanceUpdates(BackboneUpdateHandler& handler,
                               const generated::GetOccasionalInstanceUpdatesReply& reply) = 0;
  virtual void unitUpdates(BackboneUpdateHandler& handler,
                           const generated::GetOccasionalUnitUpdatesReply& reply) = 0;
};

// The appliers in use. Null until the appliers are installed (override these in the app's
// container); updates are then dropped.
extern const platform::Provider<std::shared_ptr<MatrixUpdateApplier>> matrixUpdateApplierProvider;
extern const platform::Provider<std::shared_ptr<BackboneUpdateApplier>> backboneUpdateApplierProvider;

class MatrixUpdateHandler : public std::enable_shared_from_this<MatrixUpdateHandler> {
 public:
  MatrixUpdateHandler(platform::ProviderContainer& container, std::shared_ptr<MatrixSubscriber> subscriber,
                      std::shared_ptr<MatrixUpdateApplier> applier);

  platform::ProviderContainer& container() const { return container_; }
  MatrixSubscriber& subscriber() const { return *subscriber_; }
  const std::shared_ptr<MatrixSubscriber>& subscriberPtr() const { return subscriber_; }

  void engineUpdates(const generated::GetOccasionalRondelayEngineUpdatesReply& reply);
  void occasionalMatrixUpdates(const generated::GetOccasionalMatrixUpdatesReply& reply);
  void continuousMatrixUpdates(const generated::GetContinuousMatrixUpdatesReply& reply);
  void occasionalColumnUpdates(const generated::GetOccasionalColumnUpdatesReply& reply);
  void continuousColumnUpdates(const generated::GetContinuousColumnUpdatesReply& reply);
  void trackUpdates(const generated::GetOccasionalTrackUpdatesReply& reply);
  void rowUpdates(const generated::GetOccasionalRowUpdatesReply& reply);
  void occasionalSlotUpdates(const generated::GetOccasionalSlotUpdatesReply& reply);
  void continuousSlotUpdates(const generated::GetContinuousSlotUpdatesReply& reply);
  void clipUpdates(const generated::GetOccasionalClipUpdatesReply& reply);

  // The matrix-scope start: every matrix-scope subscription of the subscriber.
  void subscribeToAll();
  // The complete matrix changed: the occasional matrix, track, slot and clip subscriptions anew.
  void resubscribeAfterCompleteMatrixChange();
  // A slot's complete persistent data arrived: the occasional clip subscription anew.
  void resubscribeToClipUpdates();

  // What to do on the GUI thread with the result of work done off it.
  using Finish = std::function<void(MatrixUpdateHandler&)>;
  // Runs `work` on a worker thread and then, on the GUI thread, the Finish it returns (or, when it
  // throws, hands the error to the error reporter). Replies of every matrix scope that arrive
  // meanwhile are held and applied after the Finish, in the order they arrived, so the window stays
  // responsive while a large document is read without any update overtaking it.
  void runOffThread(std::function<Finish()> work);

 private:
  template <class Reply>
  void forward(const Reply& reply, void (MatrixUpdateApplier::*op)(MatrixUpdateHandler&, const Reply&));
  void applyHeld();

  platform::ProviderContainer& container_;
  std::shared_ptr<MatrixSubscriber> subscriber_;
  std::shared_ptr<MatrixUpdateApplier> applier_;
  bool workPending_ = false;
  std::deque<std::function<void()>> held_;
};

class BackboneUpdateHandler : public std::enable_shared_from_this<BackboneUpdateHandler> {
 public:
  BackboneUpdateHandler(platform::ProviderContainer& container,
                        std::shared_ptr<InstanceSubscriber> subscriber,
                        std::shared_ptr<BackboneUpdateApplier> applier);

  platform::ProviderContainer& container() const { return container_; }
  InstanceSubscriber& subscriber() const { return *subscriber_; }

  void globalUpdates(const generated::GetOccasionalGlobalUpdatesReply& reply);
  void instanceUpdates(const generated::GetOccasionalInstanceUpdatesReply& reply);
  void unitUpdates(const generated::GetOccasionalUnitUpdatesReply& reply);

  // Everything changed for a unit: the unit subscription anew.
  void resubscribeToUnitUpdates();

 private:
  platform::ProviderContainer& container_;
  std::shared_ptr<InstanceSubscriber> subscriber_;
  std::shared_ptr<BackboneUpdateApplier> applier_;
};

// Hands an event of the embedded host to the handler of its kind, as read from `container` now.
void dispatchHostEvent(platform::ProviderContainer& container, const generated::EventReply& event);

}  // namespace vornakit::host_api

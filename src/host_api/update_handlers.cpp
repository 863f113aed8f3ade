/*
 * Passes incoming replies to the appliers and, for the matrix scope, keeps them in order while
 * work runs on a worker thread. Matrix replies go through forward(), which applies them at once or
 * queues them in held_ while workPending_ is set; when the work ends, its Finish runs and
 * applyHeld() empties the queue. Backbone replies have no such queue and go straight to their
 * applier. dispatchHostEvent() feeds both handlers from the embedded host by picking the operation
 * that fits the event's case.
 */
#include "host_api/update_handlers.h"

#include <QThreadPool>

#include "generated/envelope.pb.h"
#include "host_api/notifications.h"
#include "host_api/service_providers.h"
#include "host_api/subscribers.h"
#include "platform/error_sink.h"
#include "platform/future.h"
#include "platform/logger.h"

namespace vornakit::host_api {


namespace {
const platform::Logger& matrixHandlerLog() {
  return platform::Logger::named("MatrixUpdateHandler");
}
}  // namespace

MatrixUpdateHandler::MatrixUpdateHandler(platform::ProviderContainer& container,
                                         std::shared_ptr<MatrixSubscriber> subscriber,
                                         std::shared_ptr<MatrixUpdateApplier> applier)
    : container_(container), subscriber_(std::move(subscriber)), applier_(std::move(applier)) {}

// The one gate for matrix-scope replies. Without an applier the reply is dropped before the queue
// is looked at, so held_ stays empty in that case. An operation that bypassed this gate could
// overtake replies that are still held.
template <class Reply>
void MatrixUpdateHandler::forward(const Reply& reply,
                                  void (MatrixUpdateApplier::*op)(MatrixUpdateHandler&, const Reply&)) {
  if (!applier_) return;
  if (workPending_) {
    // The reply is captured by value because the caller's reference need not outlive this call.
    // Capturing the bare this is enough, since held_ is a member and goes away with the handler.
    held_.push_back([this, reply, op] { ((*applier_).*op)(*this, reply); });
    return;
  }
  ((*applier_).*op)(*this, reply);
}

// Defines a handler method that hands its reply to the applier method of the same name; the two
// names have to stay equal for the member pointer to resolve.
#define VORNAKIT_FORWARD_MATRIX(op, Reply)                         \
  void MatrixUpdateHandler::op(const generated::Reply& reply) {    \
    forward(reply, &MatrixUpdateApplier::op);                      \
  }

VORNAKIT_FORWARD_MATRIX(engineUpdates, GetOccasionalRondelayEngineUpdatesReply)
VORNAKIT_FORWARD_MATRIX(occasionalMatrixUpdates, GetOccasionalMatrixUpdatesReply)
VORNAKIT_FORWARD_MATRIX(continuousMatrixUpdates, GetContinuousMatrixUpdatesReply)
VORNAKIT_FORWARD_MATRIX(occasionalColumnUpdates, GetOccasionalColumnUpdatesReply)
VORNAKIT_FORWARD_MATRIX(continuousColumnUpdates, GetContinuousColumnUpdatesReply)
VORNAKIT_FORWARD_MATRIX(trackUpdates, GetOccasionalTrackUpdatesReply)
VORNAKIT_FORWARD_MATRIX(rowUpdates, GetOccasionalRowUpdatesReply)
VORNAKIT_FORWARD_MATRIX(occasionalSlotUpdates, GetOccasionalSlotUpdatesReply)
VORNAKIT_FORWARD_MATRIX(continuousSlotUpdates, GetContinuousSlotUpdatesReply)
VORNAKIT_FORWARD_MATRIX(clipUpdates, GetOccasionalClipUpdatesReply)

#undef VORNAKIT_FORWARD_MATRIX

void MatrixUpdateHandler::runOffThread(std::function<Finish()> work) {
  // Set before the worker starts, so that replies arriving from here on are queued. It is a flag
  // and not a count: forward() and applyHeld() enter an applier only while it is false.
  workPending_ = true;
  platform::Promise<Finish> promise;
  // The weak pointer lets the handler be destroyed while the work still runs; its outcome is then
  // dropped. The handler has to be owned by a shared_ptr, or the weak pointer is empty and neither
  // the Finish nor the held replies would run.
  promise.future().whenComplete(nullptr, [weak = weak_from_this()](const platform::AsyncValue<Finish>& outcome) {
    const auto self = weak.lock();
    if (!self) return;
    // Cleared before the Finish runs, because the Finish may call runOffThread() again. That sets
    // the flag anew, and applyHeld() below then leaves the queue alone until the second piece of
    // work is done.
    self->workPending_ = false;
    if (outcome.hasError())
      platform::reportError(outcome.error());
    else
      platform::runGuarded([&] { outcome.value()(*self); });
    self->applyHeld();
  });
  QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
    try {
      promise.setValue(work());
    } catch (...) {
      // An exception must not leave a function run by the thread pool, so it travels through the
      // promise and is reported by the continuation above.
      promise.setError(std::current_exception());
    }
  });
}

void MatrixUpdateHandler::applyHeld() {
  // A held reply may start off-thread work of its own: the rest waits for that in turn.
  while (!workPending_ && !held_.empty()) {
    // Taken off the queue before it runs, so a reply that fails is not applied twice. With A, B
    // and C held, if A starts work of its own, the loop stops with B and C queued, and the
    // continuation of that work comes back here for B.
    auto next = std::move(held_.front());
    held_.pop_front();
    platform::runGuarded(next);
  }
}

// The plain variant for handlers without a queue: the reply is applied within the call, or dropped
// when there is no applier.
#define VORNAKIT_FORWARD(Handler, op, Reply)        \
  void Handler::op(const generated::Reply& reply) { \
    if (applier_) applier_->op(*this, reply);       \
  }

VORNAKIT_FORWARD(BackboneUpdateHandler, globalUpdates, GetOccasionalGlobalUpdatesReply)
VORNAKIT_FORWARD(BackboneUpdateHandler, instanceUpdates, GetOccasionalInstanceUpdatesReply)
VORNAKIT_FORWARD(BackboneUpdateHandler, unitUpdates, GetOccasionalUnitUpdatesReply)

#undef VORNAKIT_FORWARD

void MatrixUpdateHandler::subscribeToAll() {
  // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns the handler, so
  // this cannot be called from the constructor.
  subscriber_->subscribeToAll(shared_from_this());
}

void MatrixUpdateHandler::resubscribeAfterCompleteMatrixChange() {
  matrixHandlerLog().fine(
      "Resubscribing to occasional clip engine updates that contain runtime data because complete matrix has "
      "changed...");
  subscriber_->resubscribeToRuntimeUpdates(shared_from_this());
}

void MatrixUpdateHandler::resubscribeToClipUpdates() {
  subscriber_->resubscribeToClipUpdates(shared_from_this());
}

BackboneUpdateHandler::BackboneUpdateHandler(platform::ProviderContainer& container,
                                             std::shared_ptr<InstanceSubscriber> subscriber,
                                             std::shared_ptr<BackboneUpdateApplier> applier)
    : container_(container), subscriber_(std::move(subscriber)), applier_(std::move(applier)) {}

void BackboneUpdateHandler::resubscribeToUnitUpdates() {
  subscriber_->resubscribeToUnitUpdates(shared_from_this());
}

void dispatchHostEvent(platform::ProviderContainer& container, const generated::EventReply& event) {
  using E = generated::EventReply;
  // Lambdas, so that the container is asked just for the handler an event needs; an error message
  // or an empty event reads neither.
  const auto matrix = [&container] { return container.read(matrixUpdateHandlerProvider); };
  const auto backbone = [&container] { return container.read(backboneUpdateHandlerProvider); };
  switch (event.value_case()) {
    case E::kOccasionalGlobalUpdatesReply:
      return backbone()->globalUpdates(event.occasionalglobalupdatesreply());
    case E::kOccasionalInstanceUpdatesReply:
      return backbone()->instanceUpdates(event.occasionalinstanceupdatesreply());
    case E::kOccasionalUnitUpdatesReply:
      return backbone()->unitUpdates(event.occasionalunitupdatesreply());
    case E::kOccasionalMatrixUpdatesReply:
      return matrix()->occasionalMatrixUpdates(event.occasionalmatrixupdatesreply());
    case E::kContinuousMatrixUpdatesReply:
      return matrix()->continuousMatrixUpdates(event.continuousmatrixupdatesreply());
    case E::kOccasionalColumnUpdatesReply:
      return matrix()->occasionalColumnUpdates(event.occasionalcolumnupdatesreply());
    case E::kContinuousColumnUpdatesReply:
      return matrix()->continuousColumnUpdates(event.continuouscolumnupdatesreply());
    case E::kOccasionalTrackUpdatesReply:
      return matrix()->trackUpdates(event.occasionaltrackupdatesreply());
    case E::kOccasionalRowUpdatesReply:
      return matrix()->rowUpdates(event.occasionalrowupdatesreply());
    case E::kOccasionalSlotUpdatesReply:
      return matrix()->occasionalSlotUpdates(event.occasionalslotupdatesreply());
    case E::kContinuousSlotUpdatesReply:
      return matrix()->continuousSlotUpdates(event.continuousslotupdatesreply());
    case E::kOccasionalClipUpdatesReply:
      return matrix()->clipUpdates(event.occasionalclipupdatesreply());
    case E::kOccasionalRondelayEngineUpdatesReply:
      return matrix()->engineUpdates(event.occasionalrondelayengineupdatesreply());
    case E::kReset:
      // Only the matrix scope: the instance and global subscriptions stay as they are.
      return matrix()->subscribeToAll();
    case E::kErrorMessage:
      return showNotification(container, errorNotification(event.errormessage()));
    // An event with no value set, which is also how protobuf presents a oneof member unknown to
    // this build, is ignored.
    case E::VALUE_NOT_SET:
      return;
  }
}

}  // namespace vornakit::host_api

/*
 * Forwards commands and queries to the transports and opens or ends the subscriptions of one scope
 * per service. Query results come back as futures, while subscribed updates reach the update
 * handler and not the caller. The constructors open nothing: `subscribe()` is a separate step, and
 * `dispose()` ends what it started, on the subscriber the service was given.
 */
#include "host_api/services.h"

#include "generated/queries.pb.h"
#include "host_api/requests.h"
#include "host_api/subscribers.h"
#include "host_api/update_handlers.h"
#include "platform/logger.h"

namespace vornakit::host_api {

// ---- MatrixService ----

MatrixService::MatrixService(std::shared_ptr<CommandTransport> commands,
                             std::shared_ptr<QueryTransport> queries,
                             std::shared_ptr<MatrixSubscriber> subscriber,
                             std::shared_ptr<MatrixUpdateHandler> handler, std::uint32_t matrixId)
    : commands_(std::move(commands)),
      queries_(std::move(queries)),
      subscriber_(std::move(subscriber)),
      handler_(std::move(handler)),
      matrixId_(matrixId) {}

// Passes the request on unchanged. `matrixId_` is not filled in here, so the caller must have put
// the address into the message, and no result is returned.
void MatrixService::send(const google::protobuf::Message& request) const {
  commands_->send(request);
}

// `clipId` is the clip's own id within this matrix; `fullClipId` joins it with `matrixId_` to form
// the address the query needs.
platform::Future<generated::GetClipDetailReply> MatrixService::getClipDetail(
    const std::string& clipId) const {
  return queries_->getClipDetail(getClipDetailRequest(fullClipId(matrixId_, clipId)));
}

platform::Future<std::string> MatrixService::getProjectDir() const {
  // The lambda returns the directory by value, so the string does not depend on the reply's
  // lifetime.
  return queries_->getProjectDir(getProjectDirRequest(matrixId_))
      .then([](const generated::GetProjectDirReply& reply) { return reply.projectdir(); });
}

platform::Future<generated::GetArrangementInfoReply> MatrixService::getArrangementInfo() const {
  return queries_->getArrangementInfo(getArrangementInfoRequest(matrixId_));
}

// Goes through the handler, unlike the other two services, which hand their handler to the
// subscriber. The matrix handler also has to reopen a subscription later: a slot's complete data
// restarts the occasional clip updates.
void MatrixService::subscribe() {
  platform::Logger::named("MatrixService").fine("Subscribing to clip engine updates...");
  handler_->subscribeToAll();
}

void MatrixService::dispose() {
  platform::Logger::root().fine("Disposing matrix service");
  // Cancels on the subscriber directly, although the handler opened the streams. This relies on
  // both having been constructed with the same subscriber.
  subscriber_->cancelMatrixStreams();
}

// ---- InstanceService ----

InstanceService::InstanceService(std::shared_ptr<CommandTransport> commands,
                                 std::shared_ptr<QueryTransport> queries,
                                 std::shared_ptr<InstanceSubscriber> subscriber,
                                 std::shared_ptr<BackboneUpdateHandler> handler, std::uint32_t instanceId)
    : commands_(std::move(commands)),
      queries_(std::move(queries)),
      subscriber_(std::move(subscriber)),
      handler_(std::move(handler)),
      instanceId_(instanceId) {}

// As with the matrix service, the request must already carry the instance id.
void InstanceService::send(const google::protobuf::Message& request) const {
  commands_->send(request);
}

void InstanceService::subscribe() {
  platform::Logger::named("InstanceService").fine("Subscribing to instance updates...");
  // The subscriber receives the handler as the target for the updates of its streams.
  subscriber_->subscribeToAll(handler_);
}

// Ends all of this subscriber's streams, where the matrix service spares the engine's.
void InstanceService::dispose() {
  platform::Logger::root().fine("Disposing instance service");
  subscriber_->cancelAll();
}

// ---- BackboneService ----

BackboneService::BackboneService(std::shared_ptr<CommandTransport> commands,
                                 std::shared_ptr<QueryTransport> queries,
                                 std::shared_ptr<GlobalSubscriber> subscriber,
                                 std::shared_ptr<BackboneUpdateHandler> handler)
    : commands_(std::move(commands)),
      queries_(std::move(queries)),
      subscriber_(std::move(subscriber)),
      handler_(std::move(handler)) {}

void BackboneService::send(const google::protobuf::Message& request) const {
  commands_->send(request);
}

// Nothing here names an instance: this service holds no id, and its subscription covers the global
// scope.
void BackboneService::subscribe() {
  platform::Logger::named("BackboneService").fine("Subscribing to backbone updates...");
  subscriber_->subscribe(handler_);
}

void BackboneService::dispose() {
  platform::Logger::root().fine("Disposing backbone service");
  subscriber_->cancel();
}

}  // namespace vornakit::host_api

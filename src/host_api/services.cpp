#include "host_api/services.h"

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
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

void MatrixService::send(const google::protobuf::Message& request) const {
  commands_->send(request);
}

void MatrixService::undoMatrix() const {
  generated::TriggerMatrixRequest request;
  request.set_matrixid(matrixId_);
  request.set_action(generated::TRIGGER_MATRIX_ACTION_UNDO);
  send(request);
}

platform::Future<generated::GetClipDetailReply> MatrixService::getClipDetail(
    const std::string& clipId) const {
  generated::GetClipDetailRequest request;
  request.mutable_clipid()->set_matrixid(matrixId_);
  request.mutable_clipid()->set_clipid(clipId);
  return queries_->getClipDetail(request);
}

platform::Future<std::string> MatrixService::getProjectDir() const {
  generated::GetProjectDirRequest request;
  request.set_matrixid(matrixId_);
  return queries_->getProjectDir(request).then(
      [](const generated::GetProjectDirReply& reply) { return reply.projectdir(); });
}

platform::Future<generated::GetArrangementInfoReply> MatrixService::getArrangementInfo() const {
  generated::GetArrangementInfoRequest request;
  request.set_matrixid(matrixId_);
  return queries_->getArrangementInfo(request);
}

void MatrixService::subscribe() {
  platform::Logger::named("MatrixService").fine("Subscribing to clip engine updates...");
  handler_->subscribeToAll();
}

void MatrixService::dispose() {
  platform::Logger::root().fine("Disposing matrix service");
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

void InstanceService::send(const google::protobuf::Message& request) const {
  commands_->send(request);
}

void InstanceService::showVornakitPlugin() const {
  generated::TriggerInstanceRequest request;
  request.set_instanceid(instanceId_);
  request.set_action(generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN);
  send(request);
}

void InstanceService::setAppIsInTextEntryMode(bool isInTextEntryMode) const {
  if (commands_->isGrpc()) return;
  generated::SetAppIsInTextEntryModeRequest request;
  request.set_matrixid(instanceId_);
  request.set_isintextentrymode(isInTextEntryMode);
  send(request);
}

void InstanceService::subscribe() {
  platform::Logger::named("InstanceService").fine("Subscribing to instance updates...");
  subscriber_->subscribeToAll(handler_);
}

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

void BackboneService::subscribe() {
  platform::Logger::named("BackboneService").fine("Subscribing to backbone updates...");
  subscriber_->subscribe(handler_);
}

void BackboneService::dispose() {
  platform::Logger::root().fine("Disposing backbone service");
  subscriber_->cancel();
}

}  // namespace vornakit::host_api

/*
 * Turns protobuf messages into calls on a GrpcChannel and call results back into messages or
 * GrpcStatusError. Commands and queries are unary calls that differ in waiting and in where a
 * failure goes: to the app's error reporter or to the caller's callback. Streams pass raw reply
 * bytes on and leave decoding to the caller.
 */
#include "host_api/vornakit_service_client.h"

#include <google/protobuf/message.h>

#include "host_api/grpc_status_error.h"
#include "platform/error_sink.h"

namespace vornakit::host_api {

std::string methodPath(std::string_view method) {
  std::string path(kServicePathPrefix);
  path += method;
  return path;
}

std::string methodNameOf(const google::protobuf::Message& request) {
  std::string name = request.GetDescriptor()->name();
  constexpr std::string_view suffix = "Request";
  // A type named just "Request" keeps its name, since cutting it would leave an empty method.
  // TriggerSlotRequest has 18 characters; less the 7 of the suffix, 11 remain: TriggerSlot.
  if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return name;
}

VornakitServiceClient::VornakitServiceClient(std::shared_ptr<GrpcChannel> channel)
    : channel_(std::move(channel)) {}

void VornakitServiceClient::sendCommand(std::string_view method, const google::protobuf::Message& request,
                                        std::function<void()> onSuccess) {
  // The request is serialized before the call is made and is not captured, so it need not outlive
  // this function.
  channel_->callUnary(methodPath(method), request.SerializeAsString(), /*waitForReady=*/false,
                      [onSuccess = std::move(onSuccess)](GrpcCallResult result) {
                        if (result.ok()) {
                          if (onSuccess) platform::runGuarded(onSuccess);
                          return;
                        }
                        platform::reportError(
                            std::make_exception_ptr(GrpcStatusError(result.code, std::move(result.message))));
                      });
}

void VornakitServiceClient::query(std::string_view method, const google::protobuf::Message& request,
                                  std::shared_ptr<google::protobuf::Message> reply, QueryDone done) {
  // The callback shares ownership of reply until it has run. A caller that wants to read the
  // message in done needs its own pointer to it.
  channel_->callUnary(
      methodPath(method), request.SerializeAsString(), /*waitForReady=*/true,
      [reply = std::move(reply), done = std::move(done)](GrpcCallResult result) {
        if (!result.ok()) {
          done(std::make_exception_ptr(GrpcStatusError(result.code, std::move(result.message))));
        } else if (!reply->ParseFromString(result.bytes)) {
          // A failed parse can leave reply partly filled, so its content counts only when done
          // gets a null error.
          done(std::make_exception_ptr(GrpcStatusError(kStatusDataLoss, kErrorParsingResponse)));
        } else {
          done(nullptr);
        }
      });
}

std::shared_ptr<GrpcStream> VornakitServiceClient::openStream(std::string_view method,
                                                              const google::protobuf::Message& request,
                                                              std::function<void(std::string)> onReply,
                                                              std::function<void(int, std::string)> onDone) {
  return channel_->openServerStream(methodPath(method), request.SerializeAsString(), std::move(onReply),
                                    std::move(onDone));
}

}  // namespace vornakit::host_api

#pragma once
// The client of the plug-in's `VornakitService` on one gRPC channel. Requests and replies travel as
// protobuf messages encoded by hand, through gRPC's generic stub, so that one code path serves every
// method and a reply that does not decode becomes the status the app expects (15, "Error parsing
// response"). Default call options: no deadline, no metadata, no interceptors.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host_api/grpc_channel.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace vornakit::host_api {

inline constexpr std::string_view kServicePathPrefix = "/generated.VornakitService/";
inline constexpr int kStatusDataLoss = 15;
inline constexpr const char* kErrorParsingResponse = "Error parsing response";

// "/generated.VornakitService/" followed by `method`.
std::string methodPath(std::string_view method);
// The method that takes `request`: its type name without "Request" (TriggerSlotRequest: TriggerSlot).
std::string methodNameOf(const google::protobuf::Message& request);

class VornakitServiceClient {
 public:
  explicit VornakitServiceClient(std::shared_ptr<GrpcChannel> channel);

  const std::shared_ptr<GrpcChannel>& channel() const { return channel_; }

  // Fail-fast unary command; the reply is not looked at. A failure is reported as GrpcStatusError to
  // the app's error reporter; `onSuccess` runs (on the GUI thread) only when the call succeeded.
  void sendCommand(std::string_view method, const google::protobuf::Message& request,
                   std::function<void()> onSuccess = {});

  // Wait-for-ready unary query. `done` receives the reply decoded into `reply`, or the error
  // (GrpcStatusError) of the call.
  using QueryDone = std::function<void(std::exception_ptr error)>;
  void query(std::string_view method, const google::protobuf::Message& request,
             std::shared_ptr<google::protobuf::Message> reply, QueryDone done);

  // Wait-for-ready server stream with one request. `onReply` gets each reply's bytes; `onDone` the
  // final status (not after the stream was cancelled).
  std::shared_ptr<GrpcStream> openStream(std::string_view method, const google::protobuf::Message& request,
                                         std::function<void(std::string)> onReply,
                                         std::function<void(int code, std::string message)> onDone);

 private:
  std::shared_ptr<GrpcChannel> channel_;
};

}  // namespace vornakit::host_api

#pragma once
// The methods of the plug-in's `VornakitService` as the generated gRPC stub declares them: name,
// request and reply type, and whether the method is a unary call or a server stream. The table is
// read from the stub's signatures at compile time, so it does not depend on which parts of the
// generated schema the linker keeps in a binary.
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
}  // namespace google::protobuf

namespace vornakit::host_api {

enum class GrpcCallKind { unary, serverStreaming };

struct ServiceMethod {
  std::string_view name;  // "TriggerSlot"
  std::string path;       // "/generated.VornakitService/TriggerSlot"
  const google::protobuf::Descriptor* request = nullptr;
  const google::protobuf::Descriptor* reply = nullptr;
  GrpcCallKind kind = GrpcCallKind::unary;

  // A unary method whose reply is Empty.
  bool isCommand() const;
};

// Every method of the service, in the schema's order.
const std::vector<ServiceMethod>& serviceMethods();

// The method that takes requests of `requestType`; null when the service has none (the
// embedded-only commands, or a message that is no request at all).
const ServiceMethod* serviceMethodFor(const google::protobuf::Descriptor* requestType);

}  // namespace vornakit::host_api

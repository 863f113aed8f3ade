#pragma once
// The host service as the schema describes it, for tests and test hosts that work by method name.
#include <string>
#include <string_view>

namespace google::protobuf {
class ServiceDescriptor;
class MethodDescriptor;
}  // namespace google::protobuf

namespace vornakit::test {

enum class MethodKind { unknown, command, query, stream };

// Links the service's descriptor into the binary and returns it.
const google::protobuf::ServiceDescriptor& vornakitServiceDescriptor();
// Command: unary, returns Empty; query: unary with a reply of its own; stream: server streaming.
MethodKind methodKind(std::string_view methodName);
MethodKind methodKind(const google::protobuf::MethodDescriptor& method);

}  // namespace vornakit::test

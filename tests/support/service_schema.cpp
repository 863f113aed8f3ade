/*
 * Classifies the host service's methods from the generated protobuf descriptors, so callers need
 * no method list of their own. Lookup by name goes through the service descriptor and then the
 * descriptor overload.
 */
#include "support/service_schema.h"

#include <google/protobuf/descriptor.h>

#include "generated/service.pb.h"

namespace vornakit::test {

const google::protobuf::ServiceDescriptor& vornakitServiceDescriptor() {
  // Taking the table's address keeps service.pb.cc, and with it the service's descriptor, in the link.
  static const google::protobuf::ServiceDescriptor* service = [] {
    // The volatile pointer keeps the optimizer from discarding the reference.
    const void* volatile table = &descriptor_table_service_2eproto;
    (void)table;
    return google::protobuf::DescriptorPool::generated_pool()->FindServiceByName("generated.VornakitService");
  }();
  return *service;
}

MethodKind methodKind(const google::protobuf::MethodDescriptor& method) {
  // Client and bidirectional streaming both end here, so a stream kind always means one request.
  if (method.client_streaming()) return MethodKind::unknown;
  if (method.server_streaming()) return MethodKind::stream;
  return method.output_type()->full_name() == "generated.Empty" ? MethodKind::command : MethodKind::query;
}

MethodKind methodKind(std::string_view methodName) {
  const google::protobuf::MethodDescriptor* method =
      vornakitServiceDescriptor().FindMethodByName(std::string(methodName));
  // A name the service lacks yields unknown instead of an error.
  return method ? methodKind(*method) : MethodKind::unknown;
}

}  // namespace vornakit::test

#pragma once
// Copies between gRPC byte buffers and strings, for the test hosts' own sources only (pulls in gRPC).
#include <grpcpp/support/byte_buffer.h>

#include <string>
#include <vector>

namespace vornakit::test {

inline std::string toBytes(const grpc::ByteBuffer& buffer) {
  std::vector<grpc::Slice> slices;
  std::string bytes;
  if (!buffer.Dump(&slices).ok()) return bytes;
  for (const grpc::Slice& slice : slices)
    bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  return bytes;
}

inline grpc::ByteBuffer toBuffer(const std::string& bytes) {
  grpc::Slice slice(bytes);
  return grpc::ByteBuffer(&slice, 1);
}

}  // namespace vornakit::test

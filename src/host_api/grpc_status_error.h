#pragma once
// A failed host call, as gRPC reports it (also used for embedded failures that map onto a status).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vornakit::host_api {

// The standard name of a gRPC status code ("INVALID_ARGUMENT"); "UNKNOWN_CODE_<n>" outside the table.
std::string grpcStatusName(int code);

class GrpcStatusError : public std::runtime_error {
 public:
  GrpcStatusError(int code, std::string message);

  int code() const { return code_; }
  const std::string& message() const { return message_; }
  std::string statusName() const { return grpcStatusName(code_); }

 private:
  int code_;
  std::string message_;
};

}  // namespace vornakit::host_api

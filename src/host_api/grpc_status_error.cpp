/*
 * Turns a numeric gRPC status code into its standard name and builds an exception whose text
 * carries code, name and message.
 */
#include "host_api/grpc_status_error.h"

#include <array>

namespace vornakit::host_api {

std::string grpcStatusName(int code) {
  static constexpr std::array<std::string_view, 17> kNames = {
      "OK",        "CANCELLED",          "UNKNOWN",        "INVALID_ARGUMENT", "DEADLINE_EXCEEDED", "NOT_FOUND",
      "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION", "ABORTED",
      "OUT_OF_RANGE", "UNIMPLEMENTED",    "INTERNAL",       "UNAVAILABLE",      "DATA_LOSS",         "UNAUTHENTICATED"};
  // The position in the table is the code, so 14 gives "UNAVAILABLE", while 17 or -1 falls through
  // to "UNKNOWN_CODE_17" or "UNKNOWN_CODE_-1".
  if (code >= 0 && code < static_cast<int>(kNames.size())) return std::string(kNames[code]);
  return "UNKNOWN_CODE_" + std::to_string(code);
}

// The base class is initialised first, so its text copies `message` before the member takes it
// over by move.
GrpcStatusError::GrpcStatusError(int code, std::string message)
    : std::runtime_error("gRPC Error (code: " + std::to_string(code) + ", codeName: " + grpcStatusName(code) +
                         ", message: " + message + ")"),
      code_(code),
      message_(std::move(message)) {}

}  // namespace vornakit::host_api

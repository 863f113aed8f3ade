#pragma once
// Where the app reaches the plug-in: a gRPC server, or the host process that embeds the app.
#include <cstdint>
#include <string>
#include <variant>

namespace vornakit::host_api {

inline constexpr const char* kDefaultGrpcHost = "127.0.0.1";
inline constexpr int kDefaultGrpcPort = 39051;

struct GrpcConnection {
  std::string host = kDefaultGrpcHost;
  int port = kDefaultGrpcPort;
  friend bool operator==(const GrpcConnection&, const GrpcConnection&) = default;
};

struct EmbeddedConnection {
  std::uint32_t instanceId = 0;
  friend bool operator==(const EmbeddedConnection&, const EmbeddedConnection&) = default;
};

using ConnectionTarget = std::variant<GrpcConnection, EmbeddedConnection>;

}  // namespace vornakit::host_api

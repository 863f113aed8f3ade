#pragma once
// The states of the gRPC connection, as the app's providers see them.
#include <string_view>

namespace vornakit::host_api {

enum class ConnectionState { connecting, ready, transientFailure, idle, shutdown };

// "connecting", "ready", "transientFailure", "idle", "shutdown".
constexpr std::string_view connectionStateName(ConnectionState state) {
  switch (state) {
    case ConnectionState::connecting:
      return "connecting";
    case ConnectionState::ready:
      return "ready";
    case ConnectionState::transientFailure:
      return "transientFailure";
    case ConnectionState::idle:
      return "idle";
    case ConnectionState::shutdown:
      return "shutdown";
  }
  return "idle";
}

}  // namespace vornakit::host_api

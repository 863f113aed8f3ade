#pragma once
// What the start-up gate shows: a status text until the connected plug-in has reported an accepted
// host API version and has proved that it is genuine, then its child. The view comes with the shell.
#include <array>
#include <cstdint>
#include <string>

#include "platform/providers.h"
#include "platform/semantic_version.h"

namespace vornakit::host_api {

struct HostInfo {
  platform::SemanticVersion publicVersion;
  platform::SemanticVersion apiVersion;
  std::string apiVersionText;  // as the host sent it
  friend bool operator==(const HostInfo&, const HostInfo&) = default;
};

inline constexpr const char* kMinimumHostApiVersion = "16.0.0";
inline constexpr std::size_t kChallengeSize = 10;

inline constexpr const char* kConnectingText = "Connecting to REAPER...";
inline constexpr const char* kCheckingVersionText = "Checking host version...";
inline constexpr const char* kCheckingAuthenticityText = "Checking host authenticity...";
inline constexpr const char* kNotAuthenticText = "Host is not authentic";

using HostPublicKey = std::array<std::uint8_t, 32>;

// The key of the plug-in's maker, a build setting (64 hexadecimal characters).
HostPublicKey builtInHostPublicKey();
// 64 hexadecimal characters as a key; throws std::invalid_argument otherwise.
HostPublicKey hostPublicKeyFromHex(const std::string& hex);

// True when `apiVersion` is at least 16.0.0 and has major version 16.
bool isAcceptedHostApiVersion(const platform::SemanticVersion& apiVersion);
std::string refusedVersionText(const std::string& apiVersionText);

// The status of the gate, or its child.
struct HostStartupGateState {
  bool showsChild = false;
  std::string statusText;
  bool showsProgress = false;
  friend bool operator==(const HostStartupGateState&, const HostStartupGateState&) = default;
};

extern const platform::Provider<HostPublicKey> hostPublicKeyProvider;
// GetHostInfo once per query transport, both versions parsed (a text that does not parse fails it).
extern const platform::AsyncProvider<HostInfo> hostInfoProvider;
// The result of the authenticity check: a random challenge signed by the host, verified here.
extern const platform::AsyncProvider<bool> hostAuthenticityProvider;
// True when the app is not embedded and the connection is not ready.
extern const platform::Provider<bool> showsConnectingProvider;
// The gate's decision; an error of the host info or of the check is this provider's error.
extern const platform::Provider<HostStartupGateState> hostStartupGateProvider;

}  // namespace vornakit::host_api

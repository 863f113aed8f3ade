/*
 * Decides whether the app may show its content, by asking the connected host two questions in
 * turn. The host info is fetched and its API version compared with the minimum; only with an
 * accepted version does the gate watch the authenticity check, which has the host sign a random
 * challenge. Both checks are async providers built on the same query transport, and the gate
 * provider folds their loading states and results into one state.
 */
#include "host_api/host_startup_gate.h"

#include <random>
#include <stdexcept>

#include "generated/queries.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "platform/ed25519.h"
#include "platform/logger.h"

#ifndef VORNAKIT_HOST_PUBLIC_KEY
#error "VORNAKIT_HOST_PUBLIC_KEY must be defined by the build"
#endif

namespace vornakit::host_api {

using platform::Ref;

HostPublicKey hostPublicKeyFromHex(const std::string& hex) {
  // This check comes first because the loop below reads hex[2 * i + 1] up to index 63 without
  // looking at the length again.
  if (hex.size() != 64) throw std::invalid_argument("A host public key has 64 hexadecimal characters");
  const auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("A host public key has 64 hexadecimal characters");
  };
  // Two characters make one byte, the high half first: "1f" becomes 1 * 16 + 15 = 31.
  HostPublicKey key{};
  for (std::size_t i = 0; i < key.size(); ++i)
    key[i] = static_cast<std::uint8_t>(nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]));
  return key;
}

HostPublicKey builtInHostPublicKey() {
  return hostPublicKeyFromHex(VORNAKIT_HOST_PUBLIC_KEY);
}

bool isAcceptedHostApiVersion(const platform::SemanticVersion& apiVersion) {
  static const auto minimum = platform::SemanticVersion::parse(kMinimumHostApiVersion);
  // With the minimum 16.0.0, version 16.4.2 passes, 15.9.0 is too old, and 17.0.0 is refused by
  // its major version although it is higher.
  return apiVersion >= minimum && apiVersion.major == minimum.major;
}

std::string refusedVersionText(const std::string& apiVersionText) {
  return std::string("Host API version doesn't match. Minimum version: ") + kMinimumHostApiVersion +
         ". Current version: " + apiVersionText;
}

const platform::Provider<HostPublicKey> hostPublicKeyProvider{"hostPublicKeyProvider",
                                                              [] { return builtInHostPublicKey(); }};

const platform::AsyncProvider<HostInfo> hostInfoProvider{
    "hostInfoProvider", [](Ref& ref) {
      const auto& queries = ref.watch(instanceQueryTransportProvider);
      return queries->getHostInfo(generated::GetHostInfoRequest())
          .then([](const generated::GetHostInfoReply& reply) {
            // The text is kept beside the parsed version so that a refusal can quote what the host
            // sent.
            return HostInfo{platform::SemanticVersion::parse(reply.publicversion()),
                            platform::SemanticVersion::parse(reply.apiversion()), reply.apiversion()};
          });
    }};

const platform::AsyncProvider<bool> hostAuthenticityProvider{
    "hostAuthenticityProvider", [](Ref& ref) {
      const auto& queries = ref.watch(instanceQueryTransportProvider);
      const auto key = ref.watch(hostPublicKeyProvider);
      std::random_device random;
      std::uniform_int_distribution<int> byte(0, 254);
      std::string challenge(kChallengeSize, '\0');
      for (auto& c : challenge) c = static_cast<char>(byte(random));
      // The callback runs after this function has returned, so it holds its own copies of the key
      // and of the challenge; the signature must be checked against the same bytes that were sent.
      return queries->proveAuthenticity(proveAuthenticityRequest(challenge))
          .then([key, challenge](const generated::ProveAuthenticityReply& reply) {
            const auto& signature = reply.signature();
            // A signature of the wrong length is an error of the provider, whereas one of the
            // right length that does not verify gives the value false, which the gate shows as a
            // text.
            if (signature.size() != platform::ed25519SignatureSize) {
              throw std::runtime_error("The host's signature has " + std::to_string(signature.size()) +
                                       " bytes instead of 64");
            }
            const auto bytes = [](const std::string& s) {
              return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
            };
            const auto result = platform::verifyEd25519(key, bytes(challenge), bytes(signature));
            if (result.implementation == platform::Ed25519Implementation::fallback) {
              platform::Logger::root().fine(
                  "Using fallback implementation of cryptographic algorithm to verify host authenticity...");
            }
            return result.valid;
          });
    }};

// The same condition as the connection-problem flag of the services.
const platform::Provider<bool> showsConnectingProvider{
    "showsConnectingProvider", [](Ref& ref) { return ref.watch(connectionProblemProvider); }};

// The order of the checks is the order of the texts: loading info, refused version, running check,
// failed check, child. Each early return leaves the providers further down unwatched.
const platform::Provider<HostStartupGateState> hostStartupGateProvider{
    "hostStartupGateProvider", [](Ref& ref) {
      const auto& info = ref.watch(hostInfoProvider);
      if (info.isLoading()) {
        // The connection state matters only while the info is loading; it picks the text and is
        // not watched once the info has arrived.
        return HostStartupGateState{
            false, ref.watch(showsConnectingProvider) ? kConnectingText : kCheckingVersionText, true};
      }
      if (!isAcceptedHostApiVersion(info.value().apiVersion)) {
        return HostStartupGateState{false, refusedVersionText(info.value().apiVersionText), false};
      }
      const auto& authentic = ref.watch(hostAuthenticityProvider);
      if (authentic.isLoading()) return HostStartupGateState{false, kCheckingAuthenticityText, true};
      if (!authentic.value()) return HostStartupGateState{false, kNotAuthenticText, false};
      return HostStartupGateState{true, {}, false};
    }};

}  // namespace vornakit::host_api

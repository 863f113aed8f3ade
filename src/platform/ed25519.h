#pragma once
// Ed25519 signature verification (RFC 8032), for the host authenticity check:
//
//   auto result = verifyEd25519(hostPublicKey, challenge, signature);
//   if (result.implementation == Ed25519Implementation::fallback) log.fine("Using fallback ...");
//   bool authentic = result.valid;
//
// OpenSSL verifies first; when it fails with an error (not a mere "invalid"), libsodium verifies
// instead, and the result says so. Public keys of small order are refused by both: any signature
// "verifies" under such a key, and the two libraries would otherwise disagree about them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

namespace vornakit::platform {

enum class Ed25519Implementation { primary, fallback };

struct Ed25519Result {
  bool valid = false;
  Ed25519Implementation implementation = Ed25519Implementation::primary;
};

inline constexpr std::size_t ed25519PublicKeySize = 32;
inline constexpr std::size_t ed25519SignatureSize = 64;

// Throws std::invalid_argument when the key is not 32 bytes or the signature not 64 bytes, and
// std::runtime_error when neither library can verify.
Ed25519Result verifyEd25519(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
                            std::span<const std::uint8_t> signature);

namespace detail {

// The two implementations on their own, sizes already checked. OpenSSL's gives no value when it
// failed with an error.
std::optional<bool> verifyEd25519OpenSsl(std::span<const std::uint8_t> publicKey,
                                         std::span<const std::uint8_t> message,
                                         std::span<const std::uint8_t> signature);
bool verifyEd25519Sodium(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
                         std::span<const std::uint8_t> signature);
bool hasSmallOrder(std::span<const std::uint8_t> publicKey);

using Ed25519Primary = std::optional<bool> (*)(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                               std::span<const std::uint8_t>);
// verifyEd25519 with another primary implementation (to exercise the fallback).
Ed25519Result verifyEd25519With(Ed25519Primary primary, std::span<const std::uint8_t> publicKey,
                                std::span<const std::uint8_t> message,
                                std::span<const std::uint8_t> signature);

}  // namespace detail

}  // namespace vornakit::platform

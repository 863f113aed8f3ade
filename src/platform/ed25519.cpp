/*
 * Checks a signature with one library and asks a second only when the first reaches no verdict.
 * verifyEd25519 hands the OpenSSL check as a function pointer to verifyEd25519With, which tests
 * the sizes before calling it. A true or false from that check settles the matter, except that
 * true is withdrawn for a key of small order; an empty optional leads to libsodium.
 */
#include "platform/ed25519.h"

#include <array>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <sodium.h>

namespace vornakit::platform {

namespace {

void ensureSodium() {
  // sodium_init returns 1 when already initialised, so calling this before each use is fine; only
  // a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

namespace detail {

std::optional<bool> verifyEd25519OpenSsl(std::span<const std::uint8_t> publicKey,
                                         std::span<const std::uint8_t> message,
                                         std::span<const std::uint8_t> signature) {
  // OpenSSL's error queue belongs to the thread, so it is emptied on entry and on each way out to
  // keep errors from mixing with those of other calls.
  ERR_clear_error();
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
      &EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 hashes internally, so the digest argument has to be null.
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  const int result =
      EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size());
  ERR_clear_error();
  if (result == 1) return true;
  if (result == 0) return false;
  // A negative result means the check itself failed, which must stay distinct from a bad signature
  // so that the caller falls back.
  return std::nullopt;
}

bool verifyEd25519Sodium(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
                         std::span<const std::uint8_t> signature) {
  ensureSodium();
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), publicKey.data()) == 0;
}

bool hasSmallOrder(std::span<const std::uint8_t> publicKey) {
  ensureSodium();
  // [8]A is the neutral element exactly for the points of small order; points off the curve are
  // refused by both libraries anyway.
  std::array<unsigned char, crypto_core_ed25519_BYTES> point{};
  // Needs a key of at most 32 bytes, or the copy overruns the array; verifyEd25519With has checked
  // that.
  std::copy(publicKey.begin(), publicKey.end(), point.begin());
  // Three doublings give 2A, 4A, then 8A.
  for (int doubling = 0; doubling < 3; ++doubling) {
    std::array<unsigned char, crypto_core_ed25519_BYTES> doubled{};
    if (crypto_core_ed25519_add(doubled.data(), point.data(), point.data()) != 0) return false;
    point = doubled;
  }
  std::array<unsigned char, crypto_core_ed25519_BYTES> neutral{};
  // The neutral point (0, 1) is encoded as little-endian y, hence a first byte of 1 and zeros
  // after it.
  neutral[0] = 1;
  return point == neutral;
}

Ed25519Result verifyEd25519With(Ed25519Primary primary, std::span<const std::uint8_t> publicKey,
                                std::span<const std::uint8_t> message,
                                std::span<const std::uint8_t> signature) {
  if (publicKey.size() != ed25519PublicKeySize) {
    throw std::invalid_argument("An Ed25519 public key must be 32 bytes long");
  }
  if (signature.size() != ed25519SignatureSize) {
    throw std::invalid_argument("An Ed25519 signature must be 64 bytes long");
  }
  // This tests whether there is a verdict, not what it is: a false one also returns here.
  if (auto valid = primary(publicKey, message, signature)) {
    return {*valid && !hasSmallOrder(publicKey), Ed25519Implementation::primary};
  }
  return {verifyEd25519Sodium(publicKey, message, signature), Ed25519Implementation::fallback};
}

}  // namespace detail

Ed25519Result verifyEd25519(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
                            std::span<const std::uint8_t> signature) {
  return detail::verifyEd25519With(&detail::verifyEd25519OpenSsl, publicKey, message, signature);
}

}  // namespace vornakit::platform

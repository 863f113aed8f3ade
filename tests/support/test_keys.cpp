/*
 * Turns hex constants into Ed25519 keys and signs and verifies messages with OpenSSL. Signing
 * throws when OpenSSL fails, whereas verifying answers false, so a caller can't tell a bad key
 * from a wrong signature.
 */
#include "support/test_keys.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vornakit::test {

namespace {

struct PkeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Takes both cases and throws on anything else, so a mistyped key never becomes a wrong one
// silently.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("not a hex digit");
}

}  // namespace

std::array<std::uint8_t, 32> keyFromHex(std::string_view hex) {
  if (hex.size() != 64) throw std::invalid_argument("an Ed25519 key is 64 hex characters");
  std::array<std::uint8_t, 32> key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    // Two digits make a byte, the high one first: "d7" gives 13 * 16 + 7 = 215.
    key[i] = static_cast<std::uint8_t>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
  }
  return key;
}

const Ed25519TestKey& testHostKey() {
  // Built once, on first use; C++ makes this initialisation thread-safe.
  static const Ed25519TestKey key{keyFromHex(kTestHostSecretKeyHex), keyFromHex(kTestHostPublicKeyHex)};
  return key;
}

const Ed25519TestKey& otherTestKey() {
  static const Ed25519TestKey key{keyFromHex(kOtherTestSecretKeyHex), keyFromHex(kOtherTestPublicKeyHex)};
  return key;
}

std::string signEd25519(const Ed25519TestKey& key, std::string_view message) {
  std::unique_ptr<EVP_PKEY, PkeyDeleter> pkey(
      EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.secretKey.data(), key.secretKey.size()));
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  // The digest is null because Ed25519 does its own hashing; OpenSSL refuses one here.
  if (!pkey || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
    throw std::runtime_error("cannot set up Ed25519 signing");
  }
  std::string signature(64, '\0');
  // Goes in as the size of the buffer and comes out as the bytes written.
  std::size_t length = signature.size();
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
      length != 64) {
    throw std::runtime_error("Ed25519 signing failed");
  }
  return signature;
}

bool verifyEd25519(const std::array<std::uint8_t, 32>& publicKey, std::string_view message,
                   std::string_view signature) {
  std::unique_ptr<EVP_PKEY, PkeyDeleter> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
    return false;
  // Only 1 means valid; 0 and negative results both become false.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          signature.size(), reinterpret_cast<const unsigned char*>(message.data()),
                          message.size()) == 1;
}

}  // namespace vornakit::test

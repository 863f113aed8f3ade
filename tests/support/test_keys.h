#pragma once
// TEST KEYS ONLY. The private keys below are the published RFC 8032 test vectors: anybody can sign
// with them. They exist so that test hosts can prove "authenticity" to a development build, whose
// default trusted public key is the first of them. Never ship them or trust them in a release.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornakit::test {

struct Ed25519TestKey {
  std::array<std::uint8_t, 32> secretKey;
  std::array<std::uint8_t, 32> publicKey;
};

// RFC 8032 test vector 1: the development key that the default build trusts.
inline constexpr std::string_view kTestHostSecretKeyHex =
    "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
inline constexpr std::string_view kTestHostPublicKeyHex =
    "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";

// RFC 8032 test vector 2: a key the app does not trust, for "not authentic" cases.
inline constexpr std::string_view kOtherTestSecretKeyHex =
    "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb";
inline constexpr std::string_view kOtherTestPublicKeyHex =
    "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c";

const Ed25519TestKey& testHostKey();
const Ed25519TestKey& otherTestKey();

// The 64-byte Ed25519 signature of `message` (OpenSSL); throws std::runtime_error if OpenSSL fails.
std::string signEd25519(const Ed25519TestKey& key, std::string_view message);
bool verifyEd25519(const std::array<std::uint8_t, 32>& publicKey, std::string_view message,
                   std::string_view signature);

std::array<std::uint8_t, 32> keyFromHex(std::string_view hex);

}  // namespace vornakit::test

/*
 * Checks Ed25519 verification through the public function and through its OpenSSL and libsodium
 * paths, using the RFC vectors, altered inputs, a fresh key pair, wrong sizes and a small-order
 * key. A stub without a verdict takes the place of the primary implementation to force the
 * fallback, so refusals are checked on both paths. A well-formed but bad signature gives a result
 * that is not valid, whereas a key or signature of the wrong size throws.
 */
#include "platform/ed25519.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sodium.h>

namespace vornakit::platform {
namespace {

// Turns two digits at a time into a byte. The bound i + 1 < size() leaves out an unpaired last
// digit, so "abc" gives the single byte 0xab, and an empty text gives no bytes.
std::vector<std::uint8_t> hex(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

struct Vector {
  const char* name;
  std::vector<std::uint8_t> publicKey;
  std::vector<std::uint8_t> message;
  std::vector<std::uint8_t> signature;
};

// RFC 8032, section 7.1.
std::vector<Vector> rfc8032Vectors() {
  return {
      {"test 1",
       hex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"),
       {},
       hex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd"
           "25bf5f0595bbe24655141438e7a100b")},
      {"test 2", hex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c"), hex("72"),
       hex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c3"
           "87b2eaeb4302aeeb00d291612bb0c00")},
      {"test 3", hex("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025"), hex("af82"),
       hex("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594"
           "a7c15e9716ed28dc027beceea1ec40a")},
  };
}

// An empty optional means "no verdict", which makes verifyEd25519With turn to the fallback.
std::optional<bool> failingPrimary(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                   std::span<const std::uint8_t>) {
  return std::nullopt;
}

TEST(Ed25519Test, AcceptsTheRfcVectorsWithBothImplementations) {
  for (const auto& v : rfc8032Vectors()) {
    const auto result = verifyEd25519(v.publicKey, v.message, v.signature);
    EXPECT_TRUE(result.valid) << v.name;
    EXPECT_EQ(result.implementation, Ed25519Implementation::primary) << v.name;
    // The primary has already decided above, so libsodium is called directly to be covered with
    // the same vectors.
    EXPECT_TRUE(detail::verifyEd25519Sodium(v.publicKey, v.message, v.signature)) << v.name;
  }
}

TEST(Ed25519Test, RefusesTamperedInputs) {
  const auto vectors = rfc8032Vectors();
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    const auto& v = vectors[i];
    auto otherMessage = v.message;
    // Appending a byte also works for the empty message of test 1, which has no byte to flip.
    otherMessage.push_back(0);
    auto flippedSignature = v.signature;
    // A signature is R in bytes 0 to 31 followed by S in bytes 32 to 63, so index 10 alters R and
    // index 40 alters S.
    flippedSignature[10] ^= 0x01;
    auto flippedS = v.signature;
    flippedS[40] ^= 0x80;
    // The modulo wraps round: with three vectors, the last one (i = 2) borrows the key of the
    // first.
    const auto& otherKey = vectors[(i + 1) % vectors.size()].publicKey;
    struct Tampered {
      const char* what;
      std::vector<std::uint8_t> key, message, signature;
    };
    // Each entry differs from a valid triple in one field, so a refusal can be traced to that
    // field.
    for (const auto& t : std::vector<Tampered>{{"message", v.publicKey, otherMessage, v.signature},
                                               {"signature R", v.publicKey, v.message, flippedSignature},
                                               {"signature S", v.publicKey, v.message, flippedS},
                                               {"key", otherKey, v.message, v.signature}}) {
      EXPECT_FALSE(verifyEd25519(t.key, t.message, t.signature).valid) << v.name << ": " << t.what;
      EXPECT_FALSE(detail::verifyEd25519With(&failingPrimary, t.key, t.message, t.signature).valid)
          << v.name << ": " << t.what;
    }
  }
}

TEST(Ed25519Test, FallsBackWhenThePrimaryFails) {
  // Copied on purpose: the returned vector is a temporary, and a reference to its element would
  // dangle after this statement.
  const auto v = rfc8032Vectors()[1];
  const auto result = detail::verifyEd25519With(&failingPrimary, v.publicKey, v.message, v.signature);
  EXPECT_TRUE(result.valid);
  EXPECT_EQ(result.implementation, Ed25519Implementation::fallback);
}

TEST(Ed25519Test, VerifiesFreshSignaturesOfChallenges) {
  // sodium_init() returns 1 when the library was already initialised, which is fine here; only a
  // negative result is a failure.
  ASSERT_GE(sodium_init(), 0);
  std::vector<std::uint8_t> publicKey(crypto_sign_PUBLICKEYBYTES), secretKey(crypto_sign_SECRETKEYBYTES);
  crypto_sign_keypair(publicKey.data(), secretKey.data());
  const std::vector<std::uint8_t> challenge = {0, 1, 2, 254, 200, 3, 4, 5, 6, 7};
  std::vector<std::uint8_t> signature(crypto_sign_BYTES);
  crypto_sign_detached(signature.data(), nullptr, challenge.data(), challenge.size(), secretKey.data());
  EXPECT_TRUE(verifyEd25519(publicKey, challenge, signature).valid);
  auto other = challenge;
  // Changes the last byte from 7 to 8 and keeps the length, so the content alone decides.
  other[9] = 8;
  EXPECT_FALSE(verifyEd25519(publicKey, other, signature).valid);
}

TEST(Ed25519Test, WrongSizesAreErrors) {
  const auto v = rfc8032Vectors()[0];
  // The sizes tried are one byte short (63), one byte long (33 for the key) and empty.
  auto shortSignature = v.signature;
  shortSignature.pop_back();
  auto longKey = v.publicKey;
  longKey.push_back(0);
  EXPECT_THROW(verifyEd25519(v.publicKey, v.message, shortSignature), std::invalid_argument);
  EXPECT_THROW(verifyEd25519(longKey, v.message, v.signature), std::invalid_argument);
  EXPECT_THROW(verifyEd25519(v.publicKey, v.message, {}), std::invalid_argument);
}

TEST(Ed25519Test, SmallOrderPublicKeysAreRefusedByBothPaths) {
  // The neutral point as the key and as R, with S = 0: [S]B = R + [k]A holds for every message.
  auto key = hex("0100000000000000000000000000000000000000000000000000000000000000");
  auto signature =
      hex("0100000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000");
  // With S = 0 the left side is the neutral point, and so are R and [k]A for whatever k the
  // message yields. These bytes are therefore arbitrary.
  const std::vector<std::uint8_t> message = {1, 2, 3};
  // The libraries disagree on their own...
  EXPECT_EQ(detail::verifyEd25519OpenSsl(key, message, signature), std::optional<bool>(true));
  EXPECT_FALSE(detail::verifyEd25519Sodium(key, message, signature));
  // ...the app's verification refuses either way.
  EXPECT_TRUE(detail::hasSmallOrder(key));
  EXPECT_FALSE(verifyEd25519(key, message, signature).valid);
  // The fallback path needs its own check, as the verdicts of the two libraries differ for this
  // key.
  EXPECT_FALSE(detail::verifyEd25519With(&failingPrimary, key, message, signature).valid);
  // An ordinary key must pass, or the small-order check would refuse valid signatures too.
  EXPECT_FALSE(detail::hasSmallOrder(rfc8032Vectors()[0].publicKey));
}

}  // namespace
}  // namespace vornakit::platform

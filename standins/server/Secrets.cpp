/*
 * Makes random tokens and checks signatures with OpenSSL.
 */
#include "standins/server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace standins {

std::string RandomText(size_t length) {
  std::vector<unsigned char> bytes(length);
  if (RAND_bytes(bytes.data(), static_cast<int>(length)) != 1) {
    throw std::runtime_error("No random numbers");
  }
  std::string text;
  // 256 is a multiple of 16, so each digit is equally likely.
  for (const unsigned char byte : bytes) text += "0123456789ABCDEF"[byte % 16];
  return text;
}

bool IsSignatureOf(std::string_view signature, std::string_view text) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
  // The 20 bytes of the digest encode to 28 characters, and EVP_EncodeBlock adds a NUL, whose
  // place the line feed then takes.
  std::array<unsigned char, 29> expected{};
  EVP_EncodeBlock(expected.data(), digest.data(), digest.size());
  expected.back() = '\n';
  // The sizes are compared first because CRYPTO_memcmp reads 29 bytes from both.
  return signature.size() == expected.size() &&
         CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace standins

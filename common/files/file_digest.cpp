/*
 * Hashes bytes with nettle's SHA-256 and writes the digest as hexadecimal text; the file variant
 * first reads the whole file into memory and then hashes it the same way.
 */
#include "common/files/file_digest.hpp"

#include <nettle/sha2.h>

#include <array>
#include <fstream>
#include <iterator>

namespace pave {

std::string sha256_hex(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * digest.size());
  for (const uint8_t byte : digest) {
    // The high half goes first: the byte 0xa7 becomes "a7", and a small byte such as 0x05 keeps
    // its leading zero.
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0f];
  }
  return text;
}

std::optional<std::string> file_sha256_hex(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return sha256_hex(bytes);
}

}  // namespace pave

// The SHA-256 digest of a file's bytes, written as 64 lower-case hexadecimal digits:
// what a report names the aircraft catalogue by, so that the catalogue a design was
// made with can be told from any other of the same name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pave {

// The SHA-256 digest of `bytes`, in lower-case hexadecimal.
std::string sha256_hex(std::string_view bytes);

// The SHA-256 digest of the whole file at `path`, or nothing when it cannot be read.
std::optional<std::string> file_sha256_hex(const std::string& path);

}  // namespace pave

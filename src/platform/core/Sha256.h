// SPDX-License-Identifier: MIT
#pragma once
// SHA-256 by libmd, a checked, standard implementation. The process maps libmd already (SDL's
// X11 libraries reach it through libbsd), so linking it costs a start next to nothing; OpenSSL's
// libcrypto cost every start its relocations (about 1.7 ms), and opened late, a match's first
// roll more than twice that.
#include <array>
#include <cstddef>

namespace eng {

using Sha256Digest = std::array<unsigned char, 32>;

// The digest of `n` bytes at `data`.
Sha256Digest sha256(const void* data, size_t n);

}  // namespace eng

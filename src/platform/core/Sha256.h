// SPDX-License-Identifier: MIT
#pragma once
// SHA-256 by OpenSSL's libcrypto: a checked, standard hash. The library is opened at the first
// hash (a match's dice), not at start-up, which the first screen would pay for with nothing to
// hash.
#include <array>
#include <cstddef>

namespace eng {

using Sha256Digest = std::array<unsigned char, 32>;

// The digest of `n` bytes at `data`. Without libcrypto no die can be rolled fairly: the game
// says why on standard error and ends.
Sha256Digest sha256(const void* data, size_t n);

}  // namespace eng

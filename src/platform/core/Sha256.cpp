// SPDX-License-Identifier: MIT
#include "Sha256.h"
#include <sha2.h>

namespace eng {

// Hashes one buffer in a single init, update, final pass; SHA256Final writes straight into the
// array, so the sizes must match.
static_assert(SHA256_DIGEST_LENGTH == std::tuple_size_v<Sha256Digest>);

Sha256Digest sha256(const void* data, size_t n) {
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, static_cast<const uint8_t*>(data), n);
    Sha256Digest digest{};
    SHA256Final(digest.data(), &context);
    return digest;
}

}  // namespace eng

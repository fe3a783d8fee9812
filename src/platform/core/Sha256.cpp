// SPDX-License-Identifier: MIT
#include "Sha256.h"
#include <openssl/sha.h>
#include <cstdio>
#include <cstdlib>
#include "LateLibrary.h"

namespace eng {

namespace {
struct CryptoLibrary {
    decltype(&::SHA256) SHA256;
};
static_assert(SHA256_DIGEST_LENGTH == std::tuple_size_v<Sha256Digest>);
}  // namespace

Sha256Digest sha256(const void* data, size_t n) {
    static const LateLoaded<CryptoLibrary> crypto = loadLate<CryptoLibrary>(
        "libcrypto.so.3", [](LibraryBinder& l, CryptoLibrary& f) { l.bind(f.SHA256, "SHA256"); });
    if (!crypto.ok) {
        std::fprintf(stderr, "ludo-snakes: no SHA-256 for the dice (%s); install libssl3\n", crypto.error.c_str());
        std::exit(1);
    }
    Sha256Digest digest{};
    crypto.lib.SHA256(static_cast<const unsigned char*>(data), n, digest.data());
    return digest;
}

}  // namespace eng

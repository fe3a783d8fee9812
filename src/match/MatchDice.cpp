// SPDX-License-Identifier: MIT
#include "MatchDice.h"
#include <array>
#include "platform/core/Sha256.h"

namespace match {

namespace {

// Derives the commitment and the die faces of a match by hashing fixed-width messages. Numbers are
// written low byte first by shifting, so the bytes hashed are the same on every machine. Nothing
// is stored between calls: equal arguments give equal results.
void putLittleEndian(unsigned char* out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::string hex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

}  // namespace

// The seed fills bytes 0 to 7 and the number bytes 8 to 15; swapping them would change every
// commitment.
std::string commitment(uint64_t seed, int64_t number) {
    std::array<unsigned char, 16> message{};
    putLittleEndian(message.data(), seed, 8);
    putLittleEndian(message.data() + 8, static_cast<uint64_t>(number), 8);
    const eng::Sha256Digest digest = eng::sha256(message.data(), message.size());
    return hex(digest.data(), digest.size());
}

std::string shortCommitment(const std::string& commitment) { return commitment.substr(0, 12); }

// With 6 faces the limit is 252: byte 251 gives 1 + 5 = 6, and 252 to 255 are skipped. If all 32
// bytes are skipped, the next k gives a new digest. faces must be 1 to 256; above that the limit
// is 0 and the loop would not end.
int face(uint64_t seed, uint64_t index, int faces) {
    // Bytes at or above the largest multiple of `faces` are skipped: every face equally likely.
    const int limit = 256 - 256 % faces;
    std::array<unsigned char, 20> message{};
    putLittleEndian(message.data(), seed, 8);
    putLittleEndian(message.data() + 8, index, 8);
    for (uint32_t k = 0;; ++k) {
        putLittleEndian(message.data() + 16, k, 4);
        const eng::Sha256Digest digest = eng::sha256(message.data(), message.size());
        for (unsigned char b : digest)
            if (b < limit) return 1 + b % faces;
    }
}

}  // namespace match

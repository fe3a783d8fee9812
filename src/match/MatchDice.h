// SPDX-License-Identifier: MIT
#pragma once
// The dice of one match: every roll comes from the match's seed and the roll's number alone, so
// a record of the match can be checked by anyone who has the seed, and nothing a player or a
// computer does changes what the die will show.
#include <cstdint>
#include <string>

namespace match {

// SHA-256 of the seed and the match's number (both 8 bytes, little-endian), in hex: shown while
// the match is played, the seed revealed when it ends.
std::string commitment(uint64_t seed, int64_t number);

// The first characters of a commitment, for a panel.
std::string shortCommitment(const std::string& commitment);

// Face `index` (from 0) of a die of `faces` sides: the first byte of SHA-256(seed ‖ index ‖ k)
// (8, 8 and 4 bytes, little-endian; k = 0, 1 ... ) below the largest multiple of `faces`, plus 1.
int face(uint64_t seed, uint64_t index, int faces = 6);

class MatchDice {
public:
    MatchDice() = default;
    explicit MatchDice(uint64_t seed, uint64_t rolled = 0) : seed_(seed), rolled_(rolled) {}
    int roll() { return face(seed_, rolled_++); }
    uint64_t seed() const { return seed_; }
    uint64_t rolled() const { return rolled_; }

private:
    uint64_t seed_ = 0;
    uint64_t rolled_ = 0;
};

}  // namespace match

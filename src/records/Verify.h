// SPDX-License-Identifier: MIT
#pragma once
// Checks a match record: its commitment against its seed and number, then every roll replayed
// from the seed alone and every recorded choice played through the game's rules, turn by turn,
// to the recorded finishing order.
#include <string>
#include "match/MatchRecord.h"

namespace match {

struct Verdict {
    bool ok = false;
    int turns = 0;        // turns replayed before the verdict
    std::string message;  // what matched, or the first place where the record and the replay differ
};

Verdict verify(const MatchRecord& record);

}  // namespace match

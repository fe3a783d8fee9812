// SPDX-License-Identifier: MIT
#pragma once
// A simulated Ludo match as a match record: the turns the simulator played, with what each one
// did by the rules, so --verify-match checks simulated matches like played ones.
#include <vector>
#include "ludo/Simulator.h"
#include "match/MatchRecord.h"

namespace match {

// `levels` in turn order; the match stopped when its first colour finished.
MatchRecord simulatedRecord(int64_t number, uint64_t seed, const std::vector<ludo::Level>& levels,
                            const std::vector<ludo::Turn>& turns);

}  // namespace match

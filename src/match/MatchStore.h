// SPDX-License-Identifier: MIT
#pragma once
// The kept matches: the newest 1,000 match records, in their own table of the saved-settings
// file, each added in one small commit. A summary (the record without its turns) beside each
// makes the statistics page cheap. While the saved settings live in memory only, so do these.
#include <cstdint>
#include <optional>
#include <vector>
#include "MatchRecord.h"

namespace match {

class MatchStore {
public:
    static constexpr int kKept = 1000;

    // The number the next match gets: one past the highest kept.
    static int64_t nextNumber();
    // Keeps the record (replacing one of the same number) and lets the oldest beyond kKept go.
    static void add(const MatchRecord& record);
    // Newest first.
    static std::vector<MatchRecord> summaries();
    static std::optional<MatchRecord> record(int64_t number);
    // Oldest first, with their turns.
    static std::vector<MatchRecord> all();
};

}  // namespace match

// SPDX-License-Identifier: MIT
#pragma once
// Match records as files: --verify-match reads and checks one, --export-matches writes every
// kept one (and the simulated ones) as JSON, one file a match.
#include <string>
#include "match/MatchRecord.h"

namespace app {

// Prints the verdict; 0 when every roll and the result match, 1 where they differ or the file
// is not a match record.
int verifyMatchFile(const std::string& path);

// `folder`/<prefix><number>.json, written whole; false (with the reason on stderr) when it cannot be.
bool writeMatchFile(const std::string& folder, const std::string& prefix, const match::MatchRecord& record);

// Every kept match into `folder` (created if missing); 0, or 1 when one could not be written.
int exportKeptMatches(const std::string& folder);

}  // namespace app

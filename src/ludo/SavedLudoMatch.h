// SPDX-License-Identifier: MIT
#pragma once
// The Ludo match kept to continue, checked against the board and the rules: the match screen
// saves it after every turn and goes on from it when "Continue match" opened the screen.
#include <optional>
#include "match/SavedMatch.h"

namespace ludo {

// None when there is none, or it was refused (one log line) and forgotten.
std::optional<match::SavedMatch> savedMatch();
// The saved match, when "Continue match" asked for it; asked once.
std::optional<match::SavedMatch> takeResume();

}  // namespace ludo

// SPDX-License-Identifier: MIT
#pragma once
// The Snakes & Ladders match kept to continue, checked against the boards and the rules: the
// match saves it after every hand-on, the setup hands its seats straight to the match when
// "Continue match" opened the screen, and the match goes on from it.
#include <optional>
#include "match/SavedMatch.h"

namespace snakes {

// None when there is none, or it was refused (one log line) and forgotten.
std::optional<match::SavedMatch> savedMatch();
// The saved match, when "Continue match" asked for it; asked once.
std::optional<match::SavedMatch> takeResume();

}  // namespace snakes

// SPDX-License-Identifier: MIT
#pragma once
// The star balance, the game's one currency, kept in the saved settings under "star".
#include <string>

namespace saved {

int stars();
// Adds `num` to the balance and writes it to storage at once; returns the new balance. A
// purchase passes its bought flag as well: the lowered balance and the flag land in one commit,
// so a crash keeps both or neither.
int addStars(int num, const std::string& unlockKey = "");

}  // namespace saved

// SPDX-License-Identifier: MIT
#include "Stars.h"
#include "frontend/SavedSettings.h"
#include "platform/storage/Prefs.h"

namespace frontend {

// Reads and changes the saved star balance. A negative `num` spends: 50 stars and -20 return 30.
int stars() { return saved::star.get(); }

int addStars(int num, const std::string& unlockKey) {
    const int balance = stars() + num;
    saved::star.set(balance);
    // Set before the one Save, so the balance and the unlock are stored together.
    if (!unlockKey.empty()) eng::Prefs::SetInt(unlockKey, 1);
    eng::Prefs::Save();
    return balance;
}

}  // namespace frontend

// SPDX-License-Identifier: MIT
#include "Stars.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"

namespace saved {

// Reads the balance and applies signed changes with no floor at zero, so whoever spends stars must
// check the balance first.
int stars() { return saved::star.get(); }

int addStars(int num, const std::string& unlockKey) {
    const int balance = stars() + num;
    saved::star.set(balance);
    if (!unlockKey.empty()) eng::Prefs::SetInt(unlockKey, 1);
    eng::Prefs::Save();
    return balance;
}

}  // namespace saved

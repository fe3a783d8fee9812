#include "Stars.h"
#include "platform/storage/Prefs.h"

namespace frontend {

int stars() { return eng::Prefs::GetInt("star", 0); }

int addStars(int num, const std::string& unlockKey) {
    const int balance = stars() + num;
    eng::Prefs::SetInt("star", balance);
    if (!unlockKey.empty()) eng::Prefs::SetInt(unlockKey, 1);
    eng::Prefs::Save();
    return balance;
}

}  // namespace frontend

// SPDX-License-Identifier: MIT
#include "SeatSettings.h"
#include "Families.h"
#include "frontend/SavedSettings.h"
#include "platform/storage/Prefs.h"

namespace ludo {

namespace {

const eng::SavedText& seatSetting(int colour) {
    static const eng::SavedText* const seats[kColours] = {&saved::LudoSeatRED, &saved::LudoSeatGREEN,
                                                          &saved::LudoSeatBLUE, &saved::LudoSeatYELLOW};
    return *seats[colour];
}

}  // namespace

std::optional<Level> seatLevel(int colour) { return levelNamed(seatSetting(colour).get()); }

void setSeatLevel(int colour, std::optional<Level> level) {
    seatSetting(colour).set(level ? levelName(*level) : "person");
    eng::Prefs::Save();
}

bool anyPerson(int players) {
    for (int c : turnOrder(players))
        if (!seatLevel(c)) return true;
    return false;
}

}  // namespace ludo

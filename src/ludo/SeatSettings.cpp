// SPDX-License-Identifier: MIT
#include "SeatSettings.h"
#include "Families.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SeatNames.h"

namespace ludo {

namespace {

const eng::SavedText& seatSetting(int colour) {
    // Indexed by colour, so the order here must match the colour numbers.
    static const eng::SavedText* const seats[kColours] = {&saved::LudoSeatRED, &saved::LudoSeatGREEN,
                                                          &saved::LudoSeatBLUE, &saved::LudoSeatYELLOW};
    return *seats[colour];
}

}  // namespace

// A yardstick level is no seat's: a stored one reads as a person, as any other unknown text.
std::optional<Level> seatLevel(int colour) {
    const auto level = levelNamed(seatSetting(colour).get());
    return level && int(*level) < kSeatLevels ? level : std::nullopt;
}

void setSeatLevel(int colour, std::optional<Level> level) {
    // "person" names no level, so seatLevel reads it back as none.
    seatSetting(colour).set(level ? levelName(*level) : "person");
    eng::Prefs::Save();
}

bool anyPerson(int players) {
    for (int c : turnOrder(players))
        if (!seatLevel(c)) return true;
    return false;
}

std::string seatName(int colour, const std::string& fallback) {
    return seatLevel(colour) ? fallback : saved::shownName(saved::LudoName, colour, fallback);
}

}  // namespace ludo

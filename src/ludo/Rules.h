// SPDX-License-Identifier: MIT
#pragma once
// What one roll does to one token, apart from the board's objects. The match screen, the
// computer colours and the simulator all ask these two questions here, so they cannot drift.
// A token's step counter is 0 in its yard, 1 to length − 1 on its path and length in the house.

namespace ludo {

// The token can use the roll: it stays on its path (exactly into the house at most), or it
// leaves its yard on a six.
constexpr bool canUse(int steps, int length, int roll) {
    return (0 < steps && steps < length && length - steps >= roll) || (steps == 0 && roll == 6);
}

enum class MoveKind {
    Walk,        // along the path by the roll
    LeaveYard,   // out of the yard onto the start square
    EnterHouse,  // exactly into the house
    StayInYard,  // a yard token and a roll that is not a six: it stays where it is
    PastHouse,   // the roll would carry it past its house: it stays where it is
};

constexpr MoveKind moveKind(int steps, int length, int roll) {
    if (roll < length - steps)
        return steps >= 1 ? MoveKind::Walk : roll == 6 ? MoveKind::LeaveYard : MoveKind::StayInYard;
    return length - steps == roll ? MoveKind::EnterHouse : MoveKind::PastHouse;
}

constexpr bool moves(MoveKind kind) {
    return kind == MoveKind::Walk || kind == MoveKind::LeaveYard || kind == MoveKind::EnterHouse;
}

// The mover's colour rolls again after a six, a token leaving its yard or entering its house
// (and after a capture, which only the board can tell).
constexpr bool rollsAgain(MoveKind kind, int roll) {
    return kind == MoveKind::LeaveYard || kind == MoveKind::EnterHouse || (kind == MoveKind::Walk && roll == 6);
}

}  // namespace ludo

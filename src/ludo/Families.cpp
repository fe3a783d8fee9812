// SPDX-License-Identifier: MIT
#include "Families.h"
#include <algorithm>

namespace ludo {

int colourOfTurn(const std::string& turn) {
    for (int c = 0; c < kColours; ++c)
        if (turn == kTurn[c]) return c;
    return -1;
}

const std::vector<int>& turnOrder(int players) {
    static const std::vector<int> two{Red, Green}, three{Red, Blue, Yellow}, four{Red, Blue, Green, Yellow}, none;
    return players == 2 ? two : players == 3 ? three : players == 4 ? four : none;
}

bool inPlay(int colour, int players) {
    const auto& order = turnOrder(players);
    return std::find(order.begin(), order.end(), colour) != order.end();
}

std::string nextColour(const std::string& turn, int players) {
    const auto& order = turnOrder(players);
    auto it = std::find(order.begin(), order.end(), colourOfTurn(turn));
    if (it == order.end()) return turn;
    ++it;
    return kTurn[it == order.end() ? order.front() : *it];
}

}  // namespace ludo

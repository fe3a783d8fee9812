// SPDX-License-Identifier: MIT
#include "Families.h"
#include <algorithm>
#include <iterator>

namespace ludo {

// Translates turn words to colours and steps through the turn order, using lists copied from
// kOrders so both hold the same sequence.
int colourOfTurn(const std::string& turn) {
    for (int c = 0; c < kColours; ++c)
        if (turn == kTurn[c]) return c;
    return -1;
}

const std::vector<int>& turnOrder(int players) {
    static const auto lists = [] {
        std::array<std::vector<int>, std::size(kOrders)> out;
        for (size_t p = 0; p < out.size(); ++p)
            out[p].assign(kOrders[p].colours.begin(), kOrders[p].colours.begin() + kOrders[p].size);
        return out;
    }();
    // The entry's offset in kOrders is the index; a count outside 0 to 4 gets entry 0, an empty
    // list.
    return lists[size_t(&orderOf(players) - kOrders)];
}

bool inPlay(int colour, int players) {
    const auto& order = turnOrder(players);
    return std::find(order.begin(), order.end(), colour) != order.end();
}

std::string nextColour(const std::string& turn, int players) {
    const auto& order = turnOrder(players);
    auto it = std::find(order.begin(), order.end(), colourOfTurn(turn));
    // "NONE" also ends here, as its -1 is in no list.
    if (it == order.end()) return turn;
    ++it;
    // With three players YELLOW is last, so the turn wraps to RED.
    return kTurn[it == order.end() ? order.front() : *it];
}

}  // namespace ludo

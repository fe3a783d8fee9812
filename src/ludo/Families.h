// SPDX-License-Identifier: MIT
#pragma once
// The sixteen tokens are named by colour and numeral (RedI ... YellowIV) and so are the match's
// families of fields and operations. Underneath they are arrays indexed by token = colour ×
// kTokensPerColour + numeral; these tables turn an index back into its names, and hold the turn order.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace ludo {

enum Colour { Red, Green, Blue, Yellow };  // the order every family runs in
constexpr int kColours = 4;
constexpr int kTokensPerColour = 4;
constexpr int kTokens = kColours * kTokensPerColour;

inline constexpr const char* kColourName[kColours] = {"Red", "Green", "Blue", "Yellow"};
inline constexpr const char* kColourLower[kColours] = {"red", "green", "blue", "yellow"};
// The turn state's words; "NONE" is no colour (the match is over).
inline constexpr const char* kTurn[kColours] = {"RED", "GREEN", "BLUE", "YELLOW"};
inline constexpr const char* kNumeral[kTokensPerColour] = {"I", "II", "III", "IV"};

inline int colourOf(int token) { return token / kTokensPerColour; }
// "RedI" ... "YellowIV": the token's object and the stem of its fields.
inline std::string tokenName(int token) {
    return std::string(kColourName[colourOf(token)]) + kNumeral[token % kTokensPerColour];
}
// "RED PLAYER I" ...: the token in the match state.
inline std::string playerName(int token) {
    return std::string(kTurn[colourOf(token)]) + " PLAYER " + kNumeral[token % kTokensPerColour];
}
// The colour a turn word names, or -1.
int colourOfTurn(const std::string& turn);

// The count a match plays with: the chosen one, or four when the screen was opened without one.
inline int playerCount(int chosen) { return chosen >= 2 && chosen <= 4 ? chosen : 4; }

// Colours in play, in turn order, for a player count (empty for any other count).
const std::vector<int>& turnOrder(int players);

// The same as tables, for the rules' and the searches' inner loops (millions of turns a match).
struct Order {
    int size;
    std::array<int, kColours> colours;
    std::array<int, kColours> next;  // by colour; a colour not in play keeps its turn
};

constexpr Order makeOrder(int players) {
    Order o{0, {}, {Red, Green, Blue, Yellow}};
    constexpr int two[] = {Red, Green}, three[] = {Red, Blue, Yellow}, four[] = {Red, Blue, Green, Yellow};
    const int* in = players == 2 ? two : players == 3 ? three : four;
    o.size = players >= 2 && players <= 4 ? players : 0;
    for (int i = 0; i < o.size; ++i) o.colours[size_t(i)] = in[i];
    for (int i = 0; i < o.size; ++i) o.next[size_t(in[i])] = in[(i + 1) % o.size];
    return o;
}

inline constexpr Order kOrders[5] = {makeOrder(0), makeOrder(1), makeOrder(2), makeOrder(3), makeOrder(4)};

inline const Order& orderOf(int players) { return kOrders[players >= 0 && players <= 4 ? players : 0]; }

bool inPlay(int colour, int players);
// The next colour to play; a colour that does not play with this count keeps its turn.
std::string nextColour(const std::string& turn, int players);

}  // namespace ludo

// SPDX-License-Identifier: MIT
#pragma once
// The prompts the ad controller and the native card offer (rate us, the share promo and its
// second form). The prompts stand above the ads; game::install fills these in, and an empty one
// shows nothing.
namespace ads {

struct Offers {
    static inline void (*showRate)() = nullptr;
    static inline void (*showShare)() = nullptr;
    static inline void (*showShare2)() = nullptr;
    // Whether a person plays the match on screen: a match of computers only is offered nothing.
    // Unset, somebody does.
    static inline bool (*personPlaysMatch)() = nullptr;
    static bool personPlays() { return !personPlaysMatch || personPlaysMatch(); }
    static void call(void (*show)()) {
        if (show) show();
    }
};

}  // namespace ads

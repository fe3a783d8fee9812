// SPDX-License-Identifier: MIT
#include "FrontendScreens.h"

namespace layouts {

// Gives the shared countdown loader its Snakes & Ladders texts; at 16 characters the title takes
// the smaller heading size, 34.
void Splash_MenuSnake() {
    countdownLoader<::Splash_MenuSnake>("Snakes & Ladders",
                                        "Tip: every six wins a star.\nSpend your stars in the shop.");
}

}  // namespace layouts

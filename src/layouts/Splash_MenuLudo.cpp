// SPDX-License-Identifier: MIT
#include "FrontendScreens.h"

namespace layouts {

// Gives the shared countdown loader the Ludo title and tip.
void Splash_MenuLudo() {
    countdownLoader<::Splash_MenuLudo>("Ludo", "Tip: a six brings a token out\nof its yard and rolls again.");
}

}  // namespace layouts

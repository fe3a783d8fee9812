// SPDX-License-Identifier: MIT
#pragma once
// The Ludo setup menu: three buttons start a match for two, three or four players, one goes home.
#include "platform/core/Component.h"

class MainMenu : public eng::Behaviour<MainMenu> {
    COMPONENT(MainMenu)
public:
    // The player count the match reads, shared for the run and never saved; 0 until chosen.
    static inline int howManyPlayers = 0;
    OPS(Home, Player_2, Player_3, Player_4)

    void awake() override;
    void start() override;
    void onDisable() override;

    void Home();
    void Player_2() { choose(2, "_Player2"); }
    void Player_3() { choose(3, "_Player3"); }
    void Player_4() { choose(4, "_Player4"); }

    // The count's entry in the inspector's shared fields; the match screen registers it too.
    static void registerStatics();

private:
    void choose(int players, const char* event);
};

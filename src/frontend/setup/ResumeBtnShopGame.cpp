// SPDX-License-Identifier: MIT
#include "ResumeBtnShopGame.h"
#include "MainManager.h"
#include "ads/AdInfo.h"

// Closing through ShowStarMenu(false) also turns the setup's touch areas back on.
void ResumeBtnShopGame::onPointerUp() {
    if (MainManager* mm = MainManager::current()) mm->ShowStarMenu(false);
    AdInfo::CustomEvent("_NoCoins_Ok");
}

// SPDX-License-Identifier: MIT
#include "SelectOtherPlayer.h"
#include <algorithm>
#include "MainManager.h"
#include "SetupSound.h"
#include "frontend/NameNumber.h"
#include "platform/render/UI.h"

// Enabling puts i back to the seat's number, matching the default background PlayerCount() gives
// an added seat. Each tap then moves one on, and after the last returns to 0.
void SelectOtherPlayer::onEnable() { i = std::max(frontend::numberIn(gameObject().name), 0); }

void SelectOtherPlayer::onPointerUp() {
    frontend::playSetupClip(frontend::kSwishClip);
    MainManager* mm = MainManager::current();
    if (!mm || mm->_playersBackTemp.empty()) return;
    i = i + 1 >= int(mm->_playersBackTemp.size()) ? 0 : i + 1;
    if (auto* img = gameObject().get<eng::UIImage>()) img->sprite = mm->_playersBackTemp[size_t(i)];
}

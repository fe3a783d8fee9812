// SPDX-License-Identifier: MIT
#include "AiController.h"
#include "MainManager.h"
#include "SetupSound.h"
#include "frontend/NameNumber.h"
#include "platform/render/UI.h"

// Sets the seat's picture and records the choice in the setup's _playersAi, which SubmitGame()
// later copies to the pieces. A seat number out of range changes only the button itself.
void AiController::IsEnable(bool value) {
    isEnable = value;
    if (auto* img = gameObject().get<eng::UIImage>(); img && sprites.size() > 1) img->sprite = sprites[value ? 1 : 0];
    const int seat = frontend::numberIn(gameObject().name, "ai");
    if (MainManager* mm = MainManager::current(); mm && seat >= 0 && seat < MainManager::kSeats)
        mm->_playersAi[size_t(seat)] = value;
}

void AiController::act() {
    frontend::playSetupClip(frontend::kTapClip);
    IsEnable(!isEnable);
}

// SPDX-License-Identifier: MIT
#pragma once
// The home screen: the two games, the exit dialog, the consent panel opened by its button, and
// the menu music when it opens.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class HOME : public eng::Behaviour<HOME> {
    COMPONENT(HOME)
public:
    eng::GameObject* UIExitApp = nullptr;
    eng::GameObject* UIPrivacy = nullptr;
    FIELDS(UIExitApp, UIPrivacy)
    OPS(ExitApp, CloseMenu, CloseApp, CloseMR, MENU_Ludo, MENU_Snake, ShowPrivacyUI, UserAccept, UserCancel,
        PrivacyLink)

    void start() override;
    void onDestroy() override;

    void ExitApp();
    void CloseMenu();
    void CloseApp();
    void CloseMR();
    void MENU_Ludo();
    void MENU_Snake();

    // The consent panel: the player may answer again at any time; the game clock keeps running.
    void ShowPrivacyUI();
    void UserAccept();
    void UserCancel();
    void PrivacyLink();
};

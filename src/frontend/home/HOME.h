#pragma once
// The home screen: the two games, the exit dialog, and the menu music when it opens.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class HOME : public eng::Behaviour<HOME> {
    COMPONENT(HOME)
public:
    eng::GameObject* UIExitApp = nullptr;
    eng::GameObject* UIPrivacy = nullptr;
    FIELDS(UIExitApp, UIPrivacy)
    OPS(ExitApp, CloseMenu, CloseApp, CloseMR, MENU_Ludo, MENU_Snake)

    void start() override;

    void ExitApp();
    void CloseMenu();
    void CloseApp();
    void CloseMR();
    void MENU_Ludo();
    void MENU_Snake();
};

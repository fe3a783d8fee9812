// SPDX-License-Identifier: MIT
#pragma once
// The shop: tabs of pages, the characters and boards for sale paged with arrows, the star
// balance, and the not-enough-stars panel.
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"

class ShopManager : public eng::Behaviour<ShopManager> {
    COMPONENT(ShopManager)
public:
    eng::UIText* starLabel = nullptr;
    eng::GameObject* starMenu = nullptr;     // the not-enough-stars panel
    std::vector<eng::GameObject*> tabsMenu;  // one page per tab
    std::vector<eng::UIImage*> tabsBtn;      // the tab buttons' pictures
    std::vector<eng::SpritePtr> inActiveBtn;
    std::vector<eng::SpritePtr> activeBtn;

private:
    int tabsIndex = 0;

public:
    std::vector<eng::GameObject*> charactersMenu;

private:
    int charactersMenuIndex = 0;

public:
    std::vector<eng::GameObject*> boardMenu;

private:
    int boardMenuIndex = 0;

public:
    FIELDS(starLabel, starMenu, tabsMenu, tabsBtn, inActiveBtn, activeBtn, tabsIndex, charactersMenu,
           charactersMenuIndex, boardMenu, boardMenuIndex)

    void start() override;
    // Leaving the shop takes its banner with it.
    void onDisable() override;

    int TabsIndex() const { return tabsIndex; }
    void TabsIndex(int value);
    int CharactersMenuIndex() const { return charactersMenuIndex; }
    void CharactersMenuIndex(int value);
    int BoardMenuIndex() const { return boardMenuIndex; }
    void BoardMenuIndex(int value);

    // Adds `num` stars; a purchase passes the bought flag, written in the same commit.
    void SetStar(int num, const std::string& unlockKey = "");
    int GetStar() const;
    // Closing with `num` 2 sends the shopper to the third tab.
    void ShowStarMenu(bool show, int num);

    // The shop on the current screen, or null.
    static ShopManager* current();
};

// SPDX-License-Identifier: MIT
#pragma once
// The shop: tabs of pages, the characters and boards for sale paged with arrows, the star
// balance, the question before a purchase and the not-enough-stars panel.
#include <functional>
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"

class ShopManager : public eng::Behaviour<ShopManager> {
    COMPONENT(ShopManager)
public:
    eng::UIText* starLabel = nullptr;
    eng::GameObject* starMenu = nullptr;     // the not-enough-stars panel
    eng::GameObject* confirmMenu = nullptr;  // "Buy for 50 stars?" with yes and no
    eng::UIText* confirmText = nullptr;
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
    FIELDS(starLabel, starMenu, confirmMenu, confirmText, tabsMenu, tabsBtn, inActiveBtn, activeBtn, tabsIndex,
           charactersMenu, charactersMenuIndex, boardMenu, boardMenuIndex)

    OPS(ConfirmBuy, CancelBuy)

    void start() override;
    // The back key while the question is open answers no, and the shop stays.
    void update() override;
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
    // Asks before stars are spent: `buy` runs on yes, nothing on no.
    void AskToBuy(int cost, std::function<void()> buy);
    void ConfirmBuy();
    void CancelBuy();

    // The shop on the current screen, or null.
    static ShopManager* current();

private:
    void closeQuestion();
    std::function<void()> pending_;
};

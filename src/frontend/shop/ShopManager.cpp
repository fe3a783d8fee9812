// SPDX-License-Identifier: MIT
#include "ShopManager.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "frontend/Pages.h"
#include "frontend/TouchAreas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "settings/Stars.h"

void ShopManager::onDisable() { AdManager::OnScreen(&AdManager::DestroyBan); }

void ShopManager::start() {
    CharactersMenuIndex(0);
    BoardMenuIndex(0);
    TabsIndex(0);
    SetStar(0);
}

void ShopManager::TabsIndex(int value) {
    value = frontend::wrapIndex(value, int(tabsMenu.size()));
    tabsIndex = value;
    frontend::showOnly(tabsMenu, value);
    for (size_t i = 0; i < tabsBtn.size(); ++i)
        if (tabsBtn[i] && i < inActiveBtn.size()) tabsBtn[i]->sprite = inActiveBtn[i];
    if (value >= 0 && size_t(value) < tabsBtn.size() && size_t(value) < activeBtn.size() && tabsBtn[size_t(value)])
        tabsBtn[size_t(value)]->sprite = activeBtn[size_t(value)];
}

void ShopManager::CharactersMenuIndex(int value) {
    charactersMenuIndex = frontend::wrapIndex(value, int(charactersMenu.size()));
    frontend::showOnly(charactersMenu, charactersMenuIndex);
}

void ShopManager::BoardMenuIndex(int value) {
    boardMenuIndex = frontend::wrapIndex(value, int(boardMenu.size()));
    frontend::showOnly(boardMenu, boardMenuIndex);
}

void ShopManager::SetStar(int num, const std::string& unlockKey) {
    const int balance = saved::addStars(num, unlockKey);
    if (starLabel) starLabel->text = std::to_string(balance);
    if (num < 0)
        if (auto* purchase = gameObject().get<eng::AudioSource>()) purchase->play();
}

int ShopManager::GetStar() const { return saved::stars(); }

void ShopManager::ShowStarMenu(bool show, int num) {
    frontend::enableActiveTouchAreas(!show);
    AdInfo::CustomEvent("_NoCoins_Show");
    if (starMenu) starMenu->setActive(show);
    if (!show && num == 2) TabsIndex(2);
}

ShopManager* ShopManager::current() { return eng::engine().findObjectOfType<ShopManager>(); }

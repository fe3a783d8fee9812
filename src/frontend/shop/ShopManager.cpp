// SPDX-License-Identifier: MIT
#include "ShopManager.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "frontend/Pages.h"
#include "frontend/TouchAreas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "settings/Stars.h"

// Keeps the shop's state: three indexes choose the tab page, the character and the board on show,
// and the star balance lives in the saved settings. A purchase question is a callback held in
// pending_ until yes runs it, or no or the back key drops it. Touch areas go off while the
// question or the star panel is open and come back on when it closes. start() puts the indexes at
// 0 and calls SetStar(0), which adds nothing but fills in the label.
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
    // Each tab gets its inactive picture first, then the chosen one its active picture, so the old
    // choice need not be remembered.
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

void ShopManager::AskToBuy(int cost, std::function<void()> buy) {
    // With no question panel on the screen the purchase goes ahead at once.
    if (!confirmMenu) return buy();
    pending_ = std::move(buy);
    if (confirmText) confirmText->text = "Buy for " + std::to_string(cost) + " stars?";
    frontend::enableActiveTouchAreas(false);
    confirmMenu->setActive(true);
}

void ShopManager::ConfirmBuy() {
    // Taken out before closeQuestion() clears it. The panel is closed before buy runs, so buy can
    // open a panel or ask again without having it undone here.
    auto buy = std::move(pending_);
    closeQuestion();
    if (buy) buy();
}

void ShopManager::CancelBuy() { closeQuestion(); }

void ShopManager::closeQuestion() {
    pending_ = nullptr;
    // When no question is open the touch areas are left alone, as another panel may have turned
    // them off.
    if (!confirmMenu || !confirmMenu->activeSelf()) return;
    confirmMenu->setActive(false);
    frontend::enableActiveTouchAreas(true);
}

void ShopManager::update() {
    eng::Input& in = eng::engine().input;
    if (!confirmMenu || !confirmMenu->activeSelf() || !in.backPressed()) return;
    CancelBuy();
    in.takeBack();
}

ShopManager* ShopManager::current() { return eng::engine().findObjectOfType<ShopManager>(); }

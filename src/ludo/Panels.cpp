// SPDX-License-Identifier: MIT
// The pause, game-over and win panels' buttons over the Ludo board.
#include "GameManager.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "audio/SoundManager.h"
#include "engagement/Share/OxShare.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

namespace {

bool open(const eng::GameObject* panel) { return panel && panel->activeSelf(); }

void resumeClock() { eng::engine().clock.timeScale = 1; }

using Orlix::SharingSystem::OxShare;

}  // namespace

void GameManager::Pause() {
    // One panel at a time: a second press before the panel shows, or a pause over a panel that
    // is opening, would leave two panels and "PopOFF" written under the one still open.
    if (isInvoking("pauseIn") || isInvoking("gameOverIn") || isInvoking("winAdsIn") || open(UIPause) ||
        open(UIGameOver) || open(UIWinAds))
        return;
    AdManager::OnScreen(&AdManager::HideBanner);
    AdInfo::SetStringTo(saved::PopON);
    OxShare::ShotClick();
    AdInfo::CustomEvent("_Pause");
    invoke("pauseIn", 0.5f);
}

void GameManager::pauseIn() {
    if (UIPause) UIPause->setActive(true);
    OxShare::ShotOpen();
    invoke("showAdInt", 0.6f);
}

void GameManager::showAdInt() { AdManager::OnScreen(&AdManager::ShowInt); }

// A player back at the board before the panel's interstitial came does not get it over the play.
void GameManager::Pause_Resume() {
    SoundManager::play(SoundManager::buttonAudioSource);
    cancelInvoke("showAdInt");
    resumeClock();
    if (UIPause) UIPause->setActive(false);
    OxShare::ShotHide();
    AdInfo::SetStringTo(saved::PopOFF);
    AdInfo::CustomEvent("_Pause_ToResume");
    AdManager::OnScreen(&AdManager::ResumeGame);
}

void GameManager::Pause_Home() {
    SoundManager::play(SoundManager::buttonAudioSource);
    eng::engine().loadScene(scene::Splash_HOME);
    resumeClock();
    AdInfo::CustomEvent("_Pause_ToHome");
    AdManager::OnScreen(&AdManager::Release);
}

void GameManager::GameOver_Home() {
    SoundManager::play(SoundManager::buttonAudioSource);
    eng::engine().loadScene(scene::Splash_HOME);
    resumeClock();
    OxShare::ShotHide();
    AdInfo::CustomEvent("_GameOver_ToHome");
    AdManager::OnScreen(&AdManager::Release);
}

void GameManager::GameOver_Retry() {
    SoundManager::play(SoundManager::buttonAudioSource);
    eng::engine().loadScene(scene::GAME_Ludo);
    resumeClock();
    OxShare::ShotHide();
    AdInfo::CustomEvent("_GameOver_ToRetry");
    AdManager::OnScreen(&AdManager::Release);
}

void GameManager::WinAdsContinue() {
    SoundManager::play(SoundManager::buttonAudioSource);
    cancelInvoke("showAdInt");
    resumeClock();
    if (UIWinAds) UIWinAds->setActive(false);
    AdInfo::CustomEvent("_WinAds_Continue");
    OxShare::ShotHide();
    AdInfo::SetStringTo(saved::PopOFF);
    AdManager::OnScreen(&AdManager::ResumeGame);
}

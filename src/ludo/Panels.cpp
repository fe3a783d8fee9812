// SPDX-License-Identifier: MIT
// The pause, game-over and win panels' buttons over the Ludo board.
#include "GameManager.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "audio/SoundManager.h"
#include "engagement/Share/OxShare.h"
#include "match/PanelSequence.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

namespace {

void resumeClock() { eng::engine().clock.timeScale = 1; }

using Orlix::SharingSystem::OxShare;

}  // namespace

void GameManager::Pause() {
    // One panel at a time: a second press before the panel shows, or a pause over a panel that
    // is opening, would leave two panels and "PopOFF" written under the one still open.
    if (match::panelUp({{this, "pauseIn", UIPause}, {this, "gameOverIn", UIGameOver}, {this, "winAdsIn", UIWinAds}}))
        return;
    match::openPanel(*this, "_Pause", "pauseIn");
}

void GameManager::pauseIn() {
    if (diceCommitment) diceCommitment->text = "Dice commitment " + ledger_.shortCommitment();
    match::showPanel(*this, UIPause, "showAdInt");
}

void GameManager::showAdInt() { AdManager::OnScreen(&AdManager::ShowInt); }

// A player back at the board before the panel's interstitial came does not get it over the play.
void GameManager::Pause_Resume() {
    SoundManager::play(SoundManager::buttonAudioSource);
    cancelInvoke("showAdInt");
    match::resumeFromPanel(UIPause, "_Pause_ToResume");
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
    // Its event comes before the share button hides.
    AdInfo::CustomEvent("_WinAds_Continue");
    match::resumeFromPanel(UIWinAds, nullptr);
}

// SPDX-License-Identifier: MIT
#include "MainMenu.h"
#include "ads/AdInfo.h"
#include "ads/AdMenu.h"
#include "audio/MusicController.h"
#include "audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

// Runs the setup menu: choose puts the player count in the static howManyPlayers, then asks for
// the game scene, so the count does not depend on this menu object living on. Home leaves without
// touching the count. Both ways out, like onDisable, hand AdMenu::DestroyRect to AdMenu::OnScreen.
void MainMenu::registerStatics() {
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("howManyPlayers", howManyPlayers); });
}

void MainMenu::awake() { registerStatics(); }

void MainMenu::onDisable() { AdMenu::OnScreen(&AdMenu::DestroyRect); }

void MainMenu::start() {
    if (MusicController::Music) MusicController::Music->BG_menu();
}

void MainMenu::Home() {
    SoundManager::play(SoundManager::buttonAudioSource);
    eng::engine().loadScene(scene::Splash_HOME);
    AdMenu::OnScreen(&AdMenu::DestroyRect);
    AdInfo::CustomEvent("_Home");
}

void MainMenu::choose(int players, const char* event) {
    SoundManager::play(SoundManager::buttonAudioSource);
    howManyPlayers = players;
    eng::engine().loadScene(scene::GAME_Ludo);
    AdMenu::OnScreen(&AdMenu::DestroyRect);
    AdInfo::CustomEvent(event);
}

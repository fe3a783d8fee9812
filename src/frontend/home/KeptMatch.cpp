// SPDX-License-Identifier: MIT
#include "KeptMatch.h"
#include "ads/AdInfo.h"
#include "audio/SoundManager.h"
#include "ludo/MainMenu.h"
#include "ludo/SavedLudoMatch.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"
#include "platform/services/UtcClock.h"
#include "settings/SceneNames.h"
#include "snakes/SavedSnakesMatch.h"

// Picks the saved match to offer and reopens its game: start() stores the game and seat count of
// what offered() returns, and ContinueMatch() works from those. When both games have one, the
// later savedAt wins and a tie stays with Ludo.
std::optional<match::SavedMatch> KeptMatch::offered(const std::string& game) {
    std::optional<match::SavedMatch> kept;
    if (game != "snakes") kept = ludo::savedMatch();
    if (game != "ludo")
        if (auto snakes = snakes::savedMatch(); snakes && (!kept || snakes->savedAt > kept->savedAt)) kept = snakes;
    return kept;
}

void KeptMatch::start() {
    const std::optional<match::SavedMatch> kept = offered(game);
    if (!kept) {
        gameObject().setActive(false);
        return;
    }
    offered_ = kept->game;
    const auto players = kept->position.find("players");
    // Without a "players" entry the count is 0; only the Ludo branch of ContinueMatch() uses it.
    players_ = players != kept->position.end() ? players->second.at(0) : 0;
    if (details) details->text = match::describe(*kept, eng::UtcClock::now());
}

void KeptMatch::ContinueMatch() {
    if (offered_.empty()) return;
    SoundManager::play(SoundManager::buttonAudioSource);
    // Asked before the screen loads, so that the new screen's start() finds the request.
    match::askResume(offered_);
    // The board is laid out for the match's count.
    if (offered_ == "ludo") MainMenu::howManyPlayers = players_;
    eng::engine().loadScene(offered_ == "ludo" ? scene::GAME_Ludo : scene::GAME_Snake);
    AdInfo::CustomEvent("_ContinueMatch");
}

// SPDX-License-Identifier: MIT
#pragma once
// A Ludo match on the real screen, driven through the frame loop with rigged dice.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "audio/GameClips.h"
#include "ludo/GameManager.h"
#include "ludo/MainMenu.h"
#include "ludo/TokenCode.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Rig.h"
#include "platform/input/Button.h"
#include "platform/tween/Tween.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace ludo_test {

using eng::GameObject;
using ludo::Blue;
using ludo::Green;
using ludo::Red;
using ludo::Yellow;

constexpr int kN = 57;  // every path's length

inline int tok(int colour, int numeral) { return colour * 4 + numeral; }

// A quick but honest player: a token that can reach the house exactly goes in; otherwise the
// token on the board walks five (the turn moves on) and a six brings the next one out.
inline int chooseRoll(const std::array<int, 4>& steps) {
    int best = -1;
    for (int i = 0; i < 4; ++i)
        if (steps[i] > 0 && steps[i] < kN && (best < 0 || steps[i] > steps[best])) best = i;
    if (best < 0) return 6;
    return kN - steps[best] <= 6 ? kN - steps[best] : 5;
}

// The highlighted token furthest along.
inline int chooseToken(const std::array<int, 4>& steps, const std::array<bool, 4>& offered) {
    int best = -1;
    for (int i = 0; i < 4; ++i)
        if (offered[i] && (best < 0 || steps[i] > steps[best])) best = i;
    return best;
}

class LudoTest : public testing_support::GameTest {
protected:
    GameManager& gm() { return comp<GameManager>(); }
    std::string& col(int k) { return ludo::TokenCodeBase::Col[k]; }

    // Opens the match for a player count and runs its first frame (the set-up).
    void openMatch(int players) {
        MainMenu::howManyPlayers = players;
        open(scene::GAME_Ludo);
        step();
    }

    // Clicks the dice with the roll rigged, then waits out the 0.7 s until the offer.
    void roll(int d) {
        eng::Rig::set("ludo", {d});
        click("DiceRollButton");
        advance(0.75f);
    }

    // A whole match's roll: clicks the dice (rigged to d when given) and waits until the colour's
    // tokens are offered or the turn has passed on, closing what opens over the board meanwhile: a
    // rate or share offer (which stops the clock), or the win panel of a colour that finished just
    // before. Returns the face rolled.
    int rollInMatch(std::optional<int> d = std::nullopt) {
        if (d) eng::Rig::set("ludo", {*d});
        const int c = ludo::colourOfTurn(gm().playTurn);
        click("DiceRollButton");
        const int face = gm().selectDiceNumAn;
        runUntil(
            [&] {
                if (closePanel()) return false;
                if (gm().DiceRollButton->interactable) return true;
                for (int i = 0; i < 4; ++i)
                    if (highlighted(tok(c, i))) return true;
                return false;
            },
            5);
        return face;
    }

    // The turn of the colour to play as the quick honest player plays it, by pointer: the roll
    // chooseRoll asks for, then the offered token chooseToken picks.
    void playTurnByPointer() {
        const int c = ludo::colourOfTurn(gm().playTurn);
        std::array<int, 4> steps;
        std::array<bool, 4> offered;
        for (int i = 0; i < 4; ++i) steps[i] = gm().Steps[tok(c, i)];
        rollInMatch(chooseRoll(steps));
        for (int i = 0; i < 4; ++i) offered[i] = highlighted(tok(c, i));
        if (int i = chooseToken(steps, offered); i >= 0) moveToken(tok(c, i));
    }

    // Closes what a person would close over the board in a whole match: an ad, a rate or share
    // offer, a win panel (by the keyboard with byKeys). False when none is open.
    bool closePanel(bool byKeys = false) {
        if (closeOffers(byKeys)) return true;
        if (!gm().UIWinAds->activeSelf()) return false;
        if (byKeys)
            pressByKeys("WinAdsContinue");
        else
            click("WinAdsContinue");
        return true;
    }

    // One pass of a whole-match loop: closes a panel, or runs a frame between turns (and after
    // the last one until its panel opens). True when the dice waits for the colour to play.
    bool diceWaits() {
        if (closePanel()) return false;
        if (!gm().DiceRollButton->interactable || gm().playTurn == "NONE") {
            step();
            return false;
        }
        return true;
    }

    // The turn of colour c with the dice as it falls, by pointer: the roll, then the offered
    // token farthest along.
    void playFarthestOffered(int c) {
        rollInMatch();
        int best = -1;
        for (int i = 0; i < 4; ++i)
            if (highlighted(tok(c, i)) && (best < 0 || gm().Steps[tok(c, i)] > gm().Steps[tok(c, best)])) best = i;
        if (best >= 0) moveToken(tok(c, best));
    }

    // Plays on to the game-over panel as the honest player above, every press a click where a
    // player would press; the passes it took (3000 when it has not ended).
    int playByPointer() {
        int turns = 0;
        for (; turns < 3000 && !gm().UIGameOver->activeSelf(); ++turns) {
            if (!diceWaits()) continue;
            const int c = ludo::colourOfTurn(gm().playTurn);
            EXPECT_TRUE(ludo::inPlay(c, GameManager::players())) << gm().playTurn;
            playTurnByPointer();
        }
        return turns;
    }

    // Clicks token k where it is drawn and waits until its move has ended.
    void moveToken(int k) {
        click(gm().token[k]);
        GameObject* t = gm().token[k];
        runUntil([t] { return !eng::Tween::running(*t); }, 5);
        step();
    }

    // Puts token k at step s of its path, as if it had walked there.
    void place(int k, int s) {
        GameManager& g = gm();
        g.Steps[k] = s;
        if (s == 0) {
            g.token[k]->setPosition(g.Pos[k]);
            col(k) = "none";
            return;
        }
        GameObject* square = g.PathBlocks[ludo::colourOf(k)][s - 1];
        g.token[k]->setPosition(square->position());
        col(k) = square->name;
    }

    // All four tokens of a colour in the house, and its finish announced.
    void finished(int colour) {
        for (int i = 0; i < 4; ++i) place(tok(colour, i), kN);
        gm().totAtHome[colour] = 4;
        gm().Win[colour]->setActive(true);
    }

    // The step at which colour c's path reaches the given square (0 when it never does).
    int stepOn(int colour, const GameObject* square) {
        const auto& p = gm().PathBlocks[colour];
        auto it = std::find(p.begin(), p.end(), square);
        return it == p.end() ? 0 : int(it - p.begin()) + 1;
    }

    bool highlighted(int k) { return gm().Border[k]->activeSelf(); }
    bool pressable(int k) { return gm().BTN[k]->interactable && gm().BTN[k]->enabled(); }

    static int plays(const char* clip) {
        return int(std::count_if(eng::SoundLog::all().begin(), eng::SoundLog::all().end(),
                                 [clip](const eng::SoundPlay& p) { return p.clip == clip; }));
    }
    // The match's events ("GAME_Ludo" + suffix) since the start of the test.
    std::vector<std::string> matchEvents() { return eventsIn(scene::GAME_Ludo); }
    bool sent(const std::string& suffix) {
        auto e = matchEvents();
        return std::find(e.begin(), e.end(), suffix) != e.end();
    }
};

}  // namespace ludo_test

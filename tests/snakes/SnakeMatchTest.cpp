// SPDX-License-Identifier: MIT
#include "SnakeMatchTest.h"
#include "ads/AdInfo.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Rig.h"
#include "platform/input/Pointer.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace snakes_test {

// Starts, steers and reads a match for the tests. A match begins either by setting the scene's
// objects directly or by clicks through the setup page; both ways end with gameManager active,
// which the helpers that roll, wait or look up squares rely on. Rolls then come from a finger's
// press and lift, and frames run until the turn waits again.
void SnakeMatchTest::startMatch(int seats, std::vector<bool> ai, int board) {
    open(scene::GAME_Snake);
    eng::Prefs::SetInt(saved::SelectedBoard.name, board);
    ai.resize(8, false);
    for (int i = 0; i < 8; ++i) {
        eng::GameObject& p = obj("Players" + std::to_string(i));
        p.setActive(i < seats);
        p.get<PlayerInfo>()->isAi = ai[size_t(i)];
    }
    if (eng::GameObject* setup = find("mainManager")) setup->setActive(false);
    AdInfo::SetStringTo(saved::PopOFF);
    // Activated last: a computer seat may roll in the match's first frame, so seats, board and
    // pop-up flag must already be set.
    obj("gameManager").setActive(true);
    step();
}

void SnakeMatchTest::setUpByPointer(int seats, std::vector<bool> ai, const std::function<void()>& onBoardPage) {
    step();
    // One click fewer than seats, so 3 seats take two clicks; this counts on the page opening at
    // one seat.
    for (int i = 1; i < seats; ++i) click("NextSelectPlayerCount+1");
    ai.resize(8, false);
    for (int i = 0; i < seats; ++i)
        if (ai[size_t(i)]) click("ai" + std::to_string(i));
    click("SubmitGame");
    if (onBoardPage) onBoardPage();
    click("btnStart");
    ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 1));
    ASSERT_TRUE(obj("gameManager").activeInHierarchy()) << "the match did not start";
}

GameManagerSnake& SnakeMatchTest::gm() { return comp<GameManagerSnake>(); }

PlayerInfo& SnakeMatchTest::piece(int seat) { return *obj("Players" + std::to_string(seat)).get<PlayerInfo>(); }

// Squares count from 1 and Roads from 0: square 45 is Roads[44]. Square 0, the start place, has no
// anchor and must not be passed.
eng::Vec3 SnakeMatchTest::anchor(int square) { return gm().Roads[size_t(square - 1)]->position(); }

void SnakeMatchTest::place(int seat, int square) {
    PlayerInfo& p = piece(seat);
    p.PlayerPos = p.exPlayerPos = square;
    p.gameObject().setPosition(anchor(square));
}

void SnakeMatchTest::release() {
    auto at = eng::Pointer::screenCentre(obj("boardSp"));
    // Press and lift each get their own frame, so the game sees both.
    engine().input.queuePointer(true, at);
    step();
    engine().input.queuePointer(false, at);
    step();
}

bool SnakeMatchTest::waiting() { return gm().DiceTime && !gm().Rolling; }

bool SnakeMatchTest::playToTheEnd() {
    return runUntil(
        [&] {
            if (closeOffers()) return false;
            // Win alone does not end the run; it goes on until the panel is up.
            if (gm().Win) return obj("GameOver").activeInHierarchy();
            if (waiting() && !gm().Players[size_t(gm().Index())]->isAi) release();
            return false;
        },
        3600);
}

void SnakeMatchTest::roll(int face) {
    eng::Rig::set("snakes", {face});
    release();
    ASSERT_TRUE(gm().Rolling) << "the roll did not start";
    // After a six the same seat may be waiting again, so callers check Index() to learn whose turn
    // it is.
    ASSERT_TRUE(runUntil([&] { return waiting() || gm().Win; }, 60));
}

std::vector<std::string> SnakeMatchTest::soundsOf(const std::string& source) {
    std::vector<std::string> names;
    for (const auto& play : eng::SoundLog::all())
        if (play.source == source) names.push_back(play.clip);
    return names;
}

}  // namespace snakes_test

// SPDX-License-Identifier: MIT
// Finishing order, the last piece's walk home, the podium, "winners", stars and the balance.
#include <gtest/gtest.h>
#include <set>
#include "../platform/storage/StorageTestSupport.h"
#include "SnakeMatchTest.h"
#include "audio/GameClips.h"
#include "platform/core/Rig.h"
#include "platform/render/UI.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

// Sets pieces close to the goal or rigs the die, so a single roll brings on a finish or a star,
// then steps the engine until the result shows. The rig has to be set before release(), which
// makes the roll. Podium places are read from this table by rank, so rank 1 stands at index 0.
// Star balances are read from the preferences, and one test also reads them back from the store on
// disk.
constexpr float kPodiumX[8] = {-1.743395f, -1.243396f, -0.743396f, -0.243396f,
                               0.2566065f, 0.756606f,  1.256606f,  1.756606f};

bool loggedEvent(const std::string& name) {
    for (const auto& e : eng::Analytics::all())
        if (e.name == name) return true;
    return false;
}

int flyingStars() {
    int n = 0;
    eng::engine().forEachObject([&](eng::GameObject& o) {
        // Destroyed stars can still be visited here, so they are left out of the count.
        if (o.name == "_starObj(Clone)" && !o.destroyed()) ++n;
    });
    return n;
}

TEST_F(SnakeMatchTest, TheLastPieceWalksHomeWithoutJumpsThenThePodium) {
    startMatch(2);
    // 97 and a rigged 3 make exactly 100, so seat 0 finishes on this roll and seat 1 is the only
    // one left to walk.
    place(0, 97);
    place(1, 10);
    eng::Rig::set("snakes", {3});
    release();
    ASSERT_TRUE(runUntil([&] { return piece(0).finish; }, 5));
    EXPECT_EQ(piece(0).PlayerRate(), 1);
    EXPECT_FALSE(gm().DiceTime);
    // The last seat's square is 100 as soon as the walk begins, so only `Win` tells when its piece
    // has arrived.
    EXPECT_EQ(piece(1).PlayerPos, 100);

    size_t jumpsBefore = soundsOf("audioPlayer").size();
    double began = engine().clock.time;
    ASSERT_TRUE(runUntil([&] { return gm().Win; }, 30));
    // 0.2 s of motion a square from 10 to 100, plus the frame in which each arrival is seen.
    double walk = engine().clock.time - began;
    // 90 squares at 0.2 s make 18 s at the least; the upper bound allows one more frame for each
    // square.
    EXPECT_GE(walk, 90 * 0.2 - 1e-3);
    EXPECT_LE(walk, 90 * (0.2 + kFrame) + 1e-3);
    EXPECT_EQ(soundsOf("audioPlayer").size(), jumpsBefore) << "no ladder or snake on the way";
    EXPECT_EQ(piece(1).PlayerRate(), 2);
    EXPECT_TRUE(loggedEvent("GAME_Snake_GameOver"));
    EXPECT_FALSE(obj("hideButtonPause").activeSelf());

    advance(0.55f);
    EXPECT_TRUE(obj("GameOver").activeSelf()) << "0.5 s after the end";
    advance(4);
    for (int seat = 0; seat < 2; ++seat) {
        PlayerInfo& p = piece(seat);
        eng::Vec3 at = p.gameObject().position();
        EXPECT_NEAR(at.x, kPodiumX[p.PlayerRate() - 1], 1e-4);
        EXPECT_NEAR(at.y, 2.8f, 1e-4);
        EXPECT_TRUE(p.txtLabel->gameObject().activeSelf());
        EXPECT_EQ(p.txtLabel->text, std::to_string(p.PlayerRate()));
    }
    EXPECT_EQ(piece(0).gameObject().parent()->name, "winners");
    EXPECT_NE(piece(1).gameObject().parent()->name, "winners");
    EXPECT_EQ(gm().PlayerIcon->sprite, piece(0).gameObject().get<eng::SpriteRenderer>()->sprite);
    int crowns = 0;  // the end screen shows one, over the winner's card
    engine().forEachObject([&](eng::GameObject& o) {
        eng::SpritePtr s;
        if (auto* i = o.get<eng::UIImage>(); i && i->enabled()) s = i->sprite;
        if (auto* r = o.get<eng::SpriteRenderer>(); r && r->enabled()) s = r->sprite;
        // An object adds at most one, and only if it is active and its enabled image or sprite has
        // a crown in its name.
        crowns += o.activeInHierarchy() && s && s->name.find("crown") != std::string::npos;
    });
    EXPECT_EQ(crowns, 1);
}

TEST_F(SnakeMatchTest, ASingleSeatWinsOnTheGoalWithThreeToFiveStars) {
    startMatch(1);
    place(0, 95);
    roll(5);
    ASSERT_TRUE(gm().Win);
    EXPECT_EQ(piece(0).PlayerRate(), 1);
    EXPECT_EQ(soundsOf("Players0").back(), audio::clip::kStarIn) << "the piece's own finish sound";
    advance(1.5f);
    int stars = eng::Prefs::GetInt(saved::star.name);
    EXPECT_GE(stars, 3);
    EXPECT_LE(stars, 5);
}

TEST_F(SnakeMatchTest, StarsCountOnArrivalAndTheBalanceIsWrittenAtOnce) {
    // The store is opened in a fresh directory before the match starts, so the balance begins at
    // zero and can be read back from disk.
    storage_test::TempDir dir;
    eng::Prefs::open(dir.str());
    startMatch(1);
    eng::Rig::set("snakes", {6});
    release();
    ASSERT_TRUE(runUntil([&] { return flyingStars() > 0; }, 3));
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 0) << "nothing counts while the star flies";

    // A star stays in flight for many frames; collecting ids counts it once however often it is
    // seen.
    std::set<uint64_t> seen;
    ASSERT_TRUE(runUntil(
        [&] {
            engine().forEachObject([&](eng::GameObject& o) {
                if (o.name == "_starObj(Clone)") seen.insert(o.id);
            });
            // No star in flight is not enough: another may still be due from the pending
            // `CreateStar`, and the balance would be read too early.
            return flyingStars() == 0 && !gm().isInvoking("CreateStar");
        },
        3));
    int balance = eng::Prefs::GetInt(saved::star.name);
    EXPECT_GE(balance, 1);
    EXPECT_LE(balance, 3);
    EXPECT_EQ(size_t(balance), seen.size());
    EXPECT_EQ(storage_test::storedInt(dir.store(), saved::star.name), balance);
    EXPECT_EQ(obj("starLabel").get<eng::TextMesh>()->text, std::to_string(balance));
}

TEST_F(SnakeMatchTest, StarsStillFlyingWhenTheScreenIsLeftAreLost) {
    startMatch(1);
    eng::Rig::set("snakes", {6});
    release();
    ASSERT_TRUE(runUntil([&] { return flyingStars() > 0; }, 3));
    engine().loadScene(scene::GAME_Snake);
    // Thirty frames in the reloaded scene give a star left over from the old one time to land and
    // show up in the balance.
    step(30);
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 0);
}

}  // namespace
}  // namespace snakes_test

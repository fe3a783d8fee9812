// SPDX-License-Identifier: MIT
// The speed of a match: one button on both games' menus and pause panels steps 1x, 2x, 4x, saved
// at once. At 4x every wait and animation of the play runs four times as fast: a match ends in
// about a quarter of the time with the same dice and the same end, while the timed offers and
// the ads come at the same real moments as at 1x. Every press a click where the button is drawn.
#include <map>
#include "engagement/Rate/RateManager.h"
#include "ludo/LudoTest.h"
#include "platform/render/UI.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "settings/Stars.h"
#include "snakes/SnakeMatchTest.h"

namespace {

using eng::Engine;
using ludo_test::tok;
using Orlix::OxRate::RateManager;

// A fresh world on the same seed, the program's scenes and pictures kept: the same run again.
void sameRunAgain() {
    Engine::reset();
    eng::RandomSource::seed(1);
}

double realNow() { return Engine::get().clock.unscaledTime; }

enum class Screen { LudoMenu, LudoPause, SnakesSetup, SnakesPause };

struct Place {
    const char* what;
    Screen screen;
    const char* button;  // the option's path
    bool inMatch;        // the clock takes the new pace at once
};
const Place kPlaces[] = {
    {"the Ludo menu", Screen::LudoMenu, "Canvas/NextGameSpeed", false},
    {"the Ludo pause panel", Screen::LudoPause, "Canvas/UIPause/NextGameSpeed", true},
    {"the Snakes & Ladders board page", Screen::SnakesSetup, "mainManager/board/NextGameSpeed", false},
    {"the Snakes & Ladders pause panel", Screen::SnakesPause, "PauseCanvas/pauseMenu/Card/NextGameSpeed", true},
};

class SpeedOption : public testing_support::GameTest, public ::testing::WithParamInterface<Place> {
protected:
    // There as a person gets there, by the buttons.
    void reach(Screen s) {
        MainMenu::howManyPlayers = 0;
        switch (s) {
            case Screen::LudoMenu:
            case Screen::LudoPause:
                open(scene::MENU_Ludo);
                step();
                if (s == Screen::LudoMenu) return;
                click("Player_2");
                step();
                click("Pause");
                break;
            case Screen::SnakesSetup:
            case Screen::SnakesPause:
                open(scene::GAME_Snake);
                step();
                click("SubmitGame");
                if (s == Screen::SnakesSetup) return;
                click("btnStart");
                ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 1));
                step(2);
                click("hideButtonPause");
                break;
        }
        advance(0.6f);  // the panel shows
    }
    std::string caption(const Place& p) { return obj(std::string(p.button) + "/Text").get<eng::UIText>()->text; }
};

TEST_P(SpeedOption, StepsOneTwoFourShowsItAndSavesItAtOnce) {
    const Place& p = GetParam();
    reach(p.screen);
    ASSERT_TRUE(obj(p.button).activeInHierarchy()) << p.what;
    EXPECT_EQ(caption(p), "SPEED: 1x") << p.what;
    for (int want : {2, 4, 1}) {
        click(p.button);
        EXPECT_EQ(caption(p), "SPEED: " + std::to_string(want) + "x") << p.what;
        EXPECT_EQ(saved::GameSpeed.get(), want) << p.what;
        EXPECT_EQ(engine().clock.speed, p.inMatch ? float(want) : 1.f) << p.what;
    }
    // The keyboard's focus reaches it too.
    ASSERT_TRUE(pressByKeys(p.button)) << p.what;
    EXPECT_EQ(caption(p), "SPEED: 2x") << p.what;
    EXPECT_EQ(saved::GameSpeed.get(), 2) << p.what;
}

INSTANTIATE_TEST_SUITE_P(Screens, SpeedOption, ::testing::ValuesIn(kPlaces));

TEST_F(SpeedOption, TheChoiceOutlivesTheRunAndEveryMatchPlaysAtIt) {
    storage_test::TempDir dir;
    eng::Prefs::open(dir.str());
    reach(Screen::LudoMenu);
    click(kPlaces[0].button);
    click(kPlaces[0].button);
    // A restart: the store closes with the process and opens again.
    eng::Prefs::close();
    eng::Prefs::open(dir.str());
    reach(Screen::SnakesSetup);
    EXPECT_EQ(caption(kPlaces[2]), "SPEED: 4x");
    EXPECT_EQ(engine().clock.speed, 1);  // the setup keeps the normal pace
    click("btnStart");
    ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 1));
    step();
    EXPECT_EQ(engine().clock.speed, 4);
    reach(Screen::LudoMenu);
    EXPECT_EQ(caption(kPlaces[0]), "SPEED: 4x");
    EXPECT_EQ(engine().clock.speed, 1);  // a menu keeps the normal pace
    click("Player_2");
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    EXPECT_EQ(engine().clock.speed, 4);
    click("Pause");
    advance(0.6f);
    click("Pause_Home");
    step();
    EXPECT_EQ(scene(), scene::Splash_HOME);
    EXPECT_EQ(engine().clock.speed, 1);
}

// A stored value that is none of the three plays at the normal pace and shows as 1x.
TEST_F(SpeedOption, AStrangeStoredValueReadsAsOne) {
    for (int stored : {0, 3, -4, 1000}) {
        saved::GameSpeed.set(stored);
        reach(Screen::LudoMenu);
        EXPECT_EQ(caption(kPlaces[0]), "SPEED: 1x") << stored;
        click("Player_2");
        step();
        EXPECT_EQ(engine().clock.speed, 1) << stored;
    }
}

// ---- whole matches ----

struct Ended {
    double seconds = 0;              // real time from the match's first frame to its game-over panel
    std::vector<std::string> lines;  // what the end says: the places, the dice and their luck
};

// Either game's fixture: one seating played at 1x, the same run again at 4x, then its retry.
template <class Game>
class AtFourTimes : public Game {
protected:
    virtual void start(int speed) = 0;  // from the menu, by pointer, the speed pressed to `speed`
    virtual Ended play() = 0;           // to the game-over panel
    virtual void retry() = 0;           // the game-over panel's new match

    void playAtBothSpeeds() {
        start(1);
        const Ended normal = play();
        sameRunAgain();
        start(4);
        const Ended fast = play();
        EXPECT_EQ(fast.lines, normal.lines);
        EXPECT_GT(fast.seconds, normal.seconds * 0.2) << fast.seconds << " s against " << normal.seconds << " s";
        EXPECT_LT(fast.seconds, normal.seconds * 0.4) << fast.seconds << " s against " << normal.seconds << " s";
        // The retry plays at the same pace, to its end too.
        retry();
        EXPECT_EQ(this->engine().clock.speed, 4);
        EXPECT_LT(play().seconds, normal.seconds * 0.6);
    }
};

class LudoSpeed : public AtFourTimes<ludo_test::LudoTest> {
protected:
    // The menu as a person uses it: the speed pressed until it shows `speed`, then two players.
    void start(int speed) override {
        MainMenu::howManyPlayers = 0;
        open(scene::MENU_Ludo);
        step();
        for (int i = 0; i < 3 && saved::GameSpeed.get() != speed; ++i) click("Canvas/NextGameSpeed");
        click("Player_2");
        step();
        ASSERT_EQ(engine().clock.speed, float(speed));
    }
    // With the dice as they fall, pressing the offered token furthest along.
    Ended play() override {
        Ended e;
        const double start = realNow();
        while (!gm().UIGameOver->activeSelf() && realNow() - start < 3600) {
            if (!diceWaits()) continue;
            const int c = ludo::colourOfTurn(gm().playTurn);
            std::array<int, 4> steps;
            std::array<bool, 4> offered;
            for (int i = 0; i < 4; ++i) steps[i] = gm().Steps[tok(c, i)];
            rollInMatch();
            for (int i = 0; i < 4; ++i) offered[i] = highlighted(tok(c, i));
            if (int i = ludo_test::chooseToken(steps, offered); i >= 0) moveToken(tok(c, i));
        }
        EXPECT_TRUE(gm().UIGameOver->activeSelf()) << "no end";
        e.seconds = realNow() - start;
        e.lines.push_back(obj("Canvas/UIGameOver/Winner").get<eng::UIText>()->text);
        e.lines.push_back(gm().diceReveal->text);
        for (auto* l : gm().diceLuck) e.lines.push_back(l->text);
        return e;
    }
    void retry() override {
        click("GameOver_Retry");
        step();
    }
};

TEST_F(LudoSpeed, AtFourTimesTwoMatchesEndInAboutAQuarterOfTheTimeWithTheSameDice) { playAtBothSpeeds(); }

class SnakesSpeed : public AtFourTimes<snakes_test::SnakeMatchTest> {
protected:
    // Two persons and two computers, the speed pressed on the board page until it shows `speed`.
    void start(int speed) override {
        open(scene::GAME_Snake);
        setUpByPointer(4, {false, false, true, true}, [&] {
            for (int i = 0; i < 3 && saved::GameSpeed.get() != speed; ++i) click("mainManager/board/NextGameSpeed");
        });
        step();
        ASSERT_EQ(engine().clock.speed, float(speed));
    }
    Ended play() override {
        Ended e;
        const double start = realNow();
        EXPECT_TRUE(playToTheEnd());
        e.seconds = realNow() - start;
        for (int seat = 0; seat < 4; ++seat) e.lines.push_back(std::to_string(piece(seat).PlayerRate()));
        e.lines.push_back(gm().diceReveal->text);
        for (auto* l : gm().diceLuck) e.lines.push_back(l->text);
        advance(2);  // the last stars land on the counter
        e.lines.push_back(std::to_string(saved::stars()));
        return e;
    }
    void retry() override {
        while (closeOffers()) step();
        click("PlayAgain");
        step(3);
    }
};

TEST_F(SnakesSpeed, AtFourTimesTwoMatchesEndInAboutAQuarterOfTheTimeWithTheSameDice) { playAtBothSpeeds(); }

// ---- the offers and the ads keep their pace ----

// The frame, counted from the match's first, in which each of the match's events first came.
class FirstFrames {
public:
    explicit FirstFrames(const std::string& scene) : scene_(scene), start_(Engine::get().clock.frameCount) {}
    std::map<std::string, long long> read() const {
        std::map<std::string, long long> first;
        for (const auto& e : eng::Analytics::all())
            if (e.name.rfind(scene_, 0) == 0) first.emplace(e.name.substr(scene_.size()), e.frame - start_);
        return first;
    }

private:
    std::string scene_;
    long long start_;
};

// What a 1x and a 4x run saw: the frames of the events that keep their own pace, and the game
// time when the rate-us offer came.
struct Paced {
    std::map<std::string, long long> frames;
    double gameTimeAtOffer = 0;
};

const char* const kSteadyEvents[] = {"_AdInt_Cache", "_Pause", "_AdShowInt_AdMob", "_RateUI_Show"};

std::map<std::string, long long> steadyOnes(const std::map<std::string, long long>& all) {
    std::map<std::string, long long> kept;
    for (const char* e : kSteadyEvents)
        if (auto it = all.find(e); it != all.end()) kept.insert(*it);
    return kept;
}

class LudoOffers : public ludo_test::LudoTest {
protected:
    // Four persons at `speed`: ten seconds in, a pause and its interstitial; then a minute of
    // play, and the wait for the rate-us offer, which stops the clock.
    Paced run(int speed) {
        MainMenu::howManyPlayers = 0;
        open(scene::MENU_Ludo);
        step();
        for (int i = 0; i < 3 && saved::GameSpeed.get() != speed; ++i) click("Canvas/NextGameSpeed");
        click("Player_4");
        FirstFrames seen(scene::GAME_Ludo);
        const double start = realNow();
        advance(10);
        click("Pause");
        advance(2);
        while (closeOffers()) step();
        click("Pause_Resume");
        while (realNow() - start < 70) {
            if (!diceWaits()) continue;
            const int c = ludo::colourOfTurn(gm().playTurn);
            rollInMatch();
            for (int i = 0; i < 4; ++i)
                if (highlighted(tok(c, i))) {
                    moveToken(tok(c, i));
                    break;
                }
        }
        EXPECT_FALSE(gm().UIGameOver->activeSelf());
        runUntil([] { return RateManager::RateUsIsVisible(); }, 400);
        Paced p;
        p.gameTimeAtOffer = engine().clock.time;
        p.frames = steadyOnes(seen.read());
        return p;
    }
};

TEST_F(LudoOffers, AtFourTimesTheOffersAndAdsComeAtTheSameRealMoments) {
    const Paced normal = run(1);
    sameRunAgain();
    const Paced fast = run(4);
    ASSERT_EQ(normal.frames.size(), std::size(kSteadyEvents));
    EXPECT_EQ(fast.frames, normal.frames);
    // Meanwhile the play ran four times as fast.
    EXPECT_GT(fast.gameTimeAtOffer, normal.gameTimeAtOffer * 3.5);
}

}  // namespace

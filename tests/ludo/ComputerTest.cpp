// SPDX-License-Identifier: MIT
// Computer colours on the real match screen: they roll and choose by themselves through the
// match's own operations, a person's finger does nothing on their turns, and the choice made on
// the setup menu is kept for the next start.
#include <functional>
#include <sstream>
#include "LudoTest.h"
#include "frontend/SetupArt.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoComputer.h"
#include "ludo/SeatSettings.h"
#include "ludo/Simulator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/automation/Automation.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/render/UI.h"
#include "platform/services/Analytics.h"
#include "platform/services/Outbox.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/tween/Tween.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace ludo_test {
namespace {

using ludo::Level;
using ludo::Turn;

class ComputerTest : public LudoTest {
protected:
    void seats(std::optional<Level> red, std::optional<Level> green, std::optional<Level> blue,
               std::optional<Level> yellow) {
        const std::optional<Level> by[] = {red, green, blue, yellow};
        for (int c = 0; c < 4; ++c) ludo::setSeatLevel(c, by[c]);
    }

    // Every turn of the match as it is played, read from the screen frame by frame: the colour
    // that rolled, its roll and the token whose step counter went up.
    struct Recorder {
        std::vector<Turn> turns;
        bool open = false;
        Turn now{};
        std::array<int, 16> before{};
        void see(const GameManager& g) {
            if (!open && g.selectDiceNumAn) {
                open = true;
                now = {ludo::colourOfTurn(g.playTurn), g.selectDiceNumAn, -1};
                before = g.Steps;
            }
            if (!open) return;
            for (int k = now.colour * 4; k < now.colour * 4 + 4; ++k)
                if (now.token < 0 && g.Steps[k] > before[k]) now.token = k;
            if (!g.selectDiceNumAn) {
                turns.push_back(now);
                open = false;
            }
        }
    };

    // Runs the match until its game-over panel opens. The one watching presses nothing but the
    // close buttons of the rate and share offers, which ask a person.
    Recorder watch(float seconds) {
        Recorder r;
        runUntil(
            [&] {
                r.see(gm());
                return !closeOffers() && gm().UIGameOver->activeSelf();
            },
            seconds);
        return r;
    }
};

TEST_F(ComputerTest, FourComputersPlayAWholeMatchExactlyAsTheSimulatorDoes) {
    seats(Level::Hard, Level::Easy, Level::Normal, Level::Normal);
    eng::Random dice(7);
    std::vector<int> rolls(6000);
    for (int& r : rolls) r = dice.range(1, 7);
    eng::Rig::set("ludo", rolls);
    openMatch(4);
    const Recorder r = watch(20000);
    ASSERT_TRUE(gm().UIGameOver->activeSelf()) << r.turns.size() << " turns";
    EXPECT_EQ(gm().playTurn, "NONE");
    // The win panels closed themselves: nobody was there to press them.
    const auto events = matchEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "_WinAds_Continue"), 2);

    size_t next = 0;
    // The match drew from the run's computer stream; the replay takes it afresh from the seed.
    eng::RandomSource::seed(eng::RandomSource::seedValue());
    eng::Random choice = eng::RandomSource::make("ludoComputer");
    std::vector<Turn> rules;
    ludo::playMatch(
        ludo_board::rulesBoard(), 4, {Level::Hard, Level::Easy, Level::Normal, Level::Normal},
        [&] { return rolls[next++]; }, choice, true, [&](const Turn& t) { rules.push_back(t); });
    ASSERT_EQ(rules.size(), r.turns.size());
    for (size_t i = 0; i < rules.size(); ++i) ASSERT_EQ(rules[i], r.turns[i]) << "turn " << i;
}

TEST_F(ComputerTest, TwoPeopleAndTwoComputers) {
    seats(std::nullopt, std::nullopt, Level::Normal, Level::Easy);  // Red and Green are people
    openMatch(4);
    int computerTurnsWatched = 0;
    for (int turns = 0; turns < 200000 && !gm().UIGameOver->activeSelf(); ++turns) {
        if (!diceWaits()) continue;
        const int c = ludo::colourOfTurn(gm().playTurn);
        if (c == Blue || c == Yellow) {
            ++computerTurnsWatched;
            step();
            continue;
        }
        // A person's turn waits for the person.
        if (turns < 3) {
            advance(3);
            ASSERT_EQ(gm().selectDiceNumAn, 0);
        }
        playFarthestOffered(c);
    }
    ASSERT_TRUE(gm().UIGameOver->activeSelf());
    EXPECT_GT(computerTurnsWatched, 0);
    int finished = 0;
    for (int c = 0; c < 4; ++c) finished += gm().totAtHome[c] == 4;
    EXPECT_EQ(finished, 3);
    // Both computers played: their tokens left the yard at some point of the match.
    EXPECT_TRUE(logged("Cool !!"));
    for (int c : {Blue, Yellow}) {
        int progress = 0;
        for (int i = 0; i < 4; ++i) progress += gm().Steps[tok(c, i)];
        EXPECT_GT(progress, 0) << ludo::kColourName[c];
    }
}

TEST_F(ComputerTest, AFingerDuringAComputerTurnDoesNothing) {
    seats(Level::Normal, std::nullopt, std::nullopt, std::nullopt);
    eng::Rig::set("ludo", {6});
    openMatch(2);
    ASSERT_TRUE(comp<LudoComputer>().playsNow());
    click("DiceRollButton");  // at once: before the computer's own press
    EXPECT_EQ(gm().selectDiceNumAn, 0);
    EXPECT_EQ(plays(audio::clip::kDice), 0);
    ASSERT_TRUE(runUntil([&] { return pressable(tok(Red, 0)); }, 3));
    EXPECT_EQ(gm().selectDiceNumAn, 6);
    EXPECT_EQ(plays(audio::clip::kDice), 1);
    // All four are offered; the finger presses the last one, the computer takes the first.
    click(gm().token[tok(Red, 3)]);
    EXPECT_EQ(gm().Steps[tok(Red, 3)], 0);
    ASSERT_TRUE(runUntil([&] { return gm().Steps[tok(Red, 0)] == 1; }, 3));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(gm().Steps[tok(Red, i)], 0);
}

// A driven session runs for as long as its script does: each record a command reads is emptied by
// that command, and the one no command reads (the tween requests: every token's step is one) keeps
// only its newest few.
TEST_F(ComputerTest, ADrivenRunEmptiesWhatItsCommandsReadAndKeepsTheRestSmall) {
    const size_t few = eng::Engine::kRecordLimitPlayer;
    ASSERT_EQ(engine().recordLimit, eng::Engine::kRecordLimitDriven);
    seats(Level::Normal, Level::Normal, Level::Normal, Level::Normal);
    openMatch(4);
    // Each motion counts once as it starts and once as it stops.
    const uint64_t before = eng::Tween::changes();
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && eng::Tween::changes() - before > 4 * few; }, 3000))
        << eng::Tween::changes() - before << " changes, game over: " << gm().UIGameOver->activeSelf();
    EXPECT_LE(eng::Tween::requests().size(), few);
    std::istringstream in;
    std::ostringstream out;
    eng::Automation driver(in, out, {30, [] {}, nullptr});
    const struct {
        const char* command;
        std::function<size_t()> kept;
    } reads[] = {
        {"events", [] { return eng::Analytics::all().size(); }},
        {"log", [] { return eng::Log::all().size(); }},
        {"sounds", [] { return eng::SoundLog::all().size(); }},
        {"outbox", [] { return eng::Outbox::all().size(); }},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(driver.handle(eng::Json{{"cmd", r.command}}.dump())["ok"], true) << r.command;
        EXPECT_EQ(r.kept(), 0u) << r.command;
    }
}

TEST_F(ComputerTest, TheMenuChoiceIsSavedAndReadByTheNextStart) {
    storage_test::TempDir dir;
    eng::Prefs::open(dir.str());
    MainMenu::howManyPlayers = 0;
    open(scene::MENU_Ludo);
    step();
    auto& person = *eng::Sprites::get(frontend::setupSprite::kPerson);
    auto& computer = *eng::Sprites::get(frontend::setupSprite::kComputer);
    auto picture = [&](const char* colour) {
        return obj(std::string("ToggleComputer") + colour).get<eng::UIImage>()->sprite.get();
    };
    for (const char* c : {"RED", "BLUE", "GREEN", "YELLOW"}) {
        EXPECT_EQ(picture(c), &person) << c;
        EXPECT_FALSE(obj(std::string("NextLevel") + c).activeSelf()) << c;
    }
    click("ToggleComputerBLUE");
    click("NextLevelBLUE");  // Normal to Hard
    click("ToggleComputerYELLOW");
    click("ToggleComputerGREEN");
    click("ToggleComputerGREEN");  // and back to a person
    EXPECT_EQ(saved::LudoSeatBLUE.get(), "hard");
    EXPECT_EQ(saved::LudoSeatYELLOW.get(), "normal");
    click("NextLevelBLUE");  // Hard wraps round to Easy: the simulator's yardsticks are no seat's
    EXPECT_EQ(saved::LudoSeatBLUE.get(), "easy");
    click("NextLevelBLUE");
    click("NextLevelBLUE");
    EXPECT_EQ(saved::LudoSeatBLUE.get(), "hard");
    EXPECT_EQ(saved::LudoSeatGREEN.get(), "person");
    EXPECT_TRUE(eng::Prefs::HasKey(saved::LudoSeatGREEN.name));

    // A restart: the store closes with the process and opens again.
    eng::Prefs::close();
    eng::Prefs::open(dir.str());
    open(scene::MENU_Ludo);
    step();
    EXPECT_EQ(picture("BLUE"), &computer);
    EXPECT_EQ(picture("YELLOW"), &computer);
    EXPECT_EQ(picture("RED"), &person);
    EXPECT_EQ(obj("Canvas/NextLevelBLUE/Text").get<eng::UIText>()->text, "HARD");
    click("Player_4");
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    const LudoComputer& seatsNow = comp<LudoComputer>();
    EXPECT_EQ(seatsNow.seat(Blue), Level::Hard);
    EXPECT_EQ(seatsNow.seat(Yellow), Level::Normal);
    EXPECT_FALSE(seatsNow.seat(Red));
    EXPECT_FALSE(seatsNow.seat(Green));
    // The computers' plates wear the chip.
    EXPECT_TRUE(find("Players/PlateBlue/Computer"));
    EXPECT_TRUE(find("Players/PlateYellow/Computer"));
    EXPECT_FALSE(find("Players/PlateRed/Computer"));
}

TEST_F(ComputerTest, AStoredYardstickLevelIsAPerson) {
    for (const char* stored : {"oneply", "averaging", "HARD", ""}) {
        saved::LudoSeatRED.set(stored);
        EXPECT_FALSE(ludo::seatLevel(Red)) << stored;
    }
    saved::LudoSeatRED.set("hard");
    EXPECT_EQ(ludo::seatLevel(Red), Level::Hard);
}

}  // namespace
}  // namespace ludo_test

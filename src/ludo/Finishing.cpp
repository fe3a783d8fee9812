// SPDX-License-Identifier: MIT
// The finishing order: a colour with all four tokens in the house is announced once, its turns
// are skipped from then on, and the match ends when one colour is left playing.
#include <algorithm>
#include <vector>
#include "GameManager.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "audio/SoundManager.h"
#include "engagement/Share/OxShare.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/UI.h"

using namespace ludo;

namespace {

enum class Act { First, Second, End };

struct Row {
    unsigned finished;  // the exact set of finished colours, one bit each
    unsigned turns;     // the turns that let the row act; 0: any
    Act act;
    std::vector<int> order;  // first: X; second: X then Y; end: the set in its order
    const char* message;
    const char* event;
    const char* line;          // diagnostic line, or none
    bool winAdsFirst = false;  // the panel is started before its text and event are set
};

constexpr unsigned R = 1u << Red, G = 1u << Green, B = 1u << Blue, Y = 1u << Yellow;

const std::vector<Row>& rows(int players) {
    static const std::vector<Row> four = {
        {R, R, Act::First, {Red}, "Red WON.!!", "_P4Won1_Red", "Red Player WON"},
        {B, B, Act::First, {Blue}, "Blue WON.!!", "_P4Won1_Blue", "Blue Player WON"},
        {G, G, Act::First, {Green}, "Green WON.!!", "_P4Won1_Green", "Green Player WON"},
        {Y, Y, Act::First, {Yellow}, "Yellow WON.!!", "_P4Won1_Yellow", "Yellow Player WON"},
        {R | B, R | B, Act::Second, {Red, Blue}, "Red & Blue.!!", "_P4Won2_RedBlue", "RED & BLUE - ALREADY WON"},
        {B | G,
         B | G,
         Act::Second,
         {Blue, Green},
         "Green & Blue.!!",
         "_P4Won2_GreenBlue",
         "GREEN & BLUE - ALREADY WON"},
        {G | Y,
         G | Y,
         Act::Second,
         {Green, Yellow},
         "Green & Yellow.!!",
         "_P4Won2_GreenYellow",
         "GREEN & YELLOW - ALREADY WON",
         true},
        {Y | R,
         Y | R,
         Act::Second,
         {Red, Yellow},
         "Red & Yellow.!!",
         "_P4Won2_RedYellow",
         "YELLOW & RED - ALREADY WON"},
        {B | Y,
         B | Y,
         Act::Second,
         {Yellow, Blue},
         "Blue & Yellow.!!",
         "_P4Won2_BlueYellow",
         "BLUE & YELLOW - ALREADY WON"},
        {R | G, R | G, Act::Second, {Red, Green}, "Red & Green.!!", "_P4Won2_RedGreen", "RED & GREEN - ALREADY WON"},
        {R | G | B, 0, Act::End, {Red, Green, Blue}, "Red, Green & Blue WON!", "_P4Won3_RedGreenBlue", nullptr},
        {R | G | Y, 0, Act::End, {Red, Green, Yellow}, "Red, Green & Yellow WON!", "_P4Won3_RedGreenYellow", nullptr},
        {B | G | Y,
         0,
         Act::End,
         {Blue, Green, Yellow},
         "Blue, Green & Yellow WON!",
         "_P4Won3_BlueGreenYellow",
         nullptr},
        {B | R | Y, 0, Act::End, {Blue, Red, Yellow}, "Blue, Red & Yellow WON!", "_P4Won3_BlueRedYellow", nullptr},
    };
    static const std::vector<Row> three = {
        {R, R, Act::First, {Red}, "Red WON.!!", "_P3Won1_Red", "Red Player WON"},
        {B, B, Act::First, {Blue}, "Blue WON.!!", "_P3Won1_Blue", "Blue Player WON"},
        {Y, Y, Act::First, {Yellow}, "Yellow WON.!!", "_P3Won1_Yellow", "Yellow Player WON"},
        {R | B, 0, Act::End, {Red, Blue}, "Blue & Red WON!", "_P3Won2_BlueRed", "GAME ENDED"},
        {B | Y, 0, Act::End, {Blue, Yellow}, "Blue & Yellow WON!", "_P3Won2_BlueYellow", "GAME ENDED"},
        {Y | R, 0, Act::End, {Yellow, Red}, "Yellow & Red WON!", "_P3Won2_YellowRed", "GAME ENDED"},
    };
    static const std::vector<Row> two = {
        {R, 0, Act::End, {Red}, "Red WON!", "_P2Won_Red", nullptr},
        {G, 0, Act::End, {Green}, "Green WON!", "_P2Won_Green", nullptr},
    };
    static const std::vector<Row> none;
    return players == 4 ? four : players == 3 ? three : players == 2 ? two : none;
}

bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

}  // namespace

void GameManager::finishingChecks() {
    const int n = players();
    unsigned finished = 0;
    for (int c : turnOrder(n))
        if (totAtHome[c] > 3) {
            finished |= 1u << c;
            // One token moves a turn, so at most one colour is new here: the order is exact.
            if (std::find(finishOrder_.begin(), finishOrder_.end(), c) == finishOrder_.end()) finishOrder_.push_back(c);
        }
    const int turn = colourOfTurn(playTurn);
    for (const Row& row : rows(n)) {
        if (row.finished != finished) continue;
        if (row.turns && (turn < 0 || !(row.turns & (1u << turn)))) return;
        auto win = [&] { SoundManager::play(SoundManager::winAudioSource); };
        auto announce = [&] {
            if (row.winAdsFirst) WinAds();
            if (winMessage) winMessage->text = row.message;
            AdInfo::CustomEvent(row.event);
            if (!row.winAdsFirst) WinAds();
        };
        if (row.act == Act::End) {
            for (int c : row.order)
                if (!shown(Win[c])) win();
            for (int c : row.order)
                if (Win[c]) Win[c]->setActive(true);
            GameOver();
            AdInfo::CustomToast(row.message);
            AdInfo::CustomEvent(row.event);
            if (row.line) eng::Log::info(row.line);
            playTurn = "NONE";
            return;
        }
        if (row.act == Act::First) {
            const int x = row.order[0];
            if (!shown(Win[x])) {
                win();
                if (WinAd1) {
                    announce();
                    WinAd1 = false;
                }
            }
            if (Win[x]) Win[x]->setActive(true);
        } else {
            for (int c : row.order)
                if (!shown(Win[c])) win();
            for (int c : row.order)
                if (Win[c]) Win[c]->setActive(true);
            if (WinAd2) {
                announce();
                WinAd2 = false;
            }
        }
        eng::Log::info(row.line);
        // The next colour in turn order that has not finished.
        const auto& order = turnOrder(n);
        size_t i = 0;
        while (order[i] != turn) ++i;
        do i = (i + 1) % order.size();
        while (finished & (1u << order[i]));
        playTurn = kTurn[order[i]];
        return;
    }
}

void GameManager::GameOver() {
    AdManager::OnScreen(&AdManager::HideBanner);
    AdInfo::gameOverLudo();
    AdInfo::SetStringTo(saved::PopON);
    Orlix::SharingSystem::OxShare::ShotClick();
    AdInfo::CustomEvent("_GameOver");
    invoke("gameOverIn", 0.5f);
}

void GameManager::WinAds() {
    AdManager::OnScreen(&AdManager::HideBanner);
    AdInfo::SetStringTo(saved::PopON);
    Orlix::SharingSystem::OxShare::ShotClick();
    AdInfo::CustomEvent("_WinAds");
    invoke("winAdsIn", 0.5f);
}

void GameManager::gameOverIn() {
    if (UIGameOver) UIGameOver->setActive(true);
    Orlix::SharingSystem::OxShare::ShotOpen();
    invoke("showAdInt", 0.6f);
}

void GameManager::winAdsIn() {
    if (UIWinAds) UIWinAds->setActive(true);
    Orlix::SharingSystem::OxShare::ShotOpen();
    invoke("showAdInt", 0.6f);
}

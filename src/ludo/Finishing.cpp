// SPDX-License-Identifier: MIT
// The finishing order: a colour with all four tokens in the house is announced once, its turns
// are skipped from then on (the rules hand the turn on), and the match ends when one colour is
// left playing.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "GameManager.h"
#include "SeatSettings.h"
#include "ads/AdInfo.h"
#include "audio/SoundManager.h"
#include "match/PanelSequence.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/UI.h"

using namespace ludo;

namespace {

enum class Act { First, Second, End };

struct Row {
    unsigned finished;  // the exact set of finished colours, one bit each
    Act act;
    std::vector<int> order;  // first: X; second: X then Y; end: the set in its order
    const char* message;
    const char* event;
    const char* line;          // diagnostic line, or none
    bool winAdsFirst = false;  // the panel is started before its text and event are set
};

// Red is 1, Green 2, Blue 4 and Yellow 8, so Red and Blue finished together make 5.
constexpr unsigned R = 1u << Red, G = 1u << Green, B = 1u << Blue, Y = 1u << Yellow;

const std::vector<Row>& rows(int players) {
    static const std::vector<Row> four = {
        {R, Act::First, {Red}, "Red WON.!!", "_P4Won1_Red", "Red Player WON"},
        {B, Act::First, {Blue}, "Blue WON.!!", "_P4Won1_Blue", "Blue Player WON"},
        {G, Act::First, {Green}, "Green WON.!!", "_P4Won1_Green", "Green Player WON"},
        {Y, Act::First, {Yellow}, "Yellow WON.!!", "_P4Won1_Yellow", "Yellow Player WON"},
        {R | B, Act::Second, {Red, Blue}, "Red & Blue.!!", "_P4Won2_RedBlue", "RED & BLUE - ALREADY WON"},
        {B | G, Act::Second, {Blue, Green}, "Green & Blue.!!", "_P4Won2_GreenBlue", "GREEN & BLUE - ALREADY WON"},
        {G | Y,
         Act::Second,
         {Green, Yellow},
         "Green & Yellow.!!",
         "_P4Won2_GreenYellow",
         "GREEN & YELLOW - ALREADY WON",
         true},
        {Y | R, Act::Second, {Red, Yellow}, "Red & Yellow.!!", "_P4Won2_RedYellow", "YELLOW & RED - ALREADY WON"},
        {B | Y, Act::Second, {Yellow, Blue}, "Blue & Yellow.!!", "_P4Won2_BlueYellow", "BLUE & YELLOW - ALREADY WON"},
        {R | G, Act::Second, {Red, Green}, "Red & Green.!!", "_P4Won2_RedGreen", "RED & GREEN - ALREADY WON"},
        {R | G | B, Act::End, {Red, Green, Blue}, "Red, Green & Blue WON!", "_P4Won3_RedGreenBlue", nullptr},
        {R | G | Y, Act::End, {Red, Green, Yellow}, "Red, Green & Yellow WON!", "_P4Won3_RedGreenYellow", nullptr},
        {B | G | Y, Act::End, {Blue, Green, Yellow}, "Blue, Green & Yellow WON!", "_P4Won3_BlueGreenYellow", nullptr},
        {B | R | Y, Act::End, {Blue, Red, Yellow}, "Blue, Red & Yellow WON!", "_P4Won3_BlueRedYellow", nullptr},
    };
    static const std::vector<Row> three = {
        {R, Act::First, {Red}, "Red WON.!!", "_P3Won1_Red", "Red Player WON"},
        {B, Act::First, {Blue}, "Blue WON.!!", "_P3Won1_Blue", "Blue Player WON"},
        {Y, Act::First, {Yellow}, "Yellow WON.!!", "_P3Won1_Yellow", "Yellow Player WON"},
        {R | B, Act::End, {Red, Blue}, "Blue & Red WON!", "_P3Won2_BlueRed", "GAME ENDED"},
        {B | Y, Act::End, {Blue, Yellow}, "Blue & Yellow WON!", "_P3Won2_BlueYellow", "GAME ENDED"},
        {Y | R, Act::End, {Yellow, Red}, "Yellow & Red WON!", "_P3Won2_YellowRed", "GAME ENDED"},
    };
    static const std::vector<Row> two = {
        {R, Act::End, {Red}, "Red WON!", "_P2Won_Red", nullptr},
        {G, Act::End, {Green}, "Green WON!", "_P2Won_Green", nullptr},
    };
    static const std::vector<Row> none;
    return players == 4 ? four : players == 3 ? three : players == 2 ? two : none;
}

// A missing marker counts as not shown.
bool shown(const eng::GameObject* o) { return o && o->activeSelf(); }

// The message with each colour's name replaced by the name its player typed, in one pass so a
// typed name that reads like a colour stays as typed.
std::string named(const char* message) {
    std::string out;
    for (const char* p = message; *p;) {
        int found = -1;
        for (int c = 0; c < kColours && found < 0; ++c)
            if (std::strncmp(p, kColourName[c], std::strlen(kColourName[c])) == 0) found = c;
        if (found < 0) {
            out += *p++;
            continue;
        }
        out += seatName(found, kColourName[found]);
        p += std::strlen(kColourName[found]);
    }
    return out;
}

}  // namespace

void GameManager::finishingChecks(bool passedFinished) {
    const int n = players();
    unsigned finished = 0;
    for (int c : turnOrder(n))
        if (totAtHome[c] > 3) {
            finished |= 1u << c;
            // One token moves a turn, so at most one colour is new here: the order is exact.
            if (std::find(finishOrder_.begin(), finishOrder_.end(), c) == finishOrder_.end()) finishOrder_.push_back(c);
        }
    for (const Row& row : rows(n)) {
        if (row.finished != finished) continue;
        // Until the match ends a row acts only on the turn that finishes a colour or is handed
        // on past one (the rules have already chosen who plays next).
        if (row.act != Act::End && !passedFinished) return;
        auto win = [&] { SoundManager::play(SoundManager::winAudioSource); };
        auto announce = [&] {
            if (row.winAdsFirst) WinAds();
            if (winMessage) eng::setFittingText(*winMessage, named(row.message), winMessageSize_);
            AdInfo::CustomEvent(row.event);
            if (!row.winAdsFirst) WinAds();
        };
        if (row.act == Act::End) {
            for (int c : row.order)
                if (!shown(Win[c])) win();
            for (int c : row.order)
                if (Win[c]) Win[c]->setActive(true);
            GameOver();
            AdInfo::CustomToast(named(row.message));
            AdInfo::CustomEvent(row.event);
            if (row.line) eng::Log::info(row.line);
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
        return;
    }
}

void GameManager::GameOver() {
    // Counted before the flag goes up, so its event comes before the screenshot's.
    AdInfo::gameOverLudo();
    ledger_.finish(finishOrder_);
    if (diceReveal) diceReveal->text = "Dice seed " + std::to_string(ledger_.record().seed);
    const std::vector<std::string> luck = ledger_.luckLines();
    for (size_t i = 0; i < diceLuck.size(); ++i)
        if (diceLuck[i]) diceLuck[i]->text = i < luck.size() ? luck[i] : "";
    match::openPanel(*this, "_GameOver", "gameOverIn");
}

void GameManager::WinAds() { match::openPanel(*this, "_WinAds", "winAdsIn"); }

void GameManager::gameOverIn() { match::showPanel(*this, UIGameOver, "showAdInt"); }

void GameManager::winAdsIn() { match::showPanel(*this, UIWinAds, "showAdInt"); }

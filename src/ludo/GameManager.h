// SPDX-License-Identifier: MIT
#pragma once
// The Ludo match controller: the board's four paths, the sixteen tokens, the dice and the turn,
// the finishing order and the panels over the board. The families named by colour and numeral
// (RedI_Steps, RedI_BTN, RedI_UI ...) are arrays indexed by token = colour × 4 + numeral
// underneath; the inspector and the named operations give them their names back.
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "Board.h"
#include "Families.h"
#include "MatchState.h"
#include "match/MatchLedger.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace eng {
class Button;
class GameObject;
class UIText;
}  // namespace eng

namespace ludo {
class TokenCodeBase;
}
namespace match {
struct SavedMatch;
}

class GameManager : public eng::Behaviour<GameManager> {
    COMPONENT(GameManager)
public:
    using GameObject = eng::GameObject;
    template <class T>
    using PerColour = std::array<T, ludo::kColours>;
    template <class T>
    using PerToken = std::array<T, ludo::kTokens>;

    PerColour<int> totAtHome{};       // totRedAtHome ...: tokens in the house
    PerColour<GameObject*> active{};  // activeRed ...: turn indicators
    PerToken<GameObject*> Border{};   // RedI_Border ...: highlights
    PerToken<eng::Vec3> Pos{};        // RedI_Pos ...: yard positions
    PerToken<eng::Button*> BTN{};     // RedI_BTN ...: token buttons
    PerColour<GameObject*> Win{};     // WinRed ...: finished markers
    std::string playTurn = "RED";
    GameObject* diceRoll = nullptr;
    eng::Button* DiceRollButton = nullptr;
    PerColour<GameObject*> DicePos{};  // DicePosRed ...
    std::string curPlayer = "none";
    std::string curPlayerName = "none";
    PerToken<GameObject*> token{};  // RedI ... YellowIV
    PerToken<int> Steps{};          // RedI_Steps ...
    int selectDiceNumAn = 0;
    std::array<GameObject*, 6> diceFace{};           // dice1_Roll ... dice6_Roll
    PerColour<std::vector<GameObject*>> PathBlocks;  // redPathBlocks ...
    eng::Random randomNo;
    GameObject* UIPause = nullptr;
    GameObject* UIGameOver = nullptr;
    GameObject* UIWinAds = nullptr;
    eng::UIText* winMessage = nullptr;
    bool WinAd1 = true, WinAd2 = true;
    eng::UIText* diceCommitment = nullptr;  // on the pause panel
    eng::UIText* diceReveal = nullptr;      // on the game-over panel: the seed
    std::vector<eng::UIText*> diceLuck;     // under it: each colour's sixes against the expected

    void inspect(eng::Fields& f) const override;
    // The fixed operations, then the routine PlayersNotInitialized and the sixteen RedI_UI ...
    // YellowIV_UI.
    OPS_LISTED(DiceRoll, InitDice, GameOver, WinAds, gameOverIn, winAdsIn, Pause, pauseIn, showAdInt, Pause_Resume,
               Pause_Home, GameOver_Home, GameOver_Retry, WinAdsContinue)
    bool call(const std::string& op) override;

    void awake() override;
    void start() override;
    // Leaving the screen takes its banners and app-open ad with it.
    void onDisable() override;

    // Turn cycle.
    void DiceRoll();
    eng::Routine PlayersNotInitialized();
    void InitDice();
    // RedI_UI ... YellowIV_UI: the press of token `k`'s button.
    void move(int k);

    // Finishing order and match end.
    void GameOver();
    void WinAds();
    void gameOverIn();
    void winAdsIn();

    // Panels.
    void Pause();
    void pauseIn();
    void showAdInt();
    void Pause_Resume();
    void Pause_Home();
    void GameOver_Home();
    void GameOver_Retry();
    void WinAdsContinue();

    static int players();
    // The board and the match as the rules see them (for the computer colours).
    ludo::Board rulesBoard() const;
    ludo::MatchState matchState() const;
    // The colours in the order they finished, so far.
    const std::vector<int>& finishOrder() const { return finishOrder_; }
    // This match's dice and its record so far.
    const match::MatchLedger& ledger() const { return ledger_; }

private:
    int winMessageSize_ = 0;  // the layout's, for names that fit
    // A turn the rules have ended, shown when the move's tween is over: the colour to play
    // next (-1: nobody) and who went home.
    struct Ended {
        ludo::TurnEnd how;
        int turn;
    };

    ludo::TokenCodeBase* codeOf(int k) const;
    // Announces finished colours and the match end; a turn handed on past a finished colour
    // repeats that colour's line.
    void finishingChecks(bool passedFinished);
    void passTurn();  // no token can use the roll
    int moverToken() const;
    void sendHome(int k);  // a captured token
    void placeDice();
    void sendMove(int k, const std::vector<eng::Vec3>& points);
    // Kept after every turn, so that a closed app can go on with the match; forgotten at its end.
    void saveMatch();
    void resumeFrom(const match::SavedMatch& saved);
    ludo::Board board_;
    std::optional<Ended> ended_;
    int moving_ = -1;  // the token whose move InitDice ends
    std::vector<int> finishOrder_;
    match::MatchLedger ledger_;
};

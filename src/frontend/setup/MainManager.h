// SPDX-License-Identifier: MIT
#pragma once
// The Snakes & Ladders setup: the seat page (how many seats, each seat's character, background
// and computer toggle), the board page (pick a board, buy a locked one), then the hand-over to
// the match on the same screen.
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "AiController.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "snakes/PlayAgain.h"
#include "snakes/Seats.h"

namespace snakes {
struct Seating;
}
namespace match {
struct SavedMatch;
}

class MainManager : public eng::Behaviour<MainManager> {
    COMPONENT(MainManager)
public:
    static constexpr int kSeats = snakes::kSeats;

    std::vector<eng::SpritePtr> _playersBackTemp;  // backgrounds a seat can take, in order
    std::vector<eng::SpritePtr> _playersTemp;      // characters; the available ones once created
    std::vector<eng::UIImage*> _playersBack;       // each seat's background; its object is the seat
    std::vector<eng::UIImage*> _players;           // each seat's character
    std::vector<AiController*> _playersAiController;
    eng::UIText* starLabel = nullptr;
    eng::UIText* PlayerCountLabel = nullptr;

private:
    int selectedPlayerIndex = 0;
    int playerChangeIndex = 0;
    int playerCount = 0;  // seats in play minus one

public:
    std::vector<eng::GameObject*> PlayersPieces;                // the match's pieces, seat order
    std::vector<eng::SpriteRenderer*> PlayersPiecesBackGround;  // their background pictures
    eng::GameObject* character = nullptr;                       // the seat page
    eng::GameObject* board = nullptr;                           // the board page
    eng::GameObject* mainManager = nullptr;                     // the whole setup
    eng::GameObject* gameManager = nullptr;                     // the match
    std::array<bool, kSeats> _playersAi{};
    std::vector<eng::GameObject*> _playersAiGObj;
    eng::SpriteRenderer* boardSp = nullptr;
    std::vector<eng::GameObject*> boardSelectionSp;  // one preview per board
    eng::GameObject* btnStart = nullptr;

private:
    int selectedboardSpIndex = 0;

public:
    eng::GameObject* starMenu = nullptr;

    FIELDS(_playersBackTemp, _playersTemp, _playersBack, _players, _playersAiController, starLabel, PlayerCountLabel,
           selectedPlayerIndex, playerChangeIndex, playerCount, PlayersPieces, PlayersPiecesBackGround, character,
           board, mainManager, gameManager, _playersAi, _playersAiGObj, boardSp, boardSelectionSp, btnStart,
           selectedboardSpIndex, starMenu)
    OPS(SubmitGame, StartGame, EnableGame)

    void awake() override;
    // A screen reopened by "Play again" skips the setup: the last match's seats play at once.
    void start() override;

    int PlayerCount() const { return playerCount; }
    void PlayerCount(int value);
    int SelectedPlayerIndex() const { return selectedPlayerIndex; }
    void SelectedPlayerIndex(int value);
    int PlayerChangeIndex() const { return playerChangeIndex; }
    void PlayerChangeIndex(int value);
    int SelectedboardSpIndex() const { return selectedboardSpIndex; }
    void SelectedboardSpIndex(int value);

    void SubmitGame();
    void StartGame();
    void EnableGame();

    // Adds `num` stars; a purchase passes the bought flag, written in the same commit.
    void SetStar(int num, const std::string& unlockKey = "");
    int GetStar() const;
    void ShowStarMenu(bool show);

    // The setup on the current screen, or null.
    static MainManager* current();

private:
    void replay(const snakes::Seating& seats, bool newMatch = true);
    // "Continue match" opened the screen: the kept match's seats, straight to the board.
    void resume();
    std::optional<snakes::Seating> seatingOf(const match::SavedMatch& m) const;
    void enableGame(bool newMatch);
    void chooseBoard();  // the picked board under the pieces, and saved
};

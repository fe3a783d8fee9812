// SPDX-License-Identifier: MIT
#pragma once
// The Snakes & Ladders match: the die (its own object), the turn, the turn marker, the current
// player's icons, finishing order, stars and the end of the match. The setup switches its
// object on once the seats are filled; that starts the match.
#include <memory>
#include <optional>
#include <vector>
#include "MatchState.h"
#include "match/MatchLedger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

namespace eng {
class UIText;
}

class PlayerInfo;
namespace match {
struct SavedMatch;
}

class GameManagerSnake : public eng::Behaviour<GameManagerSnake> {
    COMPONENT(GameManagerSnake)
public:
    eng::GameObject* hideButtonPause = nullptr;
    eng::GameObject* hideButtonRate = nullptr;
    eng::GameObject* hideButtonShare = nullptr;
    std::vector<eng::GameObject*> Roads;  // square k at Roads[k-1]
    std::vector<eng::SpritePtr> sprites;  // die faces, [i] shows i+1
    int Number = 0;
    bool DiceTime = true;
    bool Win = false;
    bool Rolling = false;
    std::vector<PlayerInfo*> Players;           // the eight pieces, seat i at [i]
    eng::GameObject* selectedPlayer = nullptr;  // the turn marker
    int rate = 0;
    int playerCount = 0;
    eng::GameObject* GameOver = nullptr;
    eng::TextMesh* starLabel = nullptr;
    eng::GameObject* _starObj = nullptr;
    eng::SpriteRenderer* PlayerIcon = nullptr;
    eng::SpriteRenderer* PlayerIconBack = nullptr;
    eng::GameObject* pauseMenu = nullptr;
    eng::GameObject* finishButton = nullptr;  // shown while FinishMatch may be pressed
    eng::UIText* diceCommitment = nullptr;    // on the pause panel
    eng::UIText* diceReveal = nullptr;        // on the game-over panel: the seed
    std::vector<eng::UIText*> diceLuck;       // under it: each seat's sixes against the expected
    eng::TextMesh* playerName = nullptr;      // under PlayerIcon: the name typed for the seat, if any

    int Index() const { return index; }
    void Index(int value);  // passes the turn (jump check, re-arrangement, six rule)

    // The match as the rules see it, read from the pieces and the turn.
    snakes::MatchState matchState() const;
    // Where the turn stands: DiceTime, Rolling and Win are its three faces.
    snakes::Phase phase() const;
    // A six or a finish sends `count` stars flying to the balance.
    void handOutStars(int count) { starsHanded_ += count; }
    // This match's dice and its record so far.
    const match::MatchLedger& ledger() const { return ledger_; }
    // The pause panel shows the dice's commitment.
    void showCommitment();

    void NextTurn();
    void SetRoll();
    eng::Routine rotateRoll();
    void SetNumber();
    void SetMove();
    void sort();
    void SortPlayer(int posToSort);
    void HideButtons();
    void ShowButtons();
    // The timed rate and share offers; the ad controller shows them only while no panel is up.
    void ShowRate();
    void ShowShare();
    // A person plays one of the match's seats.
    bool anyPerson() const;

    // Every person's seat has finished (or there is none), the match goes on, no panel is up
    // and the play-out is not asked for yet: the rest may be played out at once.
    bool canFinish() const;
    // Asks for the play-out: it comes when the die next waits, after the roll under way.
    void FinishMatch();

    void SetRate(PlayerInfo* pi);
    void CheckForEndGame();
    void gameOverUI();
    void showAdIn();
    void SetStar(int num);
    void CreateStar();

    int squareCount() const { return int(Roads.size()); }

    // A rate or share prompt over the match hides its pause, rate and share buttons.
    void awake() override;
    void onDestroy() override;
    void start() override;
    // Leaving the screen takes its banners and app-open ad with it.
    void onDisable() override;
    void lateUpdate() override;

private:
    void showIcons(const PlayerInfo& piece);  // PlayerIcon and PlayerIconBack
    void enter(snakes::Phase phase);
    // Plays the remaining seats out with the rolls their die would have drawn, hands out their
    // stars and ends the match on its podium.
    void playOut();
    // The match's record, kept the same way by a played turn and by the play-out: the roll that
    // counts (the match's dice, or the rigged face), a seat's roll and where it took the piece,
    // and the ladder or snake it then took.
    int countedRoll(std::optional<int> rigged);
    void noteRoll(int seat, int face, int square);
    void noteJump(int square, const snakes::Jump& jump);

    eng::SpriteRenderer* dieRenderer = nullptr;
    int SelectedBoard = 0;
    int index = 0;
    float _checkTime = 0;
    int pos = 0;

    eng::Random dice_ = eng::RandomSource::make("snakes.dice");
    eng::Random stars_ = eng::RandomSource::make("snakes.sixStars");
    std::optional<int> riggedFace_;  // the result face of the roll under way, when rigged
    int facesShown_ = 0;             // face changes of the roll under way
    int starsHanded_ = 0;            // stars this match has sent flying to the balance
    int starsArrived_ = 0;           // of those, the ones that reached the counter
    int starsPaid_ = 0;              // and were added to the balance
    bool finishAsked_ = false;       // "Finish" was pressed; the play-out waits for the die
    match::MatchLedger ledger_;
    bool landing_ = false;  // the roll's turn is noted; a jump where the piece rests is still to come
    // The match as last saved, kept to continue: every star paid is written into it, in one
    // commit with the balance.
    std::shared_ptr<match::SavedMatch> saved_;
    bool saveAsked_ = false;  // the turn was handed on this frame
    void saveMatch();
    void resumeFrom(const match::SavedMatch& m);

public:
    void inspect(eng::Fields& f) const override;  // defined where both classes are complete
    OPS(NextTurn, SetRoll, SetNumber, SetMove, sort, HideButtons, ShowButtons, ShowRate, ShowShare, CheckForEndGame,
        gameOverUI, showAdIn, CreateStar, FinishMatch)
};

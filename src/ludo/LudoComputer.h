// SPDX-License-Identifier: MIT
#pragma once
// The computer colours of a Ludo match. On a computer colour's turn it presses the dice after a
// short pause and, once the tokens are offered, presses the one its level chooses: the same
// operations a person's presses call, so every sound, event, move and rule is a person's. A
// person's finger does nothing while a computer colour plays (the buttons ask playsNow()).
#include <array>
#include <future>
#include <optional>
#include "Board.h"
#include "MoveChoice.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"

class GameManager;

class LudoComputer : public eng::Behaviour<LudoComputer> {
    COMPONENT(LudoComputer)
public:
    GameManager* game = nullptr;  // filled by the layout
    float rollPause = 0.8f;       // from the dice coming up to the computer's press
    float choosePause = 0.5f;     // from the offer to the chosen token's press
    float continuePause = 2.5f;   // a match of computers only closes its win panel itself
    FIELDS(game, rollPause, choosePause, continuePause)
    OPS(Roll, Choose, Continue)

    void start() override;
    void update() override;

    // The colour to play is a computer's.
    bool playsNow() const;
    // Who plays the colour in this match: a level, or a person.
    std::optional<ludo::Level> seat(int colour) const { return seats_[colour]; }

    void Roll();
    void Choose();
    void Continue();

private:
    // A choice worked out on a worker thread while the choose pause runs, so that a long
    // search never holds up a frame; it is taken only for the offer it was asked about.
    struct Thinking {
        ludo::MatchState match;
        int roll = 0;
        unsigned offered = 0;
        std::shared_future<int> token;  // shared: a component can be copied
    };
    bool canRoll() const;
    bool offerShown() const;
    unsigned offeredNow(const ludo::MatchState& m) const;
    void think();
    Thinking thinking_;
    std::array<std::optional<ludo::Level>, ludo::kColours> seats_{};
    ludo::Board board_;
    eng::Random choice_;
};

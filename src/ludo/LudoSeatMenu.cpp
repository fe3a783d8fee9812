// SPDX-License-Identifier: MIT
#include "LudoSeatMenu.h"
#include <cctype>
#include "SeatSettings.h"
#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"

using namespace ludo;

// Shows and changes who plays each colour. call turns an operation name into ToggleComputer or
// NextLevel for one colour; both store the choice through setSeatLevel and then redraw through
// show. The stored seat is read again each time, and an empty one means a person. last_ holds a
// level per colour beside it, so a colour handed to a person still has a level to return to.
void LudoSeatMenu::inspect(eng::Fields& f) const {
    for (int c = 0; c < kColours; ++c) {
        const std::string name = kTurn[c];
        f("toggle" + name, toggle[c]);
        f("levelButton" + name, levelButton[c]);
        f("levelText" + name, levelText[c]);
    }
    f("personSprite", personSprite);
    f("computerSprite", computerSprite);
}

bool LudoSeatMenu::call(const std::string& op) {
    for (int c = 0; c < kColours; ++c) {
        if (op == std::string("ToggleComputer") + kTurn[c]) {
            ToggleComputer(c);
            return true;
        }
        if (op == std::string("NextLevel") + kTurn[c]) {
            NextLevel(c);
            return true;
        }
    }
    return false;
}

void LudoSeatMenu::start() {
    for (int c = 0; c < kColours; ++c) {
        if (auto level = seatLevel(c)) last_[c] = *level;
        show(c);
    }
}

void LudoSeatMenu::ToggleComputer(int colour) {
    SoundManager::play(SoundManager::buttonAudioSource);
    setSeatLevel(colour, seatLevel(colour) ? std::nullopt : std::optional(last_[colour]));
    show(colour);
}

void LudoSeatMenu::NextLevel(int colour) {
    SoundManager::play(SoundManager::buttonAudioSource);
    // The remainder keeps the cycle within the levels a seat offers, since Level has others after
    // Hard.
    last_[colour] = Level((int(last_[colour]) + 1) % kSeatLevels);
    // For a person's colour only last_ moves on; storing the level would hand the seat to the
    // computer.
    if (seatLevel(colour)) setSeatLevel(colour, last_[colour]);
    show(colour);
}

void LudoSeatMenu::show(int colour) {
    const auto level = seatLevel(colour);
    if (toggle[colour]) toggle[colour]->sprite = level ? computerSprite : personSprite;
    if (levelButton[colour]) levelButton[colour]->setActive(level.has_value());
    if (levelText[colour]) {
        std::string text = levelName(last_[colour]);
        for (char& ch : text) ch = char(std::toupper(ch));
        levelText[colour]->text = text;
    }
}

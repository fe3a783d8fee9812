// SPDX-License-Identifier: MIT
#pragma once
// The row of the four colours on the Ludo setup menu: each is played by a person or by the
// computer at a level, a choice saved at once (SeatSettings) and read by the next match.
#include <array>
#include <optional>
#include <string>
#include "Families.h"
#include "MoveChoice.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace eng {
class GameObject;
class UIImage;
class UIText;
}  // namespace eng

class LudoSeatMenu : public eng::Behaviour<LudoSeatMenu> {
    COMPONENT(LudoSeatMenu)
public:
    template <class T>
    using PerColour = std::array<T, ludo::kColours>;
    PerColour<eng::UIImage*> toggle{};          // the person / computer picture
    PerColour<eng::GameObject*> levelButton{};  // shown for a computer colour
    PerColour<eng::UIText*> levelText{};
    eng::SpritePtr personSprite, computerSprite;

    void inspect(eng::Fields& f) const override;
    bool call(const std::string& op) override;  // ToggleComputerRED ..., NextLevelRED ...

    void start() override;
    // A person plays the colour, or the computer at the level it had last.
    void ToggleComputer(int colour);
    // Easy, Normal, Hard, Easy ...
    void NextLevel(int colour);

private:
    void show(int colour);
    PerColour<ludo::Level> last_{ludo::Level::Normal, ludo::Level::Normal, ludo::Level::Normal, ludo::Level::Normal};
};

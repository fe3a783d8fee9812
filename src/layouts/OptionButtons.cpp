// SPDX-License-Identifier: MIT
#include "OptionButtons.h"
#include "Kit.h"
#include "audio/SoundManager.h"
#include "match/MatchSpeed.h"
#include "settings/SavedSettings.h"

namespace layouts {

// Ties a button to a saved integer through an OptionButton, whose label is a text child made here
// rather than by kit::button(). One listener does the sound, the step and the follow-up in that
// order, so the follow-up runs after the new value is chosen.
OptionButton& optionButton(eng::GameObject& parent, const OptionLook& look, const eng::SavedInt& setting,
                           std::vector<int> values, std::vector<std::string> captions, std::function<void()> then) {
    eng::GameObject& b = kit::button(parent, look.name, look.sprite, look.pos, look.size, "", {});
    auto& option = b.add<OptionButton>();
    // Only the address is kept, so the setting must outlive the button.
    option.setting = &setting;
    // Values and captions pair by position: in speedButton(), 2 goes with "SPEED: 2x".
    option.values = std::move(values);
    option.captions = std::move(captions);
    auto& caption = kit::text(b, "Text", "", {0, 2, 0}, look.size, 20);
    caption.bold = true;
    option.label = &caption;
    b.get<eng::Button>()->addListener([&option, then = std::move(then)] {
        SoundManager::play(SoundManager::buttonAudioSource);
        option.Next();
        if (then) then();
    });
    return option;
}

OptionButton& speedButton(eng::GameObject& parent, eng::Vec3 pos, eng::Vec2 size, bool inMatch) {
    std::function<void()> then;
    // On a menu `then` stays empty and the listener skips it.
    if (inMatch) then = match::playAtChosenSpeed;
    return optionButton(parent, {"NextGameSpeed", "ui/button_blue", pos, size}, saved::GameSpeed, {1, 2, 4},
                        {"SPEED: 1x", "SPEED: 2x", "SPEED: 4x"}, std::move(then));
}

}  // namespace layouts

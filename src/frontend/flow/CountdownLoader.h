// SPDX-License-Identifier: MIT
#pragma once
// The countdown loaders in front of the home screen and the two game menus: a bar that grows for
// 4 s, a timer that turns yellow in its last seconds, then a Continue button that waits for the
// player. One implementation; the three loaders differ only in the scene Continue opens.
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"
#include "settings/SceneNames.h"

namespace frontend {

class CountdownLoaderBase : public eng::Component {
public:
    eng::GameObject* loadbar = nullptr;
    eng::GameObject* Loading = nullptr;
    float currentTime = 0;
    float startTime;
    eng::UIText* showTimer = nullptr;
    eng::GameObject* showTimerHide = nullptr;
    eng::GameObject* continueButton = nullptr;
    FIELDS(loadbar, Loading, currentTime, startTime, showTimer, showTimerHide, continueButton)
    OPS(AnimateBar, EnableContinue, Continue)

    CountdownLoaderBase();
    void start() override;
    void update() override;

    void AnimateBar();
    void EnableContinue();
    void Continue();

    static constexpr eng::Color kTimerYellow{1, 0.9215686f, 0.0156863f, 1};

protected:
    virtual const char* target() const = 0;
};

template <const char* Name, const char* Target>
class CountdownLoader : public CountdownLoaderBase {
public:
    static constexpr const char* kClassName = Name;
    const char* className() const override { return Name; }
    std::unique_ptr<eng::Component> clone() const override { return std::make_unique<CountdownLoader>(*this); }

protected:
    const char* target() const override { return Target; }
};

inline constexpr char kSplashHomeName[] = "Splash_Home";

}  // namespace frontend

// The two menu loaders are named after the scenes they sit in.
using Splash_Home = frontend::CountdownLoader<frontend::kSplashHomeName, scene::HOME>;
using Splash_MenuLudo = frontend::CountdownLoader<scene::Splash_MenuLudo, scene::MENU_Ludo>;
using Splash_MenuSnake = frontend::CountdownLoader<scene::Splash_MenuSnake, scene::MENU_Snake>;

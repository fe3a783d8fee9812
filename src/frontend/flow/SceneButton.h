#pragma once
// A sprite button that opens a scene by name and logs which one. OpenLevel and OpenLevelGame
// are its two kinds; they differ in their sizes and the event's prefix.
#include <string>
#include "ads/AdInfo.h"
#include "platform/core/Engine.h"
#include "platform/input/Button.h"

namespace frontend {

template <class T>
class SceneButton : public eng::SpriteButton<T> {
public:
    std::string levelName;
    FIELDS(levelName)

    // The scene switch waits for the end of the frame, so the event still belongs to this screen.
    void act() {
        eng::engine().clock.timeScale = 1;
        eng::engine().loadScene(levelName);
        AdInfo::CustomEvent(std::string(T::kEventPrefix) + levelName);
    }
};

}  // namespace frontend

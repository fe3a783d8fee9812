// SPDX-License-Identifier: MIT
#include "Scenes.h"
#include "frontend/SceneNames.h"
#include "platform/art/UiSprites.h"
#include "platform/core/Engine.h"

namespace layouts {
#define LS_SCENE_BUILDER(builder, name) void builder();
LS_SCENES(LS_SCENE_BUILDER)
#undef LS_SCENE_BUILDER
}  // namespace layouts

namespace ludo {
void loadArt();
}
namespace snakes {
void loadArt();
}
namespace frontend {
void loadArt();
void loadSetupArt();
}  // namespace frontend
namespace audio {
void loadClips();
}
namespace engagement {
void loadArt();
}
namespace ads {
void loadArt();
}

namespace game {

void registerScenes() {
    auto& e = eng::Engine::get();
#define LS_REGISTER_SCENE(builder, name) e.registerScene(scene::builder, layouts::builder);
    LS_SCENES(LS_REGISTER_SCENE)
#undef LS_REGISTER_SCENE
}

void loadContent() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    art::loadUiSprites();
    ludo::loadArt();
    snakes::loadArt();
    frontend::loadArt();
    frontend::loadSetupArt();
    audio::loadClips();
    engagement::loadArt();
    ads::loadArt();
}

}  // namespace game

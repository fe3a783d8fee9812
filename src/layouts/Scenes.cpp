// SPDX-License-Identifier: MIT
#include "Scenes.h"
#include "ads/AdInfo.h"
#include "ads/Offers.h"
#include "engagement/Rate/RateManager.h"
#include "ludo/Families.h"
#include "ludo/MainMenu.h"
#include "ludo/SeatSettings.h"
#include "platform/Install.h"
#include "platform/art/UiSprites.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

namespace layouts {
// Expands the one LS_SCENES list twice: here into declarations of the layout builders, and in
// registerScenes into calls that pair each builder with the scene constant of the same identifier.
// A scene in the list therefore needs both a builder and a constant. install() does the wiring,
// and loadContent() fills in the pictures and clips once.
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

namespace {
void registerScenes() {
    auto& e = eng::Engine::get();
#define LS_REGISTER_SCENE(builder, name) e.registerScene(scene::builder, layouts::builder);
    LS_SCENES(LS_REGISTER_SCENE)
#undef LS_REGISTER_SCENE
}
}  // namespace

void install() {
    eng::installPlatform();
    AdInfo::registerStatics();
    using Orlix::OxRate::RateManager;
    ads::Offers::showRate = RateManager::ShowRateUI;
    ads::Offers::showShare = RateManager::ShowShareUI;
    ads::Offers::showShare2 = RateManager::ShowShareUI2;
    // The player count is read when the callback runs, so the answer follows the current choice,
    // not the one at install time.
    ads::Offers::personPlaysMatch = [] { return ludo::anyPerson(ludo::playerCount(MainMenu::howManyPlayers)); };
    registerScenes();
}

void loadContent() {
    static bool loaded = false;
    if (loaded) return;
    // Set before the loaders run, so even a call made from inside one of them returns at once.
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

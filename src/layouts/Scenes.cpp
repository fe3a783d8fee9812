#include "Scenes.h"
#include "platform/core/Engine.h"
#include "platform/art/UiSprites.h"

namespace layouts {
void Splash_HOME();
void HOME();
void Splash_MenuLudo();
void MENU_Ludo();
void GAME_Ludo();
void Splash_MenuSnake();
void MENU_Snake();
void GAME_Snake();
void SNAKE_Shop();
void FillBarHome();
void FillBarLoader();
}  // namespace layouts

namespace ludo { void loadArt(); }
namespace snakes { void loadArt(); }
namespace frontend {
void loadArt();
void loadSetupArt();
}  // namespace frontend
namespace audio { void loadClips(); }
namespace engagement { void loadArt(); }

namespace game {

void registerScenes() {
    auto& e = eng::Engine::get();
    e.registerScene("Splash_HOME", layouts::Splash_HOME);
    e.registerScene("HOME", layouts::HOME);
    e.registerScene("Splash_MenuLudo", layouts::Splash_MenuLudo);
    e.registerScene("MENU_Ludo", layouts::MENU_Ludo);
    e.registerScene("GAME_Ludo", layouts::GAME_Ludo);
    e.registerScene("Splash_MenuSnake", layouts::Splash_MenuSnake);
    e.registerScene("MENU_Snake", layouts::MENU_Snake);
    e.registerScene("GAME_Snake", layouts::GAME_Snake);
    e.registerScene("SNAKE_Shop", layouts::SNAKE_Shop);
    // The fill-bar loader and its target, the home screen under a second name.
    e.registerScene("Splash", layouts::FillBarLoader);
    e.registerScene("_HOME", layouts::FillBarHome);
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
}

}  // namespace game

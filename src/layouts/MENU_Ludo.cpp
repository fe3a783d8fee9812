// The Ludo setup menu: a match for two, three or four players, and the way home.
#include "Kit.h"
#include "ads/AdMenu.h"
#include "audio/SoundSets.h"
#include "frontend/SceneNames.h"
#include "frontend/flow/BackAndroid.h"
#include "ludo/MainMenu.h"
#include "platform/art/Palette.h"

namespace layouts {

void MENU_Ludo() {
    using art::Palette;
    kit::camera();
    kit::sprite(nullptr, "Background", "ui/bg_menu", {0, 0, 0}, -10, 6.25f);
    // Below the menu banner's rectangle, which takes the top 250 pixels (2.9 units).
    kit::sprite(nullptr, "Board", "ludo/board", {0, 0.32f, 0}, 0, 1.6f);
    audio::addSingletons();
    audio::addLudoSoundSet();
    MainMenu& menu = kit::node(nullptr, "MainMenu").add<MainMenu>();
    kit::node(nullptr, "BackAndroid").add<BackAndroid>().ParentLeveleName = scene::Splash_HOME;
    kit::node(nullptr, "AdMenu").add<AdMenu>();

    eng::GameObject& canvas = kit::canvas();
    auto& title = kit::text(canvas, "Title", "LUDO", {0, 150, 0}, {400, 64}, 50, Palette::white);
    title.bold = true;
    kit::text(canvas, "Subtitle", "How many players?", {0, -72, 0}, {400, 44}, 30, Palette::white);
    const struct {
        const char* name;
        const char* sprite;
        const char* caption;
        void (MainMenu::*choose)();
    } seats[3] = {
        {"Player_2", "ui/button_green", "2 PLAYERS", &MainMenu::Player_2},
        {"Player_3", "ui/button_blue", "3 PLAYERS", &MainMenu::Player_3},
        {"Player_4", "ui/button_orange", "4 PLAYERS", &MainMenu::Player_4},
    };
    for (int i = 0; i < 3; ++i) {
        auto choose = seats[i].choose;
        kit::button(canvas, seats[i].name, seats[i].sprite, {0, -140.f - 105.f * i, 0}, {300, 100}, seats[i].caption,
                    [&menu, choose] { (menu.*choose)(); }, 34);
    }
    kit::button(canvas, "Home", "ui/icon_home", {-212, 372, 0}, {80, 80}, "", [&menu] { menu.Home(); });
}

}  // namespace layouts

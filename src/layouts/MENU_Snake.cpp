// The Snakes & Ladders menu: play, shop, back home, the star balance, and an exit dialog. Its
// buttons are sprite buttons in the world.
#include "FrontendScreens.h"
#include "Kit.h"
#include "audio/SoundSets.h"
#include "frontend/BackAndroid.h"
#include "frontend/CameraAspect.h"
#include "frontend/ExitAppICON.h"
#include "frontend/ExitGame.h"
#include "frontend/ExitNo.h"
#include "frontend/FrontendArt.h"
#include "frontend/OpenLevel.h"
#include "platform/art/Palette.h"
#include "platform/storage/Prefs.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;

// A sprite button showing at its released scale, with a world caption that scales with it.
template <class T>
T& spriteButton(GameObject* parent, const std::string& name, const char* sprite, eng::Vec3 pos, int order,
                const std::string& caption = "", float captionSize = 0.5f) {
    auto& o = kit::touchSprite(parent, name, sprite, pos, order, 0);
    auto& b = o.add<T>();
    o.localScale = {b.releasedScale, b.releasedScale, b.releasedScale};
    if (!caption.empty()) kit::label(&o, "Label", caption, {0, 0.05f, 0}, captionSize, Palette::white, order + 1);
    return b;
}

void sceneButton(const std::string& target, const char* sprite, eng::Vec3 pos, const std::string& caption) {
    spriteButton<OpenLevel>(nullptr, "OpenLevel_" + target, sprite, pos, 5, caption, 0.55f).levelName = target;
}

GameObject& exitMenu() {
    auto& root = kit::node(nullptr, "exitMenu");
    auto& shade = kit::touchSprite(&root, "Shade", frontend::sprite::kShade, {0, 0, 0}, 50, 0);
    shade.localScale = {1, 1.6f, 1};
    shade.get<eng::SpriteRenderer>()->color = {0, 0, 0, 0.6f};
    kit::sprite(&root, "Panel", frontend::sprite::kPanel, {0, 0, 0}, 51);
    kit::label(&root, "Question", "Leave the game?", {0, 0.8f, 0}, 0.45f, Palette::ink, 53);
    kit::label(&root, "Hint", "Your stars are saved.", {0, 0.25f, 0}, 0.28f, Palette::inkSoft, 53);
    spriteButton<ExitGame>(&root, "ExitGame", frontend::sprite::kButtonYes, {-1.2f, -0.8f, 0}, 54, "YES", 0.4f);
    spriteButton<ExitNo>(&root, "ExitNo", frontend::sprite::kButtonNo, {1.2f, -0.8f, 0}, 54, "NO", 0.4f).exitMenu = &root;
    root.setActive(false);
    return root;
}

}  // namespace

void MENU_Snake() {
    kit::camera(Palette::backdropBottom).add<CameraAspect>();
    audio::addSingletons();
    kit::sprite(nullptr, "Background", frontend::sprite::kSnakeBackground, {0, 0, 0}, -100, 6.25f);

    auto& canvas = kit::canvas("Canvas");
    kit::image(canvas, "Ribbon", frontend::sprite::kRibbon, {0, 290, 0}, {480, 150});
    kit::text(canvas, "Title", "Snakes & Ladders", {0, 302, 0}, {420, 80}, 34, Palette::white).bold = true;
    kit::image(canvas, "StarBadge", frontend::sprite::kStarBadge, {0, 175, 0}, {200, 70});
    auto& stars = kit::text(canvas, "StarCount", std::to_string(eng::Prefs::GetInt("star", 0)), {25, 178, 0},
                            {120, 50}, 34, Palette::gold);
    stars.bold = true;

    sceneButton("GAME_Snake", frontend::sprite::kBigGreen, {0, 0.5f, 0}, "PLAY");
    sceneButton("SNAKE_Shop", frontend::sprite::kBigOrange, {0, -1.2f, 0}, "SHOP");
    sceneButton("Splash_HOME", frontend::sprite::kHomeIcon, {-2.45f, -4.1f, 0}, "");
    kit::label(nullptr, "Hint", "Roll a six for a star!", {0, -2.7f, 0}, 0.3f, art::withAlpha(Palette::white, 0.9f), 5);

    soundSwitch(0, -4.1f);
    spriteButton<ExitAppICON>(nullptr, "ExitAppICON", frontend::sprite::kExitIconBig, {2.45f, -4.1f, 0}, 5).exitMenu =
        &exitMenu();

    eng::engine().create("BackAndroid").add<BackAndroid>().ParentLeveleName = "Splash_HOME";
}

}  // namespace layouts

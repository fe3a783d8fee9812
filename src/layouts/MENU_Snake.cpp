// SPDX-License-Identifier: MIT
// The Snakes & Ladders menu: play, shop, back home, the star balance, and an exit dialog. Its
// buttons are sprite buttons in the world.
#include "AdPanels.h"
#include "EngagementPanels.h"
#include "FrontendScreens.h"
#include "Kit.h"
#include "ads/AdNative.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendArt.h"
#include "frontend/flow/BackAndroid.h"
#include "frontend/flow/CameraAspect.h"
#include "frontend/flow/OpenLevel.h"
#include "frontend/home/ExitAppICON.h"
#include "frontend/home/ExitGame.h"
#include "frontend/home/ExitNo.h"
#include "platform/art/Palette.h"
#include "settings/SceneNames.h"
#include "settings/Stars.h"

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
    o.localScale = T::kReleased;
    if (!caption.empty()) kit::label(&o, "Label", caption, {0, 0.05f, 0}, captionSize, Palette::white, order + 1);
    return b;
}

void sceneButton(const std::string& target, const char* sprite, eng::Vec3 pos, const std::string& caption) {
    spriteButton<OpenLevel>(nullptr, "OpenLevel_" + target, sprite, pos, 5, caption, 0.55f).levelName = target;
}

// A sprite button on a canvas: the same press and release, sized in reference pixels.
template <class T>
T& uiSpriteButton(GameObject& parent, const std::string& name, const char* sprite, eng::Vec3 pos, eng::Vec2 size,
                  const std::string& caption) {
    auto& o = kit::image(parent, name, sprite, pos, size);
    o.add<eng::TouchArea>().size = size;
    auto& b = o.add<T>();
    o.localScale = T::kReleased;
    auto& t = kit::text(o, "Text", caption, {0, 4, 0}, size, 40, Palette::white);
    t.bold = true;
    t.shadow = true;
    return b;
}

// The dialog has a canvas of its own over the menu's, so its shade covers the title and the
// star balance as well.
GameObject& exitMenu() {
    auto& canvas = kit::canvas("ExitCanvas", 1);
    auto& root = kit::node(&canvas, "exitMenu");
    kit::dimmer(root, "Shade", 0.6f);
    kit::image(root, "Panel", frontend::sprite::kPanel, {0, 0, 0}, {460, 340});
    auto& q = kit::text(root, "Question", "Leave the game?", {0, 80, 0}, {400, 60}, 36, Palette::ink);
    q.bold = true;
    q.shadow = false;
    kit::text(root, "Hint", "Your stars are saved.", {0, 25, 0}, {400, 40}, 22, Palette::inkSoft).shadow = false;
    uiSpriteButton<ExitGame>(root, "ExitGame", frontend::sprite::kButtonYes, {-100, -80, 0}, {220, 90}, "YES");
    uiSpriteButton<ExitNo>(root, "ExitNo", frontend::sprite::kButtonNo, {100, -80, 0}, {220, 90}, "NO").exitMenu =
        &root;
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
    auto& title = kit::text(canvas, "Title", "Snakes & Ladders", {0, 302, 0}, {420, 80}, 34, Palette::ink);
    title.bold = true;
    title.shadow = false;
    kit::image(canvas, "StarBadge", frontend::sprite::kStarBadge, {0, 175, 0}, {200, 70});
    auto& stars =
        kit::text(canvas, "StarCount", std::to_string(saved::stars()), {25, 178, 0}, {120, 50}, 34, Palette::gold);
    stars.bold = true;

    // A match kept to continue takes a row between PLAY and SHOP, which make room for it.
    const bool kept = keptMatchButton(canvas, "snakes", {0, -13, 0}, {360, 70});
    sceneButton(scene::GAME_Snake, frontend::sprite::kBigGreen, {0, kept ? 1.05f : 0.5f, 0}, "PLAY");
    sceneButton(scene::SNAKE_Shop, frontend::sprite::kBigOrange, {0, kept ? -1.35f : -1.2f, 0}, "SHOP");
    sceneButton(scene::Splash_HOME, frontend::sprite::kHomeIcon, {-2.45f, -4.1f, 0}, "");
    kit::label(nullptr, "Hint", "Roll a six for a star!", {0, -2.7f, 0}, 0.33f, Palette::ink, 5);

    soundSwitch(0, -4.1f);
    spriteButton<ExitAppICON>(nullptr, "ExitAppICON", frontend::sprite::kExitIconBig, {2.45f, -4.1f, 0}, 5).exitMenu =
        &exitMenu();

    eng::engine().create("BackAndroid").add<BackAndroid>().ParentLeveleName = scene::Splash_HOME;
    // A native ad card between the game buttons and the bottom row, over the hint once filled;
    // without an ad the chooser offers the rate-us panel or the share promo in its place.
    nativeAdPanels(eng::engine().create("AdNative").add<AdNative>(), &canvas, {0, -228, 0});
    addRatePanels();
}

}  // namespace layouts

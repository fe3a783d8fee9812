// SPDX-License-Identifier: MIT
// "_HOME", where the fill-bar loader leads: the home screen under its second name. And the
// fill-bar loader's own screen.
#include "FrontendScreens.h"
#include "Kit.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendArt.h"
#include "frontend/flow/CameraAspect.h"
#include "frontend/flow/Splash.h"
#include "platform/art/Palette.h"

namespace layouts {

// Both names share one builder, so a change to homeScreen() shows in both scenes.
void FillBarHome() { homeScreen(); }

// Draws the loader's backdrop, title and empty bar, then hands the moving parts to Splash.
void FillBarLoader() {
    using art::Palette;
    kit::camera(Palette::backdropBottom).add<CameraAspect>();
    audio::addSingletons();
    kit::sprite(nullptr, "Background", frontend::sprite::kLoaderBackground, {0, 0, 0}, -100, 6.25f);
    auto& canvas = kit::canvas("Canvas");
    kit::image(canvas, "Ribbon", frontend::sprite::kRibbon, {0, 250, 0}, {480, 150});
    auto& title = kit::text(canvas, "Title", "Ludo & Snakes", {0, 262, 0}, {420, 80}, 46, Palette::ink);
    title.bold = true;
    title.shadow = false;
    kit::image(canvas, "Dice", "ui/dice5", {0, 50, 0}, {130, 130});
    kit::image(canvas, "LoadbarTrough", "ui/bar_bg", {0, -150, 0}, {400, 44});
    // Centred on the trough and 8 smaller each way, which leaves a rim of 4 pixels all round.
    auto& bar = kit::image(canvas, "loadbar", "ui/bar_fill", {0, -150, 0}, {392, 36});
    auto& fill = *bar.get<eng::UIImage>();
    fill.fillMethod = eng::UIImage::Fill::Horizontal;
    // Starts empty; the amount is the share of the width shown, so 0.5 would show 196 of the 392
    // pixels.
    fill.fillAmount = 0;
    auto& loading = kit::node(&canvas, "Loading", {0, -90, 0});
    kit::text(loading, "Text", "Loading...", {0, 0, 0}, {300, 40}, 26, art::withAlpha(Palette::white, 0.9f));

    // Added last because it needs the bar's picture and the "Loading" node; its root object
    // carries the class's name.
    auto& splash = eng::engine().create(Splash::kClassName).add<Splash>();
    splash.loadbar = &fill;
    splash.Loading = &loading;
}

}  // namespace layouts

// SPDX-License-Identifier: MIT
// The countdown loader in front of the home screen (the first screen of a run), and the loader
// screen the two menu loaders share.
#include "AdPanels.h"
#include "EngagementPanels.h"
#include "FrontendScreens.h"
#include "Kit.h"
#include "ads/AdNative.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendArt.h"
#include "frontend/flow/CameraAspect.h"
#include "platform/art/Palette.h"

namespace layouts {

void countdownLoaderScreen(frontend::CountdownLoaderBase& loader, const std::string& title, const std::string& tip) {
    using art::Palette;
    auto& cam = kit::camera(Palette::backdropBottom);
    cam.add<CameraAspect>();
    audio::addSingletons();
    kit::sprite(nullptr, "Background", frontend::sprite::kLoaderBackground, {0, 0, 0}, -100, 6.25f);

    auto& canvas = kit::canvas("Canvas");
    kit::image(canvas, "Ribbon", frontend::sprite::kRibbon, {0, 250, 0}, {480, 150});
    auto& heading =
        kit::text(canvas, "Title", title, {0, 262, 0}, {420, 80}, title.size() > 14 ? 34 : 40, Palette::ink);
    heading.bold = true;
    auto& dice = kit::image(canvas, "Dice", "ui/dice6", {-40, 60, 0}, {120, 120});
    dice.localRotation = -12;
    kit::image(canvas, "Dice2", "ui/dice3", {70, 40, 0}, {96, 96}).localRotation = 14;

    // The bar grows from its left end: its object is the pivot, the picture hangs right of it.
    kit::image(canvas, "LoadbarTrough", "ui/bar_bg", {0, -150, 0}, {400, 44});
    auto& bar = kit::node(&canvas, "loadbar", {-196, -150, 0});
    bar.localScale = {0, 1, 1};
    kit::image(bar, "Fill", "ui/bar_fill", {196, 0, 0}, {392, 36});

    auto& timerBox = kit::node(&canvas, "showTimerHide", {0, -240, 0});
    auto& timer = kit::text(timerBox, "showTimer", "5", {0, 0, 0}, {160, 90}, 72, Palette::white);
    timer.bold = true;

    auto& loading = kit::node(&canvas, "Loading", {0, -90, 0});
    kit::text(loading, "Text", "Loading...", {0, 0, 0}, {300, 40}, 26, art::withAlpha(Palette::white, 0.9f));

    auto& cont = kit::button(
        canvas, "continueButton", "ui/button_green", {0, -240, 0}, {300, 96}, "CONTINUE",
        [&loader] { loader.Continue(); }, 36);
    cont.setActive(false);

    kit::text(canvas, "Tip", tip, {0, -350, 0}, {460, 70}, 22, art::withAlpha(Palette::white, 0.85f));

    loader.loadbar = &bar;
    loader.Loading = &loading;
    loader.showTimer = &timer;
    loader.showTimerHide = &timerBox;
    loader.continueButton = &cont;
}

void Splash_HOME() {
    countdownLoader<::Splash_Home>("Ludo & Snakes", "Two classic board games\nfor friends sharing one phone.");
    // The loader's native-ad panel offers the rate-us prompt or the share promo.
    addRatePanels();
    addLaunchServices();
    // The first run asks for consent here, holding the countdown until answered.
    nativeAdPanels(kit::node(nullptr, "AdNative").add<AdNative>());
}

}  // namespace layouts

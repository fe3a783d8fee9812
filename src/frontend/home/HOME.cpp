// SPDX-License-Identifier: MIT
#include "HOME.h"
#include "ads/AdInfo.h"
#include "ads/AdMenu.h"
#include "audio/MusicController.h"
#include "audio/SoundManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/Url.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

namespace {
// Answers the home screen's buttons: they show or hide the exit and privacy panels, leave for a
// game menu or close the app. The exit and menu handlers click first, while the privacy ones are
// silent. Nearly all report an event, and panels that are not linked are skipped.
void click() { SoundManager::play(SoundManager::buttonAudioSource); }
}  // namespace

void HOME::start() {
    // Without a music controller the screen simply starts no music.
    if (MusicController::Music) MusicController::Music->BG_menu();
}

void HOME::ExitApp() {
    click();
    if (UIExitApp) UIExitApp->setActive(true);
    AdInfo::CustomEvent("_ExitIcon");
}

void HOME::CloseMenu() {
    click();
    if (UIExitApp) UIExitApp->setActive(false);
    AdInfo::CustomEvent("_ExitCloseMenu");
}

// The event still goes out: the close happens after this frame.
void HOME::CloseApp() {
    click();
    eng::Application::quit();
    AdInfo::CustomEvent("_ExitCloseApp");
}

void HOME::CloseMR() { click(); }

void HOME::MENU_Ludo() {
    click();
    // The switch waits for the end of the frame, so the banner and event calls below still run on
    // this screen.
    eng::engine().loadScene(scene::Splash_MenuLudo);
    AdMenu::OnScreen(&AdMenu::DestroyRect);
    AdInfo::CustomEvent("_MenuLudo");
}

void HOME::MENU_Snake() {
    click();
    eng::engine().loadScene(scene::Splash_MenuSnake);
    AdMenu::OnScreen(&AdMenu::DestroyRect);
    AdInfo::CustomEvent("_MenuSnake");
}

// Also covers leaving by a way other than the two menu buttons.
void HOME::onDestroy() { AdMenu::OnScreen(&AdMenu::DestroyRect); }

void HOME::ShowPrivacyUI() {
    if (UIPrivacy) UIPrivacy->setActive(true);
    AdInfo::CustomEvent("_Privacy_OpenUI");
}

void HOME::UserAccept() {
    // 0 records acceptance and UserCancel's 1 refusal; the event names end in the same digits.
    AdInfo::SetPrivacyTo(0);
    if (UIPrivacy) UIPrivacy->setActive(false);
    AdInfo::CustomEvent("_Privacy_Accept_PA0");
}

void HOME::UserCancel() {
    AdInfo::SetPrivacyTo(1);
    if (UIPrivacy) UIPrivacy->setActive(false);
    AdInfo::CustomEvent("_Privacy_Cancel_NPA1");
}

void HOME::PrivacyLink() {
    eng::Url::open(settings::game().privacy);
    AdInfo::CustomEvent("_Privacy_OpenLink");
}

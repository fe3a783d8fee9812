// SPDX-License-Identifier: MIT
#include "settings/GameSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/ads/AdSettings.h"

namespace settings {

namespace {
// The deployment file is read once, when the first world asks for its settings.
const eng::AdSettings& deployment() {
    static const eng::AdSettings s = eng::AdSettings::load(eng::AdSettings::defaultPath());
    return s;
}
}  // namespace

Game::Game()
    : AppStoreURL(AppStoreLink + eng::Application::identifier),
      EmailTo(deployment().EmailTo),
      mainApp(deployment().mainApp),
      mainBan(deployment().mainBan),
      mainRec(deployment().mainRec),
      mainInt(deployment().mainInt),
      mainNat(deployment().mainNat),
      privacy(deployment().privacy),
      MedSdkKey(deployment().MedSdkKey),
      MedBan(deployment().MedBan),
      MedInt(deployment().MedInt) {}

Game& game() { return eng::Engine::get().own<Game>(); }

}  // namespace settings

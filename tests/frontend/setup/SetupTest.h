// SPDX-License-Identifier: MIT
#pragma once
// Opens "GAME_Snake" on its setup pages and reads what the seats and boards show.
#include <string>
#include <vector>
#include "ads/AdInfo.h"
#include "frontend/FrontendTest.h"
#include "frontend/setup/MainManager.h"
#include "platform/input/Pointer.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

namespace setup_test {

class SetupTest : public testing_support::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        reopen();
    }
    // A fresh setup screen, as a restart or a visit from the menu gives.
    void reopen() {
        open(scene::GAME_Snake);
        step();
    }
    MainManager& mm() { return comp<MainManager>(); }
    std::string spriteOf(const std::string& path) {
        auto* img = obj(path).get<eng::UIImage>();
        return img && img->sprite ? img->sprite->name : "";
    }
    std::string face(int seat) {
        return spriteOf("mainManager/character/" + std::to_string(seat) + "/_players" + std::to_string(seat));
    }
    std::string back(int seat) { return spriteOf("mainManager/character/" + std::to_string(seat)); }
    bool seatShown(int seat) { return obj("mainManager/character/" + std::to_string(seat)).activeInHierarchy(); }
    void tapSeatArrow(int seat, int step) {
        tap("mainManager/character/" + std::to_string(seat) + "/NextChangePlayerCount" + std::to_string(seat) +
            (step > 0 ? "+1" : "-1"));
    }
    void tapCount(int step) { tap(step > 0 ? "NextSelectPlayerCount+1" : "NextSelectPlayerCount-1"); }
    std::string countLabel() { return obj("PlayerCountLabel").get<eng::UIText>()->text; }
    std::string starLabel() { return obj("mainManager/StarBadge/starLabel").get<eng::UIText>()->text; }
    std::string boardButton(int b) {
        return "mainManager/board/boardSelectionSp" + std::to_string(b) + "/" + std::to_string(b);
    }
    // Suffixes of the analytics events since the last call, for this screen.
    std::vector<std::string> screenEvents() { return newEventsIn(settings::game().AppStore + scene::GAME_Snake); }
};

}  // namespace setup_test

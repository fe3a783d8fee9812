// SPDX-License-Identifier: MIT
#pragma once
// Opens "SNAKE_Shop" and reads its tabs, pages and balance.
#include <string>
#include <vector>
#include "ads/AdInfo.h"
#include "frontend/FrontendTest.h"
#include "frontend/shop/ShopManager.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

namespace shop_test {

class ShopTest : public testing_support::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        open(scene::SNAKE_Shop);
        step();
        screenEvents();  // the screen's arrival ("SNAKE_Shop" alone) is the ad controller's
    }
    ShopManager& shop() { return comp<ShopManager>(); }
    // The one shown entry of a row of pages named base0, base1, ...
    int shown(const std::string& base, int count) {
        int found = -1;
        for (int i = 0; i < count; ++i)
            if (obj(base + std::to_string(i)).activeSelf()) {
                EXPECT_EQ(found, -1) << base << ": two pages at once";
                found = i;
            }
        return found;
    }
    std::string spriteOf(const std::string& name) {
        auto* img = obj(name).get<eng::UIImage>();
        return img && img->sprite ? img->sprite->name : "";
    }
    std::string starLabel() { return obj("Canvas/StarBadge/starLabel").get<eng::UIText>()->text; }
    std::vector<std::string> screenEvents() { return newEventsIn(settings::game().AppStore + scene::SNAKE_Shop); }
};

}  // namespace shop_test

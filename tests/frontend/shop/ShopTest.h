#pragma once
// Opens "SNAKE_Shop" and reads its tabs, pages and balance.
#include <string>
#include <vector>
#include "ads/AdInfo.h"
#include "frontend/FrontendTest.h"
#include "frontend/ShopManager.h"
#include "platform/storage/Prefs.h"

namespace shop_test {

class ShopTest : public testing_support::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        open("SNAKE_Shop");
        step();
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
    std::vector<std::string> screenEvents() {
        std::vector<std::string> out;
        const std::string prefix = AdInfo::AppStore + "SNAKE_Shop";
        for (const auto& name : eventNames())
            if (name.rfind(prefix, 0) == 0) out.push_back(name.substr(prefix.size()));
        std::vector<std::string> fresh(out.begin() + long(std::min(seen_, out.size())), out.end());
        seen_ = out.size();
        return fresh;
    }

private:
    size_t seen_ = 0;
};

}  // namespace shop_test

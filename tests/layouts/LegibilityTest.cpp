// SPDX-License-Identifier: MIT
// Every label of every screen and of every panel on it, read on the drawn frame against what is
// drawn behind it: 4.5:1 at least, 3:1 for large text.
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"
#include "support/GameTest.h"
#include "support/Legibility.h"

namespace {

using eng::GameObject;
using testing_support::LabelReading;

class LegibilityTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        saved::npa.set(0);  // the consent panel is read as a panel, not left over every screen
        backend = eng::Backend::offscreen(540, 864);
        ASSERT_TRUE(backend);
    }
    void read(const std::string& where) {
        for (LabelReading& r : testing_support::readLabels(*backend)) {
            const std::string key = where + " " + r.path;
            auto it = worst.find(key);
            if (it == worst.end() || r.ratio < it->second.ratio) worst[key] = r;
        }
    }
    static bool holdsText(const GameObject& o) {
        if (o.get<eng::UIText>() || o.get<eng::TextMesh>()) return true;
        for (auto& c : o.children())
            if (holdsText(*c)) return true;
        return false;
    }
    static bool shades(const GameObject& o) {
        for (auto& c : o.children())
            if (auto* img = c->get<eng::UIImage>(); img && !img->sprite && c->size.x >= 1000) return true;
        return false;
    }
    // Each switched-off part holding a text (a panel, a page, a badge), opened alone over the
    // screen, and the switched-off parts inside it in turn.
    void readPanels(const std::string& where, GameObject* under, int depth) {
        std::vector<GameObject*> off;
        auto visit = [&](GameObject& o) {
            if (!o.destroyed() && !o.activeSelf() && holdsText(o) && (!o.parent() || o.parent()->activeInHierarchy()))
                off.push_back(&o);
        };
        if (under)
            for (auto& c : under->children()) visit(*c);
        else
            engine().forEachObject(visit);
        for (GameObject* o : off) {
            // A part without a shade of its own is shown instead of its siblings that hold texts
            // (a page of a set, one board of many); a panel with one goes over the screen.
            std::vector<GameObject*> instead;
            if (!shades(*o)) {
                std::vector<GameObject*> siblings;
                if (o->parent())
                    for (auto& c : o->parent()->children()) siblings.push_back(c.get());
                else
                    engine().forEachObject([&](GameObject& r) {
                        if (!r.parent()) siblings.push_back(&r);
                    });
                for (GameObject* c : siblings)
                    if (c != o && !c->destroyed() && c->activeSelf() && holdsText(*c)) instead.push_back(c);
            }
            for (GameObject* i : instead) i->setActive(false);
            o->setActive(true);
            read(where + " +" + o->name);
            if (depth < 2) readPanels(where + " +" + o->name, o, depth + 1);
            o->setActive(false);
            for (GameObject* i : instead) i->setActive(true);
        }
    }
    std::unique_ptr<eng::Backend> backend;
    std::map<std::string, LabelReading> worst;
};

TEST_F(LegibilityTest, EveryLabelOfEveryScreenStandsOutFromWhatIsBehindIt) {
    const std::vector<std::string> scenes = engine().sceneNames();
    ASSERT_GT(scenes.size(), 10u);
    for (const std::string& s : scenes) {
        open(s);
        step(3);
        if (scene() != s) continue;
        read(s);
        advance(2.5f);
        if (scene() != s) continue;
        read(s);
        readPanels(s, nullptr, 0);
    }
    ASSERT_GT(worst.size(), 100u) << "too few labels read";
    std::ostringstream failing;
    int fails = 0;
    for (auto& [key, r] : worst) {
        if (r.ratio + 1e-9 >= r.needed) continue;
        ++fails;
        failing << "  " << key << " \"" << r.text << "\" " << r.pixels << " px: " << r.ratio << ":1 (needs " << r.needed
                << ")\n";
    }
    std::cout << worst.size() << " labels read, " << fails << " below their ratio\n";
    EXPECT_EQ(fails, 0) << failing.str();
}

}  // namespace

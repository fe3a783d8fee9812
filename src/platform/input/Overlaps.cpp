#include "Overlaps.h"
#include <set>
#include <utility>
#include <vector>
#include "../core/Engine.h"
#include "../render/UI.h"
#include "TouchArea.h"

namespace eng {

namespace {
std::set<std::pair<uint64_t, uint64_t>> g_touching;

void sendEnter(GameObject& to, GameObject& other) {
    std::vector<Component*> cs;
    for (auto& c : to.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) c->onOverlapEnter(other);
}
}  // namespace

void Overlaps::check() {
    std::vector<TouchArea*> areas;
    for (TouchArea* t : TouchArea::live())
        if (t->detectOverlaps && !Canvas::of(t->gameObject())) areas.push_back(t);
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<GameObject*, GameObject*>> entered;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            GameObject &a = areas[i]->gameObject(), &b = areas[j]->gameObject();
            if (&a == &b || !areas[i]->overlaps(*areas[j])) continue;
            auto key = std::minmax(a.id, b.id);
            if (now.insert(key).second && !g_touching.count(key)) entered.push_back({&a, &b});
        }
    g_touching = std::move(now);
    for (auto& [a, b] : entered) {
        sendEnter(*a, *b);
        sendEnter(*b, *a);
    }
}

void Overlaps::reset() { g_touching.clear(); }

}  // namespace eng

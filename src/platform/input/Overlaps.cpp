#include "Overlaps.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "../core/GameObject.h"
#include "TouchArea.h"

namespace eng {

namespace {

using Key = std::pair<uint64_t, uint64_t>;  // two object ids, smaller first
using Pair = std::pair<int, int>;          // two places in this check's list, smaller first

// An area taking part in this check: its extent measured once, and bounds a hair wider than
// the exact test so that rounding can never make the broad phase drop a touching pair.
struct Listed {
    TouchArea* area;
    GameObject* object;
    TouchArea::Extent e;
    float x0, x1, y0, y1;
    bool fresh;  // new, or moved, resized or reshaped since the last check
};

struct State {
    uint64_t check = 0;
    std::vector<Key> touching;                      // sorted
    std::vector<std::pair<uint64_t, uint64_t>> pairs;  // area serials of the touching pairs
    size_t listed = 0;
};
State g;

void sendEnter(GameObject& to, GameObject& other) {
    std::vector<Component*> cs;
    for (auto& c : to.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) c->onOverlapEnter(other);
}

bool touchedBefore(const Key& k) { return std::binary_search(g.touching.begin(), g.touching.end(), k); }

// The areas in the order they came on (which is the order of their serials).
std::vector<TouchArea*> watching() {
    std::vector<TouchArea*> areas;
    for (TouchArea* t : TouchArea::live())
        if (t->detectOverlaps && !t->onCanvas()) areas.push_back(t);
    return areas;
}

// Every pair tested every frame: the rule itself.
void checkEveryPair() {
    std::vector<TouchArea*> areas = watching();
    std::vector<Key> now;
    std::vector<std::pair<GameObject*, GameObject*>> entered;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            GameObject &a = areas[i]->gameObject(), &b = areas[j]->gameObject();
            if (&a == &b || !areas[i]->overlaps(*areas[j])) continue;
            Key key = std::minmax(a.id, b.id);
            if (std::find(now.begin(), now.end(), key) != now.end()) continue;
            now.push_back(key);
            if (!touchedBefore(key)) entered.push_back({&a, &b});
        }
    std::sort(now.begin(), now.end());
    g.touching = std::move(now);
    g.pairs.clear();
    g.listed = 0;
    for (auto& [a, b] : entered) {
        sendEnter(*a, *b);
        sendEnter(*b, *a);
    }
}

std::vector<Listed> measure(const std::vector<TouchArea*>& areas, size_t& fresh) {
    std::vector<Listed> list;
    list.reserve(areas.size());
    fresh = 0;
    for (TouchArea* t : areas) {
        Listed l{t, &t->gameObject(), t->extent(), 0, 0, 0, 0, false};
        const float rx = l.e.circle ? l.e.radius : l.e.half.x, ry = l.e.circle ? l.e.radius : l.e.half.y;
        const float mx = 1e-5f * (1 + std::fabs(l.e.centre.x) + rx), my = 1e-5f * (1 + std::fabs(l.e.centre.y) + ry);
        l.x0 = l.e.centre.x - rx - mx;
        l.x1 = l.e.centre.x + rx + mx;
        l.y0 = l.e.centre.y - ry - my;
        l.y1 = l.e.centre.y + ry + my;
        l.fresh = t->seen.check + 1 != g.check || !(t->seen.extent == l.e);
        fresh += l.fresh;
        t->seen.check = g.check;
        t->seen.extent = l.e;
        list.push_back(l);
    }
    return list;
}

void testPair(const std::vector<Listed>& list, int i, int j, std::vector<Pair>& out) {
    const Listed &a = list[size_t(i)], &b = list[size_t(j)];
    if (a.object == b.object || a.y0 > b.y1 || b.y0 > a.y1) return;
    if (TouchArea::overlap(a.e, b.e)) out.push_back(std::minmax(i, j));
}

// Pairs with at least one fresh area whose bounds meet: a sweep along x when many moved,
// else each fresh area against the others.
void freshPairs(const std::vector<Listed>& list, size_t fresh, std::vector<Pair>& out) {
    const int n = int(list.size());
    if (fresh <= 8) {
        for (int i = 0; i < n; ++i) {
            if (!list[size_t(i)].fresh) continue;
            for (int j = 0; j < n; ++j) {
                if (j == i || (list[size_t(j)].fresh && j < i)) continue;
                if (list[size_t(i)].x0 > list[size_t(j)].x1 || list[size_t(j)].x0 > list[size_t(i)].x1) continue;
                testPair(list, i, j, out);
            }
        }
        return;
    }
    std::vector<int> order(list.size());
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return list[size_t(a)].x0 < list[size_t(b)].x0; });
    for (size_t p = 0; p < order.size(); ++p) {
        const Listed& a = list[size_t(order[p])];
        for (size_t q = p + 1; q < order.size() && list[size_t(order[q])].x0 <= a.x1; ++q)
            if (a.fresh || list[size_t(order[q])].fresh) testPair(list, order[p], order[q], out);
    }
}

int placeOf(const std::vector<Listed>& list, uint64_t serial) {
    auto it = std::lower_bound(list.begin(), list.end(), serial,
                               [](const Listed& l, uint64_t s) { return l.area->seen.serial < s; });
    return it != list.end() && it->area->seen.serial == serial ? int(it - list.begin()) : -1;
}

}  // namespace

void Overlaps::check() {
    ++g.check;
    if (testEveryPair) return checkEveryPair();
    size_t fresh = 0;
    std::vector<Listed> list = measure(watching(), fresh);
    // Nothing moved, came or went: every pair stands as it was and nobody enters.
    if (fresh == 0 && list.size() == g.listed) return;
    g.listed = list.size();

    // Pairs of two areas that did not move keep last check's answer; the rest are tested.
    std::vector<Pair> pairs;
    for (auto [sa, sb] : g.pairs) {
        int i = placeOf(list, sa), j = placeOf(list, sb);
        if (i >= 0 && j >= 0 && !list[size_t(i)].fresh && !list[size_t(j)].fresh) pairs.push_back(std::minmax(i, j));
    }
    if (fresh) freshPairs(list, fresh, pairs);
    // Everything that follows goes in list order, as testing every pair in turn would.
    std::sort(pairs.begin(), pairs.end());

    g.pairs.clear();
    std::vector<std::pair<Key, size_t>> keys;  // first pair of each two objects
    for (size_t n = 0; n < pairs.size(); ++n) {
        const Listed &a = list[size_t(pairs[n].first)], &b = list[size_t(pairs[n].second)];
        g.pairs.push_back({a.area->seen.serial, b.area->seen.serial});
        keys.push_back({std::minmax(a.object->id, b.object->id), n});
    }
    std::stable_sort(keys.begin(), keys.end(), [](auto& x, auto& y) { return x.first < y.first; });
    keys.erase(std::unique(keys.begin(), keys.end(), [](auto& x, auto& y) { return x.first == y.first; }), keys.end());
    std::vector<size_t> entered;
    for (auto& [key, n] : keys)
        if (!touchedBefore(key)) entered.push_back(n);
    std::sort(entered.begin(), entered.end());
    g.touching.clear();
    for (auto& [key, n] : keys) g.touching.push_back(key);

    for (size_t n : entered) {
        GameObject &a = *list[size_t(pairs[n].first)].object, &b = *list[size_t(pairs[n].second)].object;
        sendEnter(a, b);
        sendEnter(b, a);
    }
}

void Overlaps::reset() { g = State{g.check}; }

}  // namespace eng

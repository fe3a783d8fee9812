// SPDX-License-Identifier: MIT
#include "Overlaps.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>
#include "../core/GameObject.h"
#include "TouchArea.h"

namespace eng {

namespace {

using Key = std::pair<uint64_t, uint64_t>;  // two object ids, smaller first
using Pair = std::pair<int, int>;           // two places in this check's list, smaller first

// An area taking part in this check: its extent measured once, and bounds a hair wider than
// the exact test so that rounding can never make the broad phase drop a touching pair.
struct Listed {
    TouchArea* area;
    GameObject* object;
    TouchArea::Extent e;
    float x0, x1, y0, y1;
    bool fresh;  // new, or moved, resized or reshaped since the last check
};

// What an area's world extent is worked out from, apart from the area's own settings: its
// object's and every parent's own transform and rect. Local values are plain fields anyone may
// write, so they are compared with last check's, once per object however many areas hang below.
bool sameBits(Vec2 a, Vec2 b) { return eng::sameBits(a.x, b.x) && eng::sameBits(a.y, b.y); }
using eng::sameBits;

struct Locals {
    Vec3 position, scale;
    float rotation;
    Vec2 size;
};
Locals localsOf(const GameObject& o) { return {o.localPosition, o.localScale, o.localRotation, o.size}; }

struct Watched {
    const GameObject* object;
    int up;  // its parent's place in the list (parents come first), -1 for a root
    Locals was;
    bool moved;  // it or a parent, since the last check
};

// An area's own say in its extent, and whether it watches overlaps at all.
struct Shaped {
    Vec2 size, offset;
    float radius;
    TouchArea::Shape shape;
    bool watches;
    bool operator==(const Shaped& o) const {
        return sameBits(size, o.size) && sameBits(offset, o.offset) && sameBits(radius, o.radius) && shape == o.shape &&
               watches == o.watches;
    }
};
Shaped shapedOf(const TouchArea& t) { return {t.size, t.offset, t.radius, t.shape, t.detectOverlaps}; }

struct State {
    uint64_t check = 0;
    std::vector<Key> touching;  // sorted
    // The touching pairs: the two areas' serials and their places in the list then, where they
    // mostly still are.
    struct Touching {
        uint64_t a, b;
        int i, j;
    };
    std::vector<Touching> pairs;
    size_t listed = 0;
    // The live areas in the world, redone when an area comes on or goes off or the hierarchy
    // changes; which of them watch overlaps is read each check (a setting anyone may change).
    std::vector<TouchArea*> inWorld;
    std::pair<uint64_t, uint64_t> inWorldAt{~uint64_t(0), 0};
    // Beside inWorld: the objects their extents hang on, and for each area its object's place
    // there and its settings at the last check.
    std::vector<Watched> watched;
    std::vector<int> watchedOf;
    std::vector<Shaped> shaped;
    std::vector<char> reshaped;  // its settings changed since the last check
    std::vector<Listed> list;    // kept for its capacity: the check runs every frame
};
State g;

void sendEnter(GameObject& to, GameObject& other) {
    std::vector<Component*> cs;
    for (auto& c : to.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) c->onOverlapEnter(other);
}

bool touchedBefore(const Key& k) { return std::binary_search(g.touching.begin(), g.touching.end(), k); }

// The objects the areas hang on, parents before children; all of them count as moved.
void watchAreas() {
    g.watched.clear();
    g.watchedOf.clear();
    g.shaped.clear();
    g.reshaped.assign(g.inWorld.size(), 1);
    std::unordered_map<const GameObject*, int> place;
    std::vector<const GameObject*> chain;
    for (TouchArea* t : g.inWorld) {
        chain.clear();
        for (const GameObject* o = &t->gameObject(); o && !place.count(o); o = o->parent()) chain.push_back(o);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const GameObject* up = (*it)->parent();
            place[*it] = int(g.watched.size());
            g.watched.push_back({*it, up ? place.at(up) : -1, localsOf(**it), true});
        }
        g.watchedOf.push_back(place.at(&t->gameObject()));
        g.shaped.push_back(shapedOf(*t));
    }
}

// The live areas in the world, in the order they came on (which is the order of their serials),
// with what each one's extent hangs on compared with the last check. False when nothing came,
// went, moved or changed its settings: every pair then stands as it was.
bool lookAtAreas() {
    const std::pair at{TouchArea::liveChanges(), GameObject::hierarchyChanges()};
    if (g.inWorldAt != at) {
        g.inWorld.clear();
        for (TouchArea* t : TouchArea::live())
            if (!t->onCanvas()) g.inWorld.push_back(t);
        g.inWorldAt = at;
        watchAreas();
        return true;
    }
    bool changed = false;
    for (Watched& w : g.watched) {
        const Locals now = localsOf(*w.object);
        w.moved = !sameBits(now.position, w.was.position) || !sameBits(now.scale, w.was.scale) ||
                  !sameBits(now.rotation, w.was.rotation) || !sameBits(now.size, w.was.size) ||
                  (w.up >= 0 && g.watched[size_t(w.up)].moved);
        if (w.moved) {
            w.was = now;
            changed = true;
        }
    }
    for (size_t k = 0; k < g.inWorld.size(); ++k) {
        const Shaped now = shapedOf(*g.inWorld[k]);
        g.reshaped[k] = !(now == g.shaped[k]);
        if (g.reshaped[k]) {
            g.shaped[k] = now;
            changed = true;
        }
    }
    return changed;
}

// Every pair tested every frame: the rule itself.
void checkEveryPair() {
    std::vector<TouchArea*> areas;  // read afresh, without the remembered list
    for (TouchArea* t : TouchArea::live())
        if (t->detectOverlaps && !t->onCanvas()) areas.push_back(t);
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

void setBounds(Listed& l) {
    const float rx = l.e.circle ? l.e.radius : l.e.half.x, ry = l.e.circle ? l.e.radius : l.e.half.y;
    const float mx = 1e-5f * (1 + std::fabs(l.e.centre.x) + rx), my = 1e-5f * (1 + std::fabs(l.e.centre.y) + ry);
    l.x0 = l.e.centre.x - rx - mx;
    l.x1 = l.e.centre.x + rx + mx;
    l.y0 = l.e.centre.y - ry - my;
    l.y1 = l.e.centre.y + ry + my;
}

// The areas watching overlaps. An area listed last time whose settings, object and parents
// have not changed keeps its extent; the others are measured. Bounds are only needed when
// something moved.
const std::vector<Listed>& measure(size_t& fresh) {
    std::vector<Listed>& list = g.list;
    list.clear();
    fresh = 0;
    const GameObject::TransformsHeld held;  // measuring moves nothing
    for (size_t k = 0; k < g.inWorld.size(); ++k) {
        TouchArea* t = g.inWorld[k];
        if (!t->detectOverlaps) continue;
        Listed& l = list.emplace_back();
        l.area = t;
        l.object = &t->gameObject();
        const bool listedLast = t->seen.check + 1 == g.check;
        if (listedLast && !g.reshaped[k] && !g.watched[size_t(g.watchedOf[k])].moved) {
            l.e = t->seen.extent;
            l.fresh = false;
        } else {
            l.e = t->extent();
            l.fresh = !listedLast || !(t->seen.extent == l.e);
            t->seen.extent = l.e;
        }
        fresh += l.fresh;
        t->seen.check = g.check;
    }
    if (fresh)
        for (Listed& l : list) setBounds(l);
    return list;
}

void testPair(const std::vector<Listed>& list, int i, int j, std::vector<Pair>& out) {
    const Listed &a = list[size_t(i)], &b = list[size_t(j)];
    if (a.object == b.object || a.y0 > b.y1 || b.y0 > a.y1) return;
    if (TouchArea::overlap(a.e, b.e)) out.push_back(std::minmax(i, j));
}

bool boundsMeet(const Listed& a, const Listed& b) { return a.x0 <= b.x1 && b.x0 <= a.x1; }

// Many fresh areas: a uniform grid. Each area goes in the cell of its lower-left corner, and
// cells are at least as wide and tall as the largest area, so two areas that meet sit in the
// same cell or in next-door ones. Each pair of cells is visited once: a cell with itself and
// with four of its eight neighbours. The work grows with the areas, not with their square, as
// long as the areas are not all far larger than the gaps between them.
void gridPairs(const std::vector<Listed>& list, std::vector<Pair>& out) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY, cell = 0;
    std::vector<int> placed;  // areas with finite bounds: the others overlap nothing
    for (int i = 0; i < int(list.size()); ++i) {
        const Listed& l = list[size_t(i)];
        if (!std::isfinite(l.x0) || !std::isfinite(l.x1) || !std::isfinite(l.y0) || !std::isfinite(l.y1)) continue;
        placed.push_back(i);
        minX = std::min(minX, l.x0);
        minY = std::min(minY, l.y0);
        maxX = std::max(maxX, l.x0);
        maxY = std::max(maxY, l.y0);
        cell = std::max({cell, l.x1 - l.x0, l.y1 - l.y0});
    }
    if (placed.empty()) return;
    // A hair over the largest size, so rounding in the division cannot put two meeting areas
    // two cells apart; and no more cells than four per area (larger cells are only slower).
    cell = std::max(cell * 1.001f, 1e-6f);
    const double limit = 4.0 * double(placed.size()) + 4;
    double cols = 0, rows = 0;
    for (;; cell *= 2) {
        cols = std::floor(double(maxX - minX) / cell) + 1;
        rows = std::floor(double(maxY - minY) / cell) + 1;
        if (cols * rows <= limit) break;
    }
    const size_t w = size_t(cols), h = size_t(rows);
    auto cellOf = [&](const Listed& l) {
        const size_t cx = std::min(w - 1, size_t((l.x0 - minX) / cell)),
                     cy = std::min(h - 1, size_t((l.y0 - minY) / cell));
        return cy * w + cx;
    };
    // The areas by cell, in list order within a cell (a counting sort).
    std::vector<size_t> start(w * h + 1, 0);
    for (int i : placed) ++start[cellOf(list[size_t(i)]) + 1];
    for (size_t c = 0; c < w * h; ++c) start[c + 1] += start[c];
    std::vector<int> byCell(placed.size());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (int i : placed) byCell[next[cellOf(list[size_t(i)])]++] = i;

    auto tryPair = [&](int i, int j) {
        const Listed &a = list[size_t(i)], &b = list[size_t(j)];
        if ((a.fresh || b.fresh) && boundsMeet(a, b)) testPair(list, i, j, out);
    };
    for (size_t cy = 0; cy < h; ++cy)
        for (size_t cx = 0; cx < w; ++cx) {
            const size_t c = cy * w + cx;
            for (size_t p = start[c]; p < start[c + 1]; ++p) {
                for (size_t q = p + 1; q < start[c + 1]; ++q) tryPair(byCell[p], byCell[q]);
                // Right, and the three above: every neighbouring pair of cells once.
                const std::pair<long, long> ahead[] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
                for (auto [dx, dy] : ahead) {
                    const long nx = long(cx) + dx, ny = long(cy) + dy;
                    if (nx < 0 || nx >= long(w) || ny >= long(h)) continue;
                    const size_t d = size_t(ny) * w + size_t(nx);
                    for (size_t q = start[d]; q < start[d + 1]; ++q) tryPair(byCell[p], byCell[q]);
                }
            }
        }
}

// Pairs with at least one fresh area whose bounds meet: each fresh area against the others
// when few moved, else through the grid.
void freshPairs(const std::vector<Listed>& list, size_t fresh, std::vector<Pair>& out) {
    const int n = int(list.size());
    if (fresh > 8) return gridPairs(list, out);
    for (int i = 0; i < n; ++i) {
        if (!list[size_t(i)].fresh) continue;
        for (int j = 0; j < n; ++j) {
            if (j == i || (list[size_t(j)].fresh && j < i)) continue;
            if (boundsMeet(list[size_t(i)], list[size_t(j)])) testPair(list, i, j, out);
        }
    }
}

// An area's place in this check's list: where it was last check, else looked up by serial.
int placeOf(const std::vector<Listed>& list, uint64_t serial, int was) {
    if (was < int(list.size()) && list[size_t(was)].area->seen.serial == serial) return was;
    auto it = std::lower_bound(list.begin(), list.end(), serial,
                               [](const Listed& l, uint64_t s) { return l.area->seen.serial < s; });
    return it != list.end() && it->area->seen.serial == serial ? int(it - list.begin()) : -1;
}

}  // namespace

void Overlaps::check() {
    if (testEveryPair) {
        ++g.check;
        return checkEveryPair();
    }
    // Nothing came, went, moved or changed: every pair stands as it was and nobody enters. The
    // check is not counted, so the areas count as listed by it.
    if (!lookAtAreas()) return;
    ++g.check;
    size_t fresh = 0;
    const std::vector<Listed>& list = measure(fresh);
    // Nothing moved, came or went: every pair stands as it was and nobody enters.
    if (fresh == 0 && list.size() == g.listed) return;
    g.listed = list.size();

    // Pairs of two areas that did not move keep last check's answer; the rest are tested.
    std::vector<Pair> pairs;
    for (const State::Touching& t : g.pairs) {
        int i = placeOf(list, t.a, t.i), j = placeOf(list, t.b, t.j);
        if (i >= 0 && j >= 0 && !list[size_t(i)].fresh && !list[size_t(j)].fresh) pairs.push_back(std::minmax(i, j));
    }
    if (fresh) freshPairs(list, fresh, pairs);
    // Everything that follows goes in list order, as testing every pair in turn would.
    std::sort(pairs.begin(), pairs.end());

    g.pairs.clear();
    std::vector<std::pair<Key, size_t>> keys;  // first pair of each two objects
    for (size_t n = 0; n < pairs.size(); ++n) {
        const Listed &a = list[size_t(pairs[n].first)], &b = list[size_t(pairs[n].second)];
        g.pairs.push_back({a.area->seen.serial, b.area->seen.serial, pairs[n].first, pairs[n].second});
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

void Overlaps::reset() {
    const uint64_t check = g.check;  // checks count on across resets: areas remember the last
    g = State{};
    g.check = check;
}

}  // namespace eng

// SPDX-License-Identifier: MIT
#include "Focus.h"
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>
#include "../core/Engine.h"
#include "../render/RenderDevice.h"
#include "../render/SpriteRenderer.h"
#include "../render/UI.h"
#include "Button.h"
#include "Focusable.h"
#include "Pointer.h"
#include "TouchArea.h"

namespace eng {

namespace {
// The focus of a run; it goes with the world.
struct State {
    uint64_t focused = 0;
    uint64_t keyPressed = 0;  // what Enter or Space went down on
    bool showing = false;
    bool keysUsed = false;               // a keyboard player: the focus follows the screen from now on
    std::unordered_set<uint64_t> known;  // last frame's candidates
};
State& state() { return Engine::get().own<State>(); }

struct Candidate {
    GameObject* object;
    Vec2 centre;
    int rank;
    int number;
};

const Focusable* focusableOf(const GameObject& o) {
    auto* f = o.get<Focusable>();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

// Takes a press now: an interactable button, a touch area that is not only there to meet others
// (the board's squares), or an object marked for the keyboard.
bool pressable(const GameObject& o) {
    auto* b = o.get<Button>();
    if (b) return b->isActiveAndEnabled() && b->interactable;
    if (auto* t = o.get<TouchArea>()) return t->isActiveAndEnabled() && !t->detectOverlaps;
    return focusableOf(o) != nullptr;
}

// Rows of reading order are this many window pixels high at the reference size.
constexpr float kRowPixels = 24;

std::vector<Candidate> candidates() {
    std::vector<Candidate> out;
    Engine::get().forEachObject([&](GameObject& o) {
        if (!Focus::candidate(o)) return;
        const Focusable* f = focusableOf(o);
        out.push_back({&o, Pointer::screenCentre(o), f ? f->rank : 0, f ? f->number : 0});
    });
    const float row = kRowPixels * Screen::canvasScale();
    std::stable_sort(out.begin(), out.end(), [row](const Candidate& a, const Candidate& b) {
        const float ra = std::floor(a.centre.y / row), rb = std::floor(b.centre.y / row);
        return ra != rb ? ra < rb : a.centre.x < b.centre.x;
    });
    return out;
}

// The highest rank first, in reading order among equals.
const Candidate* best(const std::vector<Candidate>& all, bool newOnly) {
    const Candidate* found = nullptr;
    for (const Candidate& c : all)
        if ((!newOnly || !state().known.contains(c.object->id)) && (!found || c.rank > found->rank)) found = &c;
    return found;
}

// The nearest in the arrow's direction, the way across counting double.
const Candidate* toward(const std::vector<Candidate>& all, const Candidate& from, Vec2 dir) {
    const Candidate* found = nullptr;
    float score = 0;
    for (const Candidate& c : all) {
        const Vec2 d{c.centre.x - from.centre.x, c.centre.y - from.centre.y};
        const float along = d.x * dir.x + d.y * dir.y, across = std::fabs(d.x * dir.y - d.y * dir.x);
        if (along <= 0.5f) continue;
        const float s = along + 2 * across;
        if (!found || s < score) found = &c, score = s;
    }
    return found;
}

GameObject* byId(uint64_t id) {
    GameObject* found = nullptr;
    if (id)
        Engine::get().forEachObject([&](GameObject& o) {
            if (!found && o.id == id && !o.destroyed()) found = &o;
        });
    return found;
}

// A press the way a finger on the object would make it: straight to a button or touch area;
// on a keyboard-only mark, a tap at its place (a tap on the board).
void press(Input& input, const GameObject& o, bool down) {
    const bool direct = o.get<Button>() || o.get<TouchArea>();
    input.pressFromKey(down, Pointer::screenCentre(o), direct ? o.id : 0);
}

// Moves the focus off what went away or under a panel, and onto what just came for the
// player's move; returns the candidates and the focused one's place among them (-1: none).
int settle(std::vector<Candidate>& all) {
    all = candidates();
    int at = -1;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].object->id == state().focused) at = int(i);
    // A new move of the game (ranked) takes it from an equal one; what merely appears (an ad
    // loading) takes it from nothing.
    if (const Candidate* fresh = best(all, true); fresh && (at < 0 || fresh->rank > all[size_t(at)].rank ||
                                                            (fresh->rank > 0 && fresh->rank == all[size_t(at)].rank)))
        at = int(fresh - all.data());
    if (at < 0)
        if (const Candidate* b = best(all, false)) at = int(b - all.data());
    state().focused = at >= 0 ? all[size_t(at)].object->id : 0;
    state().known.clear();
    for (const Candidate& c : all) state().known.insert(c.object->id);
    return at;
}
}  // namespace

void Focus::update(Input& input) {
    for (const PointerEvent& e : input.frameEvents())
        if (!e.fromKey) state().showing = false;  // the finger is back: the game looks as it did
    if (!input.keys().empty()) state().keysUsed = true;
    if (!state().keysUsed) return;  // a finger-only player pays nothing
    std::vector<Candidate> all;
    int at = settle(all);
    const bool wasShowing = state().showing;
    for (const KeyEvent& k : input.keys()) {
        if (k.key == Key::Escape || k.key == Key::Backspace || k.key == Key::F11) continue;
        if (input.textWanted && k.key == Key::Space) continue;  // typed, not a press
        if (k.key == Key::Return || k.key == Key::Space) {
            // Before the ring shows, only the move the game waits for (a roll) is pressed unseen.
            const bool pressNow = at >= 0 && (state().showing || all[size_t(at)].rank > 0);
            state().showing = true;
            if (k.down && pressNow) {
                press(input, *all[size_t(at)].object, true);
                state().keyPressed = all[size_t(at)].object->id;
            } else if (!k.down) {
                if (GameObject* held = byId(std::exchange(state().keyPressed, 0))) press(input, *held, false);
            }
            continue;
        }
        if (!k.down) continue;
        state().showing = true;
        if (k.key >= Key::Digit1 && k.key <= Key::Digit9) {
            const int n = int(k.key) - int(Key::Digit1) + 1;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i].number == n) {
                    at = int(i);
                    break;
                }
            continue;
        }
        if (!wasShowing || at < 0 || all.empty()) continue;  // the first key only shows the ring
        const int n = int(all.size());
        if (k.key == Key::Tab) {
            at = (at + (k.shift ? n - 1 : 1)) % n;
            continue;
        }
        const Vec2 dir = k.key == Key::Left    ? Vec2{-1, 0}
                         : k.key == Key::Right ? Vec2{1, 0}
                         : k.key == Key::Up    ? Vec2{0, -1}
                                               : Vec2{0, 1};
        if (const Candidate* c = toward(all, all[size_t(at)], dir)) at = int(c - all.data());
    }
    state().focused = at >= 0 ? all[size_t(at)].object->id : 0;
}

void Focus::endOfFrame() {
    if (!state().keysUsed) return;
    std::vector<Candidate> all;
    settle(all);
}

bool Focus::candidate(const GameObject& o) {
    return !o.destroyed() && o.activeInHierarchy() && pressable(o) &&
           Screen::viewport().contains(Pointer::screenCentre(o)) && Pointer::reaches(o);
}

bool Focus::showing() { return state().showing && state().focused; }

GameObject* Focus::focused() { return showing() ? byId(state().focused) : nullptr; }

Rect Focus::ringOf(const GameObject& o) {
    const Vec2 c = Pointer::screenCentre(o);
    Vec2 half{0, 0};
    if (Canvas::of(o)) {
        const Vec3 s = o.lossyScale();
        const float k = Screen::canvasScale();
        half = {std::fabs(o.size.x * s.x) * k / 2, std::fabs(o.size.y * s.y) * k / 2};
    } else {
        const Vec3 s = o.drawnScale();
        const float k = Screen::worldPixels();
        Vec2 world{0, 0};
        if (auto* t = o.get<TouchArea>()) {
            const TouchArea::Extent e = t->extent(true);
            world = e.circle ? Vec2{e.radius, e.radius} : e.half;
        } else if (auto* f = o.get<Focusable>(); f && (f->size.x > 0 || f->size.y > 0)) {
            world = {std::fabs(f->size.x * s.x) / 2, std::fabs(f->size.y * s.y) / 2};
        } else if (auto* r = o.get<SpriteRenderer>(); r && r->sprite) {
            world = {std::fabs(r->sprite->worldWidth() * s.x) / 2, std::fabs(r->sprite->worldHeight() * s.y) / 2};
        }
        half = {world.x * k, world.y * k};
    }
    const float pad = 4 * Screen::canvasScale();
    return {c.x - half.x - pad, c.y - half.y - pad, 2 * (half.x + pad), 2 * (half.y + pad)};
}

void Focus::drawRing(RenderDevice& d) {
    const GameObject* o = focused();
    if (!o) return;
    // Two bands, dark outside and light inside, so the ring shows on any background.
    const float k = Screen::canvasScale(), band = std::max(2.f, 3 * k);
    Rect r = ringOf(*o);
    for (const Color c : {Color{0.05f, 0.05f, 0.1f, 1}, Color{1, 0.85f, 0.1f, 1}}) {
        d.fillRect({r.x, r.y, r.w, band}, c);
        d.fillRect({r.x, r.y + r.h - band, r.w, band}, c);
        d.fillRect({r.x, r.y + band, band, r.h - 2 * band}, c);
        d.fillRect({r.x + r.w - band, r.y + band, band, r.h - 2 * band}, c);
        r = {r.x + band, r.y + band, r.w - 2 * band, r.h - 2 * band};
    }
}

void Focus::sceneSwitched() {
    state().focused = state().keyPressed = 0;
    state().known.clear();
}

void Focus::reset() {
    sceneSwitched();
    state().showing = state().keysUsed = false;
}

}  // namespace eng

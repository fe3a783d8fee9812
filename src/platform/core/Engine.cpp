// SPDX-License-Identifier: MIT
#include "Engine.h"
#include <algorithm>
#include <cmath>
#include "Application.h"
#include "Fields.h"
#include "Json.h"
#include "Log.h"

namespace eng {

namespace {
std::unique_ptr<Engine> g_engine;
Engine* g_current = nullptr;  // the engine the routine awaiters talk to
}  // namespace

// The first call builds the engine. g_current is set along with it, because the routine awaiters
// read the clock through that pointer.
Engine& Engine::get() {
    if (!g_engine) {
        g_engine.reset(new Engine());
        g_current = g_engine.get();
    }
    return *g_engine;
}

void Engine::reset() {
    Engine& old = get();
    // Tear the old world down with every hook, so routines and timers die with their owners.
    // Marked as they are queued: a hook that destroys another root must not queue it twice.
    for (auto& r : old.roots_) old.destroy(r.get());  // the destroyed are queued already
    // Must run while the old engine is still the installed one: the onDisable and onDestroy hooks
    // reach it through Engine::get().
    old.flushRemovals();
    g_engine.reset(new Engine());
    g_current = g_engine.get();
    // The hooks already see the new, empty engine. Application::reset comes after them, so
    // whatever they set among the values it covers is overwritten.
    for (auto& fn : hooks().worldReset) fn();
    Application::reset();
}

Engine::~Engine() {
    // A reset has stopped them with their owners; at the end of the process the owners are
    // still there, and a routine that waits forever (a loader's fill, a hint that follows the
    // turn) would keep its frame.
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
}

// Hooks, scenes and statics are kept in Program, not in the engine, so a reset does not lose what
// was registered.
FrameHooks& Engine::hooks() { return Program::get().hooks; }

// ---- scenes ----

void Engine::registerScene(const std::string& name, Layout layout) { Program::get().scenes[name] = std::move(layout); }
bool Engine::hasScene(const std::string& name) const { return Program::get().scenes.count(name) > 0; }

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (auto& [n, l] : Program::get().scenes) names.push_back(n);
    return names;
}

void Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it is not a scene of this game.");
        return;
    }
    // Only noted here; frame() switches at its end, when no step is running. A second call in the
    // same frame replaces the first.
    pendingScene_ = name;
}

void Engine::openSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it is not a scene of this game.");
        return;
    }
    pendingScene_ = name;
    switchScene();
}

void Engine::switchScene() {
    // Taken out before any hook runs: a loadScene made by a hook or by the new scene's awake stays
    // pending for the end of a later frame.
    std::string name = std::exchange(pendingScene_, "");
    for (auto& r : roots_)
        if (!r->persistent_ && !r->destroyed_) destroy(r.get());
    flushRemovals();
    activeScene_ = name;
    clock.speed = 1;
    for (auto& fn : hooks().sceneSwitched) fn();
    // Counted after the sceneSwitched hooks. Roots that survived, and roots those hooks made, were
    // woken as they were built and lie below this index.
    size_t firstNew = roots_.size();
    // While building_ is above zero, componentAttached and objectActivated return at once, so no
    // hook sees a half-built layout. It is a counter because builds can nest: a layout may call
    // instantiate.
    ++building_;
    Program::get().scenes[name]();
    --building_;
    // Awake every new object first, then enable them: layouts may wire objects in any order.
    std::vector<Component*> all;
    // The components are gathered before any hook runs, since awake may create roots and grow
    // roots_. Switched-off branches are left out; objectActivated wakes them if they are activated
    // later.
    for (size_t i = firstNew; i < roots_.size(); ++i) {
        std::vector<GameObject*> stack{roots_[i].get()};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            for (auto& c : o->components()) all.push_back(c.get());
            // Pushed in reverse because the stack hands back the last one first: children A, B, C
            // are visited as A, B, C, each with its whole branch before the next.
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
    }
    for (Component* c : all)
        if (!c->awoken_ && !c->destroyed_) {
            c->awoken_ = true;
            c->awake();
        }
    for (Component* c : all)
        if (c->awoken_ && c->enabled() && !c->live_ && c->isActiveAndEnabled()) {
            cameLive(*c);
            c->onEnable();
        }
}

// ---- objects ----

GameObject& Engine::create(const std::string& name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(name);
    o->id = nextId_++;
    GameObject& ref = *o;
    if (parent) {
        // switchScene looks at persistent_ on roots only, but a child takes its parent's value as
        // well.
        o->persistent_ = parent->persistent();
        parent->adoptChild(std::move(o));
    } else {
        GameObject::hierarchyChanged();
        roots_.push_back(std::move(o));
    }
    return ref;
}

namespace {
void copyInto(const GameObject& from, GameObject& to) {
    to.tag = from.tag;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    to.size = from.size;
    // Runs before the components are attached, and under instantiate's building_ count, so it sets
    // the state without waking anything.
    to.setActive(from.activeSelf());
    // Component's copy constructor carries over only enabled_ from the base, so each clone starts
    // unattached, not awake and not started, whatever state the original is in.
    for (auto& c : from.components()) to.attach(c->clone());
    for (auto& ch : from.children()) {
        if (ch->destroyed()) continue;
        GameObject& copy = Engine::get().create(ch->name, &to);
        copyInto(*ch, copy);
    }
}
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    ++building_;
    GameObject& copy = create(original.name + "(Clone)", parent);
    copyInto(original, copy);
    --building_;
    // With the whole copy in place, its hooks run now, before the caller gets the reference. Under
    // an outer build this call does nothing, and the outer build wakes the copy.
    if (copy.activeInHierarchy()) objectActivated(copy);
    return copy;
}

void Engine::destroy(GameObject* o) {
    // The flag also guards the queue: a second destroy of the same object is ignored, so it is
    // queued once.
    if (!o || o->destroyed_) return;
    GameObject::hierarchyChanged();
    o->destroyed_ = true;
    // The object is freed in flushRemovals, not here, so pointers to it hold until then. Its
    // onDisable and onDestroy wait for that moment too.
    pendingDestroy_.push_back(o);
}

void Engine::dontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent()) o = o->parent();
    // The mark goes on the root, the only level switchScene checks, so the whole tree around the
    // object is kept, not just the object.
    o->persistent_ = true;
}

GameObject* Engine::find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        // "Board/Pieces/Red" splits into the root name "Board" and the rest "Pieces/Red". When
        // several roots share the name, the next one is tried if the rest is missing or inactive
        // under the first.
        std::string first = nameOrPath.substr(0, nameOrPath.find('/'));
        std::string rest = nameOrPath.substr(nameOrPath.find('/') + 1);
        for (auto& r : roots_)
            if (r->name == first && !r->destroyed_)
                if (GameObject* o = r->find(rest); o && o->activeInHierarchy()) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (o.name == nameOrPath && !o.destroyed() && o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (o.tag == tag && !o.destroyed() && o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> all;
    visit([&](GameObject& o) {
        if (o.tag == tag && !o.destroyed() && o.activeInHierarchy()) all.push_back(&o);
    });
    return all;
}

Component* Engine::findComponentByClass(const std::string& className) const {
    Component* found = nullptr;
    visit([&](GameObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return false;
        for (auto& c : o.components())
            if (className == c->className() && c->enabled()) {
                found = c.get();
                return true;
            }
        return false;
    });
    return found;
}

// ---- lifecycle ----

void Engine::componentAttached(Component& c) {
    if (building_ || !c.gameObject().activeInHierarchy()) return;
    // Set before the call, so that switching the component off and on inside awake does not wake
    // it a second time.
    c.awoken_ = true;
    c.awake();
    // Everything is checked again because awake may have changed it. If awake calls
    // setEnabled(false) and then setEnabled(true), the second call has already made the component
    // live and run onEnable; live_ keeps that from happening twice.
    if (c.enabled() && !c.destroyed_ && c.isActiveAndEnabled() && !c.live_) {
        cameLive(c);
        c.onEnable();
    }
}

void Engine::objectActivated(GameObject& root) {
    if (building_) return;
    std::vector<Component*> all;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf()) return;
        for (auto& c : o.components()) all.push_back(c.get());
        for (auto& ch : o.children()) walk(*ch);
    };
    walk(root);
    // Each component is woken and enabled before the next one is touched, unlike switchScene,
    // which wakes all first. An onEnable here can therefore run before a later component's awake.
    for (Component* c : all) {
        // An earlier hook in this loop may have destroyed the component or switched its object off
        // again.
        if (c->destroyed_ || !c->gameObject().activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled() && !c->live_ && c->isActiveAndEnabled()) {
            cameLive(*c);
            c->onEnable();
        }
    }
}

void Engine::objectDeactivated(GameObject& root) {
    std::vector<Component*> all;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Goes through switched-off children too; live_ below decides who is told, so a component
        // that was already off gets no second onDisable.
        for (auto& c : o.components()) all.push_back(c.get());
        for (auto& ch : o.children()) walk(*ch);
    };
    walk(root);
    for (Component* c : all)
        if (c->live_) {
            c->live_ = false;
            cancelTimers(c, nullptr);
            stopRoutines(c);
            c->onDisable();
        }
}

void Engine::destroyNow(GameObject* o) {
    GameObject::hierarchyChanged();
    std::vector<Component*> all;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        // The whole branch is marked before the first hook, so a hook that looks at any object in
        // it finds it destroyed already.
        g.destroyed_ = true;
        for (auto& c : g.components()) all.push_back(c.get());
        for (auto& ch : g.children()) walk(*ch);
    };
    walk(*o);
    for (Component* c : all) {
        if (c->live_) {
            c->live_ = false;
            c->onDisable();
        }
        cancelTimers(c, nullptr);
        stopRoutines(c);
    }
    // A second pass, so that every onDisable in the branch has run before the first onDestroy. A
    // component that never woke gets no onDestroy.
    for (Component* c : all) {
        if (c->awoken_ && !c->destroyed_) c->onDestroy();
        c->destroyed_ = true;
        // Cleared again, since hooks of other components may have run since the first pass. Timers
        // and routines hold bare owner pointers, and the owner is about to be freed.
        cancelTimers(c, nullptr);
        stopRoutines(c);
    }
}

void Engine::flushRemovals() {
    // Hooks may destroy further objects. Those land in the emptied queue and form the next batch,
    // so the loop ends only when nothing is left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : batch) destroyNow(o);
        for (GameObject* o : batch) {
            for (auto& fn : hooks().removed) fn(*o);
            if (GameObject* p = o->parent()) {
                p->detachChild(o);  // frees it
            } else {
                auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
                if (it != roots_.end()) roots_.erase(it);
                // Raises the change count once more, so that collect does not use its kept list of
                // bare pointers into the freed object.
                GameObject::hierarchyChanged();
            }
        }
    }
}

// The walk down the hierarchy is redone only when it changed; which components are live is
// read at the call, as the frame's steps need.
void Engine::collect(std::vector<Component*>& out, unsigned step) const {
    if (walkedAt_ != GameObject::hierarchyChanges()) {
        walked_.all.clear();
        walked_.updating.clear();
        walked_.lateUpdating.clear();
        visit([&](GameObject& o) {
            if (o.destroyed()) return;
            for (auto& c : o.components()) {
                walked_.all.push_back(c.get());
                const unsigned steps = c->steps();
                if (steps & Component::kUpdate) walked_.updating.push_back(c.get());
                if (steps & Component::kLateUpdate) walked_.lateUpdating.push_back(c.get());
            }
        });
        walkedAt_ = GameObject::hierarchyChanges();
    }
    // Any other step value picks the full list, as the start, pause and quit calls need.
    const auto& from = step == Component::kUpdate       ? walked_.updating
                       : step == Component::kLateUpdate ? walked_.lateUpdating
                                                        : walked_.all;
    for (Component* c : from)
        if (c->live_) out.push_back(c);
}

void Engine::cameLive(Component& c) {
    c.live_ = true;
    // Tells the next frame to look for components to start; without a new one, frame() skips that
    // search.
    if (!c.started_) startsPending_ = true;
}

// ---- the frame ----

void Engine::frame(float dt) {
    // One bad frame time (NaN, infinity) would poison the clock for the rest of the run.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    clock.unscaledDeltaTime = dt;
    clock.steadyDeltaTime = dt * clock.timeScale;
    // timeScale slows both clocks, speed only the game's. With dt 0.02, timeScale 0.5 and speed 3,
    // steady time moves 0.01 and game time 0.03.
    clock.deltaTime = clock.steadyDeltaTime * clock.speed;
    clock.time += clock.deltaTime;
    clock.steadyTime += clock.steadyDeltaTime;
    clock.unscaledTime += dt;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Swapped out under the lock and run without it: post takes the same mutex, so a posted
        // function that posts again would otherwise lock up. What it posts runs next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();

    input.beginFrame();
    for (auto& fn : hooks().input) fn(input);

    // What steps this frame is what was live before anything started: a component that
    // comes live during the steps takes its first step next frame.
    std::vector<Component*> live = std::move(frameList_);  // a nested frame gets an empty one
    live.clear();
    collect(live, Component::kUpdate);
    if (startsPending_) {
        // Cleared before the starts, so a component that comes live inside one of them sets it
        // again and is started next frame.
        startsPending_ = false;
        std::vector<Component*> starting;
        collect(starting);
        for (Component* c : starting)
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->start();
            }
    }
    for (Component* c : live)
        if (c->live_ && c->started_) c->update();

    runTimers();
    resumeRoutines(false);

    live.clear();
    collect(live, Component::kLateUpdate);
    // A component that came live during update, a timer or a routine is in this list but has not
    // started; started_ holds it back until the next frame has started it.
    for (Component* c : live)
        if (c->live_ && c->started_) c->lateUpdate();
    // Handed back so that the next frame reuses its memory.
    frameList_ = std::move(live);

    for (auto& fn : hooks().afterLateUpdate) fn();
    // After lateUpdate and before drawing: what an end-of-frame routine changes, or a capture it
    // asks for, still belongs to this frame's picture.
    resumeRoutines(true);
    if (draw) draw();
    // Requests that nobody took during the draw are dropped, and their callbacks are not called.
    captures_.clear();

    // Removal comes after all steps and the draw, because the lists above hold bare pointers. The
    // scene switch follows, and the frame count goes up last, so waits begun anywhere in this
    // frame carry its number.
    flushRemovals();
    if (!pendingScene_.empty()) switchScene();
    ++clock.frameCount;
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::requestCapture(std::function<void(const Image&)> done) { captures_.push_back(std::move(done)); }

std::vector<std::function<void(const Image&)>> Engine::takeCaptureRequests() { return std::exchange(captures_, {}); }

void Engine::applicationPause(bool paused) {
    std::vector<Component*> live;
    collect(live);
    for (Component* c : live)
        if (c->live_) c->onApplicationPause(paused);
}

void Engine::applicationQuit() {
    std::vector<Component*> live;
    collect(live);
    for (Component* c : live)
        if (c->live_) c->onApplicationQuit();
}

// ---- statics ----

void Engine::registerStatics(const std::string& className, std::function<void(Fields&)> read) {
    Program::get().statics[className] = std::move(read);
}
bool Engine::hasStatics(const std::string& className) const { return Program::get().statics.count(className) > 0; }
Json Engine::statics(const std::string& className) const {
    Fields f;
    // A class with no registered reader gives the JSON of an untouched Fields, not an error.
    if (auto it = Program::get().statics.find(className); it != Program::get().statics.end()) it->second(f);
    return std::move(f.json());
}

// ---- timers ----

void Engine::addTimer(Component* owner, const std::string& op, float seconds, bool steady) {
    // An inactive or switched-off owner arms nothing, and the caller is not told.
    if (!owner || !owner->isActiveAndEnabled()) return;
    const double now = steady ? clock.steadyTime : clock.time;
    // A negative delay counts as 0. Armed with 0 in update, a timer fires in this same frame's
    // timer phase; armed in lateUpdate, it fires in the next frame's.
    timers_.push_back({owner, op, now + std::max(0.f, seconds), steady, timerSeq_++});
}

void Engine::cancelTimers(Component* owner, const std::string* op) {
    // A null op matches every timer of the owner.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.owner == owner && (!op || t.op == *op); }),
                  timers_.end());
}

bool Engine::hasTimer(const Component* owner, const std::string& op) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.owner == owner && t.op == op; });
}

std::vector<std::string> Engine::timersOf(const Component* owner) const {
    std::vector<std::string> names;
    for (auto& t : timers_)
        if (t.owner == owner) names.push_back(t.op);
    return names;
}

void Engine::runTimers() {
    // Timers fire in the order they fall due. The due set is the one of the phase's start: a
    // timer armed while it runs (at 0 s, even by itself) waits for the next frame, so a frame
    // always ends. Each timer counts on its own clock; across the two clocks, while they
    // differ, the one overdue the longer in steady seconds goes first.
    const uint64_t armedBefore = timerSeq_;
    auto now = [&](const Timer& t) { return t.steady ? clock.steadyTime : clock.time; };
    // Stands in as 1 when play is stopped, so that the division below has no zero under it.
    const double gameRate = clock.speed > 0 ? clock.speed : 1;
    auto before = [&](const Timer& a, const Timer& b) {
        const bool sameClock = now(a) == now(b);
        // The most negative key is the longest overdue. At speed 2, a game timer 0.4 late gives
        // -0.4 / 2 = -0.2 and a steady one 0.3 late gives -0.3, so the steady one goes first.
        // Equal keys fall back to arming order.
        auto key = [&](const Timer& t) { return sameClock ? t.due : (t.due - now(t)) / (t.steady ? 1 : gameRate); };
        return key(a) < key(b) || (key(a) == key(b) && a.seq < b.seq);
    };
    // The list is searched afresh for each firing, because the operation just run may have armed
    // or cancelled timers, and that invalidates iterators.
    for (;;) {
        auto due = timers_.end();
        // The 1e-9 lets a timer fire on its frame when summed frame times fall short by a rounding
        // error.
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->seq < armedBefore && it->due <= now(*it) + 1e-9 && (due == timers_.end() || before(*it, *due)))
                due = it;
        if (due == timers_.end()) return;
        Timer t = *due;
        // Copied and erased before the call, so the operation can arm itself again, and isInvoking
        // no longer counts the firing timer.
        timers_.erase(due);
        // A timer whose owner is inactive by now is used up without running; it does not wait for
        // the owner to come back.
        if (t.owner->isActiveAndEnabled() && !t.owner->call(t.op))
            Log::warningOnce(std::string("Timer '") + t.op + "': " + t.owner->className() +
                             " has no operation by that name");
    }
}

// ---- routines ----

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = kind;
    const Clock& c = g_current->clock;
    // An absolute time on the chosen clock: 1.5 seconds asked at 10.0 are due at 11.5.
    h.promise().due = (kind == WaitKind::SteadySeconds ? c.steadyTime : c.time) + seconds;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = kind;
    h.promise().frameAsked = g_current->clock.frameCount;
}

void Engine::addRoutine(Component* owner, Routine::Handle h) {
    // Listed before its first run, so that stopRoutines can find it if that run switches the owner
    // off.
    routines_.push_back({owner, h});
    resume(routines_.back());
}

void Engine::resume(RoutineSlot& slot) {
    // Copy out first: resuming may start routines and grow the list.
    Routine::Handle h = slot.h;
    // None matches no case in resumeRoutines, so the routine is picked up again only if its next
    // wait sets a kind.
    h.promise().kind = WaitKind::None;
    // A running routine may start another, which runs inside it. Both values are kept here and put
    // back, so the outer routine's own stop mark is not lost.
    Routine::Handle outer = std::exchange(running_, h);
    bool outerStopped = std::exchange(runningStopped_, false);
    h.resume();
    bool stopped = runningStopped_;
    running_ = outer;
    runningStopped_ = outerStopped;
    if (stopped) {
        // It switched its own component off: its frame can only go now that it has suspended.
        h.destroy();
        return;
    }
    if (h.promise().error) {
        auto e = h.promise().error;
        h.promise().error = nullptr;
        // Goes out to whoever resumed the routine: the caller of startRoutine, or frame().
        std::rethrow_exception(e);
    }
}

void Engine::stopRoutines(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner && r.h) {
            if (r.h == running_)
                runningStopped_ = true;
            else
                r.h.destroy();
            // The slot is emptied, not erased, since resumeRoutines may be walking the list by
            // index.
            r.h = {};
        }
}

void Engine::resumeRoutines(bool endOfFrame) {
    // Fixed at the start: routines added during the pass have had their first run in addRoutine
    // and are not looked at until the next pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Routine::Handle h = routines_[i].h;
        if (!h || h.done()) continue;
        auto& p = h.promise();
        bool ready = false;
        if (endOfFrame)
            ready = p.kind == WaitKind::EndOfFrame;
        else if (p.kind == WaitKind::Seconds)
            ready = clock.time + 1e-9 >= p.due;
        else if (p.kind == WaitKind::SteadySeconds)
            ready = clock.steadyTime + 1e-9 >= p.due;
        else if (p.kind == WaitKind::NextFrame)
            ready = p.frameAsked < clock.frameCount;
        if (ready) {
            RoutineSlot slot = routines_[i];
            resume(slot);
        }
    }
    // Drop finished and stopped routines.
    for (auto& r : routines_)
        if (r.h && r.h.done()) {
            r.h.destroy();
            r.h = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& r) { return !r.h; }),
                    routines_.end());
}

}  // namespace eng

// SPDX-License-Identifier: MIT
#include "Tween.h"
#include <algorithm>
#include <cmath>
#include "../core/Engine.h"
#include "../core/Recorder.h"

namespace eng {

namespace {
// Starts motions, logs each request and advances the motions by the game clock. MoveTo and
// ScaleAxis fill in the object's TweenMotion of their kind, so an object has at most one move and
// one scale, and a new request replaces the old one of its kind. From then on update() turns
// elapsed time into progress and apply() writes the position or scale. Starting and stopping go
// through setActive, which keeps the count behind Tween::changes().
struct Requests : Recorder<Tween::Request> {};
Requests& record() { return Engine::get().own<Requests>(); }
// No command reads this record, so a driven run keeps only the newest few, as a player's does.
size_t kept() { return std::min(Engine::get().recordLimit, Engine::kRecordLimitPlayer); }

uint64_t motionChanges = 0;
// Counts real changes only: restarting a motion that is already active leaves the count alone,
// since the answer of running() stays the same.
void setActive(TweenMotion& m, bool on) {
    if (m.active != on) ++motionChanges;
    m.active = on;
}

// An inactive motion is reused too, so components do not pile up with each tween. A new one starts
// as a movement by default, so its kind must be set here.
TweenMotion& motionOf(GameObject& o, bool movement) {
    for (auto& c : o.components())
        if (auto* m = kindOf<TweenMotion>(c.get()); m && m->movement == movement) return *m;
    auto& m = o.add<TweenMotion>();
    m.movement = movement;
    return m;
}

float pathLength(const std::vector<Vec3>& pts) {
    float len = 0;
    for (size_t i = 1; i < pts.size(); ++i) len += (pts[i] - pts[i - 1]).magnitude();
    return len;
}
}  // namespace

// A path takes precedence over a position. With no time given, 600 units at speed 300 take 2
// seconds; with no speed either, the move takes 1 second.
void Tween::MoveTo(GameObject& target, const MoveArgs& args) {
    record().add({pathOf(&target), "move", args}, kept());
    TweenMotion& m = motionOf(target, true);
    m.isLocal = args.isLocal;
    // The start is read in the same space, local or world, that apply() writes back to. With no
    // path and no position it is the only point, and the object is held there.
    Vec3 from = m.isLocal ? target.localPosition : target.position();
    m.points = {from};
    if (!args.path.empty())
        m.points.insert(m.points.end(), args.path.begin(), args.path.end());
    else if (args.position)
        m.points.push_back(*args.position);
    // A given time wins; otherwise the speed sets it from the distance.
    m.duration = args.time ? *args.time : args.speed > 0 ? pathLength(m.points) / args.speed : 1.f;
    m.delay = args.delay;
    m.elapsed = 0;
    m.easeType = args.ease;
    m.loopType = args.loop;
    m.onComplete = args.onComplete.op ? args.onComplete.op : "";
    m.onCompleteTarget = args.onComplete.target ? args.onComplete.target : &target;
    setActive(m, true);
}

void Tween::ScaleAxis(GameObject& target, int axis, float value, float time, Ease ease) {
    Request r{pathOf(&target), "scale"};
    r.move.ease = ease;
    r.axis = axis;
    r.value = value;
    r.time = time;
    record().add(std::move(r), kept());
    TweenMotion& m = motionOf(target, false);
    // The request keeps the axis as asked, but the motion clamps it, because here and in apply()
    // it indexes the floats from localScale.x onwards.
    m.axis = std::clamp(axis, 0, 2);
    const float* s = &target.localScale.x;
    m.fromScale = s[m.axis];
    m.toScale = value;
    m.duration = time;
    m.delay = 0;
    m.elapsed = 0;
    m.easeType = ease;
    m.loopType = Loop::none;
    m.onComplete.clear();
    m.onCompleteTarget = nullptr;
    setActive(m, true);
}

// Leaves the object where it is, and the completion does not run.
void Tween::Stop(GameObject& target) {
    for (auto& c : target.components())
        if (auto* m = kindOf<TweenMotion>(c.get())) setActive(*m, false);
}

uint64_t Tween::changes() { return motionChanges; }

bool Tween::running(const GameObject& target) {
    for (auto& c : target.components())
        if (auto* m = kindOf<TweenMotion>(c.get()); m && m->active) return true;
    return false;
}

const std::deque<Tween::Request>& Tween::requests() { return record().entries(); }
void Tween::clearRequests() { record() = {}; }

namespace {
bool overshoots(Ease type) {
    return type == Ease::elastic || type == Ease::easeOutElastic || type == Ease::easeOutBack || type == Ease::spring;
}
}  // namespace

void TweenMotion::inspect(Fields& f) const {
    f("points", points)("duration", duration)("elapsed", elapsed)("easeType", nameOf(easeType));
    f("loopType", nameOf(loopType))("onComplete", onComplete)("onCompleteTarget", onCompleteTarget)("active", active);
}

void TweenMotion::apply(float t) {
    if (!movement) {
        float* s = &gameObject().localScale.x;
        s[axis] = fromScale + (toScale - fromScale) * ease(easeType, t);
        return;
    }
    if (points.empty()) return;
    Vec3 at = points.back();
    size_t segs = points.size() - 1;
    // At t = 1, or with a single point, the last point is used as it is, so no rounding shifts the
    // arrival.
    if (segs > 0 && t < 1) {
        size_t i;
        float f;
        if (overshoots(easeType)) {
            // Equal time for every square; the swing of the ease plays on the last segment
            // only, mirrored back, so the object never passes the last point nor goes back
            // past the one before it.
            float u = t * float(segs);
            // With four points there are three segments: t = 0.5 gives u = 1.5, so i = 1 and f =
            // 0.5, halfway from the second point to the third. The min keeps i + 1 a valid index
            // if rounding brings u up to segs.
            i = std::min(size_t(u), segs - 1);
            f = u - float(i);
            if (i == segs - 1) {
                f = ease(easeType, f);
                if (f > 1) f = 2 - f;
            }
        } else {
            // Here the ease shapes the whole path, not each segment.
            float u = ease(easeType, t) * float(segs);
            i = std::min(size_t(u), segs - 1);
            f = u - float(i);
        }
        at = lerp(points[i], points[i + 1], std::clamp(f, 0.f, 1.f));
    }
    if (isLocal)
        gameObject().localPosition = at;
    else
        gameObject().setPosition(at);
}

void TweenMotion::update() {
    if (!active) return;
    float dt = Engine::get().clock.deltaTime;
    if (delay > 0) {
        delay -= dt;
        if (delay > 0) return;
        // The part of the step left over after the delay counts as motion: 0.25 s of delay and a
        // 0.4 s step move it on by 0.15 s.
        dt = -delay;
        delay = 0;
    }
    elapsed += dt;
    // A duration of zero or less arrives at once, without a division.
    float t = duration > 0 ? elapsed / duration : 1;
    if (t < 1) {
        apply(forward_ ? t : 1 - t);
        return;
    }
    // Neither kind of loop reaches the completion below; it runs until Stop or a new request of
    // its kind. The remainder is kept so the rhythm holds: with a duration of 1 s, an elapsed 1.1
    // s restarts at 0.1.
    if (loopType == Loop::loop) {
        elapsed = std::fmod(elapsed, std::max(duration, 1e-6f));
        apply(elapsed / std::max(duration, 1e-6f));
        return;
    }
    if (loopType == Loop::pingPong) {
        elapsed = std::fmod(elapsed, std::max(duration, 1e-6f));
        forward_ = !forward_;
        // A backward leg starts from the far end: 0.1 s into a 1 s leg is progress 0.9.
        apply(forward_ ? elapsed / duration : 1 - elapsed / duration);
        return;
    }
    apply(1);  // arrive exactly
    // Must come before the message: the operation may start a new move on this object, which
    // reuses this component, and switching it off afterwards would stop that move.
    setActive(*this, false);
    // The completion is one of its owner's operations, so the owner's object always has it.
    if (!onComplete.empty() && onCompleteTarget && !onCompleteTarget->destroyed())
        onCompleteTarget->sendMessage(onComplete);
}

}  // namespace eng

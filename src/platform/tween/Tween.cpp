// SPDX-License-Identifier: MIT
#include "Tween.h"
#include <algorithm>
#include <cmath>
#include "../core/Engine.h"
#include "../core/Log.h"
#include "../core/Recorder.h"

namespace eng {

namespace {
struct Requests : Recorder<Tween::Request> {};
Requests& record() { return Engine::get().own<Requests>(); }
// No command reads this record, so a driven run keeps only the newest few, as a player's does.
size_t kept() { return std::min(Engine::get().recordLimit, Engine::kRecordLimitPlayer); }

uint64_t motionChanges = 0;
void setActive(TweenMotion& m, bool on) {
    if (m.active != on) ++motionChanges;
    m.active = on;
}

template <class T>
const T* arg(const TweenArgs& a, const char* key) {
    auto it = a.find(key);
    return it == a.end() ? nullptr : std::get_if<T>(&it->second);
}

float number(const TweenArgs& a, const char* key, float def) {
    if (auto* f = arg<float>(a, key)) return *f;
    if (auto* i = arg<int>(a, key)) return float(*i);
    return def;
}

std::string text(const TweenArgs& a, const char* key, const char* def) {
    auto* s = arg<std::string>(a, key);
    return s ? *s : def;
}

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

void Tween::MoveTo(GameObject& target, const TweenArgs& args) {
    record().add({pathOf(&target), "move", args}, kept());
    TweenMotion& m = motionOf(target, true);
    m.isLocal = arg<bool>(args, "islocal") && *arg<bool>(args, "islocal");
    Vec3 from = m.isLocal ? target.localPosition : target.position();
    m.points = {from};
    if (auto* path = arg<std::vector<Vec3>>(args, "path"))
        m.points.insert(m.points.end(), path->begin(), path->end());
    else if (auto* p = arg<Vec3>(args, "position"))
        m.points.push_back(*p);
    // A given time wins; otherwise the speed sets it from the distance.
    float speed = number(args, "speed", 0);
    float time = number(args, "time", -1);
    if (time < 0) time = speed > 0 ? pathLength(m.points) / speed : 1.f;
    m.duration = time;
    m.delay = number(args, "delay", 0);
    m.elapsed = 0;
    m.easeType = text(args, "easetype", "linear");
    m.loopType = text(args, "looptype", "none");
    m.onComplete = text(args, "oncomplete", "");
    auto* t = arg<GameObject*>(args, "oncompletetarget");
    m.onCompleteTarget = t ? *t : &target;
    setActive(m, true);
}

void Tween::ScaleAxis(GameObject& target, int axis, float value, float time, const std::string& easeType) {
    record().add({pathOf(&target), "scale", {{"axis", axis}, {"value", value}, {"time", time}, {"easetype", easeType}}},
                 kept());
    TweenMotion& m = motionOf(target, false);
    m.axis = std::clamp(axis, 0, 2);
    const float* s = &target.localScale.x;
    m.fromScale = s[m.axis];
    m.toScale = value;
    m.duration = time;
    m.delay = 0;
    m.elapsed = 0;
    m.easeType = easeType;
    m.loopType = "none";
    m.onComplete.clear();
    m.onCompleteTarget = nullptr;
    setActive(m, true);
}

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
bool overshoots(const std::string& type) {
    return type == "elastic" || type == "easeOutElastic" || type == "easeOutBack" || type == "spring";
}
}  // namespace

void TweenMotion::apply(float t) {
    if (!movement) {
        float* s = &gameObject().localScale.x;
        s[axis] = fromScale + (toScale - fromScale) * ease(easeType, t);
        return;
    }
    if (points.empty()) return;
    Vec3 at = points.back();
    size_t segs = points.size() - 1;
    if (segs > 0 && t < 1) {
        size_t i;
        float f;
        if (overshoots(easeType)) {
            // Equal time for every square; the swing of the ease plays on the last segment
            // only, mirrored back, so the object never passes the last point nor goes back
            // past the one before it.
            float u = t * float(segs);
            i = std::min(size_t(u), segs - 1);
            f = u - float(i);
            if (i == segs - 1) {
                f = ease(easeType, f);
                if (f > 1) f = 2 - f;
            }
        } else {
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
        dt = -delay;
        delay = 0;
    }
    elapsed += dt;
    float t = duration > 0 ? elapsed / duration : 1;
    if (t < 1) {
        apply(forward_ ? t : 1 - t);
        return;
    }
    if (loopType == "loop") {
        elapsed = std::fmod(elapsed, std::max(duration, 1e-6f));
        apply(elapsed / std::max(duration, 1e-6f));
        return;
    }
    if (loopType == "pingPong") {
        elapsed = std::fmod(elapsed, std::max(duration, 1e-6f));
        forward_ = !forward_;
        apply(forward_ ? elapsed / duration : 1 - elapsed / duration);
        return;
    }
    apply(1);  // arrive exactly
    setActive(*this, false);
    if (!onComplete.empty()) {
        GameObject* target = onCompleteTarget ? onCompleteTarget : &gameObject();
        if (!target->destroyed() && !target->sendMessage(onComplete))
            Log::warningOnce("Tween completion '" + onComplete + "': no component of '" + pathOf(target) +
                             "' has an operation by that name");
    }
}

}  // namespace eng

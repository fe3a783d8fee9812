// SPDX-License-Identifier: MIT
#include "Component.h"
#include "Engine.h"
#include "GameObject.h"

namespace eng {

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes. Engine::objectActivated reads it when the
    // object comes alive and runs the hooks then.
    if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        Engine::get().cameLive(*this);
        onEnable();
    } else if (live_) {
        // Cleared before onDisable, and timers and routines go first too, so the hook finds none
        // of them left. awoken_ and started_ stay set: awake and start run once in a component's
        // life.
        live_ = false;
        Engine::get().cancelTimers(this, nullptr);
        Engine::get().stopRoutines(this);
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::invoke(Op op, float seconds) { Engine::get().addTimer(this, op.name(), seconds); }
void Component::invokeSteady(Op op, float seconds) { Engine::get().addTimer(this, op.name(), seconds, true); }
void Component::cancelInvoke(Op op) {
    const std::string name = op.name();
    Engine::get().cancelTimers(this, &name);
}
void Component::cancelInvoke() { Engine::get().cancelTimers(this, nullptr); }
bool Component::isInvoking(Op op) const { return Engine::get().hasTimer(this, op.name()); }

void Component::startRoutine(Routine r) {
    // The frame now belongs to this function: it is destroyed below or handed to the engine, which
    // resumes it at once.
    auto h = r.release();
    if (!h) return;
    if (!isActiveAndEnabled()) {
        h.destroy();
        return;
    }
    Engine::get().addRoutine(this, h);
}

void Component::stopAllRoutines() { Engine::get().stopRoutines(this); }

}  // namespace eng

// SPDX-License-Identifier: MIT
#include "Component.h"
#include "Engine.h"
#include "GameObject.h"

namespace eng {

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        Engine::get().cameLive(*this);
        onEnable();
    } else if (live_) {
        live_ = false;
        Engine::get().cancelTimers(this, nullptr);
        Engine::get().stopRoutines(this);
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::invoke(const std::string& op, float seconds) { Engine::get().addTimer(this, op, seconds); }
void Component::cancelInvoke(const std::string& op) { Engine::get().cancelTimers(this, &op); }
void Component::cancelInvoke() { Engine::get().cancelTimers(this, nullptr); }
bool Component::isInvoking(const std::string& op) const { return Engine::get().hasTimer(this, op); }

void Component::startRoutine(Routine r) {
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

// SPDX-License-Identifier: MIT
#pragma once
// The "first one wins" rule of the sound and button singletons: every screen may carry its own
// copy, the first created is kept alive across scenes and every later duplicate removes itself.
#include "platform/core/Engine.h"

namespace audio {

// Registers `self` when nothing is registered (and keeps its object across scene switches);
// otherwise destroys `self`'s object if the registered one lives elsewhere. True when kept.
template <class T>
bool keepFirstInstance(T*& shared, T& self) {
    if (!shared) {
        shared = &self;
        eng::engine().dontDestroyOnLoad(self.object());
        return true;
    }
    if (shared->object() != self.object()) eng::engine().destroy(self.object());
    return false;
}

// Clears the shared reference when the registered instance goes away.
template <class T>
void releaseInstance(T*& shared, const T& self) {
    if (shared == &self) shared = nullptr;
}

}  // namespace audio

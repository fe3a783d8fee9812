// SPDX-License-Identifier: MIT
#include "KindOf.h"

namespace eng {

namespace {
size_t home(const std::type_info* type, size_t slots) { return (reinterpret_cast<uintptr_t>(type) >> 4) & (slots - 1); }
}  // namespace

int KindAnswers::find(const std::type_info* type) const {
    const uintptr_t key = reinterpret_cast<uintptr_t>(type);
    for (size_t i = home(type, kSlots);; i = (i + 1) & (kSlots - 1)) {
        if (!slots_[i]) return kUnknown;
        if ((slots_[i] & ~uintptr_t(1)) == key) return int(slots_[i] & 1);
    }
}

void KindAnswers::learn(const std::type_info* type, bool yes) {
    // At most half full, so every probe ends on an empty slot soon.
    if (2 * (used_ + 1) > kSlots || (reinterpret_cast<uintptr_t>(type) & 1)) return;
    // Duplicates are not checked for; callers learn only what find did not know.
    size_t i = home(type, kSlots);
    while (slots_[i]) i = (i + 1) & (kSlots - 1);
    slots_[i] = reinterpret_cast<uintptr_t>(type) | uintptr_t(yes);
    ++used_;
}

}  // namespace eng

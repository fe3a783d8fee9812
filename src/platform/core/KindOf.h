// SPDX-License-Identifier: MIT
#pragma once
// Asking a component "are you a T?" without a dynamic_cast each time. A failed dynamic_cast
// compares type names all the way up the class tree, and the frame asks the same few questions
// of the same few classes every frame (is this a running tween? a sprite? a canvas?). The answer
// depends on the class alone, so it is learnt once per class and read from a small table after.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace eng {

class Component;

// Which classes are a given kind: the most-derived class's type record to yes or no. A fixed
// table with nothing to set up or tear down, so reading it costs no guard; past half full it
// stops learning and the caller asks dynamic_cast for the classes it does not know.
class KindAnswers {
public:
    static constexpr int kUnknown = -1;
    int find(const std::type_info* type) const;  // 1 yes, 0 no, or kUnknown
    void learn(const std::type_info* type, bool yes);

private:
    static constexpr size_t kSlots = 64;
    // A type record's address with the answer in its lowest bit (the records are aligned).
    uintptr_t slots_[kSlots] = {};
    size_t used_ = 0;
};

// The component as a T, or null: what dynamic_cast<T*> answers.
template <class T, class C>
T* kindOf(C* c) {
    static_assert(std::is_base_of_v<Component, std::remove_cv_t<C>>);
    if constexpr (!std::is_base_of_v<Component, std::remove_cv_t<T>>) {
        return dynamic_cast<T*>(c);  // an interface beside the component tree
    } else {
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        thread_local constinit KindAnswers answers;  // the warm-up thread may ask too
        int yes = answers.find(type);
        if (yes == KindAnswers::kUnknown) {
            yes = dynamic_cast<T*>(c) != nullptr;
            answers.learn(type, yes);
        }
        return yes ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace eng

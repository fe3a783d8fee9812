#pragma once
// A button of the setup screen: takes its pressed size when the finger goes down, returns to
// full size when it comes up, then acts. `T::kPressed` is the pressed size.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace frontend {

template <class T>
class SetupButton : public eng::Behaviour<T> {
public:
    void onPointerDown() override { this->gameObject().localScale = T::kPressed; }
    void onPointerUp() override {
        this->gameObject().localScale = {1, 1, 1};
        static_cast<T*>(this)->act();
    }
};

// The two pressed sizes: small buttons dip, the two big ones swell.
inline constexpr eng::Vec3 kDip{0.9f, 0.9f, 1};
inline constexpr eng::Vec3 kSwell{1.05f, 1.05f, 1.05f};

}  // namespace frontend

// SPDX-License-Identifier: MIT
#pragma once
// A shop button with a number: plays its own sound, hands the number to the shop
// (`T::press`), and logs `T::kEvent` when it has one.
#include "ShopManager.h"
#include "ads/AdInfo.h"
#include "platform/audio/AudioSource.h"

namespace frontend {

template <class T>
class ShopButton : public eng::Behaviour<T> {
public:
    int Num = 0;
    FIELDS(Num)

    void onPointerUp() override {
        if (auto* sound = this->gameObject().template get<eng::AudioSource>()) sound->play();
        if (ShopManager* sm = ShopManager::current()) T::press(*sm, Num);
        if constexpr (T::kEvent != nullptr) AdInfo::CustomEvent(T::kEvent);
    }
};

}  // namespace frontend

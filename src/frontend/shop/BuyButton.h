// SPDX-License-Identifier: MIT
#pragma once
// A buy button for one item, named by the item's number: it shows the price until the item is
// bought and its bought look afterwards. `T` names the item's saved flag (`T::kUnlock`, one per
// item number), whether it is a board (board "0" is never for sale), what a short
// balance does (`T::tooFewStars`), how the purchase is asked for (`T::ask`, which buys or not)
// and what follows it (`T::afterPurchase`).
#include <functional>
#include <string>
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"

namespace frontend {

template <class T, class Controller>
class BuyButton : public eng::Behaviour<T> {
public:
    eng::SpritePtr bought;             // the button's look once bought
    eng::UIImage* buyBtn = nullptr;    // the button's picture
    eng::UIText* costLabel = nullptr;  // the price
    int Cost = 0;                      // in stars

protected:
    Controller* SM = nullptr;

public:
    FIELDS(bought, buyBtn, costLabel, Cost, SM)

    void awake() override {
        if (costLabel) costLabel->text = std::to_string(Cost);
        if (!forSale()) showBought();
    }
    void start() override { SM = eng::engine().findObjectOfType<Controller>(); }
    void onPointerUp() override {
        if (!forSale()) return;
        if (auto* sound = this->gameObject().template get<eng::AudioSource>()) sound->play();
        if (!SM) return;
        if (SM->GetStar() < Cost) {
            T::tooFewStars(*SM);
            return;
        }
        T::ask(*SM, Cost, [this] { buy(); });
    }
    // The purchase itself, once asked; the balance is looked at again, as the question may have
    // sat open.
    void buy() {
        if (!SM || !forSale() || SM->GetStar() < Cost) return;
        // The lowered balance and the bought flag are written together.
        SM->SetStar(-Cost, key());
        showBought();
        T::afterPurchase(*SM);
    }

    bool forSale() const {
        if (T::kBoard && this->gameObject().name == "0") return false;
        return eng::Prefs::GetInt(key(), T::kUnlock.absent) != 1;
    }

private:
    // The object's name is the item number.
    std::string key() const { return T::kUnlock.name + this->gameObject().name; }
    void showBought() {
        if (costLabel) costLabel->gameObject().setActive(false);
        if (buyBtn) buyBtn->sprite = bought;
    }
};

}  // namespace frontend

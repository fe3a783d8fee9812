// SPDX-License-Identifier: MIT
#pragma once
// The invitation shares and the plain store-page buttons of a screen.
#include <string>
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class Links : public eng::Behaviour<Links> {
    COMPONENT(Links)
public:
    // Static, so all Links components share one subject, while each has its own picture.
    static inline std::string subject = "Invite Friend..";

    eng::SpritePtr sharePromo;
    bool withChooser = true;
    FIELDS(sharePromo, withChooser)

    void Rate();
    void RateExit();
    void RateUp();
    void SharePromo();
    void SharePromoUp();
    void SharePromo11();
    OPS(Rate, RateExit, RateUp, SharePromo, SharePromoUp, SharePromo11)

    void awake() override;
};

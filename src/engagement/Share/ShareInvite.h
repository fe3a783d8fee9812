// SPDX-License-Identifier: MIT
#pragma once
// Sends the invitation with the promo picture through the share sheet.
#include <string>
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace Orlix::OxRate {

class ShareInvite : public eng::Behaviour<ShareInvite> {
    COMPONENT(ShareInvite)
public:
    eng::SpritePtr sharePromo;
    bool withChooser = true;
    std::string subject = "Invite Friend..";
    FIELDS(sharePromo, withChooser, subject)

    void ShareImage();
    OPS(ShareImage)
};

}  // namespace Orlix::OxRate

// SPDX-License-Identifier: MIT
#include "PromoShare.h"
#include <optional>
#include "InviteMessage.h"
#include "platform/core/Log.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/DataFolder.h"

namespace engagement {

void shareInvite(const std::string& subject, const eng::SpritePtr& promo) {
    std::optional<std::string> picture;
    if (promo && !promo->image.empty()) {
        eng::Sprites::paint(*promo);  // a sprite is painted only when drawn; the file needs its pixels now
        const std::string path = eng::DataFolder::path() + "SharePromo.png";
        if (eng::savePng(promo->image, path))
            picture = path;
        else
            eng::Log::warning("Could not write the promo picture; sharing the text alone");
    }
    eng::ShareSheet::share({subject, inviteMessage(), picture, "Share via...", picture ? promo : nullptr});
}

}  // namespace engagement

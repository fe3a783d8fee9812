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
    if (promo && promo->image.hasSize()) {
        // A sprite is painted only when drawn; the file needs its pixels now, and the warm-up may
        // let the sprite's own go at any moment.
        const eng::Image pixels = eng::Sprites::paintAndTake(*promo);
        const std::string path = eng::DataFolder::path() + "SharePromo.png";
        if (const eng::FileResult saved = eng::savePng(pixels, path); saved.ok)
            picture = path;
        else
            eng::Log::warning("Could not save the promo picture (" + saved.error + "); sharing the text alone");
    }
    eng::ShareSheet::share({subject, inviteMessage(), picture, "Share via...", picture ? promo : nullptr});
}

}  // namespace engagement

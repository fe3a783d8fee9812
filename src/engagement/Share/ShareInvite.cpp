// SPDX-License-Identifier: MIT
#include "ShareInvite.h"
#include "PromoShare.h"
#include "ads/AdInfo.h"

namespace Orlix::OxRate {

// Reports a custom event, then passes its own subject and picture to shareInvite.
void ShareInvite::ShareImage() {
    AdInfo::CustomEvent("_SharePromo_Invite");
    engagement::shareInvite(subject, sharePromo);
}

}  // namespace Orlix::OxRate

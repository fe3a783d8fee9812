// SPDX-License-Identifier: MIT
#include "InviteMessage.h"
#include "ads/AdInfo.h"
#include "platform/core/Application.h"
#include "settings/GameSettings.h"

namespace engagement {

// Joins the configured share text, the store link with this app's identifier appended, and a fixed
// closing line.
std::string inviteMessage() {
    return settings::game().ShareText + settings::game().AppStoreLink + eng::Application::identifier +
           "\n\nRATE, SHARE & COMMENT.!!";
}

}  // namespace engagement

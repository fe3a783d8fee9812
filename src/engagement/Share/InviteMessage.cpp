// SPDX-License-Identifier: MIT
#include "InviteMessage.h"
#include "ads/AdInfo.h"
#include "platform/core/Application.h"

namespace engagement {

std::string inviteMessage() {
    return AdInfo::ShareText + AdInfo::AppStoreLink + eng::Application::identifier + "\n\nRATE, SHARE & COMMENT.!!";
}

}  // namespace engagement

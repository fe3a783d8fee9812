// SPDX-License-Identifier: MIT
#pragma once
// Hands the invitation to the share sheet, with the promo picture when there is one; the sheet
// needs the picture as a file, written once into the data folder.
#include <string>
#include "platform/render/Sprite.h"

namespace engagement {

void shareInvite(const std::string& subject, const eng::SpritePtr& promo);

}  // namespace engagement

// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the consent prompt and the native ad panel, drawn in code.
namespace ads {

namespace sprite {
inline constexpr const char* kPrivacyButton = "ads/icon_privacy";  // round button with a shield
inline constexpr const char* kShield = "ads/shield";               // the consent panel's emblem
inline constexpr const char* kNativeCard = "ads/native_card";      // the native ad's card
}  // namespace sprite

void loadArt();

}  // namespace ads

// SPDX-License-Identifier: MIT
#pragma once
// The consent panel and the native ad panel, shared by the screens that carry them.
#include <functional>
#include "platform/core/GameObject.h"

class AdNative;

namespace layouts {

// "UIPrivacy" on a canvas of its own over the whole screen, hidden: a title, three plain
// sentences, "Accept", "No thanks" and the privacy policy link.
eng::GameObject& consentPanel(std::function<void()> accept, std::function<void()> cancel,
                              std::function<void()> privacyLink);

// The consent panel wired to `native`, and (when `canvas` is given) the native ad card
// "UINative" centred at `at` on `canvas`, hidden until an ad fills it.
void nativeAdPanels(AdNative& native, eng::GameObject* canvas = nullptr, eng::Vec3 at = {});

}  // namespace layouts

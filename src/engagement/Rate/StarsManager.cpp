// SPDX-License-Identifier: MIT
#include "StarsManager.h"
#include "platform/render/UI.h"

namespace Orlix::OxRate {

// Keeps a row of half stars lit up to the touched one and passes that index on to the listeners;
// until a touch, awake leaves the row dim.
void StarsManager::awake() {
    for (eng::GameObject* s : stars) SetColorAlpha(s, 0);
}

void StarsManager::OnClicked(int num) {
    for (int i = 0; i < int(stars.size()); ++i) SetColorAlpha(stars[size_t(i)], i <= num ? 1.f : 0.f);
    onNewratingEvent.raise(num);
}

void StarsManager::SetColorAlpha(eng::GameObject* star, float alpha) {
    if (!star) return;
    if (auto* img = star->get<eng::UIImage>()) img->color.a = alpha;
}

}  // namespace Orlix::OxRate

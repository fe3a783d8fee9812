// SPDX-License-Identifier: MIT
#pragma once
// The rating widget: a row of star pictures read in half stars. Touching star `num` lights it
// and every star before it, dims the rest and tells the listeners which star it was.
#include <vector>
#include "engagement/SharedEvent.h"
#include "platform/core/GameObject.h"

namespace Orlix::OxRate {

class StarsManager : public eng::Behaviour<StarsManager> {
    COMPONENT(StarsManager)
public:
    // The 0-based index of the star touched.
    static inline engagement::SharedEvent<int> onNewratingEvent;

    std::vector<eng::GameObject*> stars;  // each carries an image: lit at alpha 1, dim at 0
    FIELDS(stars)

    void awake() override;
    void OnClicked(int num);
    static void SetColorAlpha(eng::GameObject* star, float alpha);
};

}  // namespace Orlix::OxRate

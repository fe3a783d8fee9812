// SPDX-License-Identifier: MIT
#pragma once
// Back key: opens the parent scene, or closes the app when the parent is "Quit".
#include <string>
#include "platform/core/Component.h"

class BackAndroid : public eng::Behaviour<BackAndroid> {
    COMPONENT(BackAndroid)
public:
    std::string ParentLeveleName;
    FIELDS(ParentLeveleName)

    void update() override;
};

// SPDX-License-Identifier: MIT
#pragma once
// A star flying to the star counter; it adds one to the balance when it arrives.
#include "platform/core/GameObject.h"

class Star : public eng::Behaviour<Star> {
    COMPONENT(Star)
public:
    void start() override;
    void update() override;

private:
    eng::Vec3 _finalPos;

public:
    FIELDS(_finalPos)
};

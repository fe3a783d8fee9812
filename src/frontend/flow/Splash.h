// SPDX-License-Identifier: MIT
#pragma once
// The fill-bar loader: fills its bar by 1/120 a frame and opens "_HOME" on the frame after the
// bar is full. It counts frames, not seconds: its pace is the frame rate's.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/render/UI.h"

class Splash : public eng::Behaviour<Splash> {
    COMPONENT(Splash)
public:
    eng::UIImage* loadbar = nullptr;
    eng::GameObject* Loading = nullptr;
    FIELDS(loadbar, Loading, steps_)

    void start() override { startRoutine(Fill()); }

private:
    eng::Routine Fill();
    int steps_ = 0;
};

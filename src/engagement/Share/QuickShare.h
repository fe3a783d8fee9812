// SPDX-License-Identifier: MIT
#pragma once
// Two quick-share buttons: each photographs the screen with the invitation as the share text.
// SnapSend then opens the share sheet with the photo; SnapShow pops the photo up as the icon.
// Their listeners stay for the rest of the run, so every later photo does the same.
#include "platform/core/Component.h"

class SnapSend : public eng::Behaviour<SnapSend> {
    COMPONENT(SnapSend)
public:
    void OnClicked();
    OPS(OnClicked)
};

class SnapShow : public eng::Behaviour<SnapShow> {
    COMPONENT(SnapShow)
public:
    void OnClicked();
    OPS(OnClicked)
};

// SPDX-License-Identifier: MIT
#include "CameraAspect.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Reference.h"

// Runs once at the start: undoes a pause left by an earlier scene, then sets the main camera, if
// there is one, and the sleep setting.
void CameraAspect::start() {
    eng::engine().clock.timeScale = 1;
    if (auto* cam = eng::Camera::main()) cam->aspect = eng::reference::kAspect;
    eng::Application::sleepTimeout = eng::Application::kNeverSleep;
}

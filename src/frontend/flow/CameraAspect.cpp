#include "CameraAspect.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

void CameraAspect::start() {
    eng::engine().clock.timeScale = 1;
    if (auto* cam = eng::Camera::main()) cam->aspect = 0.625f;
    eng::Application::sleepTimeout = eng::Application::kNeverSleep;
}

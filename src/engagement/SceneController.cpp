// SPDX-License-Identifier: MIT
#include "SceneController.h"
#include "ads/AdInfo.h"
#include "audio/RegisteredInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/BusyIndicator.h"
#include "platform/services/LaunchData.h"

void SceneController::awake() {
    if (!audio::keepFirstInstance(_instance, *this)) return;
    instance = _instance;
    isOnAndroid = true;
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("_instance", _instance)("instance", instance); });
}

void SceneController::start() {
    if (_instance == this) resumeCheck();
}

void SceneController::onApplicationPause(bool paused) {
    if (!paused && _instance == this) resumeCheck();
}

void SceneController::onDisable() {
    if (_instance == this) eng::BusyIndicator::stop();
}

void SceneController::onDestroy() {
    audio::releaseInstance(_instance, *this);
    if (!_instance) instance = nullptr;
}

void SceneController::resumeCheck() {
    if (!isOnAndroid) return;
    eng::Log::info("Application Resumed");
    startRoutine(LoadSceneFromNotification());
}

std::string SceneController::shortened(const std::string& value) {
    constexpr size_t kShown = 40;
    std::string out;
    for (size_t i = 0; i < value.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        out += c < 32 || c > 126 ? '?' : char(c);
    }
    if (value.size() > kShown) out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}

eng::Routine SceneController::LoadSceneFromNotification() {
    AdInfo::CustomEvent("_FCM_SceneLoad");
    const std::string name = eng::LaunchData::extra("OpenScene");
    if (name.empty() || name == eng::engine().activeScene()) co_return;
    // Outside text: anything that is not one of our scenes opens nothing, and the busy
    // indicator is never left spinning over the screen that stays.
    if (!eng::engine().hasScene(name)) {
        if (name != refused_) eng::Log::warning("OpenScene names no scene of the game: \"" + shortened(name) + "\"");
        refused_ = name;
        co_return;
    }
    eng::Log::info("Loading Scene: " + name);
    eng::BusyIndicator::start();
    co_await eng::nextFrame();
    eng::engine().loadScene(name);
    // The switch happens at the end of this frame; the new screen is up by the next one.
    co_await eng::nextFrame();
    eng::BusyIndicator::stop();
}

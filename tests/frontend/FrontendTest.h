// SPDX-License-Identifier: MIT
#pragma once
// The headless fixture with the few reads the front-end and audio tests share.
#include <string>
#include <vector>
#include "platform/audio/AudioDevice.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace testing_support {

class FrontendTest : public GameTest {
protected:
    // A player who has answered the consent prompt: the first-run panel would hold every
    // loader's countdown (its own tests are in tests/ads).
    void SetUp() override {
        GameTest::SetUp();
        saved::npa.set(0);
    }
    // Plays recorded since the last call.
    std::vector<eng::SoundPlay> plays() { return eng::SoundLog::take(); }
    bool active(const std::string& name) { return obj(name).activeInHierarchy(); }
};

}  // namespace testing_support

// SPDX-License-Identifier: MIT
#include "WorldTest.h"
#include <cstdlib>
#include <string>
#include "platform/Install.h"
#include "platform/core/Log.h"
#include "platform/core/Program.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"

namespace testing_support {

// Puts the process back to a just-started state, then gives it a scratch data folder and a fixed
// random seed. The program is reset before the platform is installed, and the engine is reset
// after that.
void freshProgram() {
    eng::Log::toStderr = false;
    eng::Program::get().reset();
    eng::installPlatform();
    eng::Engine::reset();
    // Nothing a test does may touch the player's own data folder.
    static const std::string dataDir = [] {
        // mkdtemp fills in the X's in place, so the template is a writable array; the folder is
        // made once and shared by later calls.
        char tmpl[] = "/tmp/ls-test-XXXXXX";
        const char* d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp");
    }();
    eng::DataFolder::set(dataDir);
    eng::RandomSource::seed(1);
}

void WorldTest::SetUp() { freshProgram(); }

void WorldTest::TearDown() { eng::Engine::reset(); }

void WorldTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) eng::Engine::get().frame(dt);
}

}  // namespace testing_support

// SPDX-License-Identifier: MIT
// Sources and the listener on the recording device.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/core/EngineFixture.h"

using namespace engine_test;
using eng::Engine;

class Audio : public EngineFixture {};

TEST_F(Audio, PlayRestartsOneShotMixesAndListenerVolumeZeroSilences) {
    eng::AudioDevice::install(std::make_unique<eng::RecordingDevice>());
    eng::SoundLog::clear();
    auto clip = eng::Clips::add("test/beep", std::vector<float>(44100, 0.1f));
    openScene("A", [] {});
    auto& src = Engine::get().create("speaker").add<eng::AudioSource>();
    src.clip = clip;
    src.play();
    step();
    EXPECT_TRUE(src.isPlaying());
    src.playOneShot(clip);
    auto plays = eng::SoundLog::take();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_EQ(plays[0].source, "speaker");
    eng::AudioListener::setVolume(0);
    auto& dev = static_cast<eng::RecordingDevice&>(eng::AudioDevice::current());
    EXPECT_EQ(dev.masterVolume(), 0);
    eng::AudioListener::setVolume(1);
    step(40);  // past the clip's second
    EXPECT_FALSE(src.isPlaying());
}

// Headless, a sound is synthesised only when somebody asks whether it still plays: playing it
// costs the frame nothing (synthesis takes milliseconds).
TEST_F(Audio, HeadlessPlaysSynthesiseOnlyWhenAsked) {
    eng::AudioDevice::install(std::make_unique<eng::RecordingDevice>());
    static int made = 0;
    made = 0;
    eng::Clips::define("test/lazy", [] {
        ++made;
        return std::vector<float>(4410, 0.1f);
    });
    openScene("A", [] {});
    auto& src = Engine::get().create("speaker").add<eng::AudioSource>();
    src.playOneShot(eng::Clips::get("test/lazy"));
    src.clip = eng::Clips::get("test/lazy");
    src.play();
    step();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(src.isPlaying());  // a tenth of a second long
    EXPECT_EQ(made, 1);
    step(6);
    EXPECT_FALSE(src.isPlaying());
}

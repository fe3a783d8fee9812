// SPDX-License-Identifier: MIT
#include "audio/ButtonActionController.h"
#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendTest.h"
#include "platform/audio/AudioSource.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Opens scenes through the FrontendTest fixture and follows the three audio controllers that are
// reached through static pointers. The tests watch which object a pointer names, how many copies
// exist, and which clips start. plays() hands over the sounds started since it was last called, so
// a bare call to it throws away what came before the step under test.
class SingletonTest : public FrontendTest {};

TEST_F(SingletonTest, FirstCopySurvivesEverySceneAndLaterCopiesGo) {
    open(scene::Splash_HOME);
    step();
    auto* music = MusicController::Music;
    auto* sound = SoundController::Sound;
    auto* buttons = ButtonActionController::Click;
    ASSERT_TRUE(music && sound && buttons);
    // HOME comes twice, so the list also covers going back to a scene that was already loaded
    // once.
    for (const char* next : {scene::HOME, scene::MENU_Snake, scene::Splash_MenuSnake, scene::HOME}) {
        SCOPED_TRACE(next);
        engine().loadScene(next);
        step(2);
        EXPECT_EQ(scene(), next);
        EXPECT_EQ(MusicController::Music, music);
        EXPECT_EQ(SoundController::Sound, sound);
        EXPECT_EQ(ButtonActionController::Click, buttons);
        // The pointer checks alone would miss an extra copy that nobody points to; counting the
        // objects shows that it is gone.
        EXPECT_EQ(engine().findObjectsOfType<MusicController>(true).size(), 1u);
        EXPECT_EQ(engine().findObjectsOfType<SoundController>(true).size(), 1u);
        EXPECT_EQ(engine().findObjectsOfType<ButtonActionController>(true).size(), 1u);
    }
}

TEST_F(SingletonTest, HomeRestartsTheMenuMusicAndAMutedSourceStaysMuted) {
    open(scene::HOME);
    step();
    // Counts only looping-style starts of the first music clip by the music controller; one-shots
    // and button sounds are left out. Each call also empties the list of plays.
    auto count = [this] {
        int n = 0;
        for (auto& p : plays())
            if (p.source == "MusicController" && p.clip == MusicController::Music->MusicClips[0]->name && !p.oneShot)
                ++n;
        return n;
    };
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(MusicController::Music->audiosource->loop);
    tap("BMusic");
    // The result is dropped on purpose: it clears the list, so the count after the reload holds
    // only what the reload started.
    count();
    engine().loadScene(scene::HOME);
    step(2);
    EXPECT_EQ(count(), 1);
    // Mute silences the source without stopping it, so a muted source still reports that it is
    // playing.
    EXPECT_TRUE(MusicController::Music->audiosource->mute);
    EXPECT_TRUE(MusicController::Music->audiosource->isPlaying());
}

TEST_F(SingletonTest, PlayTuneAndEffectsPlayTheirClips) {
    open(scene::Splash_HOME);
    step();
    plays();
    auto& music = *MusicController::Music;
    music.BG_play();
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].clip, music.MusicClips[1]->name);

    // The order is that of SoundClips: "Click" must play clip 0 and "Boom" clip 9. Each name is
    // handed to call() as text.
    const char* effects[] = {"Click", "JewelCrash", "LockCrash", "IceCrash", "Win",
                             "Lose",  "StarIn",     "Fire",      "Gun",      "Boom"};
    auto& sound = *SoundController::Sound;
    for (size_t i = 0; i < std::size(effects); ++i) {
        SCOPED_TRACE(effects[i]);
        ASSERT_TRUE(sound.call(effects[i]));
        auto q = plays();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].clip, sound.SoundClips[i]->name);
        EXPECT_TRUE(q[0].oneShot);
    }
    sound.SoundOFF();
    EXPECT_TRUE(sound.audiosource->mute);
    sound.SoundON();
    EXPECT_FALSE(sound.audiosource->mute);
}

TEST_F(SingletonTest, EveryClipIsRealSound) {
    open(scene::Splash_HOME);
    step();
    // A copy, so adding the music clips leaves the controller's own list as it was.
    std::vector<eng::ClipPtr> all = SoundController::Sound->SoundClips;
    for (auto& c : MusicController::Music->MusicClips) all.push_back(c);
    for (auto& c : all) {
        ASSERT_TRUE(c);
        SCOPED_TRACE(c->name);
        float peak = 0;
        // Samples are scaled by 32767, so a sample of 32767 gives exactly 1. A sample of -32768
        // gives slightly more than 1 and fails the upper limit below.
        for (int16_t s : c->samples()) peak = std::max(peak, std::abs(float(s)) / 32767);
        EXPECT_GT(c->length(), 0.05f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.f);
    }
    EXPECT_GT(MusicController::Music->MusicClips[0]->length(), 10.f);
}

}  // namespace

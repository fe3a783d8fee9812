// SPDX-License-Identifier: MIT
#include "ads/AdInfo.h"
#include "audio/AudioController.h"
#include "audio/ButtonActionController.h"
#include "audio/MusicController.h"
#include "audio/SoundMusicButtonControll.h"
#include "frontend/FrontendArt.h"
#include "frontend/FrontendTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

using eng::Prefs;
using testing_support::FrontendTest;

namespace {

// Checks the audio switches against the flags they save. AudioController turns the global volume
// to 0 or 1, while the BMusic button mutes just the music source. ButtonActionController is called
// directly as well, to show which of its methods only write a flag or a picture. The saved flag is
// what joins a switch to the next start of the screen, so tests that need a certain start write it
// before open().
class SwitchTest : public FrontendTest {};

TEST_F(SwitchTest, GlobalSwitchFollowsTheSavedMuteFlag) {
    struct Row {
        int saved;
        float volumeAtStart;
        bool offAtStart;
        float volumeAfter;
        int savedAfter;
    };
    // Any value but 0 reads as muted on release; only 1 starts silent.
    const Row rows[] = {{0, 1, false, 0, 1}, {1, 0, true, 1, 0}, {2, 1, false, 1, 0}};
    // With 2 saved, the screen starts at volume 1 with the "on" picture, yet the release takes the
    // flag for muted: the volume is set to 1 and 0 is saved. The picture therefore stays the same
    // through that press.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.saved);
        // Half volume is neither of the expected start values, so the check passes only if the
        // switch set the volume itself when the screen started.
        eng::AudioListener::setVolume(0.5f);
        Prefs::SetInt(saved::Mute.name, r.saved);
        open(scene::HOME);
        step();
        auto& sw = comp<AudioController>();
        EXPECT_EQ(eng::AudioListener::volume(), r.volumeAtStart);
        EXPECT_EQ(sw.sp->sprite, r.offAtStart ? sw.off : sw.on);
        sw.onPointerDown();
        // A press shrinks the switch but leaves its depth scale at 1; the flag and volume are
        // checked after the release.
        EXPECT_FLOAT_EQ(sw.gameObject().localScale.x, 0.9f);
        EXPECT_FLOAT_EQ(sw.gameObject().localScale.z, 1.f);
        sw.onPointerUp();
        EXPECT_FLOAT_EQ(sw.gameObject().localScale.x, 1.f);
        EXPECT_EQ(eng::AudioListener::volume(), r.volumeAfter);
        EXPECT_EQ(Prefs::GetInt(saved::Mute.name), r.savedAfter);
        EXPECT_EQ(sw.sp->sprite, r.volumeAfter == 0 ? sw.off : sw.on);
    }
    // The volume is global and outlives the scene, so it goes back to full for the tests that
    // follow.
    eng::AudioListener::setVolume(1);
}

TEST_F(SwitchTest, GlobalSwitchTakesATapInTheWorld) {
    open(scene::HOME);
    step();
    tap("AudioController");
    EXPECT_EQ(eng::AudioListener::volume(), 0.f);
    EXPECT_EQ(Prefs::GetInt(saved::Mute.name), 1);
    tap("AudioController");
    EXPECT_EQ(eng::AudioListener::volume(), 1.f);
}

TEST_F(SwitchTest, MusicSwitchPairOfPresses) {
    open(scene::HOME);
    step();
    auto& source = *MusicController::Music->audiosource;
    auto& picture = *obj("BMusic").get<eng::UIImage>();
    auto& pictures = ButtonActionController::Click->ButtonSprite;
    EXPECT_FALSE(source.mute);
    EXPECT_EQ(picture.sprite, pictures[0]);
    plays();

    struct Row {
        int saved;
        bool muted;
        const char* line;
        const char* suffix;
        size_t picture;
    };
    // The rows depend on each other: the first tap turns the music off, and the second starts from
    // that state and turns it on again.
    for (Row r : {Row{1, true, "MUSIC OFF", "_MusicOff", 1}, Row{0, false, "MUSIC ON", "_MusicOn", 0}}) {
        SCOPED_TRACE(r.line);
        tap("BMusic");
        EXPECT_EQ(Prefs::GetInt(saved::MUSIC.name), r.saved);
        EXPECT_EQ(source.mute, r.muted);
        EXPECT_TRUE(logged(r.line));
        // The event name is put together from the store name, the scene and the suffix, here
        // ending in "_MusicOff" or "_MusicOn".
        EXPECT_EQ(events().back(), settings::game().AppStore + scene::HOME + r.suffix);
        EXPECT_EQ(picture.sprite, pictures[r.picture]);
        auto p = plays();
        // One sound a tap, the button's own. Turning the music on lifts the mute and doesn't start
        // the clip again, or there would be a second entry.
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].source, "SoundManager");
    }
}

TEST_F(SwitchTest, SavedMusicOffMutesWhenTheScreenStarts) {
    // Saved before the screen opens, since the flag is read as the screen starts.
    Prefs::SetInt(saved::MUSIC.name, 1);
    open(scene::HOME);
    step();
    EXPECT_TRUE(MusicController::Music->audiosource->mute);
    EXPECT_EQ(obj("BMusic").get<eng::UIImage>()->sprite, ButtonActionController::Click->ButtonSprite[1]);
}

TEST_F(SwitchTest, ButtonControllerFlipsTheSavedFlagsOnly) {
    open(scene::HOME);
    step();
    auto& bac = *ButtonActionController::Click;
    bac.BMusic();
    EXPECT_EQ(Prefs::GetInt(saved::MUSIC.name), 1);
    // This method changes the flag alone. The source keeps sounding, unlike after a tap on the
    // BMusic button.
    EXPECT_FALSE(MusicController::Music->audiosource->mute);
    bac.BMusic();
    EXPECT_EQ(Prefs::GetInt(saved::MUSIC.name), 0);

    // A picture outside any scene is enough, as BSound draws on the image it is given: sprite 3
    // for off, sprite 2 for on.
    eng::UIImage image;
    bac.BSound(&image);
    EXPECT_EQ(Prefs::GetInt(saved::SOUND.name), 1);
    EXPECT_EQ(image.sprite, bac.ButtonSprite[3]);
    bac.BSound(&image);
    EXPECT_EQ(Prefs::GetInt(saved::SOUND.name), 0);
    EXPECT_EQ(image.sprite, bac.ButtonSprite[2]);

    // Time stands still, as in a pause; Home() must set it going again, and its one sound is
    // counted below.
    engine().clock.timeScale = 0;
    plays();
    bac.Home();
    EXPECT_EQ(engine().clock.timeScale, 1.f);
    EXPECT_EQ(plays().size(), 1u);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "audio/SoundManager.h"
#include "audio/SoundManagerSnake.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendTest.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Covers two sound sets: the Ludo one, whose sources are shared through static pointers on
// SoundManager, and the Snakes one, which picks clips by index. The Ludo test loads one screen
// after another and checks whose sources the pointers name. The Snakes tests add a set to the
// splash screen, empty the list of plays, and look at what each call starts.
class SoundSetTest : public FrontendTest {};

TEST_F(SoundSetTest, SharedLudoSourcesPointToTheNewestScreensSet) {
    open(scene::HOME);
    step();
    auto* first = engine().findObjectOfType<SoundManager>();
    ASSERT_TRUE(first);
    // Pairs a shared pointer with the clip it should carry. The row holds the address of the
    // static pointer, not its value, so the same table reads the current source after each scene
    // change.
    struct Row {
        eng::AudioSource** shared;
        eng::ClipPtr SoundManager::*clip;
    };
    const Row rows[] = {
        {&SoundManager::buttonAudioSource, &SoundManager::buttonCLICK},
        {&SoundManager::dismissalAudioSource, &SoundManager::SOUND_03_PlayerDismiss},
        {&SoundManager::diceAudioSource, &SoundManager::SOUND_01_Dice},
        {&SoundManager::winAudioSource, &SoundManager::SOUND_05_Win},
        {&SoundManager::safeHouseAudioSource, &SoundManager::SOUND_04_SafeHouse},
        {&SoundManager::playerAudioSource, &SoundManager::SOUND_02_PlayerMove},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(*r.shared);
        // Comparing the owning objects tells which screen's set the shared source belongs to.
        EXPECT_EQ(&(*r.shared)->gameObject(), &first->gameObject());
        EXPECT_EQ((*r.shared)->clip, first->*r.clip);
        EXPECT_FALSE((*r.shared)->loop);
        EXPECT_FALSE((*r.shared)->isPlaying());
    }

    // A second set on a newer screen takes them over.
    engine().loadScene(scene::FillBarHome);
    step(2);
    auto* second = engine().findObjectOfType<SoundManager>();
    ASSERT_TRUE(second);
    for (const Row& r : rows) {
        ASSERT_TRUE(*r.shared);
        EXPECT_EQ(&(*r.shared)->gameObject(), &second->gameObject());
    }

    // A screen without a set leaves nothing to play.
    engine().loadScene(scene::Splash_HOME);
    step();
    for (const Row& r : rows) EXPECT_EQ(*r.shared, nullptr);
    plays();
    // The pointer is null here, and play() must take that and start nothing.
    SoundManager::play(SoundManager::diceAudioSource);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundSetTest, SnakesSixStartsClipsThreeAndTwoTogether) {
    open(scene::Splash_HOME);
    auto& set = audio::addSnakeSoundSet();
    step();
    plays();
    // The first clip goes to the set's own source and the second to the one on "audioPlayer", so
    // neither cuts the other off.
    set.PlaySounds(3, 2);
    auto p = plays();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].source, "SoundManagerSnake");
    EXPECT_EQ(p[0].clip, set.au[3]->name);
    EXPECT_EQ(p[1].source, "audioPlayer");
    EXPECT_EQ(p[1].clip, set.au[2]->name);
    EXPECT_FALSE(p[0].oneShot);
    EXPECT_FALSE(p[1].oneShot);
}

TEST_F(SoundSetTest, SnakesIndexBeyondTheClipsPlaysNothing) {
    open(scene::Splash_HOME);
    auto& set = audio::addSnakeSoundSet();
    step();
    // Index 11 lies past the end only when the set holds exactly eleven clips, 0 to 10; this line
    // checks the lower limit.
    ASSERT_GE(set.au.size(), 11u);
    plays();
    set.PlaySound(11);
    set.PlaySound(-1);
    // An index out of range drops only its own half of the pair: clip 5 still plays, and 40 adds
    // nothing.
    set.PlaySounds(5, 40);
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].clip, set.au[5]->name);
}

}  // namespace

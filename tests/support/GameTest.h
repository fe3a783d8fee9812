// SPDX-License-Identifier: MIT
#pragma once
// Headless fixture: a fresh world for every test, the game's scenes registered, a fixed frame
// time and seed. Tests drive the real scenes through the real frame loop.
#include <gtest/gtest.h>
#include <string>
#include "WorldTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

namespace testing_support {

class GameTest : public WorldTest {
protected:
    void SetUp() override;

    // Opens a scene now (as the first scene of a run is opened).
    void open(const std::string& scene);
    // Runs default frames until `seconds` of unscaled time have passed.
    void advance(float seconds);
    // Runs frames until `cond` holds or `seconds` of unscaled time pass; false on timeout.
    bool runUntil(const std::function<bool()>& cond, float seconds);
    // Finger down on the object in the next frame, up in the frame after (two frames).
    void tap(eng::GameObject* o);
    void tap(const std::string& nameOrPath);
    // A person's press: finger down at the object's drawn centre in the next frame, up in the
    // frame after, through the same hit test as a real finger, so whatever covers the object
    // gets the press instead (two frames).
    void click(eng::GameObject* o);
    void click(const std::string& nameOrPath);
    void clickAt(eng::Vec2 screen);
    void pressBack();  // back key in the next frame (runs it)
    // A key down in the next frame and up in the frame after, as the window's keyboard gives it.
    void key(eng::Key k, bool shift = false);
    // A keyboard player's press: Tab moves the focus ring onto the object (within one round of
    // the screen), then Enter. False, pressing nothing, when it cannot be pressed now (covered,
    // switched off) or Tab never reaches it (a failure).
    bool pressByKeys(eng::GameObject* o);
    bool pressByKeys(const std::string& nameOrPath);
    // On a loader: waits for its continue button and presses it by the keyboard.
    bool continueByKeys();
    // A keyboard player's way from the first loader through home to a game's menu (its home
    // card and loader are named after it), in a session without the rate and share offers.
    bool openMenuByKeys(const std::string& menu);
    // Closes a full-screen ad, or the rate-us or share panel an offer opened over a long match,
    // by its close button as the player would (by the keyboard with byKeys); false when none is open.
    bool closeOffers(bool byKeys = false);

    // The first object by name or path (inactive ones too); fails the test when absent.
    eng::GameObject& obj(const std::string& nameOrPath);
    eng::GameObject* find(const std::string& nameOrPath);  // may be null
    template <class T>
    T& comp() {
        T* c = eng::Engine::get().findObjectOfType<T>(true);
        if (!c) ADD_FAILURE() << "no component " << T::kClassName;
        return *c;
    }
    const std::string& scene() { return engine().activeScene(); }
    // Analytics event names sent so far in this test, in order.
    std::vector<std::string> events();
    // The suffixes of the events logged in `scene` (name = scene + suffix): since the start of
    // the test, or only those not returned by an earlier call of newEventsIn.
    std::vector<std::string> eventsIn(const std::string& scene);
    std::vector<std::string> newEventsIn(const std::string& scene);
    bool logged(const std::string& line);

private:
    size_t eventsSeen_ = 0;
};

}  // namespace testing_support

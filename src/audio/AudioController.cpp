// SPDX-License-Identifier: MIT
#include "AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"

using eng::Prefs;

void AudioController::awake() {
    sp = gameObject().get<eng::SpriteRenderer>();
    bool muted = saved::Mute.get() == 1;
    eng::AudioListener::setVolume(muted ? 0 : 1);
    if (sp) sp->sprite = muted ? off : on;
}

// Pressing only shrinks the button; the switch itself waits for the release.
void AudioController::onPointerDown() { gameObject().localScale = {0.9f, 0.9f, 1}; }

// Any saved value but 0 counts as muted here, so an odd value turns sound on.
void AudioController::onPointerUp() {
    gameObject().localScale = {1, 1, 1};
    bool turnOn = saved::Mute.get() != 0;
    eng::AudioListener::setVolume(turnOn ? 1 : 0);
    saved::Mute.set(turnOn ? 0 : 1);
    if (sp) sp->sprite = turnOn ? on : off;
    Prefs::Save();
}

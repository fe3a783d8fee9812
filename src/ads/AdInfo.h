// SPDX-License-Identifier: MIT
#pragma once
// The event log, the toasts and the store and feedback links, after the game's settings
// (settings/GameSettings.h). Process-wide calls, no instances.
#include <string>
#include "settings/SavedSettings.h"

class AdInfo {
public:
    // Lists the settings as AdInfo's shared fields, for the inspector.
    static void registerStatics();

    // The event log: AppStore + the active scene's name + suffix.
    static void CustomEvent(const std::string& suffix);
    static void SceneCounter();
    // Opens the store page, then logs the event.
    static void Rate(const std::string& suffix);
    static void CustomToast(const std::string& message);
    // Writes the word into its flag and to storage at once: saved::PopON into "PopStatus"...
    static void SetStringTo(const saved::FlagWord& word);
    // The same by the word's text; other words do nothing.
    static void SetStringTo(const std::string& word);
    // 0: personalised ads, 1: non-personalised; other values do nothing.
    static void SetPrivacyTo(int choice);

    // Counters: raise by one; the game ones also log their event with the new count.
    static void gameStartLudo();
    static void gameStartSnake();
    static void gameOverLudo();
    static void gameOverSnake();
    static void RateUsClosed();
    static void RateUsOpenLink();
    static void RateUsFeedback();
};

// SPDX-License-Identifier: MIT
#pragma once
// A start of the game on a data folder, as the app starts on it, and a kill before it: the
// settings file as a kill leaves it (every commit so far, nothing that only memory held), copied
// to another folder, which the next start then opens.
#include <functional>
#include <string>
#include "platform/core/JsonFwd.h"

namespace eng {
class SavedText;
}

namespace testing_support {

// A program that has just started, with the game's scenes, its saved settings in `folder`.
void startOn(const std::string& folder);
// The store of `from` as a kill leaves it, copied into `to`; then a start on `to`.
void killAndStartOn(const std::string& from, const std::string& to);

// A way to damage a kept match: an edit of its JSON, or none to cut the text in half.
struct Damage {
    const char* name;
    std::function<void(eng::Json&)> edit;
};
// The kept match under `key` in the store of `from`, damaged and written; then a kill and a
// start on `to`. False when there was no kept match to damage.
bool damageAndStartOn(const eng::SavedText& key, const Damage& damage, const std::string& from, const std::string& to);
// The log lines so far that refused a kept match.
int refusals();

}  // namespace testing_support

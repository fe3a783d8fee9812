// SPDX-License-Identifier: MIT
#pragma once
// A start of the game on a data folder, as the app starts on it, and a kill before it: the
// settings file as a kill leaves it (every commit so far, nothing that only memory held), copied
// to another folder, which the next start then opens.
#include <string>

namespace testing_support {

// A program that has just started, with the game's scenes, its saved settings in `folder`.
void startOn(const std::string& folder);
// The store of `from` as a kill leaves it, copied into `to`; then a start on `to`.
void killAndStartOn(const std::string& from, const std::string& to);

}  // namespace testing_support

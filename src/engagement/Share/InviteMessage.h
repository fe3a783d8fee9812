// SPDX-License-Identifier: MIT
#pragma once
// The one invitation text every share of the game sends: the invite, the store page of this
// app and a closing call.
#include <string>

namespace engagement {

std::string inviteMessage();

}  // namespace engagement

// SPDX-License-Identifier: MIT
#pragma once
// The names players type for their seats. A name is outside text: only printable characters
// are kept, at most kNameLength of them, so it fits a plate and never breaks a line of the log,
// the export or the protocol.
#include <string>
#include <string_view>
#include "platform/storage/SavedKey.h"

namespace saved {

inline constexpr size_t kNameLength = 10;  // characters, not bytes

// What is kept of typed text: valid UTF-8 without control characters, at most kNameLength
// characters, no spaces in front.
std::string cleanName(std::string_view typed);
// The name typed for a seat as it is shown ("" when none): cleaned, without spaces around it.
std::string typedName(const eng::SavedTextFamily& names, int seat);
// The typed name, or `fallback` when none is.
std::string shownName(const eng::SavedTextFamily& names, int seat, const std::string& fallback);
// Characters in a UTF-8 text, for sizing it on a plate.
size_t nameLength(std::string_view name);
// Saves the cleaned text at once.
void setName(const eng::SavedTextFamily& names, int seat, std::string_view typed);

}  // namespace saved

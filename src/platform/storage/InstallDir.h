// SPDX-License-Identifier: MIT
#pragma once
// Where an installed game keeps its read-only files: `share/ludo-snakes/` under the prefix the
// binary runs from (`<prefix>/bin/ludo-snakes`), so an install anywhere finds them.
#include <string>

namespace eng {

// The path of `name` in the installed share folder, or "" when the game does not run from an
// install that holds it.
std::string installedFile(const std::string& name);
// A folder the build made for the game: `name` beside the binary (a build tree) or in the
// install's share folder; "" when there is neither.
std::string shippedFolder(const std::string& name);

}  // namespace eng

// SPDX-License-Identifier: MIT
#pragma once
// Where the game finds the read-only files the build made for it: beside the binary in a build
// tree, or in `share/ludo-snakes/` under the prefix an installed binary runs from
// (`<prefix>/bin/ludo-snakes`), so an install anywhere finds them.
#include <string>

namespace eng {

// The path of the file `name` beside the binary or in the install's share folder; "" when
// there is neither.
std::string shippedFile(const std::string& name);
// The same for the folder `name`.
std::string shippedFolder(const std::string& name);

}  // namespace eng

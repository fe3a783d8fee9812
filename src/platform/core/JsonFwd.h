// SPDX-License-Identifier: MIT
#pragma once
// The JSON value type by name only, for headers that pass it around. A file that builds or reads
// JSON includes Json.h, which brings the whole library.
#include <nlohmann/json_fwd.hpp>

namespace eng {
using Json = nlohmann::json;
}  // namespace eng

// SPDX-License-Identifier: MIT
#pragma once
// The whole JSON library, for the files that build or read JSON values. Headers that only name
// the type include JsonFwd.h instead, so the library stays out of every component's header.
#include <nlohmann/json.hpp>
#include "JsonFwd.h"

// SPDX-License-Identifier: MIT
#include "RenderDevice.h"
#include <atomic>

namespace eng {

namespace {
// Numbers devices from 1; atomic, so no two share a generation.
std::atomic<uint64_t> g_generations{0};
}

RenderDevice::RenderDevice() : generation_(++g_generations) {}

}  // namespace eng

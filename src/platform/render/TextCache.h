// SPDX-License-Identifier: MIT
#pragma once
// Text lines rasterised once and kept as textures, keyed by text, size, weight and colour,
// with a bound so labels that change every frame (counters, scale tweens) do not pile up.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include "../core/Math.h"

namespace eng {

class RenderDevice;

struct TextTexture {
    uint32_t texture = 0;  // 0 for an empty line
    int width = 0, height = 0;
};

class TextCache {
public:
    static constexpr size_t kCapacity = 256;
    // Textures die with their device, so dropping the cache frees nothing by itself.
    const TextTexture& get(RenderDevice& d, const std::string& utf8, int pixelSize, bool bold, Color c);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        TextTexture tex;
    };
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng

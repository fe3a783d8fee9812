// SPDX-License-Identifier: MIT
#pragma once
// An RGBA picture in memory: what the art toolkit draws, what a screen capture reads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Coverage;

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row-major, top row first
    // Worked out with the pixels when they come from the art cache; absent otherwise, and
    // dropped by whoever changes the pixels.
    std::shared_ptr<const Coverage> coverage;
    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool empty() const { return width == 0 || height == 0; }
};

// Writes a PNG file; false on failure.
bool savePng(const Image& img, const std::string& path);

}  // namespace eng

// SPDX-License-Identifier: MIT
#pragma once
// An RGBA picture in memory: what the art toolkit draws, what a screen capture reads.
#include <cstdint>
#include <memory>
#include <string>
#include "Pixels.h"
#include "platform/storage/SafeFile.h"

namespace eng {

struct Coverage;

struct Image {
    int width = 0, height = 0;
    Pixels pixels;  // 0xAARRGGBB, row-major, top row first
    // Worked out with the pixels when they come from the art cache; absent otherwise, and
    // dropped by whoever changes the pixels.
    std::shared_ptr<const Coverage> coverage;
    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // A size is known before the pixels are (a sprite not painted yet, or let go): only a picture
    // with all its pixels is something to draw or save.
    bool hasSize() const { return width > 0 && height > 0; }
    bool empty() const { return !hasSize() || pixels.size() != size_t(width) * size_t(height); }
};

// Writes a PNG file whole or not at all; the error says why not (the image library's own words
// when encoding fails).
FileResult savePng(const Image& img, const std::string& path);

}  // namespace eng

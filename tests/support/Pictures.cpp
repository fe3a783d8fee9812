// SPDX-License-Identifier: MIT
#include "Pictures.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include "platform/backend/Backend.h"
#include "platform/render/Screen.h"

namespace testing_support {

namespace {
// Turns the current frame into pixels and measures colours in them. Packed pixels hold alpha in
// the top byte, then red, green and blue, and are unpacked to channels from 0 to 1 before any
// averaging or comparison. Both contrast measures rest on luminance, which ignores alpha. Boxes
// may reach past the image, as pixels outside it are skipped.
eng::Color unpack(uint32_t p) {
    return {float((p >> 16) & 255) / 255, float((p >> 8) & 255) / 255, float(p & 255) / 255, float(p >> 24) / 255};
}

double luminance(eng::Color c) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light: a channel of 0.5
    // counts as about 0.21.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
}  // namespace

eng::Image shot(int width, int height) {
    auto backend = eng::Backend::offscreen(width, height);
    if (!backend) {
        ADD_FAILURE() << "no offscreen renderer";
        return {};
    }
    eng::Image frame = backend->capture();
    eng::Screen::width = 540;
    eng::Screen::height = 864;
    return frame;
}

eng::Color colourAt(const eng::Image& img, eng::Vec2 at, int r) {
    eng::Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = int(at.y) - r; y <= int(at.y) + r; ++y)
        for (int x = int(at.x) - r; x <= int(at.x) + r; ++x) {
            // At an edge the mean covers only the pixels inside: around (0, 0) with r = 2, that is
            // 9 of 25.
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            eng::Color c = unpack(img.at(x, y));
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++n;
        }
    if (n == 0) return sum;
    return {sum.r / float(n), sum.g / float(n), sum.b / float(n), sum.a / float(n)};
}

double contrast(eng::Color a, eng::Color b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    // The lighter colour is on top, so argument order does not matter. White on black gives 1.05 /
    // 0.05 = 21, equal colours give 1.
    return (la + 0.05) / (lb + 0.05);
}

double textContrast(const eng::Image& img, eng::Vec2 centre, eng::Vec2 half) {
    std::map<uint32_t, int> counts;  // colours to 4 bits a channel, so gradients still pool
    std::vector<uint32_t> pixels;
    for (int y = int(centre.y - half.y); y <= int(centre.y + half.y); ++y)
        for (int x = int(centre.x - half.x); x <= int(centre.x + half.x); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            uint32_t p = img.at(x, y);
            pixels.push_back(p);
            // The mask drops alpha and the low four bits of each channel: 0xFF1A2B3C is counted
            // under 0x102030.
            ++counts[p & 0xF0F0F0];
        }
    if (pixels.empty()) return 1;
    uint32_t common =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    eng::Color back{0, 0, 0, 1};
    int n = 0;
    for (uint32_t p : pixels)
        if ((p & 0xF0F0F0) == common) {
            // The background is the mean of the true colours in the winning group, because the
            // group's key is rounded down: pure white has the key 0xF0F0F0.
            eng::Color c = unpack(p);
            back = {back.r + c.r, back.g + c.g, back.b + c.b, 1};
            ++n;
        }
    back = {back.r / float(n), back.g / float(n), back.b / float(n), 1};
    double best = 1;
    for (uint32_t p : pixels) best = std::max(best, contrast(unpack(p), back));
    return best;
}

}  // namespace testing_support

// SPDX-License-Identifier: MIT
#include "TextCache.h"
#include "RenderDevice.h"

namespace eng {

namespace {
// Serves text textures from a list in order of use, with a map from key to list node. A hit moves
// its node to the front; a miss drops the back entry when full, then draws, uploads and indexes a
// new one. Colour parts are clamped and rounded to bytes for the key, so 0.5 becomes 128.
uint8_t channel(float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
}  // namespace

const TextTexture& TextCache::get(RenderDevice& d, const std::string& utf8, int pixelSize, bool bold, Color c) {
    // Alpha is left out: fades modulate the cached texture instead of making new ones.
    std::string key = utf8;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += char(channel(c.r));
    key += char(channel(c.g));
    key += char(channel(c.b));
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node, so the iterators in index_ stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->tex;
    }
    if (entries_.size() >= kCapacity) {
        Entry& last = entries_.back();
        if (last.tex.texture) d.destroyTexture(last.tex.texture);
        // Must precede pop_back(), which destroys the key.
        index_.erase(last.key);
        entries_.pop_back();
    }
    Image img = d.renderText(utf8, pixelSize, bold, {c.r, c.g, c.b, 1});
    const int w = img.width, h = img.height;
    TextTexture tex{img.empty() ? 0 : d.createTexture(std::move(img)), w, h};
    entries_.push_front({key, tex});
    index_[key] = entries_.begin();
    return entries_.front().tex;
}

}  // namespace eng

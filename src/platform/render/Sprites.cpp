// SPDX-License-Identifier: MIT
#include <atomic>
#include "../core/Fields.h"
#include "../core/LazyTable.h"
#include "../core/Log.h"
#include "ArtCache.h"
#include "Sprite.h"

namespace eng {

namespace {
LazyTable<Sprite>& table() {
    static LazyTable<Sprite> t;
    return t;
}

std::shared_ptr<Sprite> blank(const std::string& name, int width, int height, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->image.width = width;
    s->image.height = height;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

void dropPixels(Sprite& s) {
    Pixels().swap(s.image.pixels);
    s.image.coverage.reset();
}

std::atomic<long> g_paintings{0};
}  // namespace

SpritePtr Sprites::get(const std::string& name) { return table().peek(name); }

SpritePtr Sprites::add(const std::string& name, Image image, float pixelsPerUnit) {
    auto s = blank(name, image.width, image.height, pixelsPerUnit);
    s->image = std::move(image);
    return table().define(name, s, nullptr);
}

void Sprites::define(const std::string& name, int width, int height, std::function<Image()> draw, float pixelsPerUnit) {
    auto sprite = blank(name, width, height, pixelsPerUnit);
    sprite->fromArtCode = true;
    table().define(name, sprite, [draw = std::move(draw)](Sprite& s) {
        // Only the pixels change: the size is read on the main thread while this may run on
        // the warm-up's.
        if (ArtCache::load(s.name, s.image)) return;
        Image img = draw();
        ++g_paintings;
        if (img.width != s.image.width || img.height != s.image.height) {
            Log::error("Sprite '" + s.name + "' painted " + std::to_string(img.width) + "x" +
                       std::to_string(img.height) + " instead of " + std::to_string(s.image.width) + "x" +
                       std::to_string(s.image.height));
            img = Image(s.image.width, s.image.height);
        } else {
            ArtCache::store(s.name, img);
        }
        s.image.pixels = std::move(img.pixels);
    });
}

bool Sprites::has(const std::string& name) { return table().has(name); }
std::vector<std::string> Sprites::names() { return table().names(); }

namespace {
// A sprite made outside the table (by a test, say) is painted already and stays as it is.
bool inTable(const Sprite& s) { return table().peek(s.name).get() == &s; }
}  // namespace

void Sprites::paint(const Sprite& s) {
    if (inTable(s)) table().make(s.name);
}
std::function<void(const Sprite&)> Sprites::betweenPaintAndTake;

Image Sprites::paintAndTake(const Sprite& s) {
    Image out;
    bool taken = false;
    if (inTable(s))
        table().makeAndUnmake(s.name, [&](Sprite& own) {
            if (betweenPaintAndTake) betweenPaintAndTake(own);
            out.width = own.image.width;
            out.height = own.image.height;
            out.pixels = std::move(own.image.pixels);
            out.coverage = std::move(own.image.coverage);
            dropPixels(own);
            taken = true;
        });
    if (taken) return out;  // moved, not copied: a whole picture's pixels
    return s.image;
}
void Sprites::releaseUnused() {
    table().unmakeWhere([](const SpritePtr& s) { return s.use_count() == 1; }, dropPixels);
}
void Sprites::forgetPainted() { table().forgetAll(dropPixels); }
long Sprites::paintings() { return g_paintings; }

void Sprites::paintAll() {
    for (const std::string& name : table().names()) {
        table().make(name);
        table().unmake(name, dropPixels);
    }
}

namespace {
bool putAwayPixels(Sprite& s) {
    if (!ArtCache::isOpen()) return false;
    dropPixels(s);
    return true;
}
}  // namespace

// The table holds one reference to every sprite; another is a live screen's (or a persistent
// object's). With the art cache open, what the warm-up paints goes to disk and out of memory
// until it is shown: reading it back then is far quicker than painting it.
void Sprites::warm() {
    table().warm([](const SpritePtr& s) { return s.use_count() > 1; }, putAwayPixels);
}
void Sprites::putAway(const Sprite& s) {
    if (inTable(s)) table().settle(s.name, putAwayPixels);
}
void Sprites::stopWarming() { table().stopWarming(); }

void fieldValue(Fields& f, const std::shared_ptr<Sprite>& s) { s ? f.text(s->name) : f.null(); }

}  // namespace eng

// SPDX-License-Identifier: MIT
// PNG files from images: encoded in memory, then written whole or not at all. The image library's
// own file writer does not notice a full disk.
#include <vector>
#include "../render/Image.h"
#include "LateLibraries.h"

namespace eng {

namespace {

using Bytes = std::vector<unsigned char>;

// A stream that only grows a buffer in memory.
Bytes& bytesOf(SDL_RWops* c) { return *static_cast<Bytes*>(c->hidden.unknown.data1); }

SDL_RWops* memoryWriter(Bytes& into) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops* c) { return Sint64(bytesOf(c).size()); };
    // Only "where am I", always at the end.
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) { return offset == 0 ? Sint64(bytesOf(c).size()) : -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        const auto* b = static_cast<const unsigned char*>(p);
        bytesOf(c).insert(bytesOf(c).end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

FileResult savePng(const Image& img, const std::string& path) {
    if (img.empty()) return {false, "no picture to save"};
    std::string why;
    const ImageLibrary* lib = ImageLibrary::get(why);
    if (!lib) return {false, "cannot load the image library: " + why};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.width, img.height,
                                                        32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {false, std::string("cannot make a surface: ") + SDL_GetError()};
    Bytes png;
    SDL_RWops* out = memoryWriter(png);
    const bool encoded = out && lib->SavePNG_RW(s, out, 1) == 0;  // closes `out`
    SDL_FreeSurface(s);
    if (!encoded) return {false, std::string("cannot encode the PNG: ") + SDL_GetError()};
    return writeFileWhole(path, png.data(), png.size());
}

}  // namespace eng
